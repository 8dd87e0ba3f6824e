#include "task/start.h"

#include <unistd.h>

#include <cassert>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include "analyses/bild.h"
#include "engine/diagramm.h"
#include "engine/regionen.h"
#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/analysen.h"
#include "task/aufgabe.h"
#include "task/diagnose.h"
#include "task/protokoll.h"

void Zustand_zuruecksetzen() {
  Laufstand.Stapelbetrieb = false;
  Laufstand.Dialog_verlangt = false;
  Laufstand.Aufgabe_geaendert = true;
  Laufstand.Fehler = 0;
  Laufstand.Modusnummer = 0;
  Laufstand.Speicher_verweigert = false;
  Laufstand.Diagramm_verweigert = false;
  Abbruch_zuruecksetzen();
  Diagramme_loeschen();
  for (List** L : Zustandslisten) {
    delete *L;
    *L = new List;
  }
  Laufstand.Diagrammelemente = 0;
  Laufstand.Speicherfehler = false;
  Laufstand.Protokollverlust = false;
  Laufstand.Aufgabenmodell = Modell();
  Laufstand.Letzte_Bildablage = Bildablage{};
  Laufstand.Syntaxfehlerstelle = Syntaxfehler();
  Startmeldungen_nehmen();  // ein frueherer Lauf im selben Prozess hinterlaesst keine Meldung
}

// Jeder Start beginnt ohne Protokolldatei: ein altes "orbel.pro" wird geloescht (ein
// Fehlschlag zaehlt nicht, ein Verzeichnis dieses Namens bleibt); erst das Einschalten des
// Protokolls legt es mit Banner neu an.
void Init_Prog() {
  std::set_new_handler(Speicherfehlerbehandlung);
  Zustand_zuruecksetzen();
  Protokolldatei_loeschen();
}

void Moduseinstellung() {
  int m = Laufstand.Modusnummer;
  assert(m >= 0 && m <= 2);  // nur Befehlszeile und Modusmenue setzen Modusnummer
  const Modustafel& T = Modustafeln[m];
  for (int i = 0; i < 9; i++) {
    Sprache.Events[i] = T.Events[i];
    Sprache.EventsU[i] = T.EventsU[i];
    Sprache.Sub[i] = T.Sub[i];
    Sprache.SubU[i] = T.SubU[i];
  }
  Sprache.Names[3] = Widersprueche[m == 2 ? 1 : 0];
  Sprache.EinsStr = T.Eins;
  Sprache.NullStr = T.Null;
}

namespace {

// Der Text mit grossen statt kleinen Buchstaben.
std::string Grossgeschrieben(const char* Text) {
  std::string Gross(Text);
  mystrupr(Gross.data());
  return Gross;
}

// Eine Analyse mit ihrem Namen fuer die Fortschrittsanzeige; ging ihr mittendrin der Speicher
// aus, laeuft der Stapellauf danach mit der naechsten weiter.
void Analyse_laufen(Analyse A) {
  Fortschritt_beginnen(Analysename(A, static_cast<Modus>(Laufstand.Modusnummer)));
  Analyse_ausfuehren(A);
  Fortschritt_beenden();
}

// Die Analyse des Bits 16, 8, 4, 2 oder 1 der Analysezeile.
void Analyse_des_Bits(int Bit) {
  switch (Bit) {
  case 16:
    Analyse_laufen(Analyse::Konklusionentest);
    break;
  case 8:
    Analyse_laufen(Analyse::Ausfuehrlich);
    break;
  case 4:
    Analyse_laufen(Analyse::Deduktion);
    break;
  case 2:
    Analyse_laufen(Analyse::Widerspruchstest);
    break;
  case 1:
    Analyse_laufen(Analyse::Ueberfluessiges);
    break;
  }
}

// Eine Aufgabendatei liess sich nicht oeffnen oder lesen; der Stapellauf endet mit Status 1.
Boolean Ladefehler = false;
// Einer geladenen Aufgabendatei fehlte eine Marke oder Zeile; der Stapellauf endet mit 2.
Boolean Unvollstaendig = false;
// Die Befehlszeile nannte eine Aufgabendatei (ob sie sich laden liess oder nicht).
Boolean Aufgabe_genannt = false;

// Laedt die Aufgabendatei eines Arguments; meldet, wenn sie sich nicht oeffnen oder lesen
// laesst (auch ein Verzeichnis), keine gewoehnliche Datei oder zu gross ist, und wenn ihr etwas
// zur vollstaendigen Aufgabe fehlt. Der Dateiname gilt erst, wenn die Datei gelesen ist.
void Lade_Argument(const char* Argument) {
  std::string Meldung;
  Boolean geladen = Aufgabendatei_laden(Argument, Meldung);
  if (geladen) {
    mystrcpy(Laufstand.Naechster_Dateiname, Argument);
    mystrcpy(Laufstand.Dateiname, Laufstand.Naechster_Dateiname);
  }
  if (Meldung.empty()) {
    return;
  }
  // Was sich nicht laden liess, steht auch im Protokoll; eine unvollstaendige Aufgabe ist
  // geladen, der Hinweis darauf (eine Zeile je Luecke, mit Ort) gehoert nicht in den Bericht.
  if (!geladen) {
    Ladefehler = true;
    if (Laufstand.Protokoll_offen) {
      Schreibe(Meldung.c_str());
    }
    Meldung.pop_back();  // die Meldung endet mit dem Zeilenende
    Startmeldung_merken(Meldung);
    return;
  }
  Unvollstaendig = true;
  // Auch auf die Standardfehlerausgabe bzw. in den Ausgabebereich, sobald feststeht, welcher
  // Lauf es wird: der Bildschirm entsteht erst im Dialog.
  size_t Anfang = 0;
  while (Anfang < Meldung.size()) {
    size_t Ende = Meldung.find('\n', Anfang);
    Startmeldung_merken(Meldung.substr(Anfang, Ende - Anfang), true);
    Anfang = Ende + 1;
  }
}

// "/c", "-c", "/t" und "-t", auch gross geschrieben ("/C").
Boolean Schalter(const char* a, char Buchstabe) {
  return (a[0] == '/' || a[0] == '-') && (a[1] == Buchstabe || a[1] == Buchstabe - 'a' + 'A') &&
         a[2] == '\0';
}

Boolean Schalter_Stapellauf(const char* a) {
  return Schalter(a, 'c');
}

Boolean Schalter_Dialog(const char* a) {
  return Schalter(a, 't');
}

Boolean Aufgabenargument(const char* a) {
  return std::strstr(a, ".orb") != nullptr || std::strstr(a, ".ORB") != nullptr;
}

// Die erste Zeile der kurzen Hilfe; auch die Antwort auf einen Stapellauf ohne Aufgabe.
const char* const Aufrufzeile = "Aufruf: orbel [/c | -c] [/t | -t] [AUFGABE.orb ...]";

// Kurze Hilfe fuer --help und -h, nach der Aufrufzeile.
const char* const Aufrufhilfe =
    "        orbel --help | -h | --version\n"
    "\n"
    "ORBEL untersucht Argumente mit Regionendiagrammen.\n"
    "\n"
    "  /c, -c     Stapellauf: die in der Analysezeile der Aufgabe genannten Analysen\n"
    "             laufen ohne Bildschirm; die Berichte stehen danach in \"orbel.pro\".\n"
    "             Auch /C und -C.\n"
    "  /t, -t     Dialog auf dem Bildschirm (so startet orbel auch ohne Schalter).\n"
    "  AUFGABE    jedes Argument, das \".orb\" oder \".ORB\" enthaelt, wird als\n"
    "             Aufgabendatei geladen; mehrere Dateien werden aneinandergehaengt.\n"
    "  -h, --help Diese Hilfe zeigen.\n"
    "  --version  Die Version zeigen.\n"
    "\n"
    "Analysen der Analysezeile: KONKLUSIONENTEST, AUSFUEHRLICHER_TEST, DEDUKTION,\n"
    "WIDERSPRUECHE (in der Aussagenlogik TAUTOLOGIETEST), UEBERFLUESSIGES; danach\n"
    "DIAGRAMM (das Regionendiagramm der Praemissen als Bild, bis 6 Grundelemente, und\n"
    "als SVG-Bild in \"orbel.svg\", bis 8 Grundelemente), GEGENBEISPIELE (zu jeder\n"
    "Konklusion, die nicht folgt, eine Welt, in der alle Praemissen gelten und die\n"
    "Konklusion nicht), KURZBEWEIS (zu jeder Konklusion, die folgt, ein kurzer Beweis\n"
    "aus einer minimalen Menge von Praemissen, jeder Schritt nach seiner Regel\n"
    "benannt) und, nur in der Aussagenlogik, WAHRHEITSTAFEL (eine Zeile je\n"
    "Belegung, bis 8 Aussagen), etwa\n"
    "  -ANALYSE: KONKLUSIONENTEST DIAGRAMM GEGENBEISPIELE KURZBEWEIS-\n"
    "Kurze Beweise in jedem Modus, je aus den Praemissen 1 und 2:\n"
    "  KRT  Alle Menschen sind Sterbliche, Alle Griechen sind Menschen:\n"
    "       (3): Alle Griechen sind Sterbliche    AUS 1 UND 2 (Barbara)\n"
    "  SWD  Fische < - Voegel, Tiere /< - Fische:\n"
    "       (3): Tiere /< Voegel                  AUS 1 UND 2 (Ferio)\n"
    "  ALG  regen => nass, - nass:\n"
    "       (3): - regen                          AUS 1 UND 2 (Modus tollens)\n"
    "KONKLUSIONENTEST, WIDERSPRUECHE/TAUTOLOGIETEST, UEBERFLUESSIGES und\n"
    "GEGENBEISPIELE rechnen auch auf einem SAT-Loeser (CaDiCaL), mit denselben\n"
    "Berichten, bis 100000 Grundelemente; bis 30 waehlt ORBEL je Analyse die\n"
    "schnellere Maschine, ORBEL_ENGINE=regionen oder =sat legt sie fest. Die anderen\n"
    "Analysen brauchen das Regionendiagramm (bis 30 Grundelemente). Raetsel mit mehr\n"
    "Grundelementen liegen bei den Beispielen: zebra.orb (125), sudoku4.orb (64),\n"
    "schubfach.orb, ritter_und_schurken.orb.\n"
    "Modus- und Analysenamen gelten gross wie klein geschrieben. Fehlt der Aufgabe\n"
    "eine Marke (-ANFANG-, -KOMMENTAR:-, ...), werden die Abschnitte gelesen, die\n"
    "da sind, und die Standardfehlerausgabe nennt jede fehlende mit ihrer Zeile.\n"
    "\n"
    "Beim Start wird ein altes \"orbel.pro\" im Arbeitsverzeichnis geloescht. Fehler\n"
    "der Aufgabe meldet der Stapellauf ausser im Protokoll auch auf der\n"
    "Standardfehlerausgabe, als \"aufgabe.orb:ZEILE: MELDUNG\", mit dem Wort, an dem\n"
    "die Pruefung scheiterte, oder was fehlt (\"nach UND fehlt ein Term\"); zu einem\n"
    "unbekannten Urteil nennt eine zweite Zeile die Urteilsformen des Modus.\n"
    "\n"
    "Endestatus des Stapellaufs:\n"
    "  0  alle verlangten Analysen liefen\n"
    "  1  eine Aufgabendatei liess sich nicht oeffnen oder lesen, das Protokoll liess\n"
    "     sich nicht anlegen oder schreiben (auch bei voller Platte), ein altes liess\n"
    "     sich nicht loeschen, oder ein anderer Lauf arbeitet im selben Verzeichnis\n"
    "     oder es liess sich nicht sperren, oder orbel.svg liess sich nicht schreiben\n"
    "  2  eine verlangte Analyse lief nicht: keine Aufgabendatei, eine fehlende\n"
    "     Marke, ein unbekannter Modus, ein Wort der Analysezeile, das keine Analyse\n"
    "     ist (oder gar keine Analyse), ein Fehler der Aufgabe (Syntaxfehler, zu\n"
    "     viele Grundelemente), der Speicher reichte nicht, oder eine Analyse, die\n"
    "     das Regionendiagramm braucht, hatte mehr als 30 Grundelemente\n"
    "  130, 143  SIGINT (Ctrl-C) bzw. SIGTERM unterbrach den Lauf; orbel.pro endet\n"
    "     dann nach dem bis dahin Berichteten mit einer Zeile, die es sagt\n"
    "Das Bildschirmprogramm braucht ein Terminal; ohne eines endet es mit Status 2,\n"
    "mit einer Terminalart ohne Cursorsteuerung (TERM fehlt, unbekannt, dumb) oder\n"
    "unter 20 Zeilen und 58 Spalten mit Status 1. Dort haelt ESC eine laufende\n"
    "Analyse an.\n"
    "\n"
    "Grenzen:\n"
    "  - das Regionendiagramm fasst hoechstens 30 Grundelemente in Gebrauch\n"
    "    (weniger, wenn der verfuegbare Speicher nicht reicht): darueber rechnet der\n"
    "    SAT-Loeser, und die Analysen, die das Diagramm brauchen, sagen es in einer\n"
    "    Zeile; der Loeser fasst hoechstens 100000, darueber meldet die Analyse es\n"
    "    ohne Bericht\n"
    "  - jede Analyse nimmt sich nur, was der Prozess noch bekommen kann (freier\n"
    "    Speicher, ulimit, cgroup); reicht es nicht, steht \"Zu wenig Speicher ...\"\n"
    "    nach dem Bericht bis dahin (Status 2)\n"
    "  - Aufgabendateien nur als gewoehnliche Dateien (keine Pipe, kein Geraet) bis\n"
    "    256 MiB; andere werden mit einer Meldung nicht gelesen\n"
    "  - der Baum der ueberfluessigen Praemissen, die Deduktion, die Liste der\n"
    "    Belegungen und der Bericht zu jeder Konklusion der ausfuehrlichen Analyse\n"
    "    enden nach 10000 Zeilen oder 2 MiB mit einer Zeile, die sagt, wie viele\n"
    "    weitere ausgelassen sind (ist auch das Zaehlen zu teuer, eine Untergrenze)\n"
    "  - ein Lauf je Verzeichnis: ein zweiter wartet bis zu 3 Sekunden und endet dann\n"
    "    mit Status 1, ohne orbel.pro anzuruehren\n";

// Beantwortet --help, -h und --version, bevor irgendetwas anderes geschieht (auch bevor
// "orbel.pro" geloescht wird). Gibt true zurueck, wenn eines davon kam.
Boolean Auskunft(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("%s\n%s", Aufrufzeile, Aufrufhilfe);
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s\n", VersionsStr);
      return true;
    }
  }
  return false;
}

}  // namespace

int32_t Analysen_der_Zeile(const char* Analysezeile) {
  std::string Gross = Grossgeschrieben(Analysezeile);
  int32_t Bits = 0;
  for (int j = 0; j < 5; j++) {
    if (Gross.find(Sprache.Names[j]) != std::string::npos) {
      Bits += 1 << (4 - j);
    }
  }
  return Bits;
}

Boolean Zeile_nennt(const char* Zeile, const char* Name) {
  return Grossgeschrieben(Zeile).find(Name) != std::string::npos;
}

// Die gesetzten Bits laufen vom hoechsten (16) zum niedrigsten (1), danach das Bild, die
// Gegenbeispiele und die kurzen Beweise; die Reihenfolge der Namen in der Zeile zaehlt nicht.
// Nach einem Abbruch (SIGINT, SIGTERM) beginnt keine Analyse mehr.
void Stapellauf() {
  int32_t Analysenummer = Analysen_der_Zeile(Laufstand.Analysezeile);
  int j = 4;
  while (!Abgebrochen()) {
    while (j >= 0 && Analysenummer < (1 << j)) {
      j--;
    }
    if (j < 0) {
      break;
    }
    Analyse_des_Bits(1 << j);
    Analysenummer -= 1 << j;
    j--;
  }
  // Die hinzugekommenen Analysen laufen danach, in der Reihenfolge von Zusatznamen.
  if (Zeile_nennt(Laufstand.Analysezeile, Zusatznamen[0]) && !Abgebrochen()) {
    Analyse_laufen(Analyse::Bild);
  }
  if (Zeile_nennt(Laufstand.Analysezeile, Zusatznamen[1]) && !Abgebrochen()) {
    Analyse_laufen(Analyse::Gegenbeispiele);
  }
  if (Zeile_nennt(Laufstand.Analysezeile, Zusatznamen[2]) && !Abgebrochen()) {
    Analyse_laufen(Analyse::Kurzbeweis);
  }
  // Die Wahrheitstafel gibt es nur in der Aussagenlogik; sonst nennt Analysezeilenmeldung sie.
  if (Zeile_nennt(Laufstand.Analysezeile, Zusatznamen[3]) && Laufstand.Modusnummer == 2 &&
      !Abgebrochen()) {
    Analyse_laufen(Analyse::Wahrheitstafel);
  }
}

// Jedes Argument durchlaeuft drei Pruefungen nacheinander; was keine trifft, zaehlt nicht
// und wird gemeldet. Schalter gelten auch gross geschrieben ("/C"), die Endung der Aufgabe nur
// als ".orb" oder ".ORB" ("aufgabe.Orb" ist keine Aufgabe).
Boolean Befehlszeile(int argc, char** argv) {
  Ladefehler = false;
  Unvollstaendig = false;
  Aufgabe_genannt = false;
  for (int i = 1; i < argc; i++) {
    const char* a = argv[i];
    if (Schalter_Stapellauf(a)) {
      Laufstand.Stapelbetrieb = true;
      Laufstand.Dialog_verlangt = false;
      Protokoll_aktivieren();
    }
    if (Schalter_Dialog(a)) {
      Laufstand.Dialog_verlangt = true;
      Laufstand.Stapelbetrieb = false;
    }
    if (Aufgabenargument(a)) {
      Aufgabe_genannt = true;
      Lade_Argument(a);
    }
    if (!Schalter_Stapellauf(a) && !Schalter_Dialog(a) && !Aufgabenargument(a)) {
      Startmeldung_merken(std::string("Das Argument ") + a +
                          " ist weder ein Schalter noch eine Aufgabendatei (.orb) und wird "
                          "uebergangen");
    }
  }
  // Erst nach allen Argumenten: es zaehlt die Moduszeile der zuletzt geladenen Aufgabe.
  return Modus_aus_Moduszeile();
}

Boolean Modus_aus_Moduszeile() {
  Boolean bekannt = false;
  for (int i = 0; i < 3; i++) {
    if (Zeile_nennt(Laufstand.Moduszeile, Modi[i])) {
      Laufstand.Modusnummer = i;
      bekannt = true;
    }
  }
  return bekannt;
}

Boolean Stapellauf_verlangt(int argc, char** argv) {
  Boolean Stapel = false;
  for (int i = 1; i < argc; i++) {
    if (Schalter_Stapellauf(argv[i])) {
      Stapel = true;
    }
    if (Schalter_Dialog(argv[i])) {
      Stapel = false;
    }
  }
  return Stapel;
}

namespace {

// Der Stapellauf mit seinen Meldungen auf der Standardfehlerausgabe; gibt zurueck, ob eine
// verlangte Analyse nicht lief: die Befehlszeile nannte keine Aufgabe, der Datei fehlte eine
// Marke, die Moduszeile nennt keinen Modus (dann laeuft keine Analyse), die Analysezeile nennt
// etwas, das keine Analyse ist, oder gar keine, ein Fehler der Aufgabe (Syntax, zu grosses
// Diagramm) hielt eine Analyse an, oder eine Analyse unterblieb mangels Speicher oder weil sie
// das Regionendiagramm braucht, das die Aufgabe nicht fasst.
Boolean Stapellauf_mit_Meldungen(Boolean Modus_bekannt) {
  Startmeldungen_ausgeben();
  Boolean Unterblieben = Unvollstaendig;
  if (!Aufgabe_genannt) {
    Fehlerausgabe("orbel: Der Stapellauf braucht eine Aufgabendatei (.orb)");
    Fehlerausgabe(Aufrufzeile);
    Unterblieben = true;
  }
  if (!Modus_bekannt) {
    Fehlerausgabe(Modusmeldung());
    return true;
  }
  std::string Hinweis = Analysezeilenmeldung();
  if (!Hinweis.empty()) {
    Fehlerausgabe(Hinweis);
    Unterblieben = true;
  }
  Stapellauf();
  // Ein Fehler der Aufgabe haelt jede weitere Analyse an (die Aufgabe aendert sich nicht
  // mehr): es gibt hoechstens einen.
  if (Laufstand.Fehler != 0) {
    Fehlerausgabe(Aufgabenfehlermeldung());
    return true;
  }
  // Eine Analyse, die mangels Speicher nichts berichtete (die Meldung steht im Protokoll),
  // lief nicht: der Lauf endet nicht, als waere alles gelaufen.
  if (Laufstand.Speicher_verweigert) {
    Fehlerausgabe(Speichermangelmeldung());
    return true;
  }
  // Ebenso eine, die das Regionendiagramm braucht, wo die Aufgabe zu viele Grundelemente hat.
  if (Laufstand.Diagramm_verweigert) {
    Fehlerausgabe(Diagrammgrenzenmeldung());
    return true;
  }
  return Unterblieben;
}

// SIGINT und SIGTERM brechen den Stapellauf ab, statt ihn zu beenden: die laufende Analyse hoert
// an ihrer naechsten Frage nach dem Abbruch auf, und der Lauf schreibt aus, was er hat. Ein
// zweites Signal beendet ihn sofort (SA_RESETHAND). Ein ignoriertes Signal (nohup) bleibt
// ignoriert.
void Stapelsignal(int Signal) {
  Abbrechen(Signal == SIGINT ? Abbruchgrund::Unterbrechung : Abbruchgrund::Beendigung);
}

void Stapelsignale_setzen() {
  for (int Signal : {SIGINT, SIGTERM}) {
    struct sigaction Alt;
    if (sigaction(Signal, nullptr, &Alt) != 0 || Alt.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction Neu;
    std::memset(&Neu, 0, sizeof Neu);
    Neu.sa_handler = Stapelsignal;
    sigemptyset(&Neu.sa_mask);
    Neu.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(Signal, &Neu, nullptr);
  }
}

// Nach einem Signal: die Schlusszeile im Protokoll und auf der Standardfehlerausgabe; gibt den
// Endestatus zurueck (128 + Signal, wie die Shell ihn zeigt), 0 ohne Signal.
int Unterbrechung_melden() {
  Abbruchgrund Grund = Abbruch_grund();
  if (Grund != Abbruchgrund::Unterbrechung && Grund != Abbruchgrund::Beendigung) {
    return 0;
  }
  const char* Name = Grund == Abbruchgrund::Unterbrechung ? "SIGINT" : "SIGTERM";
  Abbruch_zuruecksetzen();
  Zeile_abschliessen();
  Schreibe(
      (std::string("Der Lauf wurde durch ") + Name + " unterbrochen; der Bericht endet hier.\n")
          .c_str());
  Fehlerausgabe(std::string("orbel: Der Lauf wurde durch ") + Name +
                " unterbrochen; orbel.pro enthaelt die Berichte bis dahin");
  return 128 + (Grund == Abbruchgrund::Unterbrechung ? SIGINT : SIGTERM);
}

// Im Stapellauf: liegt noch ein altes "orbel.pro", das Init_Prog nicht loeschen konnte, sagt
// es das und gibt true zurueck.
Boolean Altes_Protokoll_im_Weg(int argc, char** argv) {
  if (!Stapellauf_verlangt(argc, argv) || !Altes_Protokoll_liegt()) {
    return false;
  }
  Fehlerausgabe(
      "orbel: Das alte Protokoll orbel.pro laesst sich nicht loeschen; ein neues laesst sich "
      "so nicht anlegen!");
  return true;
}

}  // namespace

int Orbel_Main(int argc, char** argv, Boolean (*Dialog)()) {
  if (Auskunft(argc, argv)) {
    return 0;
  }
  // Ohne Terminal kaemen nur Steuerzeichen heraus; gefragt wird, bevor irgendetwas geschieht
  // (auch bevor ein altes "orbel.pro" geloescht wird).
  if (!Stapellauf_verlangt(argc, argv) && (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))) {
    Fehlerausgabe(
        "orbel: Ohne Terminal gibt es kein Bildschirmprogramm; fuer einen Stapellauf: "
        "orbel /c aufgabe.orb");
    return 2;
  }
  // Eine Datei ueber der Grenze von "ulimit -f" beendete das Programm ohne ein Wort; ignoriert
  // scheitert nur das Schreiben, und das wird gemeldet wie eine volle Platte.
  std::signal(SIGXFSZ, SIG_IGN);
  // Zwei Laeufe im selben Verzeichnis teilen sich "orbel.pro": der zweite Start loeschte das
  // Protokoll des ersten. Darum sperrt jeder Lauf das Verzeichnis, bevor er es loescht, und
  // ohne Sperre laeuft keiner.
  Sperrergebnis Sperre = Lauf_sperren();
  if (Sperre == Sperrergebnis::Belegt) {
    Fehlerausgabe("orbel: Ein anderer Lauf von ORBEL benutzt orbel.pro in diesem Verzeichnis!");
    return 1;
  }
  if (Sperre == Sperrergebnis::Unmoeglich) {
    Fehlerausgabe(
        "orbel: Das Arbeitsverzeichnis laesst sich nicht sperren (es muss lesbar sein); ohne "
        "Sperre laeuft ORBEL nicht!");
    return 1;
  }
  Init_Prog();
  // Ein altes Protokoll, das sich nicht loeschen liess, bekaeme den neuen Bericht ohne Banner
  // angehaengt; der Stapellauf schreibt dann keinen.
  if (Altes_Protokoll_im_Weg(argc, argv)) {
    Datenstrukturen_loeschen();
    Lauf_freigeben();
    return 1;
  }
  if (Stapellauf_verlangt(argc, argv)) {
    Stapelsignale_setzen();
  }
  InitStrings();
  Boolean Modus_bekannt = Befehlszeile(argc, argv);
  Moduseinstellung();
  Boolean Aufgabenfehler = false;
  Boolean Dialog_gelungen = true;
  int Signalstatus = 0;
  if (Laufstand.Stapelbetrieb) {
    Fortschrittszeile_anmelden();
    Aufgabenfehler = Stapellauf_mit_Meldungen(Modus_bekannt);
    Fortschritt_anzeigen(nullptr);
    Signalstatus = Unterbrechung_melden();
  } else {
    Laufstand.Dialog_verlangt = true;
    if (!Modus_bekannt) {
      Startmeldung_merken(Modusmeldung(), true);
    }
    Dialog_gelungen = Dialog();
    // Was der Bildschirm nicht zeigen konnte (er kam nicht zustande), geht nicht verloren.
    Startmeldungen_ausgeben();
  }
  Protokoll_beenden();
  // Das Diagramm lebt bis hier; seine grossen Mengen nimmt das Ende des Prozesses zurueck.
  Wortfeld::Seiten_behalten(true);
  Datenstrukturen_loeschen();
  Wortfeld::Seiten_behalten(false);
  DeleteStrings();
  Lauf_freigeben();
  if (!Laufstand.Stapelbetrieb) {
    return Dialog_gelungen ? 0 : 1;
  }
  // Ein Stapellauf, dessen Ergebnisse verloren gingen, darf nicht als Erfolg enden; ein
  // unterbrochener endet mit dem Status des Signals.
  if (Protokollfehler()) {
    Fehlerausgabe("orbel: Das Protokoll orbel.pro konnte nicht angelegt oder geschrieben werden!");
    return Signalstatus != 0 ? Signalstatus : 1;
  }
  if (Signalstatus != 0) {
    return Signalstatus;
  }
  if (Ladefehler) {
    return 1;
  }
  // Ebenso ein Bild, das nicht in orbel.svg kam (die Meldung steht auch im Protokoll).
  if (Laufstand.Letzte_Bildablage.Fehlgeschlagen) {
    Fehlerausgabe("orbel: " + Laufstand.Letzte_Bildablage.Meldung);
    return 1;
  }
  return Aufgabenfehler ? 2 : 0;
}
