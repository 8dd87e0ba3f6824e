#include "task/aufgabe.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "foundation/liste.h"
#include "language/katalog.h"
#include "task/start.h"
#include "tests/testhilfe.h"

namespace {

const char* const Barbara =
    "-ANFANG-\n"
    "-MODUS: BEGRIFFSLOGIK (KRT)-\n"
    "-ANALYSE: KONKLUSIONENTEST AUSFUEHRLICHER_TEST-\n"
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
    PEingabe.open(Name);
    EXPECT_TRUE(PEingabe.is_open()) << Name;
    Boolean Ergebnis = Lade_Aufgabe();
    EXPECT_FALSE(PEingabe.is_open()) << Name;
    return Ergebnis;
  }
  // Schreibt Inhalt in eine Datei und laedt sie.
  void Lade_Text(const std::string& Inhalt) {
    Datei_schreiben("a.orb", Inhalt);
    EXPECT_TRUE(Lade("a.orb"));
  }
  // Die vier Listen in einer Zeichenkette, Abschnitte durch "|" getrennt.
  std::string Listen() {
    return Zeilen_von(KoListe) + "|" + Zeilen_von(GrListe) + "|" + Zeilen_von(PrListe) + "|" +
           Zeilen_von(KlListe);
  }
};

// Jede geladene Zeile kennt Datei und Zeilennummer, auch ueber zwei Dateien; eine Liste, die
// nicht mehr nur aus geladenen Zeilen besteht, und eine geleerte Aufgabe haben keine Herkunft.
TEST_F(AufgabeTest, HerkunftDerZeilen) {
  Datei_schreiben("a.orb", Barbara);
  Datei_schreiben("b.orb", std::string("Vorspann\n") + Barbara);
  PEingabe.open("a.orb");
  ASSERT_TRUE(Lade_Aufgabe("a.orb"));
  PEingabe.open("b.orb");
  ASSERT_TRUE(Lade_Aufgabe("b.orb"));
  struct Fall {
    List* Liste;
    size_t Index;
    const char* Datei;
    long Zeile;
  };
  const Fall Faelle[] = {
      {GrListe, 0, "a.orb", 7},  {PrListe, 0, "a.orb", 11}, {PrListe, 2, "a.orb", 13},
      {KlListe, 0, "a.orb", 15}, {GrListe, 3, "b.orb", 8},  {KlListe, 1, "b.orb", 16},
      {KlListe, 2, nullptr, 0},  {KoListe, 0, nullptr, 0},
  };
  for (const Fall& F : Faelle) {
    Herkunft H = Zeilenherkunft(F.Liste, F.Index);
    EXPECT_STREQ(F.Datei, H.Datei) << F.Index << " " << F.Zeile;
    EXPECT_EQ(F.Zeile, H.Zeile) << F.Index;
  }
  EXPECT_STREQ("b.orb", Analysezeilenherkunft().Datei);
  EXPECT_EQ(4, Analysezeilenherkunft().Zeile);

  KlListe->Append(new GElemente("Alle Menschen sind Griechen"), KlListe->Last);
  EXPECT_EQ(nullptr, Zeilenherkunft(KlListe, 0).Datei);
  EXPECT_STREQ("a.orb", Zeilenherkunft(GrListe, 0).Datei);
  Aufgabe_loeschen();
  EXPECT_EQ(nullptr, Analysezeilenherkunft().Datei);
  Zeilen_anhaengen(GrListe, "A");
  EXPECT_EQ(nullptr, Zeilenherkunft(GrListe, 0).Datei);
}

TEST_F(AufgabeTest, BarbaraHinUndZurueck) {
  Lade_Text(Barbara);
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", ModusStr);
  EXPECT_STREQ("-ANALYSE: KONKLUSIONENTEST AUSFUEHRLICHER_TEST-", AnalyseStr);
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
    EXPECT_STREQ("M", ModusStr) << F.Name;
    EXPECT_STREQ("A", AnalyseStr) << F.Name;
    EXPECT_EQ(F.SollListen, Listen()) << F.Name;
    ASSERT_TRUE(Speichere_Aufgabe("b.orb")) << F.Name;
    EXPECT_EQ(F.SollGespeichert != nullptr ? F.SollGespeichert : F.Datei, Datei_lesen("b.orb"))
        << F.Name;
  }
}

// CR vor dem Zeilenvorschub gehoert zum Zeilenende, NUL-Bytes fallen weg, Zeilen sind beliebig
// lang, die letzte Zeile braucht keinen Zeilenvorschub.
TEST_F(AufgabeTest, Zeilenenden) {
  std::string Lang(200000, 'x');
  std::string Datei =
      "-ANFANG-\r\n-MODUS: AUSSAGENLOGIK-\r\nA\r\n-KOMMENTAR:-\r\nmit\rCR\r\r\n"
      "-GRUNDELEMENTE:-\r\nN" +
      std::string(1, '\0') + "U" + std::string(1, '\0') + "L\r\n" + Lang +
      "\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\nletzte";
  Lade_Text(Datei);
  EXPECT_STREQ("-MODUS: AUSSAGENLOGIK-", ModusStr);
  EXPECT_EQ("mit\rCR\r\n|NUL\n" + Lang + "\n||letzte\n", Listen());
  ASSERT_TRUE(Speichere_Aufgabe("b.orb"));
  EXPECT_EQ(
      "-ANFANG-\n-MODUS: AUSSAGENLOGIK-\nA\n-KOMMENTAR:-\nmit\rCR\r\n-GRUNDELEMENTE:-\nNUL\n" +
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
    mystrcpy(ModusStr, "-MODUS: BEGRIFFSLOGIK (KRT)-");
    mystrcpy(AnalyseStr, "-ANALYSE: KONKLUSIONENTEST-");
    Lade_Text(F.Datei);
    EXPECT_STREQ(F.SollModus, ModusStr) << F.Name;
    EXPECT_STREQ(F.SollAnalyse, AnalyseStr) << F.Name;
    EXPECT_EQ(F.SollListen, Listen()) << F.Name;
  }
}

TEST_F(AufgabeTest, ZweiDateienWerdenAneinandergehaengt) {
  Lade_Text(Barbara);
  Lade_Text(
      "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (SWD)-\n-ANALYSE: DEDUKTION-\n-KOMMENTAR:-\nZweite\n"
      "-GRUNDELEMENTE:-\nX\n-PRAEMISSEN:-\nX < X\n-KONKLUSIONEN:-\n-ENDE-\n");
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (SWD)-", ModusStr);
  EXPECT_STREQ("-ANALYSE: DEDUKTION-", AnalyseStr);
  EXPECT_EQ(
      "Modus Barbara\nZweite\n|Menschen\nSterbliche\nGriechen\nX\n|"
      "REM zwei allgemeine Praemissen\nAlle Menschen sind Sterbliche\n"
      "Alle Griechen sind Menschen\nX < X\n|Alle Griechen sind Sterbliche\n",
      Listen());
}

TEST_F(AufgabeTest, VerzeichnisIstNichtLesbar) {
  std::filesystem::create_directory("v.orb");
  PEingabe.open("v.orb");
  ASSERT_TRUE(PEingabe.is_open());  // oeffnen laesst sich ein Verzeichnis
  EXPECT_FALSE(Lade_Aufgabe());
  EXPECT_FALSE(PEingabe.is_open());
  EXPECT_EQ("|||", Listen());
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", ModusStr);
}

TEST_F(AufgabeTest, LoeschenLeertAlleListenUndBehaeltDieZeilen) {
  Lade_Text(Barbara);
  GrundelementeListe->Append(new GElemente("Menschen"), GrundelementeListe->Last);
  MaskenListe->Append(new Feldnummer(3), MaskenListe->Last);
  PraemissenListe->Append(new Urteile("A", "B", 8), PraemissenListe->Last);
  changes = false;
  Aufgabe_loeschen();
  EXPECT_TRUE(changes);
  for (List* L : {GrundelementeListe, GrundelementeZwischenListe, PraemissenListe,
                  KonklusionenListe, MaskenListe, GrListe, PrListe, KlListe, KoListe}) {
    EXPECT_TRUE(L->Empty());
    EXPECT_EQ(0U, L->Eintraege);
  }
  EXPECT_STREQ("-MODUS: BEGRIFFSLOGIK (KRT)-", ModusStr);
  EXPECT_STREQ("-ANALYSE: KONKLUSIONENTEST AUSFUEHRLICHER_TEST-", AnalyseStr);
}

// Im Kindprozess: speichert mit einer Grenze fuer die Dateigroesse und endet mit 0, wenn das
// Speichern den Fehlschlag meldete.
[[noreturn]] void Speichere_mit_Groessengrenze(const char* Name, rlim_t Bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit Grenze{Bytes, Bytes};
  setrlimit(RLIMIT_FSIZE, &Grenze);
  std::exit(Speichere_Aufgabe(Name) ? 1 : 0);
}

// Speichern ersetzt die alte Datei erst, wenn die neue ganz geschrieben ist.
TEST_F(AufgabeTest, SpeichernScheitertOhneSchaden) {
  Lade_Text(Barbara);
  EXPECT_FALSE(Speichere_Aufgabe("fehlt/b.orb"));
  EXPECT_FALSE(Speichere_Aufgabe(""));
  std::filesystem::create_directories("verz.orb/inhalt");
  EXPECT_FALSE(Speichere_Aufgabe("verz.orb"));
  EXPECT_TRUE(std::filesystem::is_directory("verz.orb/inhalt"));

  // Schreibfehler auf halbem Weg (Dateigroessengrenze): im Kindprozess speichern.
  Datei_schreiben("alt.orb", "alter Inhalt\n");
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
  fs::permissions("ziel.orb", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("ziel.orb", "verweis.orb");
  ASSERT_TRUE(Speichere_Aufgabe("verweis.orb"));
  EXPECT_TRUE(fs::is_symlink("verweis.orb"));
  EXPECT_EQ(Barbara, Datei_lesen("ziel.orb"));
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write, fs::status("ziel.orb").permissions());
}

}  // namespace
