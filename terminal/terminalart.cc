#include "terminal/terminalart.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

// Die Beschreibung wird eigens geladen und wieder freigegeben; newterm laedt sie danach neu.
// (Scheitert newterm selbst an einer unbekannten Art, bleibt sein Bildschirm unfreigegeben.)
Boolean Terminal_brauchbar() {
  TERMINAL* Vorher = cur_term;
  int Fehler = 0;
  Boolean brauchbar = false;
  if (setupterm(nullptr, STDOUT_FILENO, &Fehler) == OK) {
    char Name[] = "cup";
    const char* cup = tigetstr(Name);
    brauchbar = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  }
  if (cur_term != nullptr && cur_term != Vorher) {
    del_curterm(cur_term);
  }
  set_curterm(Vorher);
  return brauchbar;
}
