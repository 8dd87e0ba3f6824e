/*
 * Turns each conclusion into one satisfiability question and writes it as a CNF file. The task is
 * first loaded into the global Laufstand and checked, and an error there ends the call with an
 * empty list. One Schaltung serves all conclusions, so the premise clauses are built once and
 * copied for each file.
 */
#include "bench/klauseln.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/klauseln.h"
#include "engine/regionen.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"
#include "tests/stapelzustand.h"

std::vector<std::string> Klauseln_schreiben(const std::string& Aufgabentext,
                                            const std::string& Verzeichnis) {
  Stapelzustand_vorbereiten("klauseln");
  Aufgabe_aus_Text(Aufgabentext);
  Laufstand.Modusnummer = 2;
  Moduseinstellung();
  Praemissen_vorspiel();
  if (Laufstand.Fehler == 0) {
    Laufstand.Fehler = KonklusionenSyntaxcheck();
  }
  std::vector<std::string> Dateien;
  if (Laufstand.Fehler != 0) {
    return Dateien;
  }
  Laufstand.Diagrammelemente = static_cast<int32_t>(Laufstand.Aufgabenmodell.Elemente.size());
  // Die Praemissen: die Menge, die jede leer erklaert, ist leer.
  Schaltung S(Laufstand.Diagrammelemente);
  std::vector<int> Praemissen;
  for (const Urteil& U : Laufstand.Aufgabenmodell.Praemissen) {
    S.Behauptung(Schaltung::Nicht(S.Urteil_von(U)), Praemissen);
  }
  // Je Konklusion: eine Belegung in der Menge, die sie leer erklaert.
  int Nummer = 1;
  for (const Urteil& U : Laufstand.Aufgabenmodell.Konklusionen) {
    // Files already written for earlier conclusions stay on disk, although the returned list is
    // empty.
    if (!Allgemeine_Art(U.Art)) {
      return {};
    }
    std::vector<int> Klauseln = Praemissen;
    S.Behauptung(S.Urteil_von(U), Klauseln);
    // Read only after Urteil_von has run for this conclusion, so that definitions it adds to S
    // reach the file.
    Klauseln.insert(Klauseln.begin(), S.Definitionen().begin(), S.Definitionen().end());
    std::string Name = Verzeichnis + "/konklusion" + std::to_string(Nummer++) + ".cnf";
    std::ofstream Aus(Name, std::ios::binary | std::ios::trunc);
    // Every clause ends in 0, so the zeros give the clause count: 1 -2 0 3 0 holds two.
    Aus << "p cnf " << S.Variablen() << ' ' << std::count(Klauseln.begin(), Klauseln.end(), 0)
        << '\n';
    for (int l : Klauseln) {
      Aus << l << (l == 0 ? '\n' : ' ');
    }
    Dateien.push_back(Name);
  }
  return Dateien;
}
