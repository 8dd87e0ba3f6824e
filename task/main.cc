// Das Programm orbel: der Rahmen (start) mit dem Bildschirmprogramm (menue) fuer den Dialog.
// Nur hier kommen beide zusammen; darunter kennt der Rahmen den Bildschirm nicht.

#include "task/start.h"
#include "terminal/bildschirm.h"
#include "terminal/menue.h"

// Das Bildschirmprogramm; false, wenn sich das Terminal nicht einrichten liess.
static Boolean Dialog() {
  Terminalaktion();
  return !Terminalfehler;
}

int main(int argc, char** argv) {
  return Orbel_Main(argc, argv, Dialog);
}
