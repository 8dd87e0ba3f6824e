// Der Regionenlauf: jedes Stueck genau einmal, wie viele Faeden es auch sind; Beenden haelt
// ihn an; die Zahl der Faeden kommt aus ORBEL_THREADS. Und das ganze Programm: ein Faden und
// acht Faeden schreiben dasselbe Protokoll.

#include "engine/regionenlauf.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

// Setzt ORBEL_THREADS fuer die Dauer eines Blocks (ohne Wert: entfernt).
class Fadenumgebung {
 public:
  explicit Fadenumgebung(const char* Wert) {
    const char* Alt = std::getenv("ORBEL_THREADS");
    hatteAlt = Alt != nullptr;
    if (hatteAlt) {
      AlterWert = Alt;
    }
    if (Wert != nullptr) {
      setenv("ORBEL_THREADS", Wert, 1);
    } else {
      unsetenv("ORBEL_THREADS");
    }
  }
  ~Fadenumgebung() {
    if (hatteAlt) {
      setenv("ORBEL_THREADS", AlterWert.c_str(), 1);
    } else {
      unsetenv("ORBEL_THREADS");
    }
  }

 private:
  bool hatteAlt = false;
  std::string AlterWert;
};

TEST(Regionenlauf, FadenzahlAusDerUmgebung) {
  int Kerne = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  const struct {
    const char* Wert;
    int Erwartet;
  } Faelle[] = {{"1", 1},       {"8", 8},      {"256", 256},  {nullptr, Kerne}, {"0", Kerne},
                {"257", Kerne}, {"-3", Kerne}, {"4x", Kerne}, {"", Kerne}};
  for (const auto& F : Faelle) {
    Fadenumgebung U(F.Wert);
    EXPECT_EQ(std::min(F.Erwartet, 256), Fadenzahl()) << (F.Wert != nullptr ? F.Wert : "(keiner)");
  }
}

// Jedes Stueck genau einmal, jede Faden-Nummer unter Faeden(), und die Stuecke decken die
// Worte ohne Luecke; auch beim zweiten Lauf desselben Laufs.
TEST(Regionenlauf, JedesStueckGenauEinmal) {
  for (const char* Faeden : {"1", "3", "8"}) {
    Fadenumgebung U(Faeden);
    for (uint64_t Worte : {uint64_t{1}, Stueckworte, 17 * Stueckworte + 5}) {
      Regionenlauf Lauf(Worte);
      std::vector<std::atomic<int>> Besucht(Lauf.Stuecke());
      std::atomic<bool> FadenFalsch{false};
      for (int Runde = 0; Runde < 2; Runde++) {
        Lauf.Laufen([&](uint64_t Stueck, int Faden) {
          Besucht[Stueck].fetch_add(1);
          if (Faden < 0 || Faden >= Lauf.Faeden()) {
            FadenFalsch = true;
          }
        });
      }
      uint64_t Summe = 0;
      for (uint64_t s = 0; s < Lauf.Stuecke(); s++) {
        EXPECT_EQ(2, Besucht[s].load()) << Faeden << " " << Worte << " " << s;
        EXPECT_EQ(Summe, Lauf.Anfang(s));
        Summe += Lauf.Laenge(s);
      }
      EXPECT_EQ(Worte, Summe);
      EXPECT_FALSE(FadenFalsch.load());
      EXPECT_LE(Lauf.Faeden(), std::atoi(Faeden));
    }
  }
}

// Ein Lauf ueber Aufgaben: je Aufgabe ein Stueck, bis zu einem Faden je Aufgabe.
TEST(Regionenlauf, AufgabenJeEinFaden) {
  for (const char* Faeden : {"1", "3", "8"}) {
    Fadenumgebung U(Faeden);
    for (uint64_t Zahl : {uint64_t{0}, uint64_t{1}, uint64_t{5}, uint64_t{20}}) {
      Regionenlauf Lauf(Regionenlauf::Aufgaben{Zahl});
      EXPECT_EQ(Zahl, Lauf.Stuecke());
      EXPECT_EQ(std::max<uint64_t>(std::min<uint64_t>(std::atoi(Faeden), Zahl), 1),
                static_cast<uint64_t>(Lauf.Faeden()));
      std::vector<std::atomic<int>> Besucht(Zahl);
      Lauf.Laufen([&](uint64_t Stueck, int) { Besucht[Stueck].fetch_add(1); });
      for (uint64_t s = 0; s < Zahl; s++) {
        EXPECT_EQ(1, Besucht[s].load()) << Faeden << " " << Zahl << " " << s;
      }
    }
  }
}

TEST(Regionenlauf, BeendenHaeltAn) {
  Fadenumgebung U("4");
  Regionenlauf Lauf(64 * Stueckworte);
  std::atomic<int> Zahl{0};
  Lauf.Laufen([&](uint64_t, int) {
    if (Zahl.fetch_add(1) == 0) {
      Lauf.Beenden();
    }
  });
  EXPECT_TRUE(Lauf.Beendet());
  // Nach Beenden nimmt kein Faden ein neues Stueck; die schon begonnenen laufen zu Ende.
  EXPECT_LE(Zahl.load(), Lauf.Faeden());
  // Ein neuer Lauf beginnt wieder von vorn.
  Zahl = 0;
  Lauf.Laufen([&](uint64_t, int) { Zahl.fetch_add(1); });
  EXPECT_FALSE(Lauf.Beendet());
  EXPECT_EQ(64, Zahl.load());
}

// Das Programm mit einem Faden und mit acht auf erzeugten Aufgaben, gross genug, dass die
// Laeufe verteilt werden (2^20 Regionen sind 16 Stuecke): dasselbe Protokoll, Byte fuer Byte.
class FadenProtokollTest : public OrbelTest {
 protected:
  std::string Lauf(const std::string& Faeden, int& Status) {
    std::filesystem::remove("orbel.pro");
    std::string Befehl = "ORBEL_THREADS=" + Faeden +
                         " timeout 300 '" ORBEL_BINARY
                         "' /c aufgabe.orb </dev/null >/dev/null 2>&1";
    int Roh = std::system(Befehl.c_str());
    Status = WIFEXITED(Roh) ? WEXITSTATUS(Roh) : 1000;
    return Datei_lesen("orbel.pro");
  }
};

TEST_F(FadenProtokollTest, EinFadenUndAchtGebenDasselbeProtokoll) {
  // Protokoll_aktivieren hat im Testverzeichnis ein "orbel.pro" angelegt; die Laeufe
  // ersetzen es.
  Protokoll_beenden();
  const struct {
    int Modus;
    int n;
    int Praemissen;
    unsigned Saat;
    const char* Analysen;
  } Faelle[] = {
      {0, 20, 30, 1, "KONKLUSIONENTEST WIDERSPRUECHE"},
      {1, 20, 30, 2, "KONKLUSIONENTEST WIDERSPRUECHE"},
      {2, 20, 30, 3, "KONKLUSIONENTEST TAUTOLOGIETEST"},
      {1, 18, 30, 5, "DEDUKTION UEBERFLUESSIGES AUSFUEHRLICHER_TEST"},
  };
  for (const auto& F : Faelle) {
    Datei_schreiben("aufgabe.orb",
                    Erzeuge_Aufgabe(F.Modus, F.n, F.Praemissen, 10, F.Saat, F.Analysen));
    int Status1 = 0;
    int Status8 = 0;
    std::string Eins = Lauf("1", Status1);
    std::string Acht = Lauf("8", Status8);
    EXPECT_EQ(0, Status1) << F.Analysen;
    EXPECT_EQ(0, Status8) << F.Analysen;
    EXPECT_NE(std::string::npos, Eins.find("-----\n\n1.")) << Eins;
    EXPECT_EQ(Eins, Acht) << "Modus " << F.Modus << ", Saat " << F.Saat;
  }
  Protokoll_aktivieren();
}

}  // namespace
