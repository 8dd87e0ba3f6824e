#include "task/start.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "language/katalog.h"
#include "task/aufgabe.h"
#include "task/diagnose.h"
#include "task/protokoll.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

namespace {

const std::string Banner = "\n" + std::string(26, ' ') + "O R B E L  -  A N A L Y S E\n\n";

// Eine Aufgabe ohne Zeilen mit dieser Modus- und Analysezeile.
std::string Leere_Aufgabe(const std::string& Modus, const std::string& Analyse,
                          const std::string& Kommentar = "") {
  return "-ANFANG-\n" + Modus + "\n" + Analyse + "\n-KOMMENTAR:-\n" + Kommentar +
         "-GRUNDELEMENTE:-\n-PRAEMISSEN:-\n-KONKLUSIONEN:-\n-ENDE-\n";
}

class BefehlszeileTest : public OrbelTest {
 protected:
  // Wertet die Argumente aus wie main nach Init_Prog und InitStrings, mit geschlossenem
  // Protokoll und ohne Protokolldatei.
  void Werte_aus(std::vector<std::string> Argumente) {
    Protokoll_beenden();
    std::remove("orbel.pro");
    Laufstand.Stapelbetrieb = false;
    Laufstand.Dialog_verlangt = false;
    Laufstand.Modusnummer = 0;
    Aufgabe_loeschen();
    mystrcpy(Laufstand.Moduszeile, "-MODUS: BEGRIFFSLOGIK (KRT)-");
    Argumente.insert(Argumente.begin(), "orbel");
    std::vector<char*> argv;
    for (std::string& A : Argumente) {
      argv.push_back(A.data());
    }
    Befehlszeile(static_cast<int>(argv.size()), argv.data());
  }
};

// Schalter in jeder Reihenfolge, auch gross geschrieben.
TEST_F(BefehlszeileTest, Schalter) {
  struct Fall {
    std::vector<std::string> Argumente;
    Boolean SollParameter;
    Boolean SollTerminalset;
    Boolean SollProtokoll;
  };
  const Fall Faelle[] = {
      {{}, false, false, false},     // Dialog (main setzt Dialog_verlangt)
      {{"/c"}, true, false, true},   // Stapellauf
      {{"-c"}, true, false, true},   // Stapellauf
      {{"/t"}, false, true, false},  // Dialog
      {{"-t"}, false, true, false},  // Dialog
      {{"/C"}, true, false, true},   // Stapellauf
      {{"-T"}, false, true, false},  // Dialog
      {{"c", "--c", "/c ", "/cc", "/x"}, false, false, false},  // keine Schalter
      {{"/c", "/t"}, false, true, true},  // Dialog, aber das Protokoll laeuft schon
      {{"/t", "/c"}, true, false, true},  // Stapellauf
  };
  for (const Fall& F : Faelle) {
    Werte_aus(F.Argumente);
    std::string Name = F.Argumente.empty() ? "(keine)" : F.Argumente[0];
    EXPECT_EQ(F.SollParameter, Laufstand.Stapelbetrieb) << Name;
    EXPECT_EQ(F.SollTerminalset, Laufstand.Dialog_verlangt) << Name;
    EXPECT_EQ(F.SollProtokoll, Laufstand.Protokoll_offen) << Name;
    EXPECT_EQ(0, Laufstand.Modusnummer) << Name;
  }
}

// Aufgabe ist jedes Argument mit ".orb" oder ".ORB" irgendwo; die Moduszeile der letzten
// geladenen Aufgabe bestimmt den Modus, mehrere Aufgaben haengen sich aneinander.
TEST_F(BefehlszeileTest, AufgabendateienUndModus) {
  Datei_schreiben("a.orb.alt", Leere_Aufgabe("-MODUS: AUSSAGENLOGIK-", "x", "eins\n"));
  Datei_schreiben("B.ORB", Leere_Aufgabe("-MODUS: BEGRIFFSLOGIK (SWD)-", "y", "zwei\n"));
  Datei_schreiben("c.Orb", Leere_Aufgabe("-MODUS: AUSSAGENLOGIK-", "z", "drei\n"));
  Datei_schreiben("d.orb", Leere_Aufgabe("-MODUS: UNBEKANNT-", "w", "vier\n"));
  Datei_schreiben("e.orb",
                  Leere_Aufgabe("-MODUS: AUSSAGENLOGIK BEGRIFFSLOGIK (KRT)-", "v", "fuenf\n"));
  struct Fall {
    std::vector<std::string> Argumente;
    const char* SollKommentar;
    int SollModus;
    const char* SollDateiName;
  };
  const Fall Faelle[] = {
      {{"a.orb.alt"}, "eins\n", 2, "a.orb.alt"},
      {{"B.ORB"}, "zwei\n", 1, "B.ORB"},
      {{"c.Orb"}, "", 0, ""},
      {{"a.orb.alt", "B.ORB"}, "eins\nzwei\n", 1, "B.ORB"},
      {{"B.ORB", "d.orb"}, "zwei\nvier\n", 0, "d.orb"},  // nichts passt: der Modus bleibt 0
      {{"e.orb"}, "fuenf\n", 2, "e.orb"},                // mehrere passen: der letzte Name zaehlt
  };
  for (const Fall& F : Faelle) {
    mystrcpy(Laufstand.Dateiname, "");
    Werte_aus(F.Argumente);
    EXPECT_EQ(F.SollKommentar, Zeilen_von(Laufstand.KoListe)) << F.Argumente[0];
    EXPECT_EQ(F.SollModus, Laufstand.Modusnummer) << F.Argumente[0];
    EXPECT_STREQ(F.SollDateiName, Laufstand.Dateiname) << F.Argumente[0];
  }
}

// Ohne Protokoll und ohne Bildschirm wartet die Meldung, bis feststeht, wohin sie geht
// (Standardfehlerausgabe oder Ausgabebereich); ebenso ein Argument, das nichts bedeutet.
TEST_F(BefehlszeileTest, MeldungenDesStartsWarten) {
  Datei_schreiben("gut.orb", Leere_Aufgabe("-MODUS: AUSSAGENLOGIK-", "x", "eins\n"));
  testing::internal::CaptureStderr();
  Werte_aus({"gut.orb", "fehlt.orb", "/X"});
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(
      "Datei fehlt.orb konnte nicht geoeffnet werden!\n"
      "Das Argument /X ist weder ein Schalter noch eine Aufgabendatei (.orb) und wird "
      "uebergangen\n",
      Startmeldungen_nehmen());
  EXPECT_EQ("", Startmeldungen_nehmen());
  EXPECT_EQ("eins\n", Zeilen_von(Laufstand.KoListe));  // es geht mit dem Geladenen weiter
  EXPECT_STREQ("gut.orb", Laufstand.Dateiname);
  EXPECT_EQ(2, Laufstand.Modusnummer);
}

// Nur die Schalter zaehlen, der letzte entscheidet; es wird nichts geladen.
TEST_F(BefehlszeileTest, StapellaufVerlangt) {
  struct Fall {
    std::vector<std::string> Argumente;
    Boolean Soll;
  };
  const Fall Faelle[] = {
      {{}, false},           {{"/c"}, true},           {{"-c", "a.orb"}, true},
      {{"/c", "/t"}, false}, {{"-t", "/c"}, true},     {{"/C", "c.orb"}, true},
      {{"-C", "/T"}, false}, {{"/x", "c.orb"}, false},
  };
  for (const Fall& F : Faelle) {
    std::vector<std::string> A = F.Argumente;
    A.insert(A.begin(), "orbel");
    std::vector<char*> argv;
    for (std::string& a : A) {
      argv.push_back(a.data());
    }
    EXPECT_EQ(F.Soll, Stapellauf_verlangt(static_cast<int>(argv.size()), argv.data()))
        << testing::PrintToString(F.Argumente);
  }
}

TEST_F(BefehlszeileTest, AnalysenDerZeileJeModus) {
  struct Fall {
    int Modus;
    const char* Zeile;
    int32_t Soll;
  };
  const Fall Faelle[] = {
      {0, "-ANALYSE: KONKLUSIONENTEST-", 16},
      {0, "-ANALYSE: UEBERFLUESSIGES KONKLUSIONENTEST-", 17},
      {0,
       "-ANALYSE: KONKLUSIONENTEST AUSFUEHRLICHER_TEST DEDUKTION WIDERSPRUECHE "
       "UEBERFLUESSIGES-",
       31},
      {0, "-ANALYSE: DEDUKTION DEDUKTION-", 4},  // jeder Name zaehlt einmal
      {0, "-ANALYSE: TAUTOLOGIETEST-", 0},
      {1, "-ANALYSE: WIDERSPRUECHE-", 2},
      {1, "-ANALYSE: TAUTOLOGIETEST-", 0},
      {2, "-ANALYSE: WIDERSPRUECHE-", 0},
      {2, "-ANALYSE: TAUTOLOGIETEST AUSFUEHRLICHER_TEST-", 10},
      {0, "-Analyse: konklusionentest Deduktion-", 20},  // gross oder klein geschrieben
      {2, "-ANALYSE: Tautologietest-", 2},
      {0, "-ANALYSE: KONKLUSIONTEST-", 0},
      {0, "", 0},
  };
  for (const Fall& F : Faelle) {
    Modus(F.Modus);
    EXPECT_EQ(F.Soll, Analysen_der_Zeile(F.Zeile)) << F.Modus << " " << F.Zeile;
  }
}

class ZustandTest : public OrbelTest {};

// Nach einer Analyse ist alles veraendert, was sie beruehrt; Zustand_zuruecksetzen bringt jeden
// Wert zurueck und gibt frische, leere Listen.
TEST_F(ZustandTest, ZuruecksetzenGibtDenAnfangEinesLaufs) {
  Modus(1);
  Aufgabe("A\nB\nC", "A < B\nA /< C\nB ^I", "A < B");
  Analysevorspiel(true);
  ASSERT_NE(nullptr, Laufstand.Diagramm);
  Laufstand.Dialog_verlangt = true;
  Laufstand.Fehler = 4;
  Laufstand.Speicherfehler = true;
  Laufstand.Protokollverlust = true;
  Startmeldung_merken("uebrig");

  Zustand_zuruecksetzen();

  EXPECT_EQ("", Startmeldungen_nehmen());

  EXPECT_FALSE(Laufstand.Stapelbetrieb);
  EXPECT_FALSE(Laufstand.Dialog_verlangt);
  EXPECT_TRUE(Laufstand.Aufgabe_geaendert);
  EXPECT_EQ(0, Laufstand.Fehler);
  EXPECT_EQ(0, Laufstand.Modusnummer);
  EXPECT_TRUE(Laufstand.Aufgabenmodell.Praemissen.empty());
  EXPECT_EQ(0, Laufstand.Aufgabenmodell.Allgemeine + Laufstand.Aufgabenmodell.Partikulaere +
                   Laufstand.Aufgabenmodell.Individuelle);
  for (int i = 0; i < Zustandslisten_Zahl; i++) {
    ASSERT_NE(nullptr, *Zustandslisten[i]) << i;
    EXPECT_TRUE((*Zustandslisten[i])->Empty()) << i;
  }
  EXPECT_EQ(nullptr, Laufstand.Diagramm);
  EXPECT_EQ(0, Laufstand.Diagrammelemente);
  EXPECT_FALSE(Laufstand.Speicherfehler);
  EXPECT_FALSE(Laufstand.Protokollverlust);
}

// Ein Lauf des echten Programms in einem eigenen Verzeichnis.
struct Lauf {
  int Status = -1;
  std::string Ausgabe;        // Standardausgabe
  std::string Fehler;         // Standardfehlerausgabe
  std::string Protokolltext;  // "orbel.pro" danach; "" wenn es fehlt
};

class ProgrammTest : public OrbelTest {
 protected:
  void SetUp() override {
    OrbelTest::SetUp();
    std::filesystem::create_directory("lauf");
  }
  // Startet orbel mit den Argumenten (Shell-Schreibweise) im Verzeichnis "lauf"; Vorspann
  // steht davor in derselben Shell (etwa eine ulimit-Grenze), Als vor dem Programm (etwa
  // setpriv).
  Lauf Starte(const std::string& Argumente, const std::string& Vorspann = "",
              const std::string& Als = "") {
    std::string Befehl = "cd lauf && (" + Vorspann + " exec " + Als +
                         " timeout 60 '" ORBEL_BINARY "' " + Argumente +
                         ") </dev/null >../aus.txt 2>../fehler.txt";
    int Roh = std::system(Befehl.c_str());
    Lauf L;
    L.Status = WIFEXITED(Roh) ? WEXITSTATUS(Roh) : 1000;
    L.Ausgabe = Datei_lesen("aus.txt");
    L.Fehler = Datei_lesen("fehler.txt");
    L.Protokolltext = Datei_lesen("lauf/orbel.pro");
    return L;
  }
  void Aufgabe_in_lauf(const std::string& Name, const std::string& Inhalt) {
    Datei_schreiben("lauf/" + Name, Inhalt);
  }
  // Gibt "lauf" die Rechte Rechte fuer einen Benutzer, der nicht sein Besitzer ist, und
  // liefert in Als, wie orbel als dieser laeuft: root darf sonst alles, dann laeuft es mit
  // setpriv als nobody (das Testverzeichnis wird dafuer betretbar). false ohne setpriv als root.
  bool Fremdes_Verzeichnis(mode_t Rechte, std::string& Als) {
    Als.clear();
    if (geteuid() != 0) {
      return chmod("lauf", Rechte & 0007 ? (Rechte & 0007) << 6 : 0) == 0;
    }
    if (std::system("command -v setpriv >/dev/null") != 0) {
      return false;
    }
    Als = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    return chmod(".", 0755) == 0 && chmod("lauf", Rechte) == 0;
  }
};

// "/c" allein: das Banner, dann nur die Kopfzeilen der Praemissen und des Konklusionentests;
// die Standardfehlerausgabe sagt, wie man das Programm aufruft, der Status ist 2.
TEST_F(ProgrammTest, StapellaufOhneAufgabe) {
  Lauf L = Starte("/C");
  EXPECT_EQ(2, L.Status) << L.Fehler;
  ASSERT_EQ(0U, L.Protokolltext.find(Banner)) << L.Protokolltext;
  std::string Rest = L.Protokolltext.substr(Banner.size());
  for (const char* Kopf :
       {"Die Praemissen:\n---------------\n", "Konklusionentest:\n-----------------\n"}) {
    size_t Stelle = Rest.find(Kopf);
    if (Stelle != std::string::npos) {
      Rest.erase(Stelle, std::string(Kopf).size());
    }
  }
  EXPECT_EQ(std::string::npos, Rest.find_first_not_of('\n')) << L.Protokolltext;
  EXPECT_EQ(
      "orbel: Der Stapellauf braucht eine Aufgabendatei (.orb)\n"
      "Aufruf: orbel [/c | -c] [/t | -t] [AUFGABE.orb ...]\n",
      L.Fehler);
  EXPECT_EQ("", L.Ausgabe);
}

// Die Meldung steht im Protokoll und auf der Standardfehlerausgabe; der Lauf endet mit 1.
TEST_F(ProgrammTest, FehlendeDateiStehtImProtokoll) {
  Lauf L = Starte("/c missing.orb");
  EXPECT_EQ(1, L.Status) << L.Fehler;
  EXPECT_EQ(0U, L.Protokolltext.find(Banner + "Datei missing.orb konnte nicht geoeffnet werden!\n"))
      << L.Protokolltext;
  EXPECT_EQ("orbel: Datei missing.orb konnte nicht geoeffnet werden!\n", L.Fehler);

  // Vor "/c" gibt es noch kein Protokoll: die Meldung geht nur auf die Standardfehlerausgabe.
  L = Starte("missing.orb /c");
  EXPECT_EQ(1, L.Status);
  EXPECT_EQ("orbel: Datei missing.orb konnte nicht geoeffnet werden!\n", L.Fehler);
  EXPECT_EQ(0U, L.Protokolltext.find(Banner)) << L.Protokolltext;
  EXPECT_EQ(std::string::npos, L.Protokolltext.find("missing.orb"));
}

// Ein Verzeichnis oder eine Datei, die sich oeffnen, aber nicht lesen laesst: die Meldung,
// und kein Warten auf ein Zeilenende.
TEST_F(ProgrammTest, UnlesbareAufgabe) {
  std::filesystem::create_directory("lauf/verz.orb");
  std::filesystem::create_symlink("/proc/self/mem", "lauf/speicher.orb");
  Aufgabe_in_lauf("leer.orb", Leere_Aufgabe("-MODUS: AUSSAGENLOGIK-", "-ANALYSE: -"));
  Lauf L = Starte("/c leer.orb verz.orb speicher.orb");
  EXPECT_EQ(1, L.Status) << L.Fehler;
  EXPECT_EQ(Banner + "Datei verz.orb konnte nicht geoeffnet werden!\n" +
                "Datei speicher.orb konnte nicht geoeffnet werden!\n",
            L.Protokolltext);
}

// Was keine gewoehnliche Datei ist (eine Pipe ohne Schreiber, ein Verweis auf ein Geraet ohne
// Ende), wird ohne Warten abgewiesen, im Protokoll und auf der Standardfehlerausgabe, Status 1.
// Einer Datei ohne vollstaendige Aufgabe fehlt nur etwas: sie wird geladen und analysiert,
// allein die Standardfehlerausgabe sagt, was fehlt, und der Status ist 2.
TEST_F(ProgrammTest, SonderdateienUndUnvollstaendigeAufgaben) {
  ASSERT_EQ(0, mkfifo("lauf/pipe.orb", 0600));
  std::filesystem::create_symlink("/dev/zero", "lauf/null.orb");
  Aufgabe_in_lauf("notiz.orb", "Alle A sind B\n");
  Aufgabe_in_lauf("halb.orb",
                  "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n-ANALYSE: KONKLUSIONENTEST-\n"
                  "-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\nB\n-PRAEMISSEN:-\nAlle A sind B\n"
                  "-KONKLUSIONEN:-\nEinige A sind B\n");
  Lauf L = Starte("/c notiz.orb halb.orb");
  EXPECT_EQ(2, L.Status) << L.Fehler;
  EXPECT_EQ(
      "notiz.orb:1: Die Datei enthaelt keine Aufgabe: es fehlen -ANFANG-, -KOMMENTAR:-, "
      "-GRUNDELEMENTE:-, -PRAEMISSEN:-, -KONKLUSIONEN:- und -ENDE-\n"
      "halb.orb:11: Nach der letzten Zeile fehlt -ENDE-\n",
      L.Fehler);
  EXPECT_EQ(std::string::npos, L.Protokolltext.find("vollstaendige")) << L.Protokolltext;
  EXPECT_NE(std::string::npos, L.Protokolltext.find("1. Konklusion: Einige A sind B"))
      << L.Protokolltext;

  L = Starte("/c pipe.orb null.orb");
  EXPECT_EQ(1, L.Status) << L.Fehler;
  const std::string Meldungen =
      "Datei pipe.orb ist keine gewoehnliche Datei und wird nicht gelesen!\n"
      "Datei null.orb ist keine gewoehnliche Datei und wird nicht gelesen!\n";
  EXPECT_EQ(0U, L.Protokolltext.find(Banner + Meldungen)) << L.Protokolltext;
  EXPECT_EQ(
      "orbel: Datei pipe.orb ist keine gewoehnliche Datei und wird nicht gelesen!\n"
      "orbel: Datei null.orb ist keine gewoehnliche Datei und wird nicht gelesen!\n",
      L.Fehler);
}

// Eine Analysezeile, die nichts nennt: nur das Banner, Status 2. Ein altes Protokoll ist
// vorher weg.
TEST_F(ProgrammTest, KeineAnalyseNurBanner) {
  Datei_schreiben("lauf/orbel.pro", "altes Protokoll\n");
  Aufgabe_in_lauf("a.orb", Leere_Aufgabe("-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: NICHTS-"));
  Lauf L = Starte("-c a.orb");
  EXPECT_EQ(2, L.Status) << L.Fehler;
  EXPECT_EQ(Banner, L.Protokolltext);
  EXPECT_NE(std::string::npos, L.Fehler.find("keine bekannte Analyse")) << L.Fehler;
}

// Eine Aufgabe, die vor ihrer Analysezeile endet: der voreingestellte Konklusionentest laeuft,
// und die Standardfehlerausgabe sagt das und nennt die bekannten Analysen. Kam die
// Analysezeile aus einer frueheren Datei, gilt sie, und es gibt keinen solchen Hinweis. Die
// Aufgabe ist unvollstaendig: Status 2.
TEST_F(ProgrammTest, OhneAnalysezeileGiltDieVoreingestellte) {
  const std::string Unvollstaendig =
      "m.orb:2: Nach der letzten Zeile fehlen die Analysezeile, -KOMMENTAR:-, -GRUNDELEMENTE:-, "
      "-PRAEMISSEN:-, -KONKLUSIONEN:- und -ENDE-\n";
  Aufgabe_in_lauf("m.orb", "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n");
  Lauf L = Starte("/c m.orb");
  EXPECT_EQ(2, L.Status) << L.Fehler;
  EXPECT_EQ(Unvollstaendig +
                "m.orb: Die Aufgabe hat keine Analysezeile, es gilt \"-ANALYSE: "
                "KONKLUSIONENTEST-\"; bekannt sind KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, "
                "DEDUKTION, WIDERSPRUECHE, UEBERFLUESSIGES, DIAGRAMM, GEGENBEISPIELE und "
                "KURZBEWEIS\n",
            L.Fehler);
  EXPECT_NE(std::string::npos, L.Protokolltext.find("Konklusionentest:")) << L.Protokolltext;

  Aufgabe_in_lauf("a.orb", Leere_Aufgabe("-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: DEDUKTION-"));
  L = Starte("/c a.orb m.orb");
  EXPECT_EQ(2, L.Status) << L.Fehler;
  EXPECT_EQ(Unvollstaendig, L.Fehler);
  EXPECT_NE(std::string::npos, L.Protokolltext.find("Die Deduktion:")) << L.Protokolltext;
}

TEST_F(ProgrammTest, HilfeUndVersionLassenDasProtokoll) {
  Datei_schreiben("lauf/orbel.pro", "altes Protokoll\n");
  for (const char* Argumente : {"--help", "-h", "/c -h a.orb"}) {
    Lauf L = Starte(Argumente);
    EXPECT_EQ(0, L.Status) << Argumente;
    EXPECT_EQ(0U, L.Ausgabe.find("Aufruf: orbel")) << Argumente;
    EXPECT_NE(std::string::npos, L.Ausgabe.find("/c, -c")) << Argumente;
    EXPECT_EQ("", L.Fehler) << Argumente;
    EXPECT_EQ("altes Protokoll\n", L.Protokolltext) << Argumente;
  }
  Lauf L = Starte("--version");
  EXPECT_EQ(0, L.Status);
  EXPECT_EQ("1.8\n", L.Ausgabe);
  EXPECT_EQ("altes Protokoll\n", L.Protokolltext);
}

// Ein Stapellauf, dessen Protokoll nicht entstehen oder nicht geschrieben werden kann, endet
// mit einer Meldung und einem Status ungleich 0.
TEST_F(ProgrammTest, VerlorenesProtokollIstKeinErfolg) {
  Aufgabe_in_lauf("a.orb",
                  Leere_Aufgabe("-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: KONKLUSIONENTEST-"));
  std::filesystem::create_directories("lauf/orbel.pro/belegt");
  Lauf L = Starte("/c a.orb");
  EXPECT_EQ(1, L.Status);
  EXPECT_EQ("orbel: Das Protokoll orbel.pro konnte nicht angelegt oder geschrieben werden!\n",
            L.Fehler);
  std::filesystem::remove_all("lauf/orbel.pro");

  // Die Datei entsteht, aber kein Byte laesst sich schreiben.
  L = Starte("/c a.orb", "trap '' XFSZ; ulimit -f 0;");
  EXPECT_EQ(1, L.Status);
  EXPECT_EQ("", L.Protokolltext);
}

// Ein Bild, das nicht in orbel.svg kam (dort steht ein Verzeichnis), ist ebenso kein Erfolg:
// das Protokoll und die Standardfehlerausgabe sagen es, der Status ist 1.
TEST_F(ProgrammTest, UngespeichertesBildIstKeinErfolg) {
  Aufgabe_in_lauf("a.orb",
                  "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n-ANALYSE: DIAGRAMM-\n"
                  "-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\nB\n-PRAEMISSEN:-\nAlle A sind B\n"
                  "-KONKLUSIONEN:-\n-ENDE-\n");
  Lauf L = Starte("/c a.orb");
  EXPECT_EQ(0, L.Status) << L.Fehler;
  EXPECT_TRUE(std::filesystem::is_regular_file("lauf/orbel.svg"));
  std::filesystem::remove("lauf/orbel.svg");
  std::filesystem::create_directory("lauf/orbel.svg");
  L = Starte("/c a.orb");
  EXPECT_EQ(1, L.Status);
  const std::string Meldung =
      "Das Bild liess sich nicht speichern: orbel.svg ist keine gewoehnliche Datei!";
  EXPECT_EQ("orbel: " + Meldung + "\n", L.Fehler);
  EXPECT_NE(std::string::npos, L.Protokolltext.find("\n" + Meldung + "\n\n"));
  EXPECT_TRUE(std::filesystem::is_directory("lauf/orbel.svg"));

  // Das Bild (gut 3 KB) ueber der Grenze von "ulimit -f" (4 Bloecke von 512 Bytes), das
  // Protokoll darunter: die Meldung nennt die Grenze, und keine halbe Hilfsdatei bleibt liegen.
  std::filesystem::remove("lauf/orbel.svg");
  L = Starte("/c a.orb", "ulimit -f 4;");
  EXPECT_EQ(1, L.Status);
  EXPECT_EQ(
      "orbel: Das Bild liess sich nicht speichern: die Datei waere groesser, als ulimit -f "
      "erlaubt!\n",
      L.Fehler);
  for (const auto& Eintrag : std::filesystem::directory_iterator("lauf")) {
    EXPECT_EQ(std::string::npos, Eintrag.path().filename().string().find("orbel.svg"))
        << Eintrag.path();
  }
}

// Die Analysen laufen in der festen Reihenfolge ihrer Bits, gleich wie die Analysezeile sie
// nennt; die Praemissen werden nur einmal gelistet.
TEST_F(ProgrammTest, AnalysenInFesterReihenfolge) {
  Aufgabe_in_lauf("a.orb",
                  "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n"
                  "-ANALYSE: KURZBEWEIS GEGENBEISPIELE DIAGRAMM UEBERFLUESSIGES WIDERSPRUECHE "
                  "DEDUKTION AUSFUEHRLICHER_TEST KONKLUSIONENTEST-\n-KOMMENTAR:-\n"
                  "-GRUNDELEMENTE:-\nA\nB\n-PRAEMISSEN:-\n"
                  "Alle A sind B\n-KONKLUSIONEN:-\nAlle A sind B\n-ENDE-\n");
  Lauf L = Starte("/c a.orb");
  EXPECT_EQ(0, L.Status) << L.Fehler;
  const std::string& P = L.Protokolltext;
  size_t Liste = P.find("\nDie Praemissen:\n");
  EXPECT_EQ(Banner.size() - 1, Liste) << P;
  EXPECT_EQ(std::string::npos, P.find("Die Praemissen:", Liste + 2)) << P;
  size_t Vorher = Liste;
  for (const char* Kopf :
       {"Konklusionentest:", "Ausfuehrliche Analyse:", "Die Deduktion:", "Widerspruchstest:",
        "Ueberfluessige Praemissen:", "Das Diagramm:", "Gegenbeispiele:", "Kurze Beweise:"}) {
    size_t Stelle = P.find(std::string("\n") + Kopf + "\n");
    if (Stelle == std::string::npos && std::string(Kopf) == "Ausfuehrliche Analyse:") {
      continue;  // noch ohne ausfuehrliche Analyse gebaut
    }
    ASSERT_NE(std::string::npos, Stelle) << Kopf << "\n" << P;
    EXPECT_LT(Vorher, Stelle) << Kopf << "\n" << P;
    Vorher = Stelle;
  }
}

// Eine Aufgabe aus Zeilen je Abschnitt (durch "\n" getrennt): Zeile 1 "-ANFANG-", 2 Modus,
// 3 Analyse, 4 "-KOMMENTAR:-", 5 "-GRUNDELEMENTE:-", ab 6 die Grundelemente.
std::string Aufgabentext(int Modus, const char* Analyse, const char* Gr, const char* Pr,
                         const char* Kl) {
  static const char* const Moduszeilen[] = {
      "-MODUS: BEGRIFFSLOGIK (KRT)-", "-MODUS: BEGRIFFSLOGIK (SWD)-", "-MODUS: AUSSAGENLOGIK-"};
  auto Zeilen = [](const char* Text) { return *Text == '\0' ? "" : std::string(Text) + "\n"; };
  return std::string("-ANFANG-\n") + Moduszeilen[Modus] + "\n" + Analyse +
         "\n-KOMMENTAR:-\n-GRUNDELEMENTE:-\n" + Zeilen(Gr) + "-PRAEMISSEN:-\n" + Zeilen(Pr) +
         "-KONKLUSIONEN:-\n" + Zeilen(Kl) + "-ENDE-\n";
}

// Endestatus und Standardfehlerausgabe des Stapellaufs: 0 ohne Fehler, 1 fuer eine Datei, die
// sich nicht laden liess, 2 fuer einen Syntaxfehler, der eine Analyse anhielt. Jeder
// Fehlercode in jedem Modus, in dem es ihn gibt, mit Datei, Zeile, Wort und Abschnitt.
TEST_F(ProgrammTest, StapellaufStatusUndMeldungen) {
  struct Fall {
    int Modus = 0;
    const char* Gr = "A\nB";  // Zeilen 6 und 7; "-PRAEMISSEN:-" ist dann Zeile 8
    const char* Pr = "";
    const char* Kl = "";
    const char* Analyse = "-ANALYSE: KONKLUSIONENTEST-";
    const char* Argumente = "/c t.orb";
    int Status = 2;
    const char* Meldung = "";  // die ganze Standardfehlerausgabe
  };
  const Fall Faelle[] = {
      // Begriffslogik (KRT).
      {.Pr = "Alle UND A sind B", .Meldung = "t.orb:9: Syntaxfehler \"UND\" in der 1. Praemisse"},
      {.Pr = "REM eins\n\nAlle sind B",
       .Meldung = "t.orb:11: Etwas muss schon da sein in der 1. Praemisse"},
      {.Pr = "Alle A sind B ODER",
       .Meldung = "t.orb:9: Etwas muss schon da sein in der 1. "
                  "Praemisse: nach ODER fehlt ein Term"},
      {.Pr = "Alle A sind B\nAlle ) A sind B",
       .Meldung = "t.orb:10: Klammerfehler \")\" in der 2. Praemisse"},
      {.Pr = "Alle A sind B",
       .Kl = "Alle A sind MENSCHN",
       .Meldung = "t.orb:11: Unbekanntes Grundelement \"MENSCHN\" in der 1. Konklusion"},
      {.Pr = "Alle A B sind B",
       .Meldung = "t.orb:9: Syntaxfehler \"B\" in der 1. Praemisse\n"
                  "t.orb:9: Die Operatoren in BEGRIFFSLOGIK (KRT): UND, ODER, NICHT- und Klammern"},
      {.Pr = "Alle A undB sind B",
       .Meldung = "t.orb:9: Unbekanntes Grundelement \"UNDB\" in der 1. Praemisse"},
      {.Pr = "Alle A sind (B", .Meldung = "t.orb:9: Klammerfehler in der 1. Praemisse"},
      {.Gr = "A\nrote Rosen",
       .Meldung = "t.orb:7: Schluesselwort in Grundelement enthalten \" \" im 2. Grundelement"},
      {.Gr = "REM Wahrheit\nM",
       .Meldung = "t.orb:7: Schluesselwort in Grundelement enthalten \"M\" im 1. Grundelement"},
      {.Pr = "Manche A sind B",
       .Meldung = "t.orb:9: Unbekanntes Urteil \"MANCHE\" in der 1. Praemisse\n"
                  "t.orb:9: Die Urteile in BEGRIFFSLOGIK (KRT): Alle S sind P, Alle S sind nicht "
                  "P, Einige S sind P, Einige S sind nicht P, Alles an S ist an P, Alles an S ist "
                  "nicht an P, Etwas an S ist an P, Etwas an S ist nicht an P, X ist ein "
                  "Individualbegriff"},
      // Steuerzeichen der Aufgabe kommen nicht als Steuerfolgen beim Terminal an.
      {.Pr = "Alle A sind X\x1b]0;T\x07",
       .Meldung = "t.orb:9: Unbekanntes Grundelement \"X?]0;T?\" in der 1. Praemisse"},
      // Begriffslogik (SWD).
      {.Modus = 1, .Pr = "& A < B", .Meldung = "t.orb:9: Syntaxfehler \"&\" in der 1. Praemisse"},
      {.Modus = 1, .Pr = "< B", .Meldung = "t.orb:9: Etwas muss schon da sein in der 1. Praemisse"},
      {.Modus = 1, .Pr = ") A < B", .Meldung = "t.orb:9: Klammerfehler \")\" in der 1. Praemisse"},
      {.Modus = 1,
       .Pr = "X < B",
       .Meldung = "t.orb:9: Unbekanntes Grundelement \"X\" in der 1. Praemisse"},
      {.Modus = 1,
       .Pr = "A B < B",
       .Meldung = "t.orb:9: Syntaxfehler \"B\" in der 1. Praemisse\n"
                  "t.orb:9: Die Operatoren in BEGRIFFSLOGIK (SWD): &, +, - und Klammern"},
      {.Modus = 1,
       .Kl = "A < B )",
       .Meldung = "t.orb:10: Klammerfehler \")\" in der 1. Konklusion"},
      {.Modus = 1,
       .Gr = "1",
       .Meldung = "t.orb:6: Schluesselwort in Grundelement enthalten \"1\" im 1. Grundelement"},
      {.Modus = 1,
       .Pr = "A B",
       .Meldung = "t.orb:9: Unbekanntes Urteil in der 1. Praemisse: es fehlt \"<\", \"/<\" oder "
                  "\"^I\"\nt.orb:9: Die Urteile in BEGRIFFSLOGIK (SWD): S < P, S /< P, X ^I"},
      {.Modus = 1,
       .Pr = "Alle A sind B",
       .Meldung = "t.orb:9: Unbekanntes Urteil \"ALLE\" in der 1. Praemisse\n"
                  "t.orb:9: Die Urteile in BEGRIFFSLOGIK (SWD): S < P, S /< P, X ^I"},
      // Aussagenlogik (Code 9 gibt es dort nicht: jede Formel ist ein Urteil).
      {.Modus = 2, .Pr = "& A", .Meldung = "t.orb:9: Syntaxfehler \"&\" in der 1. Praemisse"},
      {.Modus = 2,
       .Pr = "A &",
       .Meldung = "t.orb:9: Etwas muss schon da sein in der 1. Praemisse: nach & fehlt ein Term"},
      {.Modus = 2,
       .Pr = "(A & => B)",
       .Meldung = "t.orb:9: Syntaxfehler \"=>\" in der 1. Praemisse"},
      {.Modus = 2, .Pr = ") A", .Meldung = "t.orb:9: Klammerfehler \")\" in der 1. Praemisse"},
      {.Modus = 2,
       .Kl = "X",
       .Meldung = "t.orb:10: Unbekanntes Grundelement \"X\" in der 1. Konklusion"},
      {.Modus = 2,
       .Pr = "A und B",
       .Meldung = "t.orb:9: Syntaxfehler \"B\" in der 1. Praemisse\n"
                  "t.orb:9: Die Operatoren in AUSSAGENLOGIK: &, +, -, =>, <=> und Klammern"},
      {.Modus = 2, .Pr = "(A", .Meldung = "t.orb:9: Klammerfehler in der 1. Praemisse"},
      {.Modus = 2,
       .Gr = "T",
       .Meldung = "t.orb:6: Schluesselwort in Grundelement enthalten \"T\" im 1. Grundelement"},
      // Ohne Fehler; mit Argumenten, die nichts bedeuten.
      {.Pr = "Alle A sind B", .Kl = "Alle A sind B", .Status = 0},
      {.Pr = "Alle A sind B",
       .Argumente = "aufgabe.txt /c t.orb --hilfe",
       .Status = 0,
       .Meldung = "orbel: Das Argument aufgabe.txt ist weder ein Schalter noch eine "
                  "Aufgabendatei (.orb) und wird uebergangen\n"
                  "orbel: Das Argument --hilfe ist weder ein Schalter noch eine Aufgabendatei "
                  "(.orb) und wird uebergangen"},
      // Analysezeilen, die nichts waehlen: keine verlangte Analyse lief.
      {.Analyse = "-ANALYSE: -",
       .Meldung = "t.orb:3: Die Analysezeile \"-ANALYSE: -\" nennt keine bekannte Analyse; "
                  "bekannt sind KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, DEDUKTION, WIDERSPRUECHE, "
                  "UEBERFLUESSIGES, DIAGRAMM, GEGENBEISPIELE und KURZBEWEIS"},
      {.Analyse = "-ANALYSE: DIAGRAMM-", .Status = 0},
      {.Analyse = "-ANALYSE: GEGENBEISPIELE-", .Status = 0},
      {.Analyse = "-ANALYSE: KURZBEWEIS-", .Status = 0},
      {.Modus = 2,
       .Analyse = "-ANALYSE: KONKLUSIONENTEST WIDERSPRUECHE-",
       .Meldung = "t.orb:3: WIDERSPRUECHE gibt es in der Aussagenlogik nicht, der Test heisst "
                  "dort TAUTOLOGIETEST; bekannt sind KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, "
                  "DEDUKTION, TAUTOLOGIETEST, UEBERFLUESSIGES, DIAGRAMM, GEGENBEISPIELE, "
                  "KURZBEWEIS und WAHRHEITSTAFEL"},
      {.Modus = 1,
       .Analyse = "-ANALYSE: TAUTOLOGIETEST-",
       .Meldung = "t.orb:3: TAUTOLOGIETEST gibt es in der Begriffslogik nicht, der Test heisst "
                  "dort WIDERSPRUECHE; bekannt sind KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, "
                  "DEDUKTION, WIDERSPRUECHE, UEBERFLUESSIGES, DIAGRAMM, GEGENBEISPIELE und "
                  "KURZBEWEIS"},
      {.Analyse = "-ANALYSE: KONKLUSIONENTEST WAHRHEITSTAFEL-",
       .Meldung = "t.orb:3: WAHRHEITSTAFEL gibt es nur in der Aussagenlogik; bekannt sind "
                  "KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, DEDUKTION, WIDERSPRUECHE, "
                  "UEBERFLUESSIGES, DIAGRAMM, GEGENBEISPIELE und KURZBEWEIS"},
      // Dateien, die sich nicht laden lassen; sie gehen einem Syntaxfehler vor.
      {.Argumente = "/c fehlt.orb",
       .Status = 1,
       .Meldung = "orbel: Datei fehlt.orb konnte nicht geoeffnet werden!"},
      {.Argumente = "/c verz.orb",
       .Status = 1,
       .Meldung = "orbel: Datei verz.orb konnte nicht geoeffnet werden!"},
      {.Pr = "Alle UND A sind B",
       .Argumente = "/c t.orb fehlt.orb",
       .Status = 1,
       .Meldung = "orbel: Datei fehlt.orb konnte nicht geoeffnet werden!\n"
                  "t.orb:9: Syntaxfehler \"UND\" in der 1. Praemisse"},
      // Zwei Dateien: die Zeile zaehlt in ihrer Datei, die Praemisse ueber beide.
      {.Pr = "Einige sind B",
       .Argumente = "/c a.orb t.orb",
       .Meldung = "t.orb:9: Etwas muss schon da sein in der 2. Praemisse"},
  };
  std::filesystem::create_directory("lauf/verz.orb");
  // Vor t.orb: eine Praemisse, die Analysezeile kommt aus t.orb.
  Aufgabe_in_lauf("a.orb", Aufgabentext(0, "-ANALYSE: -", "", "Alle A sind B", ""));
  for (const Fall& F : Faelle) {
    Aufgabe_in_lauf("t.orb", Aufgabentext(F.Modus, F.Analyse, F.Gr, F.Pr, F.Kl));
    Lauf L = Starte(F.Argumente);
    std::string Soll = *F.Meldung == '\0' ? "" : std::string(F.Meldung) + "\n";
    std::string Fall = std::to_string(F.Modus) + " " + F.Argumente + " " + F.Gr + "|" + F.Pr + "|" +
                       F.Kl + "|" + F.Analyse;
    EXPECT_EQ(F.Status, L.Status) << Fall << "\n" << L.Fehler;
    EXPECT_EQ(Soll, L.Fehler) << Fall;
  }
}

// Was Neulinge falsch machen: der Stapellauf endet mit 2, wenn eine verlangte Analyse nicht lief
// oder gar keine Aufgabe da war, und sagt auf der Standardfehlerausgabe, warum. Wo die Aufgabe
// trotzdem gemeint ist (Namen klein geschrieben, eine fehlende Marke), ist das Protokoll das
// der richtig geschriebenen Aufgabe.
TEST_F(ProgrammTest, NeulingsfehlerStatusMeldungUndProtokoll) {
  auto Text = [](const char* Modus, const char* Analyse, const char* Rest) {
    return std::string("-ANFANG-\n") + Modus + "\n" + Analyse + "\n" + Rest;
  };
  const char* const KRT = "-MODUS: BEGRIFFSLOGIK (KRT)-";
  const char* const Konklusionentest = "-ANALYSE: KONKLUSIONENTEST-";
  // Zeilen 4 bis 11.
  const char* const Barbara =
      "-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\nB\n-PRAEMISSEN:-\nAlle A sind B\n-KONKLUSIONEN:-\n"
      "Einige A sind B\n-ENDE-\n";
  const std::string Richtig = Text(KRT, Konklusionentest, Barbara);
  const std::string Bekannt =
      "; bekannt sind KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, DEDUKTION, WIDERSPRUECHE, "
      "UEBERFLUESSIGES, DIAGRAMM, GEGENBEISPIELE und KURZBEWEIS";
  const std::string Modi =
      "; bekannt sind BEGRIFFSLOGIK (KRT), BEGRIFFSLOGIK (SWD) und AUSSAGENLOGIK";
  struct Fall {
    const char* Was;
    std::string Datei;  // t.orb
    const char* Argumente;
    int Status;
    std::string Meldung;             // die ganze Standardfehlerausgabe
    std::string Gleich;              // das Protokoll ist das dieser Aufgabe; "" nur das Banner
    const char* Enthaelt = nullptr;  // statt dessen: das Protokoll enthaelt diesen Text
  };
  // Barbara mit einer anderen Praemisse (Zeile 9) bzw. anderen Grundelementzeilen (6 und 7).
  auto Praemisse = [&](const char* P) {
    return Text(KRT, Konklusionentest,
                (std::string("-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\nB\n-PRAEMISSEN:-\n") + P +
                 "\n-KONKLUSIONEN:-\nEinige A sind B\n-ENDE-\n")
                    .c_str());
  };
  // Zwei Grundelemente (Zeilen 6 und 7), "Alle S sind P" (Zeile 9) und "Einige S sind P".
  auto Baeume = [&](const char* A, const char* B, const char* S, const char* P) {
    std::string Rest = std::string("-KOMMENTAR:-\n-GRUNDELEMENTE:-\n") + A + "\n" + B +
                       "\n-PRAEMISSEN:-\nAlle " + S + " sind " + P + "\n-KONKLUSIONEN:-\nEinige " +
                       S + " sind " + P + "\n-ENDE-\n";
    return Text(KRT, Konklusionentest, Rest.c_str());
  };
  const std::string Urteile_KRT =
      "t.orb:9: Die Urteile in BEGRIFFSLOGIK (KRT): Alle S sind P, Alle S sind nicht P, Einige S "
      "sind P, Einige S sind nicht P, Alles an S ist an P, Alles an S ist nicht an P, Etwas an S "
      "ist an P, Etwas an S ist nicht an P, X ist ein Individualbegriff";
  const Fall Faelle[] = {
      {"richtig", Richtig, "/c t.orb", 0, "", Richtig},
      {"/C", Richtig, "/C t.orb", 0, "", Richtig},
      {"Analysename klein", Text(KRT, "-Analyse: konklusionentest-", Barbara), "/c t.orb", 0, "",
       Richtig},
      {"Modusname klein", Text("-MODUS: Begriffslogik (krt)-", Konklusionentest, Barbara),
       "/c t.orb", 0, "", Richtig},
      {"Analysename falsch", Text(KRT, "-ANALYSE: KONKLUSIONTEST-", Barbara), "/c t.orb", 2,
       "t.orb:3: Die Analysezeile \"-ANALYSE: KONKLUSIONTEST-\" nennt keine bekannte Analyse" +
           Bekannt,
       ""},
      {"ein Name falsch", Text(KRT, "-ANALYSE: KONKLUSIONENTEST DEDUKTON-", Barbara), "/c t.orb", 2,
       "t.orb:3: Die Analysezeile nennt \"DEDUKTON\", das ist keine Analyse" + Bekannt, Richtig},
      {"Tautologietest in der Begriffslogik", Text(KRT, "-ANALYSE: TAUTOLOGIETEST-", Barbara),
       "/c t.orb", 2,
       "t.orb:3: TAUTOLOGIETEST gibt es in der Begriffslogik nicht, der Test heisst dort "
       "WIDERSPRUECHE" +
           Bekannt,
       ""},
      {"Modus unbekannt", Text("-MODUS: FOO-", Konklusionentest, Barbara), "/c t.orb", 2,
       "t.orb:2: Die Moduszeile \"-MODUS: FOO-\" nennt keinen Modus" + Modi, ""},
      {"Modus halb", Text("-MODUS: BEGRIFFSLOGIK-", Konklusionentest, Barbara), "/c t.orb", 2,
       "t.orb:2: Die Moduszeile \"-MODUS: BEGRIFFSLOGIK-\" nennt keinen Modus" + Modi, ""},
      {"keine Aufgabe", Richtig, "/c aufgabe.txt", 2,
       "orbel: Das Argument aufgabe.txt ist weder ein Schalter noch eine Aufgabendatei (.orb) "
       "und wird uebergangen\n"
       "orbel: Der Stapellauf braucht eine Aufgabendatei (.orb)\n"
       "Aufruf: orbel [/c | -c] [/t | -t] [AUFGABE.orb ...]",
       "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n-ANALYSE: KONKLUSIONENTEST-\n"},
      {"leere Datei", "", "/c t.orb", 2,
       "t.orb: Die Datei ist leer: es fehlen -ANFANG-, -KOMMENTAR:-, -GRUNDELEMENTE:-, "
       "-PRAEMISSEN:-, -KONKLUSIONEN:- und -ENDE-\n"
       "t.orb: Die Aufgabe hat keine Analysezeile, es gilt \"-ANALYSE: KONKLUSIONENTEST-\"" +
           Bekannt,
       "-ANFANG-\n-MODUS: BEGRIFFSLOGIK (KRT)-\n-ANALYSE: KONKLUSIONENTEST-\n"},
      {"ohne -ANFANG-", std::string(KRT) + "\n" + Konklusionentest + "\n" + Barbara, "/c t.orb", 2,
       "t.orb:3: Vor dieser Zeile fehlt -ANFANG-", Richtig},
      {"ohne -KOMMENTAR:-", Text(KRT, Konklusionentest, Barbara + 13), "/c t.orb", 2,
       "t.orb:4: Vor dieser Zeile fehlt -KOMMENTAR:-", Richtig},
      {"ohne -ENDE-", Richtig.substr(0, Richtig.size() - 7), "/c t.orb", 2,
       "t.orb:11: Nach der letzten Zeile fehlt -ENDE-", Richtig},
      {"ohne -PRAEMISSEN:-",
       Text(KRT, Konklusionentest,
            "-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\nB\nAlle A sind B\n-KONKLUSIONEN:-\nA\n-ENDE-\n"),
       "/c t.orb", 2,
       "t.orb:9: Vor dieser Zeile fehlt -PRAEMISSEN:-\n"
       "t.orb:8: Schluesselwort in Grundelement enthalten \" \" im 3. Grundelement",
       Text(KRT, Konklusionentest,
            "-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA\nB\nAlle A sind B\n-PRAEMISSEN:-\n"
            "-KONKLUSIONEN:-\nA\n-ENDE-\n")},
      // Die Meldung nennt das Wort, an dem keine Urteilsform weitergeht, oder was fehlt, und
      // die Formen; das Protokoll bleibt, wie es war.
      {"Tippfehler im Praefix", Praemisse("Alel A sind B"), "/c t.orb", 2,
       "t.orb:9: Unbekanntes Urteil \"ALEL\" in der 1. Praemisse\n" + Urteile_KRT, "",
       "\nUnbekanntes Urteil in ALEL A SIND B\n\n"},
      {"Tippfehler in der Kopula", Praemisse("Alle A sin B"), "/c t.orb", 2,
       "t.orb:9: Unbekanntes Urteil in der 1. Praemisse: nach \"ALLE\" fehlt \"SIND\" oder "
       "\"SIND NICHT\"\n" +
           Urteile_KRT,
       "", "\nUnbekanntes Urteil in ALLE A SIN B\n\n"},
      {"keine Form", Praemisse("Kein A ist B"), "/c t.orb", 2,
       "t.orb:9: Unbekanntes Urteil \"KEIN\" in der 1. Praemisse\n" + Urteile_KRT, "",
       "\nUnbekanntes Urteil in KEIN A IST B\n\n"},
      {"Operator am Ende", Praemisse("Alle A sind B UND"), "/c t.orb", 2,
       "t.orb:9: Etwas muss schon da sein in der 1. Praemisse: nach UND fehlt ein Term", "",
       "\nEtwas muss schon da sein in ALLE A SIND B UND\n\n"},
      {"Tabulator", Praemisse("Alle\tA\tsind B"), "/c t.orb", 0, "", Richtig},
      {"Blanks am Ende der Grundelemente",
       Text(KRT, Konklusionentest,
            "-KOMMENTAR:-\n-GRUNDELEMENTE:-\nA  \nB\t\n-PRAEMISSEN:-\nAlle A sind B\n"
            "-KONKLUSIONEN:-\nEinige A sind B\n-ENDE-\n"),
       "/c t.orb", 0, "", Richtig},
      // Die deutschen Buchstaben werden gross wie die aus ASCII, in UTF-8 wie in Latin-1; die
      // Meldung zeigt das Wort in UTF-8.
      {"Umlaute in UTF-8", Baeume("B\xC3\xA4ume", "Gr\xC3\xBCn", "B\xC3\x84UME", "gr\xC3\xBCn"),
       "/c t.orb", 0, "", Baeume("B\xC3\xA4ume", "Gr\xC3\xBCn", "B\xC3\xA4ume", "Gr\xC3\xBCn")},
      {"Umlaute in Latin-1", Baeume("B\xE4ume", "Gr\xFCn", "B\xC4UME", "gr\xFCn"), "/c t.orb", 0,
       "", Baeume("B\xE4ume", "Gr\xFCn", "B\xE4ume", "Gr\xFCn")},
      {"Umlaut im unbekannten Grundelement", Baeume("B\xE4ume", "Gr\xFCn", "B\xC4UME", "gr\xFCne"),
       "/c t.orb", 2, "t.orb:9: Unbekanntes Grundelement \"GR\xC3\x9CNE\" in der 1. Praemisse", "",
       "\nUnbekanntes Grundelement in ALLE B\xC4UME SIND GR\xDCNE\n\n"},
  };
  for (const Fall& F : Faelle) {
    std::string Soll_Protokoll = Banner;
    if (F.Enthaelt != nullptr) {
      Aufgabe_in_lauf("t.orb", F.Datei);
      Lauf L = Starte(F.Argumente);
      EXPECT_EQ(F.Status, L.Status) << F.Was << "\n" << L.Fehler;
      EXPECT_EQ(F.Meldung + "\n", L.Fehler) << F.Was;
      EXPECT_NE(std::string::npos, L.Protokolltext.find(F.Enthaelt)) << F.Was << L.Protokolltext;
      continue;
    }
    if (!F.Gleich.empty()) {
      Aufgabe_in_lauf("g.orb", F.Gleich);
      Soll_Protokoll = Starte("/c g.orb").Protokolltext;
    }
    std::filesystem::remove("lauf/g.orb");
    Aufgabe_in_lauf("t.orb", F.Datei);
    Lauf L = Starte(F.Argumente);
    EXPECT_EQ(F.Status, L.Status) << F.Was << "\n" << L.Fehler;
    EXPECT_EQ(F.Meldung.empty() ? "" : F.Meldung + "\n", L.Fehler) << F.Was;
    EXPECT_EQ(Soll_Protokoll, L.Protokolltext) << F.Was;
  }
}

// Eine Analyse, die mangels Speicher nichts berichtet, lief nicht: der Stapellauf sagt es auf
// der Standardfehlerausgabe und endet mit 2, nicht mit 0. 4000 Sterne ueber 30 Grundelementen
// braechten dem Test auf Ueberfluessiges je eine Spalte von 128 MiB, zusammen 500 GiB.
TEST_F(ProgrammTest, AnalyseOhneSpeicherEndetNichtAlsErfolg) {
  std::string Elemente;
  std::string Oder;
  for (int i = 1; i <= 30; i++) {
    Elemente += (i > 1 ? "\n" : "") + Erzeugter_Name(i);
    Oder += (i > 1 ? " ODER " : "") + Erzeugter_Name(i);
  }
  std::string Praemissen;
  for (int i = 0; i < 4000; i++) {
    Praemissen += (i > 0 ? "\nEinige " : "Einige ") + Oder + " sind X01";
  }
  Aufgabe_in_lauf("t.orb", Aufgabentext(0, "-ANALYSE: UEBERFLUESSIGES-", Elemente.c_str(),
                                        Praemissen.c_str(), ""));
  // Auf dem Regionendiagramm: nur dessen Spalten brauchen den Speicher.
  Lauf L = Starte("/c t.orb", "export ORBEL_ENGINE=regionen;");
  EXPECT_EQ(2, L.Status) << L.Fehler;
  EXPECT_EQ(
      "t.orb: Eine Analyse unterblieb, weil der Speicher nicht reichte (die Meldung steht im "
      "Protokoll)\n",
      L.Fehler);
  EXPECT_NE(std::string::npos,
            L.Protokolltext.find("Zu wenig Speicher fuer die ueberfluessigen Praemissen: "))
      << L.Protokolltext.substr(0, 300);
}

// Ohne Terminal (Standardein- oder -ausgabe) startet das Bildschirmprogramm nicht: eine Zeile,
// Status 2, und ein altes Protokoll bleibt. Ein Stapellauf braucht kein Terminal.
TEST_F(ProgrammTest, BildschirmprogrammBrauchtTerminal) {
  Datei_schreiben("lauf/orbel.pro", "altes Protokoll\n");
  for (const char* Argumente : {"", "a.orb", "/c /t"}) {
    Lauf L = Starte(Argumente);
    EXPECT_EQ(2, L.Status) << Argumente;
    EXPECT_EQ(
        "orbel: Ohne Terminal gibt es kein Bildschirmprogramm; fuer einen Stapellauf: "
        "orbel /c aufgabe.orb\n",
        L.Fehler)
        << Argumente;
    EXPECT_EQ("", L.Ausgabe) << Argumente;
    EXPECT_EQ("altes Protokoll\n", L.Protokolltext) << Argumente;
  }
}

// Was beim Start unter dem Namen "orbel.pro" liegt, fuehrt das Protokoll nirgends sonst hin:
// ein Verweis (auch ins Leere) wird selbst entfernt, nie angelegt oder beschrieben, worauf er
// zeigt; eine benannte Pipe haelt den Start nicht auf; ein Verzeichnis bleibt stehen (das
// Protokoll laesst sich dann nicht anlegen).
TEST_F(ProgrammTest, GepflanztesProtokollFuehrtNirgendsHin) {
  namespace fs = std::filesystem;
  Aufgabe_in_lauf("a.orb",
                  Leere_Aufgabe("-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: KONKLUSIONENTEST-"));
  struct Fall {
    const char* Name;
    void (*Pflanzen)();
    int Status;
  };
  const Fall Faelle[] = {
      {"Verweis ins Leere", [] { fs::create_symlink("../opfer.txt", "lauf/orbel.pro"); }, 0},
      {"Verweis auf eine Datei",
       [] {
         Datei_schreiben("opfer.txt", "fremd\n");
         fs::create_symlink("../opfer.txt", "lauf/orbel.pro");
       },
       0},
      {"benannte Pipe", [] { ASSERT_EQ(0, mkfifo("lauf/orbel.pro", 0600)); }, 0},
      {"leeres Verzeichnis", [] { fs::create_directory("lauf/orbel.pro"); }, 1},
  };
  for (const Fall& F : Faelle) {
    std::error_code Fehlercode;
    fs::remove("opfer.txt", Fehlercode);
    F.Pflanzen();
    std::string Opfer = Datei_lesen("opfer.txt");
    Lauf L = Starte("/c a.orb");
    EXPECT_EQ(F.Status, L.Status) << F.Name << L.Fehler;
    EXPECT_EQ(Opfer, Datei_lesen("opfer.txt")) << F.Name;
    EXPECT_EQ(Opfer.empty(), !fs::exists("opfer.txt")) << F.Name;
    if (F.Status == 0) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("lauf/orbel.pro"))) << F.Name;
      EXPECT_EQ(0U, L.Protokolltext.find(Banner + "Die Praemissen:")) << F.Name;
    } else {
      EXPECT_TRUE(fs::is_directory(fs::symlink_status("lauf/orbel.pro"))) << F.Name;
    }
    fs::remove_all("lauf/orbel.pro");
  }
}

// Haelt ein anderer Lauf das Verzeichnis, wartet der zweite kurz und gibt dann auf, ohne das
// Protokoll des ersten anzuruehren; danach laeuft er wieder.
TEST_F(ProgrammTest, ZweiterLaufImSelbenVerzeichnisWartetUndGibtAuf) {
  Aufgabe_in_lauf("a.orb",
                  Leere_Aufgabe("-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: KONKLUSIONENTEST-"));
  Datei_schreiben("lauf/orbel.pro", "Protokoll des ersten Laufs\n");
  int Erster = open("lauf", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_LE(0, Erster);
  ASSERT_EQ(0, flock(Erster, LOCK_EX));
  Lauf L = Starte("/c a.orb");
  EXPECT_EQ(1, L.Status);
  EXPECT_EQ("orbel: Ein anderer Lauf von ORBEL benutzt orbel.pro in diesem Verzeichnis!\n",
            L.Fehler);
  EXPECT_EQ("Protokoll des ersten Laufs\n", L.Protokolltext);
  close(Erster);
  L = Starte("/c a.orb");
  EXPECT_EQ(0, L.Status) << L.Fehler;
  EXPECT_EQ(0U, L.Protokolltext.find(Banner)) << L.Protokolltext;
}

// Ein altes Protokoll in einem Verzeichnis, in dem der Lauf nichts loeschen darf, bekaeme den
// neuen Bericht ohne Banner angehaengt: der Stapellauf sagt es und endet mit 1, die Datei
// bleibt, wie sie war. Laesst sich das Verzeichnis nicht sperren (nicht lesbar), laeuft
// nichts.
TEST_F(ProgrammTest, AltesProtokollUndUngesperrtesVerzeichnis) {
  Aufgabe_in_lauf("a.orb",
                  Leere_Aufgabe("-MODUS: BEGRIFFSLOGIK (KRT)-", "-ANALYSE: KONKLUSIONENTEST-"));
  Datei_schreiben("lauf/orbel.pro", "altes Protokoll\n");
  ASSERT_EQ(0, chmod("lauf/orbel.pro", 0666));
  std::string Als;
  if (!Fremdes_Verzeichnis(0555, Als)) {
    GTEST_SKIP() << "als root ohne setpriv gibt es keinen Benutzer ohne Schreibrecht";
  }
  Lauf L = Starte("/c a.orb", "", Als);
  EXPECT_EQ(1, L.Status) << L.Fehler;
  EXPECT_EQ(
      "orbel: Das alte Protokoll orbel.pro laesst sich nicht loeschen; ein neues laesst sich so "
      "nicht anlegen!\n",
      L.Fehler);
  EXPECT_EQ("altes Protokoll\n", L.Protokolltext);

  // Lesen darf der Lauf das Verzeichnis nicht (nur betreten und schreiben): keine Sperre.
  ASSERT_TRUE(Fremdes_Verzeichnis(0333, Als));
  L = Starte("/c a.orb", "", Als);
  EXPECT_EQ(1, L.Status) << L.Fehler;
  EXPECT_EQ(
      "orbel: Das Arbeitsverzeichnis laesst sich nicht sperren (es muss lesbar sein); ohne "
      "Sperre laeuft ORBEL nicht!\n",
      L.Fehler);
  ASSERT_EQ(0, chmod("lauf", 0755));
  EXPECT_EQ("altes Protokoll\n", L.Protokolltext);
}

// Unter "ulimit -f" beendet SIGXFSZ den Lauf nicht: das Schreiben scheitert, und der Lauf sagt
// es wie bei voller Platte (Status 1).
TEST_F(ProgrammTest, DateigroessengrenzeWieVollePlatte) {
  std::string Praemissen;
  for (int i = 0; i < 200; i++) {
    Praemissen += "Alle A sind B\n";
  }
  Aufgabe_in_lauf("a.orb", Aufgabentext(0, "-ANALYSE: KONKLUSIONENTEST-", "A\nB",
                                        Praemissen.c_str(), "Alle A sind B"));
  Lauf L = Starte("/c a.orb", "ulimit -f 2;");
  EXPECT_EQ(1, L.Status) << L.Fehler;
  EXPECT_EQ("orbel: Das Protokoll orbel.pro konnte nicht angelegt oder geschrieben werden!\n",
            L.Fehler);
  EXPECT_FALSE(L.Protokolltext.empty());
  EXPECT_LE(L.Protokolltext.size(), 2048U);
}

#if !defined(__SANITIZE_ADDRESS__)
// Unter einer Grenze von 1 GiB fuer den Adressraum: Analysen, die sonst weit mehr Speicher
// nehmen (die Deduktion der Paritaet von 24 Elementen, die ausfuehrliche Analyse einer
// erzeugten Aufgabe mit 21 Elementen), enden mit der Meldung ueber den fehlenden Speicher,
// dem Bericht bis dahin und Status 2, nicht durch die Speicherbehandlung oder den Kern. Ebenso
// eine Aufgabe, deren gepruefte Praemissen nicht in 384 MiB passen (eine Million, 16 MB Text):
// die Syntaxpruefung haelt an, wenn die Speicherwache abbricht, statt weiter zu wachsen, bis
// eine Anforderung scheitert. (Unter AddressSanitizer braucht dessen Laufzeit selbst mehr
// Adressraum.)
TEST_F(ProgrammTest, SpeichergrenzeEndetMitMeldung) {
  std::string Elemente;
  for (int i = 1; i <= 24; i++) {
    Elemente += (i > 1 ? "\n" : "") + Erzeugter_Name(i);
  }
  Aufgabe_in_lauf("paritaet.orb", Aufgabentext(2, "-ANALYSE: KONKLUSIONENTEST DEDUKTION-",
                                               Elemente.c_str(), Paritaet(24).c_str(), "X01"));
  Aufgabe_in_lauf("gross.orb", Erzeuge_Aufgabe(0, 21, 30, 10, 1015, "AUSFUEHRLICHER_TEST"));
  Aufgabe_in_lauf("riesig.orb", Erzeuge_Aufgabe(2, 99, 1000000, 10, 1, "KONKLUSIONENTEST"));
  struct Fall {
    const char* Datei;
    const char* Grenze;  // KiB
    const char* Wofuer;
    const char* Davor;  // steht im Bericht vor der Meldung
  };
  const Fall Faelle[] = {
      {"paritaet.orb", "1048576", "die Deduktion",
       "1. Konklusion: X01                   <FOLGT NICHT>\n"},
      {"gross.orb", "1048576", "die ausfuehrliche Analyse", "1. Konklusion: "},
      {"riesig.orb", "393216", "den Konklusionentest", "O R B E L"},
  };
  for (const Fall& F : Faelle) {
    Lauf L = Starte(std::string("/c ") + F.Datei, std::string("ulimit -v ") + F.Grenze + ";");
    EXPECT_EQ(2, L.Status) << F.Datei << L.Fehler;
    EXPECT_EQ(std::string(F.Datei) +
                  ": Eine Analyse unterblieb, weil der Speicher nicht reichte (die Meldung steht "
                  "im Protokoll)\n",
              L.Fehler);
    size_t Meldung =
        L.Protokolltext.find(std::string("Zu wenig Speicher fuer ") + F.Wofuer + ": mehr als ");
    ASSERT_NE(std::string::npos, Meldung) << F.Datei << L.Protokolltext.substr(0, 2000);
    EXPECT_LT(L.Protokolltext.find(F.Davor), Meldung) << F.Datei;
    EXPECT_EQ(std::string::npos, L.Protokolltext.find("Heapspeicher")) << F.Datei;
  }
}

// 200.000 Praemissen ueber 10 Grundelementen (erzeugt, mit Individuen und Sternen in der
// Begriffslogik): jede Analyse laeuft unter einer Grenze von 1 GiB fuer den Adressraum durch,
// ohne dass der Speicher knapp wird. Die Zeiten stehen in bench/README.md.
TEST_F(ProgrammTest, ZweihunderttausendPraemissenUnterDerGrenze) {
  for (int Modus : {0, 1, 2}) {
    std::string Analysen = std::string("KONKLUSIONENTEST AUSFUEHRLICHER_TEST DEDUKTION ") +
                           (Modus == 2 ? "TAUTOLOGIETEST" : "WIDERSPRUECHE") +
                           " UEBERFLUESSIGES DIAGRAMM GEGENBEISPIELE";
    Aufgabe_in_lauf("viele.orb", Erzeuge_Aufgabe(Modus, 10, 200000, 10, 1, Analysen));
    Lauf L = Starte("/c viele.orb", "ulimit -v 1048576;");
    EXPECT_EQ(0, L.Status) << Modus << L.Fehler;
    EXPECT_EQ("", L.Fehler) << Modus;
    EXPECT_EQ(std::string::npos, L.Protokolltext.find("Zu wenig Speicher")) << Modus;
    for (const char* Kopf : {"Konklusionentest:\n", "Die Deduktion:\n",
                             "Ueberfluessige Praemissen:\n", "Gegenbeispiele:\n"}) {
      EXPECT_NE(std::string::npos, L.Protokolltext.find(Kopf)) << Modus << " " << Kopf;
    }
  }
}

// Ueberfluessiges mit 200.000 Praemissen ueber 16 Grundelementen auf dem Regionendiagramm: die
// Suche baut nicht die Spalte jedes Praemissenbits (200.000 mal 8 KiB), sondern so viele, wie
// in ihren Spaltenspeicher passen, und rechnet die uebrigen bei Bedarf; sie laeuft unter 1 GiB
// Adressraum durch.
TEST_F(ProgrammTest, UeberfluessigesMitZweihunderttausendPraemissenUnterDerGrenze) {
  for (int Modus : {0, 2}) {
    Aufgabe_in_lauf("viele.orb", Erzeuge_Aufgabe(Modus, 16, 200000, 10, 1, "UEBERFLUESSIGES"));
    Lauf L = Starte("/c viele.orb", "ulimit -v 1048576; export ORBEL_ENGINE=regionen;");
    EXPECT_EQ(0, L.Status) << Modus << L.Fehler;
    EXPECT_EQ("", L.Fehler) << Modus;
    EXPECT_EQ(std::string::npos, L.Protokolltext.find("Zu wenig Speicher")) << Modus;
    EXPECT_NE(std::string::npos, L.Protokolltext.find("Ueberfluessige Praemissen:\n")) << Modus;
  }
}

// Kurze Beweise aus 200.000 Praemissen ueber 16 Grundelementen (Aussagenlogik, die Haelfte der
// Praemissen doppelt): die Suche haelt jedes Programm einmal, fuer alle Konklusionen zusammen,
// und laeuft unter 2 GiB Adressraum durch (vorher verlangte sie zwei Mengen je Praemisse,
// 3.2 GB).
TEST_F(ProgrammTest, KurzbeweisMitZweihunderttausendPraemissenUnterDerGrenze) {
  Aufgabe_in_lauf("viele.orb", Erzeuge_Aufgabe(2, 16, 200000, 10, 1, "KURZBEWEIS"));
  Lauf L = Starte("/c viele.orb", "ulimit -v 2097152;");
  EXPECT_EQ(0, L.Status) << L.Fehler;
  EXPECT_EQ("", L.Fehler);
  EXPECT_EQ(std::string::npos, L.Protokolltext.find("Zu wenig Speicher"));
  EXPECT_NE(std::string::npos, L.Protokolltext.find("Kurze Beweise:\n"));
  EXPECT_NE(std::string::npos, L.Protokolltext.find("<FOLGT>\n\n(1): "));
}
#endif

// SIGINT und SIGTERM mitten in einer langen Analyse (einem Test auf Ueberfluessiges von
// mehreren Sekunden): der Lauf endet bald mit 130 bzw. 143, und orbel.pro haelt, was bis dahin
// berichtet war, mit einer Schlusszeile. Das Protokoll waechst schon waehrend der Analyse.
TEST_F(ProgrammTest, SignalBeendetMitBerichtBisDahin) {
  Aufgabe_in_lauf("lang.orb",
                  Erzeuge_Aufgabe(0, 20, 30, 10, 1, "KONKLUSIONENTEST UEBERFLUESSIGES"));
  struct Fall {
    int Signal;
    int Status;
    const char* Name;
  };
  for (const Fall& F : {Fall{SIGINT, 130, "SIGINT"}, Fall{SIGTERM, 143, "SIGTERM"}}) {
    std::remove("lauf/orbel.pro");
    pid_t Kind = fork();
    if (Kind == 0) {
      if (chdir("lauf") != 0 || !freopen("../fehler.txt", "w", stderr)) {
        _exit(127);
      }
      signal(F.Signal, SIG_DFL);
      execl(ORBEL_BINARY, ORBEL_BINARY, "/c", "lang.orb", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_LT(0, Kind);
    // Warten, bis der Baum waechst (hoechstens 30 s).
    auto Baum_waechst = [] {
      std::string P = Datei_lesen("lauf/orbel.pro");
      size_t Kopf = P.find("Ueberfluessige Praemissen:\n");
      return Kopf != std::string::npos && P.size() > Kopf + 2000;
    };
    for (int i = 0; i < 3000 && !Baum_waechst(); i++) {
      usleep(10000);
    }
    auto Gesendet = std::chrono::steady_clock::now();
    ASSERT_EQ(0, kill(Kind, F.Signal));
    int Roh = 0;
    ASSERT_EQ(Kind, waitpid(Kind, &Roh, 0));
    double Sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Gesendet).count();
    ASSERT_TRUE(WIFEXITED(Roh)) << F.Name;
    EXPECT_EQ(F.Status, WEXITSTATUS(Roh)) << F.Name;
    EXPECT_LT(Sekunden, 5.0) << F.Name;
    std::string P = Datei_lesen("lauf/orbel.pro");
    EXPECT_NE(std::string::npos, P.find("Konklusionentest:\n")) << F.Name;
    EXPECT_NE(std::string::npos, P.find("Ueberfluessige Praemissen:\n")) << F.Name;
    std::string Schluss =
        std::string("Der Lauf wurde durch ") + F.Name + " unterbrochen; der Bericht endet hier.\n";
    ASSERT_GE(P.size(), Schluss.size());
    EXPECT_EQ(Schluss, P.substr(P.size() - Schluss.size())) << F.Name;
    EXPECT_EQ(std::string("orbel: Der Lauf wurde durch ") + F.Name +
                  " unterbrochen; orbel.pro enthaelt die Berichte bis dahin\n",
              Datei_lesen("fehler.txt"));
  }
}

// Jede mitgelieferte Aufgabe laeuft ohne Syntaxfehler durch und listet ihre Praemissen.
TEST_F(ProgrammTest, BeispielaufgabenLaufenFehlerfrei) {
  int Beispiele = 0;
  for (const auto& E : std::filesystem::directory_iterator(ORBEL_QUELLEN "/examples")) {
    if (E.path().extension() != ".orb") {
      continue;
    }
    Beispiele++;
    std::string Name = E.path().filename().string();
    std::filesystem::copy_file(E.path(), "lauf/" + Name);
    Lauf L = Starte("/c " + Name);
    EXPECT_EQ(0, L.Status) << Name << L.Fehler;
    EXPECT_EQ("", L.Fehler) << Name;
    EXPECT_EQ(0U, L.Protokolltext.find(Banner + "Die Praemissen:\n---------------\n\n1. "))
        << Name << L.Protokolltext;
    for (const char* Meldung : FehlerListe) {
      EXPECT_EQ(std::string::npos, L.Protokolltext.find(std::string(Meldung) + " in "))
          << Name << L.Protokolltext;
    }
  }
  EXPECT_GE(Beispiele, 4);
}

}  // namespace
