#include "terminal/editor.h"

#include <curses.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "model/zustand.h"
#include "terminal/bildschirm.h"

// ---------------------------------------------------------------------------------------
// Zeichen einer Zeile. Alle Positionen des Editors zaehlen Zeichen; die Zeilen selbst sind
// Heap-Texte aus Bytes. Ein Zeichen ist eine gueltige Bytefolge des Gebietsschemas oder ein
// einzelnes Byte, das keine ist (im Gebietsschema "C" also jedes Byte).
// ---------------------------------------------------------------------------------------

namespace {

// Bytes des Zeichens, das bei s beginnt: mindestens 1, 0 nur am Textende.
size_t Zeichenbytes(const char* s) {
  unsigned char c = static_cast<unsigned char>(*s);
  if (c == 0) {
    return 0;
  }
  if (c < 0x80) {
    return 1;
  }
  std::mbstate_t Zustand{};
  wchar_t wc = 0;
  size_t n = std::mbrtowc(&wc, s, strnlen(s, MB_LEN_MAX), &Zustand);
  if (n == 0 || n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2)) {
    return 1;
  }
  return n;
}

// Zahl der Zeichen von s.
int Zeichenzahl(const char* s) {
  int n = 0;
  for (size_t b = Zeichenbytes(s); b > 0; b = Zeichenbytes(s)) {
    s += b;
    n++;
  }
  return n;
}

// Byteposition des Zeichens k von s (hoechstens die Laenge von s).
size_t Byte_von(const char* s, int k) {
  size_t Pos = 0;
  for (int i = 0; i < k; i++) {
    size_t b = Zeichenbytes(s + Pos);
    if (b == 0) {
      break;
    }
    Pos += b;
  }
  return Pos;
}

// Zahl der Zeichen von s, die vor Byte Pos beginnen.
int Zeichen_bis(const char* s, size_t Pos) {
  int n = 0;
  size_t i = 0;
  while (i < Pos && s[i] != '\0') {
    i += Zeichenbytes(s + i);
    n++;
  }
  return n;
}

// Folgebytes, die ein Anfangsbyte von UTF-8 verlangt (0 fuer jedes andere Byte).
int Folgebytes(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) {
    return 1;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    return 2;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    return 3;
  }
  return 0;
}

Boolean Folgebyte(unsigned char c) {
  return c >= 0x80 && c <= 0xBF;
}

Zeilenknoten* Als_Zeile(Node* N) {
  return static_cast<Zeilenknoten*>(N);
}

// ---------------------------------------------------------------------------------------
// Bildschirmzeilen. Die Ansicht und die senkrechten Bewegungen rechnen mit der Nummer der
// Bildschirmzeile ab dem Textanfang: Zeile z beginnt mit der Summe der TextLineBreite aller
// Zeilen vor ihr, die Endposition folgt auf die letzte Zeile.
// ---------------------------------------------------------------------------------------

int Laenge(const Zeilenknoten* z) {
  return z == nullptr ? 0 : Zeichenzahl(z->Name);
}

Zeilenknoten* Erste(const Editorzustand& Z) {
  return Als_Zeile(Z.TextListe->First());
}

Zeilenknoten* Naechste(const Editorzustand& Z, Zeilenknoten* z) {
  return Als_Zeile(Z.TextListe->Next(z));
}

Zeilenknoten* Vorige(const Editorzustand& Z, Zeilenknoten* z) {
  return Als_Zeile(Z.TextListe->Prev(z));
}

Zeilenknoten* Letzte(const Editorzustand& Z) {
  return Als_Zeile(Z.TextListe->Last);
}

// Bildschirmzeile der Stelle (z, Spalte); z null ist die Endposition.
int Zeilennummer(const Editorzustand& Z, Zeilenknoten* z, int Spalte) {
  int Nummer = 0;
  for (Zeilenknoten* y = Erste(Z); y != nullptr && y != z; y = Naechste(Z, y)) {
    Nummer += TextLineBreite(y->Name, Z.W);
  }
  return z == nullptr ? Nummer : Nummer + Spalte / Z.W;
}

int Cursorzeile(const Editorzustand& Z) {
  return Zeilennummer(Z, Z.AktZeile, Z.AktSpalte);
}

// Die Bildschirmzeile der Endposition (die letzte des Texts).
int Endzeile(const Editorzustand& Z) {
  return Zeilennummer(Z, nullptr, 0);
}

// Anfang der Bildschirmzeile r: ihre Zeile und das Zeichen, mit dem sie beginnt; jenseits der
// letzten Zeile die Endposition.
void Zeilenanfang(const Editorzustand& Z, int r, Zeilenknoten*& z, int& Spalte) {
  int Nummer = 0;
  for (z = Erste(Z); z != nullptr; z = Naechste(Z, z)) {
    int Zeilen = TextLineBreite(z->Name, Z.W);
    if (r < Nummer + Zeilen) {
      Spalte = (r - Nummer) * Z.W;
      return;
    }
    Nummer += Zeilen;
  }
  Spalte = 0;
}

// Setzt den Cursor in Bildschirmzeile r, Spalte c (hoechstens an das Ende seiner Zeile).
void Cursor_in_Zeile(Editorzustand& Z, int r, int c) {
  Zeilenanfang(Z, r, Z.AktZeile, Z.AktSpalte);
  if (Z.AktZeile != nullptr) {
    int n = Laenge(Z.AktZeile);
    Z.AktSpalte = Z.AktSpalte + c < n ? Z.AktSpalte + c : n;
  }
}

// Die Ansicht folgt dem Cursor um so wenige Zeilen wie noetig.
void Ansicht_nachfuehren(Editorzustand& Z) {
  int r = Cursorzeile(Z);
  if (r < Z.Oben) {
    Z.Oben = r;
  }
  if (r >= Z.Oben + Z.H) {
    Z.Oben = r - Z.H + 1;
  }
}

// ---------------------------------------------------------------------------------------
// Die Bearbeitungen, je eine Zeile der Tastentabelle.
// ---------------------------------------------------------------------------------------

void Cursor_ans_Zeilenende(Editorzustand& Z, Zeilenknoten* z) {
  Z.AktZeile = z;
  Z.AktSpalte = Laenge(z);
}

// Haengt den Text der Zeile hinter z an z an, entfernt sie und laesst den Cursor an der
// Fuge stehen.
void Naechste_anhaengen(Editorzustand& Z, Zeilenknoten* z) {
  Zeilenknoten* n = Naechste(Z, z);
  size_t Fuge = std::strlen(z->Name);
  mystrcat(z->Name, n->Name);
  Z.TextListe->Remove(n);
  Z.AktZeile = z;
  Z.AktSpalte = Zeichen_bis(z->Name, Fuge);
}

void Backspace(Editorzustand& Z) {
  Z.geaendert = true;
  Zeilenknoten* z = Z.AktZeile;
  if (z == nullptr) {
    if (!Z.TextListe->Empty()) {
      Cursor_ans_Zeilenende(Z, Letzte(Z));
    }
    return;
  }
  if (Z.AktSpalte > 0) {
    size_t Ende = Byte_von(z->Name, Z.AktSpalte);
    size_t Anfang = Byte_von(z->Name, Z.AktSpalte - 1);
    mystrdel(z->Name, static_cast<int>(Anfang), static_cast<int>(Ende - Anfang));
    Z.AktSpalte = Zeichen_bis(z->Name, Anfang);
    return;
  }
  Zeilenknoten* v = Vorige(Z, z);
  if (v != nullptr) {
    Naechste_anhaengen(Z, v);
  }
}

void Entfernen(Editorzustand& Z) {
  Zeilenknoten* z = Z.AktZeile;
  if (z == nullptr) {
    return;
  }
  Z.geaendert = true;
  int n = Laenge(z);
  if (Z.AktSpalte < n) {
    size_t Anfang = Byte_von(z->Name, Z.AktSpalte);
    size_t Bytes = Zeichenbytes(z->Name + Anfang);
    mystrdel(z->Name, static_cast<int>(Anfang), static_cast<int>(Bytes));
    Z.AktSpalte = Zeichen_bis(z->Name, Anfang);
  } else if (Naechste(Z, z) != nullptr) {
    Naechste_anhaengen(Z, z);
  } else if (n == 0) {
    Z.TextListe->Remove(z);
    Z.AktZeile = nullptr;
    Z.AktSpalte = 0;
  }
}

// Ctrl-K: eine lange Zeile verliert ihre ersten W Zeichen, eine kurze verschwindet ganz. Der
// Cursor behaelt seine Spalte, soweit die Zeile reicht.
void Zeile_loeschen(Editorzustand& Z) {
  Zeilenknoten* z = Z.AktZeile;
  if (z == nullptr) {
    return;
  }
  Z.geaendert = true;
  if (Laenge(z) > Z.W) {
    mystrdel(z->Name, 0, static_cast<int>(Byte_von(z->Name, Z.W)));
    int n = Laenge(z);
    Z.AktSpalte = Z.AktSpalte < n ? Z.AktSpalte : n;
    return;
  }
  Zeilenknoten* Nach = Naechste(Z, z);
  Z.TextListe->Remove(z);
  Z.AktZeile = Nach;
  int n = Laenge(Nach);
  Z.AktSpalte = Nach != nullptr && Z.AktSpalte < n ? Z.AktSpalte : n;
}

void Links(Editorzustand& Z) {
  Zeilenknoten* z = Z.AktZeile;
  if (z == nullptr) {
    if (!Z.TextListe->Empty()) {
      Cursor_ans_Zeilenende(Z, Letzte(Z));
    }
  } else if (Z.AktSpalte > 0) {
    Z.AktSpalte--;
  } else if (Vorige(Z, z) != nullptr) {
    Cursor_ans_Zeilenende(Z, Vorige(Z, z));
  }
}

void Rechts(Editorzustand& Z) {
  Zeilenknoten* z = Z.AktZeile;
  if (z == nullptr) {
    return;
  }
  if (Z.AktSpalte < Laenge(z)) {
    Z.AktSpalte++;
  } else {
    Z.AktZeile = Naechste(Z, z);
    Z.AktSpalte = 0;
  }
}

// Eine Bildschirmzeile hoeher in derselben Spalte; aus der ersten Zeile nichts. Von der
// Endposition in Spalte 0 der letzten Bildschirmzeile.
void Hoch(Editorzustand& Z) {
  int r = Cursorzeile(Z);
  if (r > 0) {
    Cursor_in_Zeile(Z, r - 1, Z.AktSpalte % Z.W);
  }
}

void Runter(Editorzustand& Z) {
  if (Z.AktZeile != nullptr) {
    Cursor_in_Zeile(Z, Cursorzeile(Z) + 1, Z.AktSpalte % Z.W);
  }
}

void Zeilenende(Editorzustand& Z) {
  if (Z.AktZeile == nullptr) {
    return;
  }
  int Anfang = Z.AktSpalte / Z.W * Z.W;
  int n = Laenge(Z.AktZeile);
  Z.AktSpalte = Anfang + Z.W < n ? Anfang + Z.W - 1 : n;
}

void Textanfang(Editorzustand& Z) {
  Z.AktZeile = Erste(Z);
  Z.AktSpalte = 0;
  Z.Oben = 0;
}

// Die Endposition wird die letzte Zeile des Textbereichs (oder der Text beginnt oben).
void Textende(Editorzustand& Z) {
  if (Z.TextListe->Empty()) {
    return;
  }
  Z.AktZeile = nullptr;
  Z.AktSpalte = 0;
  int Oben = Endzeile(Z) - (Z.H - 1);
  Z.Oben = Oben > 0 ? Oben : 0;
}

// Liegt unter der Ansicht noch Text (nicht nur die Endposition), beginnt die Ansicht mit der
// ersten nicht gezeigten Zeile und der Cursor rueckt H Zeilen vor; sonst an die Endposition.
void Seite_vor(Editorzustand& Z) {
  int Ende = Endzeile(Z);
  if (Z.Oben + Z.H >= Ende) {
    Z.AktZeile = nullptr;
    Z.AktSpalte = 0;
    return;
  }
  Z.Oben += Z.H;
  Cursor_in_Zeile(Z, Cursorzeile(Z) + Z.H, Z.AktSpalte % Z.W);
}

void Seite_zurueck(Editorzustand& Z) {
  if (Z.TextListe->Empty()) {
    return;
  }
  Z.Oben = Z.Oben > Z.H ? Z.Oben - Z.H : 0;
  int r = Cursorzeile(Z);
  Cursor_in_Zeile(Z, r > Z.H ? r - Z.H : 0, Z.AktSpalte % Z.W);
}

// Enter teilt die Zeile am Cursor; an der Endposition kommt eine leere Zeile hinzu und der
// Cursor bleibt an der Endposition, eine Zeile tiefer.
void Neue_Zeile(Editorzustand& Z) {
  Z.geaendert = true;
  Zeilenknoten* z = Z.AktZeile;
  if (z == nullptr) {
    Z.TextListe->Append(new Zeilenknoten(""), Z.TextListe->Last);
    return;
  }
  size_t Schnitt = Byte_von(z->Name, Z.AktSpalte);
  Zeilenknoten* Rest = new Zeilenknoten(z->Name + Schnitt);
  mystrdel(z->Name, static_cast<int>(Schnitt), static_cast<int>(std::strlen(z->Name) - Schnitt));
  Z.TextListe->Append(Rest, z);
  Z.AktZeile = Rest;
  Z.AktSpalte = 0;
}

// Ein getipptes Byte. Das Folgebyte eines Zeichens aus mehreren Bytes (in einem Gebietsschema
// mit solchen Zeichen) wird immer an das begonnene Zeichen angefuegt, auch beim
// Ueberschreiben: ersetzt wird je getipptes Zeichen nur ein Zeichen.
void Zeichen_tippen(Editorzustand& Z, unsigned char c) {
  Boolean Fortsetzung = Z.Ausstehend > 0 && Folgebyte(c);
  Z.Ausstehend = Fortsetzung ? Z.Ausstehend - 1 : (MB_CUR_MAX > 1 ? Folgebytes(c) : 0);
  Z.geaendert = true;
  if (Z.AktZeile == nullptr) {
    Z.TextListe->Append(new Zeilenknoten(""), Z.TextListe->Last);
    Z.AktZeile = Letzte(Z);
    Z.AktSpalte = 0;
  }
  Zeilenknoten* z = Z.AktZeile;
  size_t Pos = Byte_von(z->Name, Z.AktSpalte);
  if (!Z.Ins && !Fortsetzung && Z.AktSpalte < Laenge(z)) {
    mystrdel(z->Name, static_cast<int>(Pos), static_cast<int>(Zeichenbytes(z->Name + Pos)));
  }
  const char Text[2] = {static_cast<char>(c), '\0'};
  mystrins(Text, z->Name, static_cast<int>(Pos));
  Z.AktSpalte = Zeichen_bis(z->Name, Pos + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Schnittstelle der Bearbeitung.
// ---------------------------------------------------------------------------------------

int TextLineBreite(const char* Zeile, int xlength) {
  return Zeichenzahl(Zeile) / xlength + 1;
}

void Editor_anfangen(Editorzustand& Z, const List* Quelle, int W, int H) {
  Z = Editorzustand();
  Z.TextListe = new List;
  for (Node* N = Quelle->First(); N != nullptr; N = Quelle->Next(N)) {
    Z.TextListe->Append(new Zeilenknoten(Als_Zeile(N)->Name), Z.TextListe->Last);
  }
  Z.W = W;
  Z.H = H;
  Textanfang(Z);
}

void Editor_beenden(Editorzustand& Z) {
  delete Z.TextListe;
  Z.TextListe = nullptr;
  Z.AktZeile = nullptr;
}

void Editor_uebernehmen(const Editorzustand& Z, List* Ziel) {
  Ziel->Delete();
  for (Node* N = Z.TextListe->First(); N != nullptr; N = Z.TextListe->Next(N)) {
    Ziel->Append(new Zeilenknoten(Als_Zeile(N)->Name), Ziel->Last);
  }
}

Editorende Editortaste(Editorzustand& Z, int taste) {
  // ERR ist keine Taste (das Lesen kam ohne eine zurueck); ihre unteren 8 Bit waeren sonst
  // das Zeichen 255.
  if (taste == ERR) {
    return Editorende::Weiter;
  }
  if (taste == 127 || taste == KEY_BACKSPACE) {
    taste = 8;
  } else if (taste == KEY_ENTER) {
    taste = 10;
  }
  int Ausstehend = Z.Ausstehend;
  Z.Ausstehend = 0;
  switch (taste) {
  case 27:
  case KEY_CANCEL:
    return Editorende::Verwerfen;
  case 23:  // Ctrl-W
    return Editorende::Uebernehmen;
  case 8:
    Backspace(Z);
    break;
  case KEY_DC:
  case 4:  // Ctrl-D
    Entfernen(Z);
    break;
  case 11:  // Ctrl-K
    Zeile_loeschen(Z);
    break;
  case 9:  // Tab
  case KEY_IC:
    Z.Ins = !Z.Ins;
    break;
  case KEY_LEFT:
  case 2:  // Ctrl-B
    Links(Z);
    break;
  case KEY_RIGHT:
  case 6:  // Ctrl-F
    Rechts(Z);
    break;
  case KEY_UP:
  case 16:  // Ctrl-P
    Hoch(Z);
    break;
  case KEY_DOWN:
  case 14:  // Ctrl-N
    Runter(Z);
    break;
  case 1:  // Ctrl-A
    Z.AktSpalte = Z.AktSpalte / Z.W * Z.W;
    break;
  case 5:  // Ctrl-E
    Zeilenende(Z);
    break;
  case KEY_HOME:
  case 18:  // Ctrl-R
    Textanfang(Z);
    break;
  case KEY_END:
  case 25:  // Ctrl-Y
    Textende(Z);
    break;
  case KEY_NPAGE:
  case 22:  // Ctrl-V
    Seite_vor(Z);
    break;
  case KEY_PPAGE:
  case 24:  // Ctrl-X
    Seite_zurueck(Z);
    break;
  case 10:
    Neue_Zeile(Z);
    break;
  default: {
    // Jede andere Taste ist ein Zeichen: die unteren 8 Bit ihres Codes. Ein NUL-Byte und
    // ein Zeilenvorschub koennen nicht in einer Zeile stehen (die Aufgabendatei kennt sie
    // nicht); solche Tasten tun nichts.
    unsigned char c = static_cast<unsigned char>(taste & 0xFF);
    if (c != 0 && c != '\n') {
      Z.Ausstehend = Ausstehend;
      Zeichen_tippen(Z, c);
    }
    break;
  }
  }
  Ansicht_nachfuehren(Z);
  return Editorende::Weiter;
}

void Editorgroesse(Editorzustand& Z, int W, int H) {
  Zeilenknoten* z = nullptr;
  int Spalte = 0;
  Zeilenanfang(Z, Z.Oben, z, Spalte);
  Z.W = W;
  Z.H = H;
  Z.Oben = Zeilennummer(Z, z, Spalte);
  Ansicht_nachfuehren(Z);
}

int Editorzeile(const Editorzustand& Z) {
  return Cursorzeile(Z) - Z.Oben;
}

int Editorspalte(const Editorzustand& Z) {
  return Z.AktSpalte % Z.W;
}

// ---------------------------------------------------------------------------------------
// Der Bildschirm.
// ---------------------------------------------------------------------------------------

namespace {

// Schreibt hoechstens Anzahl Zeichen ab s an den Cursor von w, je eines in einer Spalte: was
// sich nicht in genau einer Spalte zeigen laesst, als "?", einen Tabulator als Blank.
void Zeichen_schreiben(WINDOW* w, const char* s, int Anzahl) {
  size_t Pos = 0;
  for (int i = 0; i < Anzahl; i++) {
    size_t b = Zeichenbytes(s + Pos);
    if (b == 0) {
      break;
    }
    unsigned char c = static_cast<unsigned char>(s[Pos]);
    Boolean zeigbar = false;
    if (c < 0x80) {
      zeigbar = c >= 0x20 && c != 0x7f;
    } else {
      std::mbstate_t Zustand{};
      wchar_t wc = 0;
      zeigbar = std::mbrtowc(&wc, s + Pos, b, &Zustand) == b && wcwidth(wc) == 1;
    }
    if (zeigbar) {
      waddnstr(w, s + Pos, static_cast<int>(b));
    } else {
      waddch(w, c == '\t' ? ' ' : '?');
    }
    Pos += b;
  }
}

}  // namespace

void ScreenDump(List* TextListe, WINDOW* newp, int xlength, int ylength, Zeilenknoten*& FirstZeile,
                int FirstSpalte, Zeilenknoten*& EndZeile, int& EndSpalte, int& wert) {
  myWerase(newp);
  int Reihe = 0;
  Zeilenknoten* z = FirstZeile;
  int Spalte = FirstSpalte;
  while (z != nullptr && Reihe < ylength) {
    wmove(newp, Reihe, 0);
    Zeichen_schreiben(newp, z->Name + Byte_von(z->Name, Spalte), xlength);
    Reihe++;
    Spalte += xlength;
    if (Spalte > Zeichenzahl(z->Name)) {
      z = Als_Zeile(TextListe->Next(z));
      Spalte = 0;
    }
  }
  wert = Reihe;
  EndZeile = z;
  EndSpalte = z == nullptr ? 0 : Spalte;
}

namespace {

// Rahmen und Textbereich in der aktuellen Terminalgroesse.
struct Editorfenster {
  WINDOW* Rahmen = nullptr;
  WINDOW* Text = nullptr;
};

// "INS" oder "OVR" im unteren Rand, dazu die Form des Cursors.
void Modus_zeigen(const Editorfenster& F, Boolean Ins) {
  wattrset(F.Rahmen, A_REVERSE);
  mvwaddstr(F.Rahmen, LINES - 5, 2, Ins ? "INS" : "OVR");
  wrefresh(F.Rahmen);
  curs_set(Ins ? 2 : 1);
}

void Fenster_aufbauen(Editorfenster& F, const char* Title, Boolean Ins) {
  curs_set(0);
  F.Rahmen = newwin(LINES - 4, COLS - 4, 2, 2);
  leaveok(F.Rahmen, true);
  wattrset(F.Rahmen, A_REVERSE);
  myWerase(F.Rahmen);
  box(F.Rahmen, 0, 0);
  mvwaddstr(F.Rahmen, 0, (COLS - 4 - static_cast<int>(std::strlen(Title))) / 2, Title);
  wmove(F.Rahmen, LINES - 5, COLS - 33);
  Lineforce(F.Rahmen, "ESC  Abbruch   Ctrl-W  Ende");
  F.Text = derwin(F.Rahmen, LINES - 6, COLS - 6, 1, 1);
  keypad(F.Text, true);
  leaveok(F.Text, false);
  wattrset(F.Text, A_REVERSE);
  Modus_zeigen(F, Ins);
}

void Fenster_abbauen(Editorfenster& F) {
  wattrset(F.Text, A_NORMAL);
  curs_set(0);
  delwin(F.Text);
  delwin(F.Rahmen);
  F.Text = nullptr;
  F.Rahmen = nullptr;
}

void Text_zeigen(const Editorfenster& F, const Editorzustand& Z) {
  Zeilenknoten* FirstZeile = nullptr;
  int FirstSpalte = 0;
  Zeilenanfang(Z, Z.Oben, FirstZeile, FirstSpalte);
  Zeilenknoten* EndZeile = nullptr;
  int EndSpalte = 0;
  int xw = 0;
  ScreenDump(Z.TextListe, F.Text, Z.W, Z.H, FirstZeile, FirstSpalte, EndZeile, EndSpalte, xw);
  wmove(F.Text, Editorzeile(Z), Editorspalte(Z));
  wrefresh(F.Text);
}

}  // namespace

void Editor(WINDOW* wi, List* EditListe, Boolean CEffekt, const char* Title) {
  (void)wi;  // immer der Ausgabebereich; Ausgabe_zeigen zeigt ihn wieder
  Editorzustand Z;
  Editor_anfangen(Z, EditListe, COLS - 6, LINES - 6);
  Editorfenster F;
  Fenster_aufbauen(F, Title, Z.Ins);
  while (true) {
    Text_zeigen(F, Z);
    int taste = Taste(F.Text);
    if (taste == KEY_RESIZE) {
      Fenster_abbauen(F);
      Editorgroesse(Z, COLS - 6, LINES - 6);
      Fenster_aufbauen(F, Title, Z.Ins);
      continue;
    }
    Boolean Ins = Z.Ins;
    Editorende Ende = Editortaste(Z, taste);
    // Die Schalter gelten ab der ersten Bearbeitung, auch wenn der Dialog verworfen wird.
    if (Z.geaendert) {
      Aufgabe_ungespeichert = true;
      if (CEffekt) {
        Laufstand.Aufgabe_geaendert = true;
      }
    }
    if (Ende == Editorende::Uebernehmen) {
      Editor_uebernehmen(Z, EditListe);
    }
    if (Ende != Editorende::Weiter) {
      break;
    }
    if (Z.Ins != Ins) {
      Modus_zeigen(F, Z.Ins);
    }
  }
  Editor_beenden(Z);
  Fenster_abbauen(F);
  Ausgabe_zeigen();
}
