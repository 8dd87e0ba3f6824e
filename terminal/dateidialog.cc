#include "terminal/dateidialog.h"

#include <curses.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "model/zustand.h"
#include "task/aufgabe.h"
#include "task/diagnose.h"
#include "task/start.h"
#include "terminal/bildschirm.h"
#include "terminal/menue.h"

// ---------------------------------------------------------------------------------------
// Namensfeld und Dateiliste.
// ---------------------------------------------------------------------------------------

Boolean Valid_Char(int ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
         ch == '.' || ch == '_' || ch == '-';
}

void Feld_setzen(Namensfeld& F, const std::string& Text) {
  F.Text = Text;
  F.Counter = static_cast<int>(Text.size());
  F.Anfang = F.Counter > FELDBREITE - 1 ? F.Counter - (FELDBREITE - 1) : 0;
  F.First = true;
}

namespace {

// Ein gueltiges Zeichen: beim Vorschlag ersetzt es den ganzen Text. Am Textende wird es
// angehaengt, im Text ueberschreibt oder fuegt es ein, solange NAMENSLAENGE reicht.
void Feldzeichen(Namensfeld& F, char c) {
  if (F.First) {
    // Auch die Rollung beginnt neu, sonst stuende der Cursor links vor dem sichtbaren Feld.
    F.Text.clear();
    F.Counter = 0;
    F.Anfang = 0;
  }
  F.First = false;
  int n = static_cast<int>(F.Text.size());
  Boolean gespeichert = false;
  if (F.Counter == n) {
    if (F.Counter < NAMENSLAENGE) {
      F.Text += c;
      gespeichert = true;
    }
  } else if (!F.Ins) {
    F.Text[F.Counter] = c;
    gespeichert = true;
  } else if (n < NAMENSLAENGE) {
    F.Text.insert(F.Text.begin() + F.Counter, c);
    gespeichert = true;
  }
  if (gespeichert) {
    F.Counter++;
    if (F.Counter > F.Anfang + FELDBREITE - 1) {
      F.Anfang++;
    }
  }
}

}  // namespace

Feldende Feldtaste(Namensfeld& F, int taste) {
  if (taste == 127 || taste == KEY_BACKSPACE) {
    taste = 8;
  } else if (taste == KEY_ENTER) {
    taste = 10;
  }
  int n = static_cast<int>(F.Text.size());
  switch (taste) {
  case 10:
    return Feldende::Angenommen;
  case 27:
  case KEY_CANCEL:
    return Feldende::Abgebrochen;
  case KEY_LEFT:
  case 2:  // Ctrl-B
    F.First = false;
    if (F.Counter > 0) {
      F.Counter--;
    }
    F.Anfang = F.Counter < F.Anfang ? F.Counter : F.Anfang;
    break;
  case KEY_RIGHT:
  case 6:  // Ctrl-F
    F.First = false;
    if (F.Counter < n && F.Counter < NAMENSLAENGE) {
      F.Counter++;
    }
    if (F.Counter > F.Anfang + FELDBREITE - 1) {
      F.Anfang++;
    }
    break;
  case KEY_DC:
  case 4:  // Ctrl-D
    if (F.Counter < n) {
      F.First = false;
      F.Text.erase(F.Counter, 1);
      F.Anfang = F.Counter < F.Anfang ? F.Counter : F.Anfang;
    }
    break;
  case 8:
    if (F.Counter > 0) {
      F.First = false;
      F.Counter--;
      F.Text.erase(F.Counter, 1);
      F.Anfang = F.Counter < F.Anfang ? F.Counter : F.Anfang;
    }
    break;
  case 9:  // Tab
  case KEY_IC:
    F.Ins = !F.Ins;
    break;
  default:
    if (Valid_Char(taste)) {
      Feldzeichen(F, static_cast<char>(taste));
    }
    break;
  }
  return Feldende::Weiter;
}

std::string Name_vervollstaendigen(const std::string& Text) {
  return Text.find('.') == std::string::npos ? Text + ".orb" : Text;
}

std::vector<std::string> Aufgabendateien(const char* Verzeichnis) {
  namespace fs = std::filesystem;
  std::vector<std::string> Namen;
  std::error_code ec;
  fs::directory_iterator Eintrag(Verzeichnis, ec);
  for (; !ec && Eintrag != fs::directory_iterator(); Eintrag.increment(ec)) {
    std::string Name = Eintrag->path().filename().string();
    Boolean Endung = Name.size() >= 4 && (Name.compare(Name.size() - 4, 4, ".orb") == 0 ||
                                          Name.compare(Name.size() - 4, 4, ".ORB") == 0);
    std::error_code Fehlercode;
    if (Endung && Eintrag->is_regular_file(Fehlercode)) {
      Namen.push_back(Name);
    }
  }
  std::sort(Namen.begin(), Namen.end());
  return Namen;
}

void Liste_anfangen(Dateiliste& L, std::vector<std::string> Namen, const std::string& Aktuell) {
  L.Namen = std::move(Namen);
  L.Zeile = 0;
  for (size_t i = 0; i < L.Namen.size(); i++) {
    if (L.Namen[i] == Aktuell) {
      L.Zeile = static_cast<int>(i);
      break;
    }
  }
  L.Anfang2 = L.Zeile > LISTENZEILEN - 1 ? L.Zeile - (LISTENZEILEN - 1) : 0;
}

Boolean Listentaste(Dateiliste& L, int taste) {
  if ((taste == KEY_UP || taste == 16) && L.Zeile > 0) {  // 16: Ctrl-P
    L.Zeile--;
    if (L.Zeile < L.Anfang2) {
      L.Anfang2 = L.Zeile;
    }
    return true;
  }
  if ((taste == KEY_DOWN || taste == 14) &&  // 14: Ctrl-N
      L.Zeile + 1 < static_cast<int>(L.Namen.size())) {
    L.Zeile++;
    if (L.Zeile > L.Anfang2 + LISTENZEILEN - 1) {
      L.Anfang2++;
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Laden und Speichern.
// ---------------------------------------------------------------------------------------

// Erst in frische Listen lesen; nur wenn das gelang, ersetzen sie die alte Aufgabe.
Boolean Aufgabe_einlesen(const char* Name) {
  // Nur eine gewoehnliche Datei bis zur Hoechstgroesse, ohne an einer Pipe zu warten.
  if (Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, Name, AUFGABE_HOECHSTGROESSE) !=
      Oeffnung::Offen) {
    return false;
  }
  const char* AltFehlt = Laufstand.Aufgabe_fehlt;
  Ladebefund AltLuecken = Laufstand.Aufgabe_luecken;
  // Die Kodierung gilt fuer die neue Aufgabe allein.
  Textkodierung AltKodierung = std::move(Laufstand.Aufgabe_kodierung);
  Laufstand.Aufgabe_kodierung = Textkodierung();
  List** Listen[] = {&Laufstand.KoListe, &Laufstand.GrListe, &Laufstand.PrListe,
                     &Laufstand.KlListe};
  List* Alt[4];
  for (int i = 0; i < 4; i++) {
    Alt[i] = *Listen[i];
    *Listen[i] = new List;
  }
  char* AltModus = neuerText(Laufstand.Moduszeile);
  char* AltAnalyse = neuerText(Laufstand.Analysezeile);
  Boolean gelesen = Lade_Aufgabe(Name);
  const char* Fehlt = gelesen ? Laufstand.Aufgabe_fehlt : AltFehlt;
  Ladebefund Luecken = gelesen ? Laufstand.Aufgabe_luecken : AltLuecken;
  Textkodierung Kodierung =
      gelesen ? std::move(Laufstand.Aufgabe_kodierung) : std::move(AltKodierung);
  Laufstand.Aufgabeneingabe.close();
  Laufstand.Aufgabeneingabe.clear();
  List* Neu[4];
  for (int i = 0; i < 4; i++) {
    Neu[i] = *Listen[i];
    *Listen[i] = Alt[i];
  }
  if (gelesen) {
    // Leert die alte Aufgabe mit allem, was aus ihr abgeleitet war, und setzt Aufgabe_geaendert.
    Aufgabe_loeschen();
    for (int i = 0; i < 4; i++) {
      delete *Listen[i];
      *Listen[i] = Neu[i];
    }
  } else {
    for (List* L : Neu) {
      delete L;
    }
    mystrcpy(Laufstand.Moduszeile, AltModus);
    mystrcpy(Laufstand.Analysezeile, AltAnalyse);
  }
  delete[] AltModus;
  delete[] AltAnalyse;
  Laufstand.Aufgabe_fehlt = Fehlt;  // Aufgabe_loeschen hat es vergessen
  Laufstand.Aufgabe_luecken = Luecken;
  Laufstand.Aufgabe_kodierung = std::move(Kodierung);
  return gelesen;
}

namespace {

// Loescht einen Statustext mit ebenso vielen Blanks.
void Status_loeschen(const char* text) {
  std::string Blanks(std::strlen(text), ' ');
  ActionMessage(Blanks.c_str());
}

// Ein Name zum Zeigen: jedes Byte ausser druckbarem ASCII als "?".
std::string Zeigbar(const std::string& Name) {
  std::string S = Name;
  for (char& c : S) {
    if (c < 0x20 || c > 0x7e) {
      c = '?';
    }
  }
  return S;
}

// ---------------------------------------------------------------------------------------
// Das Dialogfenster: 30 Spalten, invers, mit Rahmen, Titel, "Dateiname: " und dem Feld in
// Zeile 2; beim Ladedialog darunter die Liste in den Zeilen 4 bis 14. Die Moduszeige steht im
// unteren Rand.
// ---------------------------------------------------------------------------------------

constexpr int DIALOGBREITE = 30;
constexpr int FELDSPALTE = 14;  // hinter "Dateiname: " ab Spalte 3
constexpr int LISTENSPALTE = 3;
constexpr int LISTENBREITE = 24;  // sichtbare Spalten der Liste; die Namen ab ihrer Spalte 1
constexpr int SPEICHERHOEHE = 5;
constexpr int LADEHOEHE = 17;

struct Dialog {
  WINDOW* w = nullptr;
  int Hoehe = 0;
  const char* Titel = "";
};

void Dialog_aufbauen(Dialog& D) {
  curs_set(0);
  D.w = newwin(D.Hoehe, DIALOGBREITE, (LINES - D.Hoehe) / 2, (COLS - DIALOGBREITE) / 2);
  keypad(D.w, true);
  leaveok(D.w, false);
  wattrset(D.w, A_REVERSE);
  myWerase(D.w);
  box(D.w, 0, 0);
  mvwaddstr(D.w, 0, (DIALOGBREITE - static_cast<int>(std::strlen(D.Titel))) / 2, D.Titel);
  mvwaddstr(D.w, 2, 3, "Dateiname: ");
}

void Dialog_abbauen(Dialog& D) {
  wattrset(D.w, A_NORMAL);
  curs_set(0);
  delwin(D.w);
  D.w = nullptr;
}

// Die sichtbaren Spalten des Felds (normal), die Moduszeige und der Cursor an Counter.
void Feld_zeigen(const Dialog& D, const Namensfeld& F) {
  std::string Text = Zeigbar(F.Text);
  wattrset(D.w, A_NORMAL);
  for (int i = 0; i < FELDBREITE; i++) {
    size_t Pos = static_cast<size_t>(F.Anfang + i);
    mvwaddch(D.w, 2, FELDSPALTE + i, Pos < Text.size() ? Text[Pos] : ' ');
  }
  wattrset(D.w, A_REVERSE);
  mvwaddstr(D.w, D.Hoehe - 1, 2, F.Ins ? "INS" : "OVR");
  curs_set(F.Ins ? 2 : 1);
  wmove(D.w, 2, FELDSPALTE + F.Counter - F.Anfang);
  wrefresh(D.w);
}

// Die Zeilen ab Anfang2 (normal), der gewaehlte Name invers.
void Liste_zeigen(const Dialog& D, const Dateiliste& L) {
  for (int i = 0; i < LISTENZEILEN; i++) {
    size_t Nummer = static_cast<size_t>(L.Anfang2 + i);
    if (Nummer >= L.Namen.size()) {
      break;
    }
    wattrset(D.w, A_NORMAL);
    mvwhline(D.w, 4 + i, LISTENSPALTE, ' ' | A_NORMAL, LISTENBREITE);
    std::string Name = Zeigbar(L.Namen[Nummer]).substr(0, LISTENBREITE - 1);
    wattrset(D.w, static_cast<int>(Nummer) == L.Zeile ? A_REVERSE : A_NORMAL);
    mvwaddstr(D.w, 4 + i, LISTENSPALTE + 1, Name.c_str());
  }
  wattrset(D.w, A_REVERSE);
}

Boolean Listenbewegung(int taste) {
  return taste == KEY_UP || taste == 16 || taste == KEY_DOWN || taste == 14;
}

// Liest Tasten in den Dialog, bis das Feld angenommen oder abgebrochen ist; L ist die Liste
// des Ladedialogs (null beim Speichern). Nach einer Groessenaenderung steht der Dialog mit
// demselben Inhalt in der Mitte des neuen Schirms.
Feldende Dialog_fuehren(Dialog& D, Namensfeld& F, Dateiliste* L) {
  while (true) {
    if (L != nullptr) {
      Liste_zeigen(D, *L);
    }
    Feld_zeigen(D, F);
    int taste = Taste(D.w);
    if (taste == KEY_RESIZE) {
      Dialog_abbauen(D);
      Dialog_aufbauen(D);
      continue;
    }
    if (L != nullptr && Listenbewegung(taste)) {
      if (Listentaste(*L, taste)) {
        Feld_setzen(F, L->Namen[L->Zeile]);
      }
      continue;
    }
    Feldende Ende = Feldtaste(F, taste);
    if (Ende != Feldende::Weiter) {
      return Ende;
    }
  }
}

// Wahr, wenn unter Name etwas liegt (auch ein Verweis ins Leere).
Boolean Eintrag_besteht(const std::string& Name) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(Name, ec));
}

// Wahr, wenn unter Name schon etwas liegt, das nicht die Datei der aktuellen Aufgabe ist.
Boolean Fremde_Datei(const std::string& Name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!Eintrag_besteht(Name)) {
    return false;
  }
  if (*Laufstand.Dateiname == '\0') {
    return true;
  }
  if (Name == Laufstand.Dateiname) {
    return false;
  }
  return !fs::equivalent(Name, Laufstand.Dateiname, ec);
}

// "Datei <Name>" und Hinten, mit gekuerztem Namen, wenn das Meldungsfenster sonst nicht auf
// den Schirm passte. Der Text ist nie kuerzer als der Tastenhinweis Abr, der in seinem unteren
// Rand steht.
std::string Dateifrage(const std::string& Name, const std::string& Hinten) {
  const std::string Vorn = "Datei ";
  std::string Gezeigt = Zeigbar(Name);
  int Platz = COLS - 4 - static_cast<int>(Vorn.size() + Hinten.size());
  if (static_cast<int>(Gezeigt.size()) > Platz) {
    int Rest = Platz > 3 ? Platz - 3 : 0;
    Gezeigt = "..." + Gezeigt.substr(Gezeigt.size() - static_cast<size_t>(Rest));
  }
  return Vorn + Gezeigt + Hinten;
}

std::string Gibt_es_schon(const std::string& Name) {
  return Dateifrage(Name, " gibt es schon! Ueberschreiben?");
}

}  // namespace

Boolean Schreibschutz_bestaetigt(const char* Name) {
  if (!Schreibgeschuetzt(Name)) {
    return true;
  }
  std::string Frage = Dateifrage(Name, Schreibschutz_frage);
  return Message(winAusgabe, Frage.c_str(), Abr) == 10;
}

void Speichern_als(WINDOW* wi, char*& Vorschlag, const char* Title) {
  (void)wi;  // immer der Ausgabebereich; Ausgabe_zeigen zeigt ihn wieder
  Namensfeld F;
  Feld_setzen(F, Vorschlag);
  Dialog D;
  D.Hoehe = SPEICHERHOEHE;
  D.Titel = Title;
  std::string Name;
  // Eine andere vorhandene Datei wird nur nach Enter auf die Frage ueberschrieben; sonst
  // steht der Dialog mit demselben Namen wieder da.
  Dialog_aufbauen(D);
  while (true) {
    Feldende Ende = Dialog_fuehren(D, F, nullptr);
    Dialog_abbauen(D);
    if (Ende == Feldende::Abgebrochen) {
      Ausgabe_zeigen();
      return;
    }
    Name = Name_vervollstaendigen(F.Text);
    // Ist es keine fremde Datei, aber eine, die es gibt, dann die der Aufgabe: ist sie
    // schreibgeschuetzt oder kam sie unvollstaendig, fragt es wie " Speichern ". Eine fremde
    // schreibgeschuetzte Datei nennt die Frage so.
    std::string Frage;
    if (Fremde_Datei(Name)) {
      Frage = Schreibgeschuetzt(Name.c_str()) ? Dateifrage(Name, Schreibschutz_frage)
                                              : Gibt_es_schon(Name);
    } else if (!Schreibschutz_bestaetigt(Name.c_str())) {
      Dialog_aufbauen(D);
      continue;
    } else if (Laufstand.Aufgabe_fehlt != nullptr && Eintrag_besteht(Name)) {
      Frage = Unvollstaendig_frage;
    }
    if (Frage.empty() || Message(winAusgabe, Frage.c_str(), Abr) == 10) {
      break;
    }
    Dialog_aufbauen(D);
  }
  Ausgabe_zeigen();
  mystrcpy(Vorschlag, Name.c_str());
  const char* Status = "Speichern...";
  ActionMessage(Status);
  Boolean gespeichert = Speichere_Aufgabe(Vorschlag);
  Status_loeschen(Status);
  if (!gespeichert) {
    Message(winAusgabe, "Die Aufgabe konnte nicht gespeichert werden!", Enterweiter);
    return;
  }
  mystrcpy(Laufstand.Dateiname, Vorschlag);
  Aufgabe_ungespeichert = false;
}

void Aufgabe_laden(WINDOW* wi, const char* Aktuelle_Datei, const char* Title) {
  (void)wi;  // immer der Ausgabebereich; Ausgabe_zeigen zeigt ihn wieder
  // Ungespeicherte Aenderungen gehen nur verloren, wenn Enter es bestaetigt.
  if (Aufgabe_ungespeichert && Message(winAusgabe, "Aufgabe noch nicht gespeichert!", Abr) != 10) {
    return;
  }
  mystrcpy(Laufstand.Naechster_Dateiname, Aktuelle_Datei);
  Dateiliste L;
  Liste_anfangen(L, Aufgabendateien("."), Laufstand.Naechster_Dateiname);
  Namensfeld F;
  Feld_setzen(F, L.Namen.empty() ? std::string() : L.Namen[L.Zeile]);
  Dialog D;
  D.Hoehe = LADEHOEHE;
  D.Titel = Title;
  Dialog_aufbauen(D);
  Feldende Ende = Dialog_fuehren(D, F, &L);
  Dialog_abbauen(D);
  Ausgabe_zeigen();
  if (Ende == Feldende::Abgebrochen) {
    return;
  }
  mystrcpy(Laufstand.Naechster_Dateiname, Name_vervollstaendigen(F.Text).c_str());
  const char* Status = "Laden...";
  ActionMessage(Status);
  Boolean geladen = Aufgabe_einlesen(Laufstand.Naechster_Dateiname);
  Status_loeschen(Status);
  if (!geladen) {
    Message(winAusgabe, "Datei liess sich nicht oeffnen!", Enterweiter);
    return;
  }
  mystrcpy(Laufstand.Dateiname, Laufstand.Naechster_Dateiname);
  Aufgabe_ungespeichert = false;
  Ausgabe_neu(Aufgabenkopf(Laufstand.Dateiname).c_str());
  std::string Unvollstaendig = Unvollstaendig_meldung(Laufstand.Dateiname);
  if (!Unvollstaendig.empty()) {
    Ausgabe_Bildschirm(Unvollstaendig.c_str());
  }
  if (!Modus_aus_Moduszeile()) {
    Ausgabe_Bildschirm((Modusmeldung() + "\n").c_str());
  }
  DisplayModus();
  Moduseinstellung();
  Modusmenue_setzen(Laufstand.Modusnummer);
}
