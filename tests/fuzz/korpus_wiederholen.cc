// Wiederholt das Fuzz-Ziel auf den Eingaben eines Korpus, ohne libFuzzer: jede Datei der
// genannten Verzeichnisse (und jede genannte Datei) geht einmal durch LLVMFuzzerTestOneInput,
// die Dateien eines Verzeichnisses nach Namen geordnet. Bricht das Ziel ab (eine Pruefung in
// ihm, ein Sanitizer), endet der Lauf mit dessen Status; sonst mit 0, oder mit 1, wenn eine
// Eingabe sich nicht lesen liess. Pfade absolut: das Ziel wechselt in ein eigenes Verzeichnis.
//
//   build/orbel_fuzz_korpus "$PWD/tests/fuzz/corpus"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, size_t Groesse);

int main(int argc, char** argv) {
  std::vector<std::string> Dateien;
  for (int i = 1; i < argc; i++) {
    std::error_code Fehlercode;
    if (!std::filesystem::is_directory(argv[i], Fehlercode)) {
      Dateien.push_back(argv[i]);
      continue;
    }
    std::vector<std::string> Inhalt;
    for (const auto& E : std::filesystem::directory_iterator(argv[i], Fehlercode)) {
      if (E.is_regular_file(Fehlercode)) {
        Inhalt.push_back(E.path().string());
      }
    }
    std::sort(Inhalt.begin(), Inhalt.end());
    Dateien.insert(Dateien.end(), Inhalt.begin(), Inhalt.end());
  }
  // Erst alles lesen: das Ziel wechselt beim ersten Aufruf das Arbeitsverzeichnis.
  std::vector<std::string> Eingaben;
  for (const std::string& Name : Dateien) {
    std::ifstream Ein(Name, std::ios::binary);
    if (!Ein) {
      std::fprintf(stderr, "orbel_fuzz_korpus: %s laesst sich nicht lesen\n", Name.c_str());
      return 1;
    }
    Eingaben.emplace_back(std::istreambuf_iterator<char>(Ein), std::istreambuf_iterator<char>());
  }
  for (size_t i = 0; i < Eingaben.size(); i++) {
    std::fprintf(stderr, "orbel_fuzz_korpus: %s\n", Dateien[i].c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Eingaben[i].data()),
                           Eingaben[i].size());
  }
  std::fprintf(stderr, "orbel_fuzz_korpus: %zu Eingaben ohne Befund\n", Eingaben.size());
  return 0;
}
