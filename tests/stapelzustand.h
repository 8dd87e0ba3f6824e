// Programmzustand eines Stapellaufs fuer Benchmarks und das Fuzz-Ziel.
//
// Beide arbeiten im eigenen Prozess wie "orbel /c", aber ohne Protokoll: jede Ausgabe geht ins
// Leere. Der Zustand entsteht einmal je Prozess in einem eigenen temporaeren Verzeichnis, das
// mit dem Programmende verschwindet; so loescht Init_Prog kein "orbel.pro" des Aufrufers.
// Baut auf: start, katalog, aufgabe.

#ifndef ORBEL_TESTS_STAPELZUSTAND_H_
#define ORBEL_TESTS_STAPELZUSTAND_H_

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "language/katalog.h"
#include "task/aufgabe.h"
#include "task/start.h"

// Beim ersten Aufruf: Verzeichnis "orbel-<Name>.XXXXXX" anlegen und hineinwechseln,
// Init_Prog, InitStrings, Stapellauf ohne Protokoll. Spaetere Aufrufe tun nichts.
inline void Stapelzustand_vorbereiten(const char* Name) {
  static std::string Verzeichnis;
  if (!Verzeichnis.empty()) {
    return;
  }
  std::string Muster =
      (std::filesystem::temp_directory_path() / (std::string("orbel-") + Name + ".XXXXXX"))
          .string();
  if (mkdtemp(Muster.data()) == nullptr || chdir(Muster.c_str()) != 0) {
    std::abort();
  }
  Verzeichnis = Muster;
  std::atexit([] {
    std::error_code Fehlercode;
    std::filesystem::remove_all(Verzeichnis, Fehlercode);
  });
  Init_Prog();
  InitStrings();
  Laufstand.Stapelbetrieb = true;
}

// Ersetzt die Aufgabe durch den Text einer Aufgabendatei, geladen wie im Stapellauf ueber die
// Datei "aufgabe.orb" im Arbeitsverzeichnis. Modus und Analysen stellt der Aufrufer ein.
inline void Aufgabe_aus_Text(const std::string& Text) {
  {
    std::ofstream Aus("aufgabe.orb", std::ios::binary | std::ios::trunc);
    Aus << Text;
  }
  Aufgabe_loeschen();
  std::string Meldung;
  Aufgabendatei_laden("aufgabe.orb", Meldung);
}

#endif  // ORBEL_TESTS_STAPELZUSTAND_H_
