#include "task/protokoll.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <string>

#include "foundation/abbruch.h"
#include "language/katalog.h"
#include "task/start.h"
#include "tests/testhilfe.h"

namespace {

const std::string Banner = "\n" + std::string(26, ' ') + "O R B E L  -  A N A L Y S E\n\n";

class ProtokollTest : public OrbelTest {};

// Ein Banner oben, darunter was in beiden aktiven Zeiten geschrieben wurde, nichts aus der
// Zeit dazwischen; ein Text ohne Zeilenende laesst die Zeile offen.
TEST_F(ProtokollTest, BannerEinmalUeberAusUndWiederEin) {
  Schreibe("eins\n");
  Protokoll_beenden();
  EXPECT_FALSE(Laufstand.Protokoll_offen);
  Protokoll_beenden();
  Schreibe("weg\n");
  Protokoll_aktivieren();
  Protokoll_aktivieren();
  EXPECT_TRUE(Laufstand.Protokoll_offen);
  Schreibe("zwei");
  EXPECT_TRUE(Protokoll_in_Ordnung());  // schreibt den Puffer aus
  EXPECT_EQ(Banner + "eins\nzwei", Datei_lesen("orbel.pro"));
  Schreibe(" weiter\n");
  Protokoll_beenden();
  EXPECT_EQ(Banner + "eins\nzwei weiter\n", Datei_lesen("orbel.pro"));
  EXPECT_FALSE(Protokollfehler());
}

// Wird die Datei zwischendurch geloescht (Protokollmenue), beginnt sie wieder mit dem Banner.
TEST_F(ProtokollTest, GeloeschteDateiBekommtNeuesBanner) {
  Schreibe("alt\n");
  Protokoll_beenden();
  ASSERT_EQ(0, std::remove("orbel.pro"));
  Protokoll_aktivieren();
  Schreibe("neu\n");
  Protokoll_beenden();
  EXPECT_EQ(Banner + "neu\n", Datei_lesen("orbel.pro"));
}

// Ohne Protokoll geht im Stapellauf nichts irgendwohin; im Dialog ohne Bildschirm auch nicht
// auf die Standardausgabe.
TEST_F(ProtokollTest, OhneProtokollNirgendwohin) {
  Protokoll_beenden();
  for (Boolean Stapel : {true, false}) {
    Laufstand.Stapelbetrieb = Stapel;
    testing::internal::CaptureStdout();
    Schreibe("nirgends\n");
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
  }
  EXPECT_EQ(Banner, Datei_lesen("orbel.pro"));
  Laufstand.Stapelbetrieb =
      false;  // Dialog, noch ohne Bildschirm: das Protokoll bekommt es trotzdem
  Protokoll_aktivieren();
  Schreibe("Dialog\n");
  Protokoll_beenden();
  EXPECT_EQ(Banner + "Dialog\n", Datei_lesen("orbel.pro"));
}

TEST_F(ProtokollTest, NichtAnlegbaresProtokollWirdBemerkt) {
  Protokoll_beenden();
  ASSERT_EQ(0, std::remove("orbel.pro"));
  std::filesystem::create_directories("orbel.pro/belegt");
  EXPECT_FALSE(Protokollfehler());
  EXPECT_FALSE(Protokoll_aktivieren());
  EXPECT_TRUE(Laufstand.Protokoll_offen);  // der Stapellauf meldet den Verlust erst am Ende
  Schreibe("verloren\n");
  EXPECT_FALSE(Protokoll_in_Ordnung());
  Protokoll_beenden();
  EXPECT_TRUE(Protokollfehler());
  EXPECT_TRUE(Protokoll_in_Ordnung());  // aus: nichts geht verloren
}

// Der Betrachter liest die Datei, waehrend das Protokoll eingeschaltet bleibt: unterbrochen
// steht alles Geschriebene darin, fortgesetzt wird ohne zweites Banner angehaengt. Laesst sich
// die Datei danach nicht wieder oeffnen, ist das ein Protokollverlust.
TEST_F(ProtokollTest, UnterbrechenUndFortsetzenFuerDenBetrachter) {
  Schreibe("vorher\n");
  Protokoll_unterbrechen();
  EXPECT_TRUE(Laufstand.Protokoll_offen);
  EXPECT_EQ(Banner + "vorher\n", Datei_lesen("orbel.pro"));
  Protokoll_fortsetzen();
  Protokoll_fortsetzen();
  Schreibe("nachher\n");
  Protokoll_unterbrechen();
  EXPECT_EQ(Banner + "vorher\nnachher\n", Datei_lesen("orbel.pro"));
  EXPECT_FALSE(Protokollfehler());

  ASSERT_EQ(0, std::remove("orbel.pro"));
  std::filesystem::create_directories("orbel.pro/belegt");
  Protokoll_fortsetzen();
  EXPECT_TRUE(Protokollfehler());
  Schreibe("verloren\n");
  Protokoll_beenden();
}

// Fortgesetzt wird nur die Datei, die dieser Lauf angelegt hat: liegt unter dem Namen ein
// Verweis (ins Leere oder auf eine Datei), eine benannte Pipe oder eine alte Datei des
// Benutzers (die sich beim Start nicht loeschen liess), wird nichts angelegt, nichts angehaengt
// und nicht gewartet; das Geschriebene gilt als verloren.
TEST_F(ProtokollTest, EinschaltenFolgtKeinemVerweis) {
  namespace fs = std::filesystem;
  struct Fall {
    const char* Name;
    void (*Pflanzen)();
  };
  const Fall Faelle[] = {
      {"Verweis ins Leere", [] { fs::create_symlink("opfer.txt", "orbel.pro"); }},
      {"Verweis auf eine Datei",
       [] {
         Datei_schreiben("opfer.txt", "fremd\n");
         fs::create_symlink("opfer.txt", "orbel.pro");
       }},
      {"benannte Pipe", [] { ASSERT_EQ(0, mkfifo("orbel.pro", 0600)); }},
      {"alte Datei", [] { Datei_schreiben("orbel.pro", "vorher\n"); }},
  };
  for (const Fall& F : Faelle) {
    Protokoll_beenden();
    Protokolldatei_loeschen();
    std::error_code Fehlercode;
    fs::remove("opfer.txt", Fehlercode);
    Laufstand.Protokollverlust = false;
    F.Pflanzen();
    std::string Opfer = Datei_lesen("opfer.txt");
    Protokoll_aktivieren();
    Schreibe("neu\n");
    Protokoll_beenden();
    EXPECT_TRUE(Protokollfehler()) << F.Name;
    EXPECT_EQ(Opfer, Datei_lesen("opfer.txt")) << F.Name;
    EXPECT_EQ(Opfer.empty(), !fs::exists("opfer.txt")) << F.Name;
    if (fs::is_regular_file(fs::symlink_status("orbel.pro"))) {
      EXPECT_EQ("vorher\n", Datei_lesen("orbel.pro")) << F.Name;
    }
    Protokolldatei_loeschen();
  }
  // Die gewoehnliche Datei eines anderen Benutzers wird ebenso wenig fortgesetzt (anlegen
  // laesst sie sich nur als root).
  if (geteuid() == 0) {
    Laufstand.Protokollverlust = false;
    Datei_schreiben("orbel.pro", "fremd\n");
    ASSERT_EQ(0, chown("orbel.pro", 4242, 4242));
    Protokoll_aktivieren();
    Schreibe("neu\n");
    Protokoll_beenden();
    EXPECT_TRUE(Protokollfehler());
    EXPECT_EQ("fremd\n", Datei_lesen("orbel.pro"));
    Protokolldatei_loeschen();
  }
  Laufstand.Protokollverlust = false;
  Protokoll_aktivieren();
}

// Loeschen entfernt nur den Eintrag selbst: einen Verweis, nie worauf er zeigt, nie ein
// Verzeichnis dieses Namens.
TEST_F(ProtokollTest, LoeschenEntferntNurDenEintrag) {
  namespace fs = std::filesystem;
  Protokoll_beenden();
  Protokolldatei_loeschen();
  Datei_schreiben("opfer.txt", "fremd\n");
  fs::create_symlink("opfer.txt", "orbel.pro");
  Protokolldatei_loeschen();
  EXPECT_FALSE(fs::exists(fs::symlink_status("orbel.pro")));
  EXPECT_EQ("fremd\n", Datei_lesen("opfer.txt"));
  fs::create_directory("orbel.pro");
  Protokolldatei_loeschen();
  EXPECT_TRUE(fs::is_directory("orbel.pro"));
  fs::remove("orbel.pro");
  Protokoll_aktivieren();
}

// Ein Berichtsabschnitt schreibt bis zu seiner Grenze (Zeilen oder Bytes) ganze Zeilen; eine
// Zeile, die danach beginnt, und alle weiteren zaehlt er nur, auch gemeldete, und die
// Schlusszeile nennt sie, "mindestens", wenn die Zaehlung vorzeitig endete. Unter der Grenze
// und nach einem Abbruch steht keine Schlusszeile.
TEST_F(ProtokollTest, BerichtsabschnittHatEineGrenze) {
  struct Fall {
    const char* Name;
    uint64_t Zeilen;       // so viele Zeilen schreibt der Abschnitt
    size_t Laenge;         // Zeichen je Zeile ohne Zeilenende
    uint64_t Gemeldet;     // dazu mit Auslassen gezaehlt
    bool Vorzeitig;        // Zaehlung_beendet
    uint64_t Soll_Zeilen;  // so viele stehen im Protokoll
    const char* Schluss;
  };
  const uint64_t G = BERICHTSZEILEN;
  const size_t Lang = BERICHTSBYTES / 100;  // hundert solche Zeilen fuellen die Bytes
  const Fall Faelle[] = {
      {"unter der Grenze", G, 10, 0, false, G, nullptr},
      {"Zeilengrenze", G + 7, 10, 0, false, G,
       "Der Test ist nach 10000 Zeilen abgeschnitten: 7 weitere Zeilen ausgelassen."},
      {"gemeldet", G + 1, 10, 5, false, G,
       "Der Test ist nach 10000 Zeilen abgeschnitten: 6 weitere Zeilen ausgelassen."},
      {"vorzeitig", G, 10, 3, true, G,
       "Der Test ist nach 10000 Zeilen abgeschnitten: mindestens 3 weitere Zeilen ausgelassen "
       "(Zaehlung vorzeitig beendet)."},
      {"Bytegrenze", 150, Lang, 0, false, 100,
       "Der Test ist nach 100 Zeilen abgeschnitten: 50 weitere Zeilen ausgelassen."},
  };
  for (const Fall& F : Faelle) {
    Ausgabe_leeren();
    {
      Berichtsabschnitt A("Der Test");
      std::string Zeile(F.Laenge, 'x');
      for (uint64_t i = 0; i < F.Zeilen; i++) {
        Schreibe(Zeile.substr(0, F.Laenge / 2).c_str());  // eine Zeile in zwei Stuecken
        Schreibe((Zeile.substr(F.Laenge / 2) + "\n").c_str());
      }
      if (F.Gemeldet > 0) {
        A.Auslassen(F.Gemeldet);
      }
      if (F.Vorzeitig) {
        A.Zaehlung_beendet();
      }
    }
    std::vector<std::string> Z = Zeilen(Ausgabe());
    ASSERT_EQ(F.Soll_Zeilen + (F.Schluss != nullptr ? 1 : 0), Z.size()) << F.Name;
    EXPECT_EQ(std::string(F.Laenge, 'x'), Z[F.Soll_Zeilen - 1]) << F.Name;
    if (F.Schluss != nullptr) {
      EXPECT_EQ(F.Schluss, Z.back()) << F.Name;
    }
  }
  // Nach einem Abbruch: keine Schlusszeile.
  Ausgabe_leeren();
  {
    Berichtsabschnitt A("Der Test");
    A.Auslassen(1);
    Abbrechen(Abbruchgrund::Taste);
  }
  Abbruch_zuruecksetzen();
  EXPECT_EQ("", Ausgabe());
}

// Die Meldung steht im Protokoll, das Programm endet mit -1 (die Shell sieht 255); auch wenn
// die Speicherwache die Analyse eben abgebrochen hat (dann schreibt Schreibe sonst nichts).
TEST_F(ProtokollTest, SpeichermangelBeendetMitMeldung) {
  for (Boolean Abgebrochen : {false, true}) {
    Schreibe("vorher\n");
    Ausgabe_leeren();
    EXPECT_EXIT(
        {
          if (Abgebrochen) {
            Abbrechen(Abbruchgrund::Speicher);
          }
          Speicherfehlerbehandlung();
        },
        testing::ExitedWithCode(255), "");
    EXPECT_EQ("Heapspeicher voll !\n", Ausgabe()) << Abgebrochen;
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// Init_Prog hat die Behandlung fuer scheiternde Anforderungen eingesetzt. (Unter
// AddressSanitizer meldet dessen Speicherverwaltung den Mangel selbst.)
TEST_F(ProtokollTest, ScheiterndeAnforderungFuehrtZurBehandlung) {
  Ausgabe_leeren();
  EXPECT_EXIT(
      {
        volatile size_t Riesig = static_cast<size_t>(-1) / 4;
        void* p = ::operator new(Riesig);
        std::printf("%p\n", p);
        std::exit(0);
      },
      testing::ExitedWithCode(255), "");
  EXPECT_EQ("Heapspeicher voll !\n", Ausgabe());
}
#endif

}  // namespace
