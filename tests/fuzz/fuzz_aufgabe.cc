// Fuzz-Ziel: beliebiger Text als Aufgabendatei durch Laden, Syntaxpruefung, Diagramm und
// Konklusionentest, dazu die Urteilsausgabe der gestrichenen Regionen. Gebaut mit clang und
// libFuzzer (cmake -DCMAKE_CXX_COMPILER=clang++ -DORBEL_FUZZ=ON); die Saat liegt in
// tests/fuzz/corpus. Das Ziel arbeitet in einem eigenen temporaeren Verzeichnis; die
// Verzeichnisse des Korpus daher absolut angeben, das erste nimmt die neuen Eingaben auf:
//
//   mkdir -p /tmp/korpus; S="$PWD/tests/fuzz"
//   build/orbel_fuzz -max_total_time=300 -dict="$S/aufgabe.dict" /tmp/korpus "$S/corpus"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/urteilsausgabe.h"
#include "foundation/liste.h"
#include "language/katalog.h"
#include "task/aufgabe.h"
#include "task/protokoll.h"
#include "task/start.h"

namespace {

// Mehr deklarierte Grundelemente laesst das Ziel aus: 2^n Regionen je Lauf waeren zu langsam
// zum Fuzzen (die Grenze selbst pruefen die Tests).
constexpr uint32_t HoechstensGrundelemente = 14;

void Einmal_vorbereiten() {
  static bool Fertig = false;
  if (Fertig) {
    return;
  }
  Fertig = true;
  std::string Muster = (std::filesystem::temp_directory_path() / "orbel-fuzz.XXXXXX").string();
  if (mkdtemp(Muster.data()) == nullptr || chdir(Muster.c_str()) != 0) {
    std::abort();
  }
  // Das Verzeichnis verschwindet mit dem Programmende wieder.
  static std::string Verzeichnis = Muster;
  std::atexit([] {
    std::error_code Fehlercode;
    std::filesystem::remove_all(Verzeichnis, Fehlercode);
  });
  Init_Prog();
  InitStrings();
  Parameter = true;  // Stapellauf ohne Protokoll: keine Ausgabe, kein Bildschirm
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse) {
  Einmal_vorbereiten();
  {
    std::ofstream Aus("aufgabe.orb", std::ios::binary | std::ios::trunc);
    Aus.write(reinterpret_cast<const char*>(Daten), static_cast<std::streamsize>(Groesse));
  }
  Aufgabe_loeschen();
  PEingabe.open("aufgabe.orb");
  if (PEingabe.is_open()) {
    Lade_Aufgabe();
  }
  PEingabe.clear();
  if (GrListe->Eintraege > HoechstensGrundelemente) {
    return 0;
  }
  // Der Modus wie beim Start: der letzte passende Name der Moduszeile.
  Modusnummer = 0;
  for (int i = 0; i < 3; i++) {
    if (std::strstr(ModusStr, Modi[i]) != nullptr) {
      Modusnummer = i;
    }
  }
  Moduseinstellung();
  changes = true;
  Fehler = 0;
  Konklusionentest();
  // Zweimal: das zweite Mal ohne Aenderung, mit dem vorhandenen Diagramm.
  Konklusionentest();
  if (Fehler == 0 && Diagramm != nullptr && Beganz <= 10) {
    // Jede gestrichene Region als Wuerfel geschrieben, allgemein und partikulaer.
    List Wuerfel;
    for (uint64_t r = Diagramm->Gestrichen.Naechste(0); r < Diagramm->Anz_Elemente();
         r = Diagramm->Gestrichen.Naechste(r + 1)) {
      uint32_t Rn = static_cast<uint32_t>(r);
      Wuerfel.Append(new Feldklammer(Rn, Rn | (Rn >> 1), false), Wuerfel.Last);
    }
    UrteilsAusgabe(&Wuerfel, true, false, 0);
    UrteilsAusgabe(&Wuerfel, true, true, 7);
    PartDeduktion = new List;
    UrteilsAusgabe(&Wuerfel, false, false, 0);
    PartDeduktion->Dump();
    delete PartDeduktion;
    PartDeduktion = nullptr;
  }
  return 0;
}
