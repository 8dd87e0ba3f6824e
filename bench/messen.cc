// Misst ganze Stapellaeufe: erzeugt je Zeile eine Aufgabe, laesst "orbel /c" in einem frischen
// temporaeren Verzeichnis laufen und schreibt Laufzeit und Spitzenspeicher des Kindprozesses
// (getrusage ueber wait4) als Tabelle.
//
//   orbel_messen [-p orbel] [-a ANALYSEN] MODUS N1,N2,... M K [SAAT]
//
// MODUS 0 KRT, 1 SWD, 2 Aussagenlogik; je N eine Aufgabe mit N Grundelementen, M Praemissen,
// K Konklusionen; ANALYSEN ist der Text der Analysezeile (Vorgabe KONKLUSIONENTEST).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/generator.h"

namespace {

struct Messung {
  double Sekunden = 0;
  long SpitzeKiB = 0;
  int Status = -1;
};

Messung Lauf(const std::string& Programm, const std::string& Verzeichnis) {
  Messung M;
  auto Anfang = std::chrono::steady_clock::now();
  pid_t Kind = fork();
  if (Kind == 0) {
    if (chdir(Verzeichnis.c_str()) != 0) {
      _exit(127);
    }
    std::freopen("/dev/null", "w", stdout);
    execl(Programm.c_str(), Programm.c_str(), "/c", "aufgabe.orb", static_cast<char*>(nullptr));
    _exit(127);
  }
  int Status = 0;
  rusage Verbrauch{};
  wait4(Kind, &Status, 0, &Verbrauch);
  M.Sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count();
  M.SpitzeKiB = Verbrauch.ru_maxrss;
  M.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
  return M;
}

std::vector<int> Zahlen(const std::string& Liste) {
  std::vector<int> Z;
  std::stringstream Ein(Liste);
  std::string Teil;
  while (std::getline(Ein, Teil, ',')) {
    Z.push_back(std::atoi(Teil.c_str()));
  }
  return Z;
}

}  // namespace

int main(int argc, char** argv) {
  std::string Programm = ORBEL_BINARY;
  std::string Analysen = "KONKLUSIONENTEST";
  std::vector<std::string> Rest;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "-p" && i + 1 < argc) {
      Programm = argv[++i];
    } else if (a == "-a" && i + 1 < argc) {
      Analysen = argv[++i];
    } else {
      Rest.push_back(a);
    }
  }
  if (Rest.size() < 4) {
    std::fprintf(stderr, "Aufruf: %s [-p orbel] [-a ANALYSEN] MODUS N1,N2,... M K [SAAT]\n",
                 argv[0]);
    return 2;
  }
  int Modus = std::atoi(Rest[0].c_str());
  int m = std::atoi(Rest[2].c_str());
  int k = std::atoi(Rest[3].c_str());
  unsigned Saat = Rest.size() > 4 ? static_cast<unsigned>(std::atoi(Rest[4].c_str())) : 1;
  std::printf(
      "| Modus | n | Praemissen | Konklusionen | Sekunden | Spitzenspeicher MiB | Status |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  std::fflush(stdout);
  for (int n : Zahlen(Rest[1])) {
    std::string Muster = (std::filesystem::temp_directory_path() / "orbel-messen.XXXXXX").string();
    if (mkdtemp(Muster.data()) == nullptr) {
      std::perror("mkdtemp");
      return 1;
    }
    {
      std::ofstream Aus(Muster + "/aufgabe.orb", std::ios::binary);
      Aus << Erzeuge_Aufgabe(Modus, n, m, k, Saat, Analysen);
    }
    Messung M = Lauf(Programm, Muster);
    std::printf("| %d | %d | %d | %d | %.3f | %.1f | %d |\n", Modus, n, m, k, M.Sekunden,
                static_cast<double>(M.SpitzeKiB) / 1024.0, M.Status);
    std::fflush(stdout);
    std::error_code Fehlercode;
    std::filesystem::remove_all(Muster, Fehlercode);
  }
  return 0;
}
