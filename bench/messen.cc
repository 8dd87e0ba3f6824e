// Misst ganze Stapellaeufe: erzeugt je Zeile eine Aufgabe, laesst "orbel /c" in einem frischen
// temporaeren Verzeichnis laufen und schreibt Laufzeit und Spitzenspeicher des Kindprozesses
// (getrusage ueber wait4) als Tabelle.
//
//   orbel_messen [-p orbel] [-a ANALYSEN] [-s LOESER] [-f] [-g] MODUS N1,N2,... M K [SAAT]
//   orbel_messen -t MODUS N M K SAAT ANALYSEN     (nur den Text der Aufgabe ausgeben)
//
// MODUS 0 KRT, 1 SWD, 2 Aussagenlogik; je N eine Aufgabe mit N Grundelementen, M Praemissen,
// K Konklusionen; ANALYSEN ist der Text der Analysezeile (Vorgabe KONKLUSIONENTEST). Mit -f
// sind die Konklusionen die ersten K Praemissen: sie folgen alle (fuer die Beweise der
// ausfuehrlichen Analyse); -g haengt die Groesse von "orbel.pro" als letzte Spalte an.
//
// Mit -s (nur Aussagenlogik) entscheidet daneben der SAT-Loeser LOESER (etwa minisat) dieselben
// K Folgerungen, je Konklusion ein Aufruf auf ihrer Klauselmenge (bench/klauseln); die Tabelle
// nennt seine Zeit (Summe der Aufrufe), seinen groessten Spitzenspeicher, das Verhaeltnis der
// Zeiten und ob beide dieselben Urteile faellen (Endestatus 20 unerfuellbar: folgt).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/klauseln.h"
#include "tests/generator.h"

namespace {

struct Messung {
  double Sekunden = 0;
  long SpitzeKiB = 0;
  int Status = -1;
};

// Startet Programm mit den Argumenten im Verzeichnis, Standardausgabe nach /dev/null.
Messung Lauf(const std::string& Programm, const std::string& Verzeichnis,
             std::vector<std::string> Argumente = {"/c", "aufgabe.orb"}) {
  Messung M;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(Programm.c_str()));
  for (std::string& a : Argumente) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);
  std::fflush(stdout);  // sonst schriebe das Kind den Puffer noch einmal
  auto Anfang = std::chrono::steady_clock::now();
  pid_t Kind = fork();
  if (Kind == 0) {
    if (chdir(Verzeichnis.c_str()) != 0) {
      _exit(127);
    }
    std::freopen("/dev/null", "w", stdout);
    execvp(Programm.c_str(), argv.data());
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

// Die Urteile des Konklusionentests im Protokoll, der Reihe nach: 1 folgt, 0 folgt nicht.
std::string Urteile_im_Protokoll(const std::string& Datei) {
  std::ifstream Ein(Datei);
  std::string Zeile;
  std::string Urteile;
  while (std::getline(Ein, Zeile)) {
    if (Zeile.find(". Konklusion: ") == std::string::npos) {
      continue;
    }
    if (Zeile.ends_with("<FOLGT>")) {
      Urteile += '1';
    } else if (Zeile.ends_with("<FOLGT NICHT>")) {
      Urteile += '0';
    }
  }
  return Urteile;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 8 && std::string(argv[1]) == "-t") {
    std::fputs(Erzeuge_Aufgabe(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                               std::atoi(argv[5]), static_cast<unsigned>(std::atoi(argv[6])),
                               argv[7])
                   .c_str(),
               stdout);
    return 0;
  }
  std::string Programm = ORBEL_BINARY;
  std::string Analysen = "KONKLUSIONENTEST";
  std::string Loeser;
  std::vector<std::string> Rest;
  bool Folgend = false;
  bool Groesse = false;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "-f") {
      Folgend = true;
    } else if (a == "-g") {
      Groesse = true;
    } else if (a == "-p" && i + 1 < argc) {
      Programm = argv[++i];
    } else if (a == "-a" && i + 1 < argc) {
      Analysen = argv[++i];
    } else if (a == "-s" && i + 1 < argc) {
      Loeser = argv[++i];
    } else {
      Rest.push_back(a);
    }
  }
  if (Rest.size() < 4) {
    std::fprintf(stderr,
                 "Aufruf: %s [-p orbel] [-a ANALYSEN] [-s LOESER] [-f] [-g] MODUS N1,N2,... M K "
                 "[SAAT]\n",
                 argv[0]);
    return 2;
  }
  // Der Klauselschreiber wechselt in ein eigenes Verzeichnis: Pfade vorher festmachen.
  if (Programm.find('/') != std::string::npos) {
    Programm = std::filesystem::absolute(Programm).string();
  }
  int Modus = std::atoi(Rest[0].c_str());
  int m = std::atoi(Rest[2].c_str());
  int k = std::atoi(Rest[3].c_str());
  unsigned Saat = Rest.size() > 4 ? static_cast<unsigned>(std::atoi(Rest[4].c_str())) : 1;
  if (!Loeser.empty() && Modus != 2) {
    std::fprintf(stderr, "-s geht nur mit der Aussagenlogik (MODUS 2)\n");
    return 2;
  }
  std::printf("| Modus | n | Praemissen | Konklusionen | Sekunden | Spitzenspeicher MiB | Status |");
  if (!Loeser.empty()) {
    std::printf(" %s Sekunden | %s MiB | Verhaeltnis | gleiche Urteile |", Loeser.c_str(),
                Loeser.c_str());
  }
  std::printf(Groesse ? " Protokoll KiB |\n" : "\n");
  std::printf("|---|---|---|---|---|---|---|%s%s\n", Loeser.empty() ? "" : "---|---|---|---|",
              Groesse ? "---|" : "");
  std::fflush(stdout);
  for (int n : Zahlen(Rest[1])) {
    std::string Muster = (std::filesystem::temp_directory_path() / "orbel-messen.XXXXXX").string();
    if (mkdtemp(Muster.data()) == nullptr) {
      std::perror("mkdtemp");
      return 1;
    }
    std::string Text = Erzeuge_Aufgabe(Modus, n, m, k, Saat, Analysen);
    if (Folgend) {
      Text = Praemissen_als_Konklusionen(Text, k);
    }
    {
      std::ofstream Aus(Muster + "/aufgabe.orb", std::ios::binary);
      Aus << Text;
    }
    Messung M = Lauf(Programm, Muster);
    std::printf("| %d | %d | %d | %d | %.3f | %.1f | %d |", Modus, n, m, k, M.Sekunden,
                static_cast<double>(M.SpitzeKiB) / 1024.0, M.Status);
    if (!Loeser.empty()) {
      Messung S;
      std::string Urteile;
      for (const std::string& Datei : Klauseln_schreiben(Text, Muster)) {
        Messung E = Lauf(Loeser, Muster, {Datei});
        S.Sekunden += E.Sekunden;
        S.SpitzeKiB = std::max(S.SpitzeKiB, E.SpitzeKiB);
        Urteile += E.Status == 20 ? '1' : E.Status == 10 ? '0' : '?';
      }
      bool Gleich = !Urteile.empty() && Urteile == Urteile_im_Protokoll(Muster + "/orbel.pro");
      std::printf(" %.3f | %.1f | %.2f | %s |", S.Sekunden,
                  static_cast<double>(S.SpitzeKiB) / 1024.0,
                  S.Sekunden > 0 ? M.Sekunden / S.Sekunden : 0.0, Gleich ? "ja" : "NEIN");
    }
    if (Groesse) {
      std::error_code Fehler_Groesse;
      uintmax_t Bytes = std::filesystem::file_size(Muster + "/orbel.pro", Fehler_Groesse);
      std::printf(" %.1f |", Fehler_Groesse ? 0.0 : static_cast<double>(Bytes) / 1024.0);
    }
    std::printf("\n");
    std::fflush(stdout);
    std::error_code Fehlercode;
    std::filesystem::remove_all(Muster, Fehlercode);
  }
  return 0;
}
