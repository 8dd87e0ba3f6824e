// Misst ganze Stapellaeufe: erzeugt je Zeile eine Aufgabe, laesst "orbel /c" in einem frischen
// temporaeren Verzeichnis laufen und schreibt Laufzeit und Spitzenspeicher des Kindprozesses
// (getrusage ueber wait4) als Tabelle.
//
//   orbel_messen [-p orbel] [-a ANALYSEN] [-s LOESER,...] [-r R] [-b] [-f] [-g] MODUS N1,N2,... M K
//                [SAAT]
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
// Zeiten und ob beide dieselben Urteile faellen (Endestatus 20 unerfuellbar: folgt). Mehrere
// Loeser, durch Kommas getrennt, laufen nacheinander; das Verhaeltnis gilt dann dem
// schnellsten. Mit -r laeuft jede Messung R mal abwechselnd (ORBEL, dann jeder Loeser), und
// die Tabelle nennt je Programm den Median.
//
// Mit -b misst das Werkzeug je n die Schranke der Speicherbandbreite: einen Schreib- und einen
// Lesedurchgang ueber 2^n / 8 Bytes (so gross sind die gestrichenen Regionen) auf allen Faeden
// der Regionenlaeufe (ORBEL_THREADS), auf schon angelegten Seiten, je der schnellste von
// fuenf. Die Tabelle nennt die Schranke in Millisekunden und die Zeit von ORBEL als Vielfaches.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
#include "engine/regionen.h"
#include "engine/regionenlauf.h"
#include "engine/seitenvorrat.h"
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

// Die Schranke der Speicherbandbreite fuer n Grundelemente in Millisekunden: ein Durchgang, der
// jedes Wort der gestrichenen Regionen schreibt, und einer, der jedes liest, auf den Faeden
// der Regionenlaeufe; die Seiten sind vorher angelegt.
double Bandbreitenschranke(int n) {
  uint64_t Worte = std::max<uint64_t>((uint64_t{1} << n) / 64, 1);
  Wortfeld Feld(Worte);
  Regionenlauf Lauf(Worte);
  std::atomic<uint64_t> Summe{0};
  auto Zeit = [&](auto Arbeit) {
    double Beste = 1e30;
    for (int i = 0; i < 5; i++) {
      auto Anfang = std::chrono::steady_clock::now();
      Lauf.Laufen(Arbeit);
      Beste = std::min(
          Beste, std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count());
    }
    return Beste;
  };
  auto Schreiben = [&](uint64_t Stueck, int) {
    uint64_t* W = Feld.data() + Lauf.Anfang(Stueck);
    std::fill(W, W + Lauf.Laenge(Stueck), Stueck);
  };
  Lauf.Laufen(Schreiben);  // legt die Seiten an
  double Schreibzeit = Zeit(Schreiben);
  double Lesezeit = Zeit([&](uint64_t Stueck, int) {
    const uint64_t* W = Feld.data() + Lauf.Anfang(Stueck);
    uint64_t x = 0;
    for (uint64_t i = 0; i < Lauf.Laenge(Stueck); i++) {
      x |= W[i];
    }
    Summe.fetch_or(x, std::memory_order_relaxed);
  });
  return (Schreibzeit + Lesezeit) * 1e3;
}

std::vector<std::string> Namen(const std::string& Liste) {
  std::vector<std::string> N;
  std::stringstream Ein(Liste);
  std::string Teil;
  while (std::getline(Ein, Teil, ',')) {
    if (!Teil.empty()) {
      N.push_back(Teil);
    }
  }
  return N;
}

double Median(std::vector<double> Werte) {
  std::sort(Werte.begin(), Werte.end());
  return Werte.empty() ? 0.0 : Werte[Werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 8 && std::string(argv[1]) == "-t") {
    std::fputs(
        Erzeuge_Aufgabe(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                        std::atoi(argv[5]), static_cast<unsigned>(std::atoi(argv[6])), argv[7])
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
  bool Schranke = false;
  int Wiederholungen = 1;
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
    } else if (a == "-r" && i + 1 < argc) {
      Wiederholungen = std::max(1, std::atoi(argv[++i]));
    } else if (a == "-b") {
      Schranke = true;
    } else {
      Rest.push_back(a);
    }
  }
  if (Rest.size() < 4) {
    std::fprintf(stderr,
                 "Aufruf: %s [-p orbel] [-a ANALYSEN] [-s LOESER,...] [-r R] [-b] [-f] [-g] MODUS "
                 "N1,N2,... M K [SAAT]\n",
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
  std::vector<std::string> Loesernamen = Namen(Loeser);
  std::printf(
      "| Modus | n | Praemissen | Konklusionen | Sekunden | Spitzenspeicher MiB | Status |");
  std::string Trenner = "|---|---|---|---|---|---|---|";
  if (Schranke) {
    std::printf(" Schranke ms | Vielfaches |");
    Trenner += "---|---|";
  }
  for (const std::string& L : Loesernamen) {
    std::printf(" %s Sekunden | %s MiB |", L.c_str(), L.c_str());
    Trenner += "---|---|";
  }
  if (!Loesernamen.empty()) {
    std::printf(" Verhaeltnis | gleiche Urteile |");
    Trenner += "---|---|";
  }
  std::printf(Groesse ? " Protokoll KiB |\n" : "\n");
  std::printf("%s%s\n", Trenner.c_str(), Groesse ? "---|" : "");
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
    std::vector<std::string> Dateien;
    if (!Loesernamen.empty()) {
      Dateien = Klauseln_schreiben(Text, Muster);
    }
    // Abwechselnd: ORBEL, dann jeder Loeser mit allen Konklusionen, R mal.
    Messung M;
    std::vector<double> Zeiten;
    std::vector<std::vector<double>> Loeserzeiten(Loesernamen.size());
    std::vector<long> LoeserKiB(Loesernamen.size(), 0);
    bool Gleich = !Loesernamen.empty();
    for (int w = 0; w < Wiederholungen; w++) {
      M = Lauf(Programm, Muster);
      Zeiten.push_back(M.Sekunden);
      std::string Protokollurteile = Urteile_im_Protokoll(Muster + "/orbel.pro");
      for (size_t l = 0; l < Loesernamen.size(); l++) {
        double Summe = 0;
        std::string Urteile;
        for (const std::string& Datei : Dateien) {
          Messung E = Lauf(Loesernamen[l], Muster, {Datei});
          Summe += E.Sekunden;
          LoeserKiB[l] = std::max(LoeserKiB[l], E.SpitzeKiB);
          Urteile += E.Status == 20 ? '1' : E.Status == 10 ? '0' : '?';
        }
        Loeserzeiten[l].push_back(Summe);
        Gleich = Gleich && !Urteile.empty() && Urteile == Protokollurteile;
      }
    }
    double Sekunden = Median(Zeiten);
    std::printf("| %d | %d | %d | %d | %.3f | %.1f | %d |", Modus, n, m, k, Sekunden,
                static_cast<double>(M.SpitzeKiB) / 1024.0, M.Status);
    if (Schranke) {
      double ms = Bandbreitenschranke(n);
      // Die Seiten der Schranke bleiben sonst im Vorrat, und jedes spaetere Kind zaehlte sie in
      // seinem Spitzenspeicher mit: fork uebernimmt die angelegten Seiten bis zum exec.
      Seitenvorrat_leeren();
      std::printf(" %.2f | %.1f |", ms, Sekunden * 1e3 / ms);
    }
    double Schnellster = 1e30;
    for (size_t l = 0; l < Loesernamen.size(); l++) {
      double t = Median(Loeserzeiten[l]);
      Schnellster = std::min(Schnellster, t);
      std::printf(" %.3f | %.1f |", t, static_cast<double>(LoeserKiB[l]) / 1024.0);
    }
    if (!Loesernamen.empty()) {
      std::printf(" %.2f | %s |", Schnellster > 0 ? Sekunden / Schnellster : 0.0,
                  Gleich ? "ja" : "NEIN");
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
