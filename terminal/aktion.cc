#include "terminal/aktion.h"

#include <curses.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "analyses/bild.h"
#include "engine/diagramm.h"
#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/analysen.h"
#include "task/aufgabe.h"
#include "task/diagnose.h"
#include "task/protokoll.h"
#include "task/start.h"
#include "terminal/betrachter.h"
#include "terminal/bildschirm.h"
#include "terminal/dateidialog.h"
#include "terminal/editor.h"
#include "terminal/menue.h"

namespace {

const char* const Anlegefehler = "Das Protokoll orbel.pro laesst sich nicht anlegen!";

// Blanks in der Laenge eines Statustexts, zum Loeschen.
void Status_loeschen(const char* text) {
  char Blanks[64];
  size_t n = std::strlen(text);
  if (n >= sizeof Blanks) {
    n = sizeof Blanks - 1;
  }
  std::memset(Blanks, ' ', n);
  Blanks[n] = '\0';
  ActionMessage(Blanks);
}

void Bearbeiten(const char* text, List* Liste, Boolean CEffekt, const char* Titel) {
  ActionMessage(text);
  Editor(winAusgabe, Liste, CEffekt, Titel);
  Status_loeschen(text);
}

// Protokollfeld und Protokollpunkte folgen Protokoll.
void Protokollanzeige() {
  DisplayProtokoll();
  Protokollmenue_setzen(Laufstand.Protokoll_offen);
}

// Ein Protokoll, das nichts mehr aufnimmt, wird ausgeschaltet und einmal gemeldet: sonst
// stuende "Protokoll EIN" da, waehrend jeder Bericht verloren geht.
void Protokoll_abschalten(const char* Meldung) {
  Protokoll_beenden();
  Protokollanzeige();
  Message(winAusgabe, Meldung, Enterweiter);
}

void Protokoll_oeffnen() {
  if (!Protokoll_aktivieren()) {
    Protokoll_abschalten(Anlegefehler);
    return;
  }
  Protokollanzeige();
}

void Speichern() {
  if (*Laufstand.Dateiname == '\0') {
    Speichern_als(winAusgabe, Laufstand.Naechster_Dateiname, " Speichern als ");
    return;
  }
  // Kam die Aufgabe aus einer Datei, der etwas fehlte, waere sie ueberschrieben mit weniger,
  // als darin stand: nur Enter bestaetigt das.
  if (Laufstand.Aufgabe_fehlt != nullptr && Message(winAusgabe, Unvollstaendig_frage, Abr) != 10) {
    return;
  }
  // Eine Datei, die der Benutzer schreibgeschuetzt hat, wird nur nach Rueckfrage ersetzt.
  if (!Schreibschutz_bestaetigt(Laufstand.Dateiname)) {
    return;
  }
  const char* Status = "Speichern ...";
  ActionMessage(Status);
  Boolean gespeichert = Speichere_Aufgabe(Laufstand.Dateiname);
  Status_loeschen(Status);
  if (gespeichert) {
    Aufgabe_ungespeichert = false;
  } else {
    Message(winAusgabe, "Die Aufgabe konnte nicht gespeichert werden!", Enterweiter);
  }
}

// Nur Enter bestaetigt das Ende trotz ungespeicherter Aenderungen.
void Ende() {
  if (!Aufgabe_ungespeichert) {
    EndeT = true;
    return;
  }
  EndeT = Message(winAusgabe, "Aufgabe noch nicht gespeichert!", Abr) == 10;
}

void Neu() {
  if (Message(winAusgabe, "Alle Daten werden geloescht!", Abr) != 27) {
    Aufgabe_loeschen();
    Aufgabe_ungespeichert = false;
    Ausgabe_neu(Aufgabenkopf("").c_str());
  }
}

void Protokoll_loeschen() {
  Protokoll_beenden();
  Protokolldatei_loeschen();
  Protokollanzeige();
}

void Protokoll_ansehen() {
  const char* Status = "Protokoll lesen...";
  ActionMessage(Status);
  Protokoll_sehen(ProtokollDatei, winAusgabe, " Protokoll ");
  Status_loeschen(Status);
}

void Hilfe() {
  const char* Status = "Hilfestellungen lesen...";
  ActionMessage(Status);
  std::string Datei = Hilfedatei();
  if (Datei.empty()) {
    Message(winAusgabe, "Die Hilfedatei orbel.hlp wurde nicht gefunden!", Enterweiter);
  } else {
    Protokoll_sehen(Datei.c_str(), winAusgabe, " Hilfe ");
  }
  Status_loeschen(Status);
}

void Datei_Aktion(int Punkt) {
  switch (Punkt) {
  case 'l':
    Aufgabe_laden(winAusgabe, Laufstand.Dateiname, " Aufgabe laden ");
    break;
  case 'n':
    Neu();
    break;
  case 's':
    Speichern();
    break;
  case 'i':
    Message(winAusgabe, Infotext(), Enterweiter);
    break;
  case 'a':
    Speichern_als(winAusgabe, Laufstand.Naechster_Dateiname, " Speichern als ");
    break;
  case 'e':
    Ende();
    break;
  }
}

void Modus_Aktion(int Punkt) {
  switch (Punkt) {
  case 'k':
    Moduswechsel(0);
    break;
  case 's':
    Moduswechsel(1);
    break;
  case 'a':
    Moduswechsel(2);
    break;
  }
}

void Eingabe_Aktion(int Punkt) {
  switch (Punkt) {
  case 'g':
    Bearbeiten("Grundelemente eingeben/aendern/sehen...", Laufstand.GrListe, true,
               " Grundelemente ");
    break;
  case 'p':
    Bearbeiten("Praemissen eingeben/aendern/sehen...", Laufstand.PrListe, true, " Praemissen ");
    break;
  case 'k':
    // Auch eine Aenderung der Konklusionen laesst das naechste Vorspiel ganz laufen: sonst
    // bliebe der Syntaxfehler einer Konklusion in Fehler stehen, bis sich die Praemissen
    // aendern, und keine Analyse liefe mehr.
    Bearbeiten("Konklusionen eingeben/aendern/sehen...", Laufstand.KlListe, true, " Konklusionen ");
    break;
  case 'o':
    Bearbeiten("Kommentar eingeben/aendern/sehen...", Laufstand.KoListe, false, " Kommentar ");
    break;
  }
}

namespace {

// Der Fortschritt einer langen Analyse hinter ihrem Statustext ("Deduktion laeuft...  45 %").
// Feste Puffer: die Anzeige fordert keinen Speicher an.
char Fortschrittstext[128] = "";

void Status_mit_Anteil(const char* Was, uint64_t Erledigt, uint64_t Gesamt) {
  int Anteil =
      static_cast<int>(100.0 * static_cast<double>(Erledigt) / static_cast<double>(Gesamt));
  std::snprintf(Fortschrittstext, sizeof Fortschrittstext, "%s %3d %%", Was, Anteil);
  ActionMessage(Fortschrittstext);
}

void Status_ohne_Anteil() {
  Status_loeschen(Fortschrittstext);
  Fortschrittstext[0] = '\0';
}

// Auch Arbeit, die lange keine Zeile schreibt, laesst sich mit ESC abbrechen.
const Fortschrittsanzeige Statusfortschritt = {Status_mit_Anteil, Status_ohne_Anteil,
                                               Abbruch_nachsehen};

}  // namespace

// Eine Analyse mit Statustext, abbrechbar mit ESC: sie endet dann an der naechsten Zeile, die
// sie schreibt, und der Ausgabebereich sagt es. Loeschtext gibt die Laenge des zu loeschenden
// Statustexts.
void Analyse_starten(const char* Status, const char* Loeschtext, Analyse Welche) {
  ActionMessage(Status);
  Abbruch_zuruecksetzen();
  Abbruchmeldung_vergessen();
  Abbrechbar = true;
  Fortschritt_anzeigen(&Statusfortschritt);
  Fortschritt_beginnen(Status);
  Analyse_ausfuehren(Welche);
  Fortschritt_beenden();
  Fortschritt_anzeigen(nullptr);
  Abbrechbar = false;
  // Was die Meldung des Protokolls nicht sagt (das Wort, was fehlt, die Formen des Modus),
  // sagt der Bildschirm dazu.
  std::string Hinweis = Syntaxfehlerhinweis();
  if (!Hinweis.empty() && Abbruch_grund() == Abbruchgrund::Keiner) {
    Ausgabe_Bildschirm(Hinweis.c_str());
  }
  Ausgabe_nachziehen();
  Status_loeschen(Loeschtext);
  if (Abbruch_grund() != Abbruchgrund::Keiner) {
    Abbruch_zuruecksetzen();
    Diagramm_verwerfen();
    Abbruch_melden();
  }
}

std::string Statusnachricht;

// Wo das Bild liegt, so lang, wie die Statuszeile vor dem Protokollfeld Platz hat (COLS - 27,
// zwei Zeichen Rand und ein Blank davor); ein zu langer Pfad verliert seinen Anfang. Liesse
// "Bild gespeichert in " nicht einmal fuer ".../orbel.svg" Platz (ein schmales Terminal), steht
// nur "Bild in " davor: der Name der Datei bleibt zu lesen.
void Bildnachricht_setzen() {
  if (Laufstand.Letzte_Bildablage.Fehlgeschlagen) {
    Statusnachricht = "Bild nicht gespeichert (siehe Ausgabe)";
    return;
  }
  if (!Laufstand.Letzte_Bildablage.Gespeichert) {
    return;
  }
  std::string Pfad = Laufstand.Letzte_Bildablage.Pfad;
  size_t Zeile = COLS > 30 ? static_cast<size_t>(COLS - 30) : 0;
  size_t Name = Pfad.size() - (Pfad.rfind('/') == std::string::npos ? 0 : Pfad.rfind('/'));
  std::string Vorne = "Bild gespeichert in ";
  if (Vorne.size() + Pfad.size() > Zeile && Vorne.size() + 3 + Name > Zeile) {
    Vorne = "Bild in ";
  }
  size_t Platz = Zeile > Vorne.size() + 8 ? Zeile - Vorne.size() : 8;
  if (Pfad.size() > Platz) {
    Pfad = "..." + Pfad.substr(Pfad.size() - (Platz - 3));
  }
  Statusnachricht = Vorne + Pfad;
}

void Analyse_Aktion(int Punkt) {
  switch (Punkt) {
  case 'k':
    Analyse_starten("Konklusionentest laeuft...", "Konklusionentest laeuft...",
                    Analyse::Konklusionentest);
    break;
  case 'a':
    Analyse_starten("Ausfuehrliche Analyse laeuft...", "Ausfuehrliche Analyse laeuft...",
                    Analyse::Ausfuehrlich);
    break;
  case 'd':
    Analyse_starten("Deduktion laeuft...", "Deduktion laeuft...", Analyse::Deduktion);
    break;
  case 'w':
    // Geloescht werden in beiden Modi 26 Zeichen, die Laenge des Widerspruchstest-Texts (der
    // Tautologietest-Text ist nur 24 lang).
    Analyse_starten(
        Laufstand.Modusnummer == 2 ? "Tautologietest laeuft..." : "Widerspruchstest laeuft...",
        "Widerspruchstest laeuft...", Analyse::Widerspruchstest);
    break;
  case 'u':
    Analyse_starten("Test auf Ueberfluessiges laeuft...", "Test auf Ueberfluessiges laeuft...",
                    Analyse::Ueberfluessiges);
    break;
  case 'g':
    Analyse_starten("Suche nach Gegenbeispielen laeuft...", "Suche nach Gegenbeispielen laeuft...",
                    Analyse::Gegenbeispiele);
    break;
  case 'b':
    Analyse_starten("Zeichnen des Diagramms laeuft...", "Zeichnen des Diagramms laeuft...",
                    Analyse::Bild);
    Bildnachricht_setzen();
    break;
  case 't':
    Analyse_starten("Wahrheitstafel laeuft...", "Wahrheitstafel laeuft...",
                    Analyse::Wahrheitstafel);
    break;
  case 'r':
    Analyse_starten("Suche nach kurzen Beweisen laeuft...", "Suche nach kurzen Beweisen laeuft...",
                    Analyse::Kurzbeweis);
    break;
  }
}

void Protokoll_Aktion(int Punkt) {
  switch (Punkt) {
  case 'o':
    Protokoll_oeffnen();
    break;
  case 's':
    Protokoll_ueberwachen(false);
    Protokoll_beenden();
    Protokollanzeige();
    break;
  case 'e':
    Protokoll_ansehen();
    break;
  case 'l':
    Protokoll_loeschen();
    break;
  }
}

// Die Aktionstabelle: erst der Kurzruf des Menueeintrags, dann der des Punktes (menue.cc).
void Aktion_ausfuehren(MenuZeile* Menu, MenuSub* Punkt) {
  switch (Menu->Kurzruf) {
  case 'd':
    Datei_Aktion(Punkt->Kurzruf);
    break;
  case 'm':
    Modus_Aktion(Punkt->Kurzruf);
    break;
  case 'e':
    Eingabe_Aktion(Punkt->Kurzruf);
    break;
  case 'a':
    Analyse_Aktion(Punkt->Kurzruf);
    break;
  case 'p':
    Protokoll_Aktion(Punkt->Kurzruf);
    break;
  }
}

}  // namespace

std::string Statusnachricht_nehmen() {
  std::string N;
  N.swap(Statusnachricht);
  return N;
}

void Protokoll_ueberwachen(Boolean Start) {
  if (!Protokoll_in_Ordnung()) {
    Protokoll_abschalten(Start ? Anlegefehler
                               : "Das Protokoll orbel.pro laesst sich nicht schreiben!");
  }
}

// Nach jeder Aktion ist geprueft, dass das Protokoll alles aufnahm, was sie schrieb.
void Actionaufruf(MenuZeile* Menu, MenuSub* Punkt) {
  if (Menu->Kurzruf == 'h') {
    Hilfe();
  } else if (Punkt != nullptr) {
    Aktion_ausfuehren(Menu, Punkt);
  }
  Protokoll_ueberwachen(false);
}

// Die Aufgabe wird geleert, weil Grundelemente und Urteile in jedem Modus anders geschrieben
// werden; sie gilt als geaendert, da ihre Moduszeile nicht mehr der Datei entspricht.
void Moduswechsel(int m) {
  if (Laufstand.Modusnummer == m) {
    return;
  }
  if (Message(winAusgabe, "Alle Daten werden geloescht!", Abr) == 27) {
    return;
  }
  Aufgabe_ungespeichert = true;
  Laufstand.Modusnummer = m;
  Aufgabe_loeschen();
  mystrcpy(Laufstand.Moduszeile, "-MODUS: ");
  mystrcat(Laufstand.Moduszeile, Modi[m]);
  mystrcat(Laufstand.Moduszeile, "-");
  DisplayModus();
  Moduseinstellung();
  Modusmenue_setzen(m);
  Ausgabe_neu(Aufgabenkopf("").c_str());
}

const char* Infotext() {
  static char Text[80];
  std::snprintf(Text, sizeof Text, "ORBEL  -  Version %s vom %s", VersionsStr, DatumStr);
  return Text;
}
