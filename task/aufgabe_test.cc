#include "task/aufgabe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include "foundation/liste.h"
#include "language/katalog.h"
#include "task/start.h"
#include "tests/testhilfe.h"

namespace {

const char* const Barbara =
    "-ANFANG-\n"
    "-MODUS: BEGRIFFSLOGIK (KRT)-\n"
    "-ANALYSE: KONKLUSIONENTEST AUSFUEHRLICHER_TEST KURZBEWEIS-\n"
    "-KOMMENTAR:-\n"
    "Modus Barbara\n"
    "-GRUNDELEMENTE:-\n"
    "Menschen\n"
    "Sterbliche\n"
    "Griechen\n"
    "-PRAEMISSEN:-\n"
    "REM zwei allgemeine Praemissen\n"
    "Alle Menschen sind Sterbliche\n"
    "Alle Griechen sind Menschen\n"
    "-KONKLUSIONEN:-\n"
    "Alle Griechen sind Sterbliche\n"
    "-ENDE-\n";

class AufgabeTest : public OrbelTest {
 protected:
  // Laedt die Datei Name so, wie es der Start tut; gibt das Ergebnis von Lade_Aufgabe zurueck.
  Boolean Lade(const std::string& Name) {
    Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, Name.c_str(), AUFGABE_HOECHSTGROESSE);
    EXPECT_TRUE(Laufstand.Aufgabeneingabe.is_open()) << Name;
    Boolean Ergebnis = Lade_Aufgabe();
    EXPECT_FALSE(Laufstand.Aufgabeneingabe.is_open()) << Name;
    return Ergebnis;
  }
  // Schreibt Inhalt in eine Datei und laedt sie.
  void Lade_Text(const std::string& Inhalt) {
    Datei_schreiben("a.orb", Inhalt);
    EXPECT_TRUE(Lade("a.orb"));
  }
  // Die vier Listen in einer Zeichenkette, Abschnitte durch "|" getrennt.
  std::string Listen() {
    return Zeilen_von(Laufstand.KoListe) + "|" + Zeilen_von(Laufstand.GrListe) + "|" +
           Zeilen_von(Laufstand.PrListe) + "|" + Zeilen_von(Laufstand.KlListe);
  }
};

// Jede geladene Zeile kennt Datei und Zeilennummer, auch ueber zwei Dateien; eine Liste, die
// nicht mehr nur aus geladenen Zeilen besteht, und eine geleerte Aufgabe haben keine Herkunft.
TEST_F(AufgabeTest, HerkunftDerZeilen) {
  Datei_schreiben("a.orb", Barbara);
  Datei_schreiben("b.orb", std::string("Vorspann\n") + Barbara);
  Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, "a.orb", AUFGABE_HOECHSTGROESSE);
  ASSERT_TRUE(Lade_Aufgabe("a.orb"));
  Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, "b.orb", AUFGABE_HOECHSTGROESSE);
  ASSERT_TRUE(Lade_Aufgabe("b.orb"));
  struct Fall {
    List* Liste;
    size_t Index;
    const char* Datei;
    long Zeile;
  };
  const Fall Faelle[] = {
      {Laufstand.GrListe, 0, "a.orb", 7},  {Laufstand.PrListe, 0, "a.orb", 11},
      {Laufstand.PrListe, 2, "a.orb", 13}, {Laufstand.KlListe, 0, "a.orb", 15},
      {Laufstand.GrListe, 3, "b.orb", 8},  {Laufstand.KlListe, 1, "b.orb", 16},
      {Laufstand.KlListe, 2, nullptr, 0},  {Laufstand.KoListe, 0, nullptr, 0},
  };
  for (const Fall& F : Faelle) {
    Herkunft H = Zeilenherkunft(F.Liste, F.Index);
    EXPECT_STREQ(F.Datei, H.Datei) << F.Index << " " << F.Zeile;
    EXPECT_EQ(F.Zeile, H.Zeile) << F.Index;
  }
  EXPECT_STREQ("b.orb", Analysezeilenherkunft().Datei);
  EXPECT_EQ(4, Analysezeilenherkunft().Zeile);

  Laufstand.KlListe->Append(new Zeilenknoten("Alle Menschen sind Griechen"),
                            Laufstand.KlListe->Last);
  EXPECT_EQ(nullptr, Zeilenherkunft(Laufstand.KlListe, 0).Datei);
  EXPECT_STREQ("a.orb", Zeilenherkunft(Laufstand.GrListe, 0).Datei);
  Aufgabe_loeschen();
  EXPECT_EQ(nullptr, Analysezeilenherkunft().Datei);
  Zeilen_anhaengen(Laufstand.GrListe, "A");
  EXPECT_EQ(nullptr, Zeilenherkunft(Laufstand.GrListe, 0).Datei);
}

TEST_F(AufgabeTest, BarbaraHinUndZurueck) {
  Lade_Text(Barbara);
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", Laufstand.Moduszeile);
  EXPECT_STREQ("-ANALYSE: KONKLUSIONENTEST AUSFUEHRLICHER_TEST KURZBEWEIS-",
               Laufstand.Analysezeile);
  EXPECT_EQ(
      "Modus Barbara\n|Menschen\nSterbliche\nGriechen\n|REM zwei allgemeine Praemissen\n"
      "Alle Menschen sind Sterbliche\nAlle Griechen sind Menschen\n|"
      "Alle Griechen sind Sterbliche\n",
      Listen());
  ASSERT_TRUE(Speichere_Aufgabe("b.orb"));
  EXPECT_EQ(Barbara, Datei_lesen("b.orb"));
  // Keine Hilfsdatei bleibt liegen.
  int Dateien = 0;
  for (const auto& E : std::filesystem::directory_iterator(".")) {
    Dateien += E.path().filename() != "orbel.pro";
  }
  EXPECT_EQ(2, Dateien);
}

// Die mitgelieferte Beispielaufgabe ist genau diese Aufgabe.
TEST_F(AufgabeTest, BeispielBarbara) {
  EXPECT_EQ(Barbara, Datei_lesen(ORBEL_QUELLEN "/examples/barbara.orb"));
}

// Was gelesen wird und was nach dem Speichern davon bleibt.
TEST_F(AufgabeTest, AbschnitteUndMarken) {
  struct Fall {
    const char* Name;
    const char* Datei;
    const char* SollListen;
    const char* SollGespeichert;  // null: wie Datei
  };
  const Fall Faelle[] = {
      {"leere Abschnitte",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\n-ENDE-\n",
       "|||", nullptr},
      {"Leerzeilen bleiben",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\n\n-GRUNDELEMENTE:-\nX\n\nY\n-PRAEMISSEN:-\n\n"
       "-KONKLUSIONEN:-\n\n\n-ENDE-\n",
       "\n|X\n\nY\n|\n|\n\n", nullptr},
      {"Marke mitten im Satz beendet den Abschnitt",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\nHier folgen -GRUNDELEMENTE:- sofort\nX\n-PRAEMISSEN:-\n"
       "-KONKLUSIONEN:-\n-ENDE-\n",
       "|X\n||",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\nX\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\n"
       "-ENDE-\n"},
      {"Zeilen ausserhalb und Reste von Marken fallen weg",
       "Vorrede\n-ANFANG- alt\nM\nA\nZwischen\n-ENDE-\nnoch\n-KOMMENTAR:- x\nK\n"
       "-GRUNDELEMENTE:-\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\n-ENDE- und\nNachwort\n",
       "K\n|||",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\nK\n-GRUNDELEMENTE:-\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\n"
       "-ENDE-\n"},
      {"Marken nur in ihrer Reihenfolge",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\n-ENDE-\n-PRAEMISSEN:-\n-GRUNDELEMENTE:-\nG\n"
       "-PRAEMISSEN:-\nP\n-KONKLUSIONEN:-\nK\n-ENDE-\n",
       "-ENDE-\n-PRAEMISSEN:-\n|G\n|P\n|K\n", nullptr},
      {"kleingeschriebene Marke zaehlt nicht",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\n-grundelemente:-\n-GRUNDELEMENTE:-\n-PRAEMISSEN:-\n"
       "-KONKLUSIONEN:-\n-ENDE-\n",
       "-grundelemente:-\n|||", nullptr},
  };
  for (const Fall& F : Faelle) {
    Aufgabe_loeschen();
    Lade_Text(F.Datei);
    EXPECT_STREQ("M", Laufstand.Moduszeile) << F.Name;
    EXPECT_STREQ("A", Laufstand.Analysezeile) << F.Name;
    EXPECT_EQ(F.SollListen, Listen()) << F.Name;
    ASSERT_TRUE(Speichere_Aufgabe("b.orb")) << F.Name;
    EXPECT_EQ(F.SollGespeichert != nullptr ? F.SollGespeichert : F.Datei, Datei_lesen("b.orb"))
        << F.Name;
  }
}

// CRs am Ende einer Zeile gehoeren zum Zeilenende, NUL-Bytes fallen weg, Zeilen sind beliebig
// lang, die letzte Zeile braucht keinen Zeilenvorschub.
TEST_F(AufgabeTest, Zeilenenden) {
  std::string Lang(200000, 'x');
  std::string Datei =
      "-ANFANG-\r\n-MODUS: AUSSAGENLOGIK-\r\nA\r\n-KOMMENTAR:-\r\nmit\rCR\r\r\n"
      "-GRUNDELEMENTE:-\r\nN" +
      std::string(1, '\0') + "U" + std::string(1, '\0') + "L\r\n" + Lang +
      "\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\nletzte";
  Lade_Text(Datei);
  EXPECT_STREQ("-MODUS: AUSSAGENLOGIK-", Laufstand.Moduszeile);
  EXPECT_EQ("mit\rCR\n|NUL\n" + Lang + "\n||letzte\n", Listen());
  ASSERT_TRUE(Speichere_Aufgabe("b.orb"));
  EXPECT_EQ("-ANFANG-\n-MODUS: AUSSAGENLOGIK-\nA\n-KOMMENTAR:-\nmit\rCR\n-GRUNDELEMENTE:-\nNUL\n" +
                Lang + "\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\nletzte\n-ENDE-\n",
            Datei_lesen("b.orb"));
}

// Endet die Datei vor allen Marken, bleibt das Gelesene; Modus- und Analysezeile bleiben, wenn
// es sie nicht gibt.
TEST_F(AufgabeTest, DateiEndetVorDenMarken) {
  struct Fall {
    const char* Name;
    const char* Datei;
    const char* SollModus;
    const char* SollAnalyse;
    const char* SollListen;
  };
  const Fall Faelle[] = {
      {"leere Datei", "", "-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: KONKLUSIONENTEST-", "|||"},
      {"keine Aufgabe", "irgendein\nText", "-MODUS: BEGRIFFSLOGIK (KRT)-",
       "-ANALYSE: KONKLUSIONENTEST-", "|||"},
      {"nur Anfang", "-ANFANG-\n", "-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: KONKLUSIONENTEST-",
       "|||"},
      {"nur Moduszeile", "-ANFANG-\nM", "M", "-ANALYSE: KONKLUSIONENTEST-", "|||"},
      {"ohne Kommentarmarke", "-ANFANG-\nM\nA\nx\n", "M", "A", "|||"},
      {"mitten in den Praemissen",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\nK\n-GRUNDELEMENTE:-\nG\n-PRAEMISSEN:-\nP1\nP2", "M", "A",
       "K\n|G\n|P1\nP2\n|"},
      {"ohne Ende",
       "-ANFANG-\nM\nA\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\n-PRAEMISSEN:-\n"
       "-KONKLUSIONEN:-\nK1\nK2\n",
       "M", "A", "|||K1\nK2\n"},
  };
  for (const Fall& F : Faelle) {
    Aufgabe_loeschen();
    mystrcpy(Laufstand.Moduszeile, "-MODUS: BEGRIFFSLOGIK (KRT)-");
    mystrcpy(Laufstand.Analysezeile, "-ANALYSE: KONKLUSIONENTEST-");
    Lade_Text(F.Datei);
    EXPECT_STREQ(F.SollModus, Laufstand.Moduszeile) << F.Name;
    EXPECT_STREQ(F.SollAnalyse, Laufstand.Analysezeile) << F.Name;
    EXPECT_EQ(F.SollListen, Listen()) << F.Name;
  }
}

TEST_F(AufgabeTest, ZweiDateienWerdenAneinandergehaengt) {
  Lade_Text(Barbara);
  Lade_Text(
      "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (SWD)-\n-ANALYSE: DEDUKTION-\n-KOMMENTAR:-\nZweite\n"
      "-GRUNDELEMENTE:-\nX\n-PRAEMISSEN:-\nX < X\n-KONKLUSIONEN:-\n-ENDE-\n");
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (SWD)-", Laufstand.Moduszeile);
  EXPECT_STREQ("-ANALYSE: DEDUKTION-", Laufstand.Analysezeile);
  EXPECT_EQ(
      "Modus Barbara\nZweite\n|Menschen\nSterbliche\nGriechen\nX\n|"
      "REM zwei allgemeine Praemissen\nAlle Menschen sind Sterbliche\n"
      "Alle Griechen sind Menschen\nX < X\n|Alle Griechen sind Sterbliche\n",
      Listen());
}

// Nur eine gewoehnliche Datei bis zur Hoechstgroesse wird gelesen: ein Verzeichnis, eine
// benannte Pipe ohne Schreiber (sie blockierte das Oeffnen), ein Geraet, das ohne Ende liefert,
// und eine zu grosse Datei werden abgewiesen, ohne zu warten und ohne etwas zu laden.
TEST_F(AufgabeTest, NurGewoehnlicheDateienWerdenGelesen) {
  std::filesystem::create_directory("v.orb");
  ASSERT_EQ(0, mkfifo("f.orb", 0600));
  { std::ofstream Gross("gross.orb"); }
  std::filesystem::resize_file("gross.orb", AUFGABE_HOECHSTGROESSE + 1);
  Datei_schreiben("genau.orb", Barbara);
  std::filesystem::resize_file("genau.orb", AUFGABE_HOECHSTGROESSE);
  struct Fall {
    const char* Name;
    Boolean geladen;
    const char* Meldung;
  };
  const Fall Faelle[] = {
      {"v.orb", false, "Datei v.orb konnte nicht geoeffnet werden!\n"},
      {"f.orb", false, "Datei f.orb ist keine gewoehnliche Datei und wird nicht gelesen!\n"},
      {"/dev/zero", false,
       "Datei /dev/zero ist keine gewoehnliche Datei und wird nicht gelesen!\n"},
      {"/dev/urandom", false,
       "Datei /dev/urandom ist keine gewoehnliche Datei und wird nicht gelesen!\n"},
      {"gross.orb", false, "Datei gross.orb ist groesser als 256 MiB und wird nicht gelesen!\n"},
      {"genau.orb", true, ""},
  };
  for (const Fall& F : Faelle) {
    Aufgabe_loeschen();
    std::string Meldung = "alt";
    EXPECT_EQ(F.geladen, Aufgabendatei_laden(F.Name, Meldung)) << F.Name;
    EXPECT_EQ(F.Meldung, Meldung) << F.Name;
    EXPECT_FALSE(Laufstand.Aufgabeneingabe.is_open()) << F.Name;
    EXPECT_EQ(F.geladen ? "Modus Barbara\n" : "", Zeilen_von(Laufstand.KoListe)) << F.Name;
  }
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", Laufstand.Moduszeile);
}

TEST_F(AufgabeTest, LoeschenLeertAlleListenUndBehaeltDieZeilen) {
  Lade_Text(Barbara);
  Laufstand.Aufgabe_geaendert = true;
  ASSERT_TRUE(Analysevorspiel(true));
  ASSERT_FALSE(Laufstand.Aufgabenmodell.Praemissen.empty());
  Laufstand.Aufgabe_geaendert = false;
  Aufgabe_loeschen();
  EXPECT_TRUE(Laufstand.Aufgabe_geaendert);
  for (List* L : {Laufstand.GrListe, Laufstand.PrListe, Laufstand.KlListe, Laufstand.KoListe}) {
    EXPECT_TRUE(L->Empty());
    EXPECT_EQ(0U, L->Eintraege);
  }
  EXPECT_TRUE(Laufstand.Aufgabenmodell.Elemente.empty());
  EXPECT_TRUE(Laufstand.Aufgabenmodell.Deklariert.empty());
  EXPECT_TRUE(Laufstand.Aufgabenmodell.Praemissen.empty());
  EXPECT_TRUE(Laufstand.Aufgabenmodell.Konklusionen.empty());
  EXPECT_TRUE(Laufstand.Aufgabenmodell.Masken.empty());
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", Laufstand.Moduszeile);
  EXPECT_STREQ("-ANALYSE: KONKLUSIONENTEST AUSFUEHRLICHER_TEST KURZBEWEIS-",
               Laufstand.Analysezeile);
}

// Im Kindprozess: speichert mit einer Grenze fuer die Dateigroesse und endet mit 0, wenn das
// Speichern den Fehlschlag meldete.
[[noreturn]] void Speichere_mit_Groessengrenze(const char* Name, rlim_t Bytes) {
  // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // turns into an ordinary write error that Speichere_Aufgabe can report.
  std::signal(SIGXFSZ, SIG_IGN);
  // Lowers the hard limit too, which an unprivileged process cannot raise again; hence the child
  // process.
  rlimit Grenze{Bytes, Bytes};
  setrlimit(RLIMIT_FSIZE, &Grenze);
  std::exit(Speichere_Aufgabe(Name) ? 1 : 0);
}

// Speichern ersetzt die alte Datei erst, wenn die neue ganz geschrieben ist.
TEST_F(AufgabeTest, SpeichernScheitertOhneSchaden) {
  Lade_Text(Barbara);
  // Three targets that cannot be saved to: a missing directory, an empty name, and an existing
  // directory, which must keep its contents.
  EXPECT_FALSE(Speichere_Aufgabe("fehlt/b.orb"));
  EXPECT_FALSE(Speichere_Aufgabe(""));
  std::filesystem::create_directories("verz.orb/inhalt");
  EXPECT_FALSE(Speichere_Aufgabe("verz.orb"));
  EXPECT_TRUE(std::filesystem::is_directory("verz.orb/inhalt"));

  // Schreibfehler auf halbem Weg (Dateigroessengrenze): im Kindprozess speichern.
  Datei_schreiben("alt.orb", "alter Inhalt\n");
  // 20 bytes cover only the first lines of Barbara, so the write breaks off partway. Exit code 0
  // means that saving returned false.
  EXPECT_EXIT(Speichere_mit_Groessengrenze("alt.orb", 20), testing::ExitedWithCode(0), "");
  EXPECT_EQ("alter Inhalt\n", Datei_lesen("alt.orb"));
  int Dateien = 0;
  for (const auto& E : std::filesystem::directory_iterator(".")) {
    Dateien++;
    EXPECT_EQ(std::string::npos, E.path().string().find(".tmp")) << E.path();
  }
  EXPECT_EQ(4, Dateien);  // orbel.pro, a.orb, verz.orb, alt.orb
}

TEST_F(AufgabeTest, SpeichernBehaeltRechteUndVerweis) {
  namespace fs = std::filesystem;
  Lade_Text(Barbara);
  Datei_schreiben("ziel.orb", "alt\n");
  // Owner-only rights differ from what a new file gets under a common umask, so the last check
  // fails if the rights are not carried over.
  fs::permissions("ziel.orb", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("ziel.orb", "verweis.orb");
  ASSERT_TRUE(Speichere_Aufgabe("verweis.orb"));
  // Replacing the link itself would also make the new text readable under verweis.orb, so both the
  // link and the content of ziel.orb are checked.
  EXPECT_TRUE(fs::is_symlink("verweis.orb"));
  EXPECT_EQ(Barbara, Datei_lesen("ziel.orb"));
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write, fs::status("ziel.orb").permissions());
}

// Die Hilfsdatei hat keinen vorhersagbaren Namen und entsteht nur neu: ein Verweis unter dem
// frueheren Namen (Ziel + ".tmp" + Prozessnummer) bleibt unbeachtet. Die neue Datei behaelt
// Rechte und, wo der Benutzer sie setzen darf (als root), Besitzer und Gruppe der alten.
TEST_F(AufgabeTest, SpeichernUeberFrischeHilfsdatei) {
  namespace fs = std::filesystem;
  Lade_Text(Barbara);
  Datei_schreiben("ziel.orb", "alt\n");
  Datei_schreiben("opfer.txt", "fremd\n");
  fs::create_symlink("opfer.txt", "ziel.orb.tmp" + std::to_string(getpid()));
  ASSERT_EQ(0, chmod("ziel.orb", 0640));
  // Only root may give a file to arbitrary owners, so the owner and group checks are left out for
  // other users.
  bool Besitzwechsel = geteuid() == 0;
  if (Besitzwechsel) {
    ASSERT_EQ(0, chown("ziel.orb", 4242, 4343));
  }
  ASSERT_TRUE(Speichere_Aufgabe("ziel.orb"));
  EXPECT_EQ(Barbara, Datei_lesen("ziel.orb"));
  // Had saving written through the link planted above, this file would now hold the task.
  EXPECT_EQ("fremd\n", Datei_lesen("opfer.txt"));
  struct stat Info;
  ASSERT_EQ(0, stat("ziel.orb", &Info));
  // The mask removes the file type bits from st_mode and keeps the permission bits.
  EXPECT_EQ(0640U, Info.st_mode & 07777);
  if (Besitzwechsel) {
    EXPECT_EQ(4242U, Info.st_uid);
    EXPECT_EQ(4343U, Info.st_gid);
  }
  int Dateien = 0;
  for (const auto& E : fs::directory_iterator(".")) {
    (void)E;
    Dateien++;
  }
  EXPECT_EQ(5, Dateien);  // orbel.pro, a.orb, ziel.orb, opfer.txt und der Verweis
}

// Ein Speichern, das starb, liess seine Hilfsdatei liegen: das naechste Speichern derselben
// Datei entfernt sie, nicht aber die eines laufenden Speicherns (gesperrt), die einer anderen
// Datei, einen Verweis oder einen Namen, der nur aehnlich ist.
TEST_F(AufgabeTest, SpeichernRaeumtAlteHilfsdateienWeg) {
  namespace fs = std::filesystem;
  Lade_Text(Barbara);
  const std::string Zusatz = HILFSDATEI_ZUSATZ;
  Datei_schreiben("ziel.orb" + Zusatz + "aB3dE6", "liegengeblieben\n");
  Datei_schreiben("ziel.orb" + Zusatz + "Lebend", "in Arbeit\n");
  Datei_schreiben("ziel.orb" + Zusatz + "kurz", "aehnlich\n");
  Datei_schreiben("andere.orb" + Zusatz + "aB3dE6", "andere Datei\n");
  Datei_schreiben("opfer.txt", "fremd\n");
  fs::create_symlink("opfer.txt", "ziel.orb" + Zusatz + "Verwei");
  int Lebend = open(("ziel.orb" + Zusatz + "Lebend").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_LE(0, Lebend);
  ASSERT_EQ(0, flock(Lebend, LOCK_EX));
  ASSERT_TRUE(Speichere_Aufgabe("ziel.orb"));
  close(Lebend);
  EXPECT_FALSE(fs::exists("ziel.orb" + Zusatz + "aB3dE6"));
  for (const char* Bleibt : {"Lebend", "kurz", "Verwei"}) {
    EXPECT_TRUE(fs::exists(fs::symlink_status("ziel.orb" + Zusatz + Bleibt))) << Bleibt;
  }
  EXPECT_TRUE(fs::exists("andere.orb" + Zusatz + "aB3dE6"));
  EXPECT_EQ("fremd\n", Datei_lesen("opfer.txt"));
  EXPECT_EQ(Barbara, Datei_lesen("ziel.orb"));
}

// Schreibgeschuetzt ist eine Datei ohne Schreibrecht, auch fuer root; ein Verzeichnis oder was
// fehlt, ist es nicht.
TEST_F(AufgabeTest, SchreibgeschuetzteDatei) {
  Datei_schreiben("frei.orb", "a\n");
  Datei_schreiben("fest.orb", "a\n");
  ASSERT_EQ(0, chmod("fest.orb", 0444));
  std::filesystem::create_directory("verz.orb");
  std::filesystem::create_symlink("fest.orb", "verweis.orb");
  EXPECT_FALSE(Schreibgeschuetzt("frei.orb"));
  EXPECT_TRUE(Schreibgeschuetzt("fest.orb"));
  EXPECT_TRUE(Schreibgeschuetzt("verweis.orb"));
  EXPECT_FALSE(Schreibgeschuetzt("verz.orb"));
  EXPECT_FALSE(Schreibgeschuetzt("fehlt.orb"));
}

// Stehen alle Marken in ihrer Reihenfolge da, gehoert jede Zeile dazwischen zu ihrem
// Abschnitt, auch eine mit einer anderen Marke darin. Fehlt eine Marke, ist jede Zeile mit
// einer Marke Markenzeile, wo sie auch steht: die Abschnitte, die da sind, werden gelesen, und
// die Meldung nennt jede Luecke mit Datei und Zeile. Nach einem Speichern fehlt nichts mehr.
TEST_F(AufgabeTest, FehlendeMarkenKostenNurIhrenAbschnitt) {
  struct Fall {
    const char* Name;
    std::string Datei;
    const char* Listen;  // Kommentar|Grundelemente|Praemissen|Konklusionen
    const char* Modus;   // Moduszeile danach
    const char* Meldung;
  };
  const std::string Kopf =
      "-ANFANG-\n-MODUS: AUSSAGENLOGIK-\n-ANALYSE: DEDUKTION-\n";  // Zeilen 1 bis 3
  const Fall Faelle[] = {
      {"vollstaendig, Marken im Text",
       Kopf + "-KOMMENTAR:-\nsiehe -PRAEMISSEN:- und -ENDE-\n-GRUNDELEMENTE:-\nA\n"
              "-PRAEMISSEN:-\nA\n-KONKLUSIONEN:-\nA -KONKLUSIONEN:-\n-ENDE-\nNachspann\n",
       "siehe -PRAEMISSEN:- und -ENDE-\n|A\n|A\n|A -KONKLUSIONEN:-\n", "-MODUS: AUSSAGENLOGIK-",
       ""},
      {"ohne -KOMMENTAR:-",
       Kopf + "Notiz\n-GRUNDELEMENTE:-\nA\nB\n-PRAEMISSEN:-\nA => B\n-KONKLUSIONEN:-\nB\n-ENDE-\n",
       "|A\nB\n|A => B\n|B\n", "-MODUS: AUSSAGENLOGIK-",
       "a.orb:5: Vor dieser Zeile fehlt -KOMMENTAR:-\n"},
      {"ohne -PRAEMISSEN:-",
       Kopf + "-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\nA => A\n-KONKLUSIONEN:-\nA\n-ENDE-\n",
       "|A\nA => A\n||A\n", "-MODUS: AUSSAGENLOGIK-",
       "a.orb:8: Vor dieser Zeile fehlt -PRAEMISSEN:-\n"},
      {"Abschnitte vertauscht, ohne -ENDE-",
       Kopf + "-KOMMENTAR:-\n-PRAEMISSEN:-\nA => A\n-GRUNDELEMENTE:-\nA\n-KONKLUSIONEN:-\nA\n",
       "|A\n|A => A\n|A\n", "-MODUS: AUSSAGENLOGIK-",
       "a.orb:10: Nach der letzten Zeile fehlt -ENDE-\n"},
      {"ohne -ANFANG-, Moduszeile erkannt",
       "-modus: Aussagenlogik-\n-ANALYSE: DEDUKTION-\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\n"
       "-PRAEMISSEN:-\n-KONKLUSIONEN:-\n-ENDE-\n",
       "|A\n||", "-modus: Aussagenlogik-", "a.orb:3: Vor dieser Zeile fehlt -ANFANG-\n"},
      {"ohne -ANFANG- und Kopfzeilen",
       "-GRUNDELEMENTE:-\nA\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\nA\n-ENDE-\n", "|A\n||A\n",
       "-MODUS: BEGRIFFSLOGIK (KRT)-",
       "a.orb:1: Vor dieser Zeile fehlen -ANFANG-, die Moduszeile, die Analysezeile und "
       "-KOMMENTAR:-\n"},
      {"Kopfzeilen fehlen nach -ANFANG-", "-ANFANG-\n-KOMMENTAR:-\nk\n-ENDE-\n", "k\n|||",
       "-MODUS: BEGRIFFSLOGIK (KRT)-",
       "a.orb:2: Vor dieser Zeile fehlen die Moduszeile und die Analysezeile\n"
       "a.orb:4: Vor dieser Zeile fehlen -GRUNDELEMENTE:-, -PRAEMISSEN:- und -KONKLUSIONEN:-\n"},
      {"endet nach der Moduszeile", "-ANFANG-\n-MODUS: AUSSAGENLOGIK-\n", "|||",
       "-MODUS: AUSSAGENLOGIK-",
       "a.orb:2: Nach der letzten Zeile fehlen die Analysezeile, -KOMMENTAR:-, -GRUNDELEMENTE:-, "
       "-PRAEMISSEN:-, -KONKLUSIONEN:- und -ENDE-\n"},
      {"nach -ENDE- wird nichts gelesen", Kopf + "-ENDE-\n-KOMMENTAR:-\nk\n", "|||",
       "-MODUS: AUSSAGENLOGIK-",
       "a.orb:4: Vor dieser Zeile fehlen -KOMMENTAR:-, -GRUNDELEMENTE:-, -PRAEMISSEN:- und "
       "-KONKLUSIONEN:-\n"},
      {"keine Marke", "Alle A sind B\n-anfang-\n", "|||", "-MODUS: BEGRIFFSLOGIK (KRT)-",
       "a.orb:1: Die Datei enthaelt keine Aufgabe: es fehlen -ANFANG-, -KOMMENTAR:-, "
       "-GRUNDELEMENTE:-, -PRAEMISSEN:-, -KONKLUSIONEN:- und -ENDE-\n"},
      {"leer", "", "|||", "-MODUS: BEGRIFFSLOGIK (KRT)-",
       "a.orb: Die Datei ist leer: es fehlen -ANFANG-, -KOMMENTAR:-, -GRUNDELEMENTE:-, "
       "-PRAEMISSEN:-, -KONKLUSIONEN:- und -ENDE-\n"},
  };
  for (const Fall& F : Faelle) {
    Aufgabe_loeschen();
    mystrcpy(Laufstand.Moduszeile, "-MODUS: BEGRIFFSLOGIK (KRT)-");
    Datei_schreiben("a.orb", F.Datei);
    std::string Meldung;
    EXPECT_TRUE(Aufgabendatei_laden("a.orb", Meldung)) << F.Name;
    EXPECT_EQ(F.Listen, Listen()) << F.Name;
    EXPECT_STREQ(F.Modus, Laufstand.Moduszeile) << F.Name;
    EXPECT_EQ(F.Meldung, Meldung) << F.Name;
    EXPECT_EQ(*F.Meldung == '\0', Laufstand.Aufgabe_fehlt == nullptr) << F.Name;
  }
  ASSERT_TRUE(Speichere_Aufgabe("a.orb"));
  EXPECT_EQ(nullptr, Laufstand.Aufgabe_fehlt);
  EXPECT_EQ("", Unvollstaendig_meldung("a.orb"));
}

// Eine Latin-1-Datei bleibt Latin-1: was nicht aus ihr kam (im Editor in UTF-8 geschrieben),
// wird beim Speichern Latin-1, soweit seine Zeichen es erlauben; ihre eigenen Zeilen bleiben
// Byte fuer Byte, auch eine, die zufaellig wie UTF-8 aussieht. Eine UTF-8-Datei und eine aus
// ASCII bleiben, wie sie sind.
TEST_F(AufgabeTest, KodierungBleibtBeimSpeichern) {
  auto Datei = [](const std::string& Grundelemente) {
    return "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n-ANALYSE: KONKLUSIONENTEST-\n-KOMMENTAR:-\n"
           "-GRUNDELEMENTE:-\n" +
           Grundelemente + "-PRAEMISSEN:-\n-KONKLUSIONEN:-\n-ENDE-\n";
  };
  const std::string Neu = "Gr\xC3\xBCn\n5 \xE2\x82\xAC\n";  // im Editor geschrieben, UTF-8
  struct Fall {
    const char* Name;
    std::string Vorher;   // Grundelementzeilen der Datei
    std::string Nachher;  // dieselben und die neuen, wie sie gespeichert werden
  };
  const Fall Faelle[] = {
      {"Latin-1", "B\xE4ume\n\xC3\xA4\n", "B\xE4ume\n\xC3\xA4\nGr\xFCn\n5 \xE2\x82\xAC\n"},
      {"UTF-8", "B\xC3\xA4ume\n", "B\xC3\xA4ume\n" + Neu},
      {"ASCII", "Baeume\n", "Baeume\n" + Neu},
  };
  for (const Fall& F : Faelle) {
    Aufgabe_loeschen();
    Lade_Text(Datei(F.Vorher));
    Zeilen_anhaengen(Laufstand.GrListe, "Gr\xC3\xBCn\n5 \xE2\x82\xAC");
    ASSERT_TRUE(Speichere_Aufgabe("b.orb")) << F.Name;
    EXPECT_EQ(Datei(F.Nachher), Datei_lesen("b.orb")) << F.Name;
  }
  // Nach Neu gibt es keine Datei mehr, deren Kodierung zaehlte.
  Lade_Text(Datei("B\xE4ume\n"));
  Aufgabe_loeschen();
  Zeilen_anhaengen(Laufstand.GrListe, "Gr\xC3\xBCn");
  ASSERT_TRUE(Speichere_Aufgabe("b.orb"));
  EXPECT_EQ(Datei("Gr\xC3\xBCn\n"), Datei_lesen("b.orb"));
}

// Laden, Speichern und wieder Laden ergeben dieselbe Aufgabe, auch mit CRs und NUL-Bytes an
// jeder Stelle, Marken in Zeilen und Dateien, die mitten in einem Abschnitt enden.
TEST_F(AufgabeTest, SpeichernUndLadenSindUmkehrbar) {
  const std::string Teile[] = {"-ANFANG-",
                               "-KOMMENTAR:-",
                               "-GRUNDELEMENTE:-",
                               "-PRAEMISSEN:-",
                               "-KONKLUSIONEN:-",
                               "-ENDE-",
                               "Alle A sind B",
                               "\r",
                               "\n",
                               "\r\n",
                               std::string(1, '\0'),
                               " ",
                               "x"};
  // Aufgabe im Speicher als Text: Modus, Analyse und die vier Listen.
  auto Stand = [this] {
    return std::string(Laufstand.Moduszeile) + "|" + Laufstand.Analysezeile + "|" + Listen();
  };
  std::mt19937 Zufall(13);
  std::vector<std::string> Dateien = {"-ANFANG-\nM\nA\n-KOMMENTAR:-\nletzte\r",
                                      "-ANFANG-\nM\r\r\nA\r\n-KOMMENTAR:-\r\nk\r\r"};
  for (int i = 0; i < 300; i++) {
    std::string Datei = "-ANFANG-\n";
    int Stuecke = static_cast<int>(Zufall() % 40);
    for (int j = 0; j < Stuecke; j++) {
      Datei += Teile[Zufall() % std::size(Teile)];
    }
    Dateien.push_back(Datei);
  }
  for (const std::string& Datei : Dateien) {
    Aufgabe_loeschen();
    mystrcpy(Laufstand.Moduszeile, "-MODUS: BEGRIFFSLOGIK (KRT)-");
    mystrcpy(Laufstand.Analysezeile, "-ANALYSE: KONKLUSIONENTEST-");
    Datei_schreiben("a.orb", Datei);
    ASSERT_TRUE(Lade("a.orb"));
    std::string Erst = Stand();
    ASSERT_TRUE(Speichere_Aufgabe("b.orb"));
    Aufgabe_loeschen();
    ASSERT_TRUE(Lade("b.orb"));
    ASSERT_EQ(Erst, Stand()) << testing::PrintToString(Datei);
  }
}

}  // namespace
