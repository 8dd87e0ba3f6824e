#include "language/syntaxcheck.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/protokoll.h"
#include "task/zustand.h"

Fehlerstelle Syntaxfehlerstelle;

namespace {

// ===================================================================================
// Tokenizer
// ===================================================================================
//
// Ein Token ist ein Schluesselwort aus Events (Rolle = sein Index) oder der Text bis zum
// naechsten Schluesselwort (Rolle WORT). Am Textende steht das leere Token, die Rolle
// TEXTENDE (Events[5] ist in jedem Modus leer). Die Klammern und der Blank werden ueberall
// gefunden, die Zeichen der anderen Modi ebenso. In der Begriffslogik (KRT) sind "UND" und
// "ODER" aber Woerter: sie zaehlen nur an einem Wortanfang (nach Textanfang, Blank, Klammer
// oder "NICHT-") und vor Textende, Blank oder Klammer, und "NICHT-" nur an einem Wortanfang.
// So bleiben "HUNDE", "KUNDEN" und "ODERBRUCH" Namen; ein angeklebter Operator ("AUND B")
// gehoert zum Wort.
//
// Die Pruefung laeuft mit einem Zeiger durch den Text, statt jedes Token vorn abzuschneiden
// und danach jedes Schluesselwort neu von vorn zu suchen: so bleibt sie linear in der
// Laenge des Textes. Das frueheste Vorkommen eines Schluesselworts ist die erste Stelle ab
// dem Zeiger, an der eines beginnt; beginnen dort mehrere, gewinnt der hoehere Index.

const int WORT = -1;     // Rolle eines Tokens, das kein Schluesselwort ist
const int TEXTENDE = 5;  // Rolle des leeren Tokens am Textende (Events[5])
const int ANZAHL_EVENTS = 9;
const int ODER = 2;     // Index der Disjunktion in Events
const int UND = 3;      // Index der Konjunktion
const int NICHT = 4;    // Index der Negation
const int TRENNER = 8;  // Index des Blanks
const int KLAMMER_AUF = 0;
const int KLAMMER_ZU = 1;

struct Token {
  int Rolle;      // Index in Events, oder WORT
  size_t Anfang;  // erstes Zeichen im Text
  size_t Laenge;  // Zahl der Zeichen; 0 am Textende
};

// Der Eintrag K ist nicht leer und steht in Text an Stelle Pos.
Boolean Steht_an(const char* Text, size_t Pos, const char* K) {
  return K[0] != '\0' && K[0] == Text[Pos] && std::strncmp(Text + Pos, K, std::strlen(K)) == 0;
}

// Der Eintrag K ist nicht leer und endet in Text genau vor Stelle Pos.
Boolean Endet_vor(const char* Text, size_t Pos, const char* K) {
  size_t L = std::strlen(K);
  return L != 0 && L <= Pos && std::strncmp(Text + Pos - L, K, L) == 0;
}

// Eine Wortgrenze vor Stelle Pos: der Textanfang, ein Blank oder eine Klammer.
Boolean Grenze_vor(const char* Text, size_t Pos) {
  return Pos == 0 || Endet_vor(Text, Pos, Events[TRENNER]) ||
         Endet_vor(Text, Pos, Events[KLAMMER_AUF]) || Endet_vor(Text, Pos, Events[KLAMMER_ZU]);
}

// Eine Wortgrenze an Stelle Pos: das Textende, ein Blank oder eine Klammer.
Boolean Grenze_an(const char* Text, size_t Pos) {
  return Text[Pos] == '\0' || Steht_an(Text, Pos, Events[TRENNER]) ||
         Steht_an(Text, Pos, Events[KLAMMER_AUF]) || Steht_an(Text, Pos, Events[KLAMMER_ZU]);
}

// Index des Schluesselworts, das an Stelle Pos von Text beginnt, oder WORT. Beginnen dort
// mehrere, gewinnt der hoehere Index. Leere Eintraege von Events zaehlen nicht. Wortanfang
// sagt, ob an Pos ein Wort beginnt (in KRT die Bedingung fuer "NICHT-" und die linke Grenze
// von "UND" und "ODER"); mitten in einem Wort ist das nie so.
int Schluesselwort_an(const char* Text, size_t Pos, Boolean Wortanfang) {
  for (int i = ANZAHL_EVENTS - 1; i >= 0; i--) {
    const char* K = Events[i];
    if (!Steht_an(Text, Pos, K)) {
      continue;
    }
    if (Modusnummer == 0) {
      if (i == NICHT && !Wortanfang) {
        continue;
      }
      if ((i == UND || i == ODER) && !(Wortanfang && Grenze_an(Text, Pos + std::strlen(K)))) {
        continue;
      }
    }
    return i;
  }
  return WORT;
}

// Das Token, das an Stelle Pos von Text beginnt; Pos rueckt hinter das Token.
// Voraussetzung: Pos <= Laenge des Textes, Pos ist der Textanfang oder das Ende eines Tokens.
Token Naechstes_Token(const char* Text, size_t& Pos) {
  Token T{TEXTENDE, Pos, 0};
  if (Text[Pos] == '\0') {
    return T;
  }
  // Vor Pos endet ein Token. Endet dort "NICHT-", so war es das Schluesselwort, oder es war
  // das Ende eines Wortes: dann steht an Pos ein Blank oder eine Klammer (nur vor ihnen endet
  // ein Wort, das auf "NICHT-" endet), und fuer sie zaehlt Wortanfang nicht.
  Boolean Wortanfang = Grenze_vor(Text, Pos) || Endet_vor(Text, Pos, Events[NICHT]);
  T.Rolle = Schluesselwort_an(Text, Pos, Wortanfang);
  size_t Ende = Pos;
  if (T.Rolle != WORT) {
    Ende += std::strlen(Events[T.Rolle]);
  } else {
    Ende++;
    while (Text[Ende] != '\0' && Schluesselwort_an(Text, Ende, false) == WORT) {
      Ende++;
    }
  }
  T.Laenge = Ende - Pos;
  Pos = Ende;
  return T;
}

// ===================================================================================
// Verzeichnis der Grundelementnamen
// ===================================================================================
//
// GrundelementTest sucht den Namen eines Tokens in GrundelementeZwischenListe,
// EinfuegenGrundelement in GrundelementeListe. Damit das nicht bei jedem Token beide
// Listen durchlaeuft, haelt ein Pruefungslauf ein Verzeichnis der Namen, solange er laeuft;
// nur der Lauf selbst veraendert die beiden Listen und traegt dabei ins Verzeichnis ein.
// Ausserhalb eines Laufs baut jeder Aufruf ein Verzeichnis fuer sich.

class Namensverzeichnis {
 public:
  // Liest die beiden Listen, wie sie jetzt sind.
  Namensverzeichnis() {
    for (Node* N = GrundelementeZwischenListe->First(); N != nullptr;
         N = GrundelementeZwischenListe->Next(N)) {
      Deklarierte_eintragen(static_cast<GElemente*>(N));
    }
    for (Node* N = GrundelementeListe->First(); N != nullptr; N = GrundelementeListe->Next(N)) {
      Benutzte.insert(static_cast<GElemente*>(N)->Name);
    }
  }

  // Der erste angenommene Grundelementknoten, dessen Name gross geschrieben Gross ist.
  GElemente* Deklariert(const char* Gross) const {
    auto Treffer = Deklarierte.find(Gross);
    return Treffer == Deklarierte.end() ? nullptr : Treffer->second;
  }
  // Traegt einen neuen Knoten von GrundelementeZwischenListe ein; der erste gleichen
  // Namens bleibt massgeblich.
  void Deklarierte_eintragen(GElemente* N) {
    std::string Gross(N->Name);
    mystrupr(Gross.data());
    Deklarierte.emplace(Gross, N);
  }
  // Wahr, wenn der Name neu ist; er gilt dann als eingetragen.
  Boolean Benutzte_eintragen(const char* Name) { return Benutzte.insert(Name).second; }

 private:
  std::unordered_map<std::string, GElemente*> Deklarierte;  // gross geschrieben -> Knoten
  std::unordered_set<std::string> Benutzte;                 // Namen in GrundelementeListe
};

Namensverzeichnis* Lauf = nullptr;  // das Verzeichnis des laufenden Pruefungslaufs

// Haelt fuer die Dauer eines Pruefungslaufs das Verzeichnis bereit.
class Pruefungslauf {
 public:
  Pruefungslauf() : Vorher(Lauf) { Lauf = &Verzeichnis; }
  ~Pruefungslauf() { Lauf = Vorher; }
  Pruefungslauf(const Pruefungslauf&) = delete;
  Pruefungslauf& operator=(const Pruefungslauf&) = delete;

 private:
  Namensverzeichnis Verzeichnis;
  Namensverzeichnis* Vorher;
};

// ===================================================================================
// Urteilsformen
// ===================================================================================

// Ergebnis der Formerkennung: Art und die Lage der rohen Terme in der Zeile.
struct Urteilsform {
  int Art = 0;
  size_t SubjektAnfang = 0;
  size_t SubjektLaenge = 0;
  size_t PraedikatAnfang = 0;
  size_t PraedikatLaenge = 0;
};

// Legt die Terme zwischen [Anfang, Kopula) und hinter der Kopula bis zum Textende fest.
void Teile(Urteilsform& F, int Art, const char* t, size_t Anfang, size_t Kopula,
           size_t KopulaLaenge) {
  F.Art = Art;
  F.SubjektAnfang = Anfang;
  F.SubjektLaenge = Kopula - Anfang;
  F.PraedikatAnfang = Kopula + KopulaLaenge;
  F.PraedikatLaenge = std::strlen(t + F.PraedikatAnfang);
}

// Art 256: das Subjekt ist der Text vor dem Schluesselwort, das Praedikat eine Kopie davon.
void Individuell(Urteilsform& F, size_t Stelle) {
  F.Art = 256;
  F.SubjektAnfang = 0;
  F.SubjektLaenge = Stelle;
  F.PraedikatAnfang = 0;
  F.PraedikatLaenge = Stelle;
}

// Stelle des ersten Vorkommens von Wort in t ab Stelle ab, oder npos.
size_t Finde(const char* t, const char* Wort, size_t ab = 0) {
  const char* Treffer = std::strstr(t + ab, Wort);
  return Treffer == nullptr ? std::string::npos : static_cast<size_t>(Treffer - t);
}

// Die Formen mit Praefix in KRT, in der Reihenfolge der Pruefung. Die Zahlen sind Indizes
// in SubU (SubUM1): 0 "ALLES AN", 1 "ALLE", 2 "EINIGE", 3 "ETWAS AN", 4 "IST AN",
// 5 "IST NICHT AN", 6 "SIND", 7 "SIND NICHT".
struct Praefixform {
  int Praefix;         // Schluesselwort am Anfang der Zeile
  int Kopula1;         // zuerst gesuchte Kopula
  int Art1;            // Art mit Kopula1
  Boolean Ohne_Minus;  // Kopula1 gilt nur, wenn nach ihr kein "-" folgt ("SIND NICHT-B")
  int Kopula2;         // sonst gesuchte Kopula
  int Art2;            // Art mit Kopula2
};

const Praefixform KRT_Formen[] = {
    {0, 5, 1, false, 4, 2},     // "ALLES AN" S "IST NICHT AN" P / "IST AN" P
    {1, 7, 8, true, 6, 4},      // "ALLE" S "SIND NICHT" P / "SIND" P
    {3, 5, 64, false, 4, 128},  // "ETWAS AN" S "IST NICHT AN" P / "IST AN" P
    {2, 7, 32, true, 6, 16},    // "EINIGE" S "SIND NICHT" P / "SIND" P
};

// KRT: die Formen mit Praefix, dann "IST EIN INDIVIDUALBEGRIFF" (SubU[8]).
Boolean Form_KRT(const char* t, Urteilsform& F) {
  for (const Praefixform& P : KRT_Formen) {
    size_t Laenge = std::strlen(SubU[P.Praefix]);
    if (std::strncmp(t, SubU[P.Praefix], Laenge) != 0) {
      continue;
    }
    size_t K = Finde(t, SubU[P.Kopula1], Laenge);
    size_t KLaenge = std::strlen(SubU[P.Kopula1]);
    if (K != std::string::npos && !(P.Ohne_Minus && t[K + KLaenge] == '-')) {
      Teile(F, P.Art1, t, Laenge, K, KLaenge);
      return true;
    }
    K = Finde(t, SubU[P.Kopula2], Laenge);
    if (K != std::string::npos) {
      Teile(F, P.Art2, t, Laenge, K, std::strlen(SubU[P.Kopula2]));
      return true;
    }
  }
  size_t K = Finde(t, SubU[8]);
  if (K != std::string::npos) {
    Individuell(F, K);
    return true;
  }
  return false;
}

// SWD: "/<" (SubU[1]) vor "<" (SubU[0]), sonst "^I" (SubU[2]).
Boolean Form_SWD(const char* t, Urteilsform& F) {
  size_t K = Finde(t, SubU[1]);
  if (K != std::string::npos) {
    Teile(F, 32, t, 0, K, std::strlen(SubU[1]));
    return true;
  }
  K = Finde(t, SubU[0]);
  if (K != std::string::npos) {
    Teile(F, 4, t, 0, K, std::strlen(SubU[0]));
    return true;
  }
  K = Finde(t, SubU[2]);
  if (K != std::string::npos) {
    Individuell(F, K);
    return true;
  }
  return false;
}

// Aussagenlogik: geteilt wird am ersten "=>" (Events[6]) oder "<=>" (Events[7]) ausserhalb
// aller Klammern; weitere bleiben im Praedikat. Ohne ein solches ist die ganze Formel Subjekt
// und Praedikat (Art 5). Diese Form gelingt immer.
Boolean Form_ALG(const char* t, Urteilsform& F) {
  long Tiefe = 0;
  size_t Pos = 0;
  while (true) {
    Token T = Naechstes_Token(t, Pos);
    if (T.Rolle == TEXTENDE) {
      break;
    }
    if (T.Rolle == 0) {
      Tiefe++;
    } else if (T.Rolle == 1) {
      Tiefe--;
    } else if ((T.Rolle == 6 || T.Rolle == 7) && Tiefe == 0) {
      Teile(F, T.Rolle == 6 ? 4 : 6, t, 0, T.Anfang, T.Laenge);
      return true;
    }
  }
  F.Art = 5;
  F.SubjektLaenge = Pos;
  F.PraedikatLaenge = Pos;
  return true;
}

// Zaehlt eine erkannte Praemisse in ihrer Klasse.
void Zaehle_Praemisse(int Art) {
  if (Allgemeine_Art(Art)) {
    AllgemPrae++;
  } else if (Partikulaere_Art(Art)) {
    PartikPrae++;
  } else {
    IndiviPrae++;
  }
}

// ===================================================================================
// Der Automat der Terme
// ===================================================================================

// Zustaende von BoolSyntax. Die vier ersten sind die Zeilen der Uebergangstabelle.
enum class BSAutomat { Start, Auf, Element, Zu, Ende, Abgelehnt };

// Spalten der Tabelle: die Rollen 0 bis 8 aus Events, dann Name, sonstiges Wort und ein
// unbekanntes Wort mit einem Operatorwort darin (nur in KRT, siehe Operator_im_Wort).
const int NAME = 9;
const int SONSTIGES = 10;
const int OPERATOR_IM_WORT = 11;

// Was an den normalisierten Text angehaengt wird: ein Index in EventsU, oder:
const int NICHTS = -1;   // nichts (auch: ein Wort nach einem Term faellt weg)
const int DERNAME = -2;  // der Name, wie GrundelementTest ihn liefert

struct Uebergang {
  BSAutomat Nach;  // Folgezustand
  int Code;        // Fehlercode bei Abgelehnt, sonst 0
  int Anhang;      // was angehaengt wird
};

constexpr Uebergang Weiter(BSAutomat Nach, int Anhang = NICHTS) {
  return {Nach, 0, Anhang};
}
constexpr Uebergang Fehlercode(int Code) {
  return {BSAutomat::Abgelehnt, Code, NICHTS};
}

using BS = BSAutomat;

// Spalten: "(" ")" ODER UND NICHT Ende "=>" "<=>" Blank Name Wort Operator-im-Wort. Ein
// unbekanntes Wort nach einem Term faellt weg; eines mit einem Operatorwort darin nennt
// dagegen ueberall ein unbekanntes Grundelement.
const Uebergang Tabelle[4][12] = {
    // Start: ein Term muss beginnen.
    {Weiter(BS::Auf, 0), Fehlercode(4), Fehlercode(1), Fehlercode(1), Weiter(BS::Start, 4),
     Fehlercode(2), Fehlercode(3), Fehlercode(3), Weiter(BS::Start), Weiter(BS::Element, DERNAME),
     Fehlercode(5), Fehlercode(5)},
    // Auf: nach "(".
    {Weiter(BS::Auf, 0), Fehlercode(4), Fehlercode(1), Fehlercode(1), Weiter(BS::Start, 4),
     Weiter(BS::Ende), Fehlercode(3), Fehlercode(3), Weiter(BS::Auf), Weiter(BS::Element, DERNAME),
     Fehlercode(5), Fehlercode(5)},
    // Element: nach einem Grundelement oder einer Wahrheitskonstante.
    {Fehlercode(4), Weiter(BS::Zu, 1), Weiter(BS::Start, 2), Weiter(BS::Start, 3), Fehlercode(1),
     Weiter(BS::Ende), Weiter(BS::Start, 6), Weiter(BS::Start, 7), Weiter(BS::Element),
     Fehlercode(6), Weiter(BS::Element), Fehlercode(5)},
    // Zu: nach ")".
    {Fehlercode(4), Weiter(BS::Zu, 1), Weiter(BS::Start, 2), Weiter(BS::Start, 3), Fehlercode(1),
     Weiter(BS::Ende), Weiter(BS::Start, 6), Weiter(BS::Start, 7), Weiter(BS::Zu), Fehlercode(6),
     Weiter(BS::Zu), Fehlercode(5)},
};

// In KRT ein Wort, in dem "UND", "ODER" oder "NICHT-" steckt. Der Tokenizer laesst einen
// angeklebten Operator beim Wort ("UNDB", "AODER", "XNICHT-B"); faellt so ein Wort nach einem
// Term weg, verloere der Term still seinen Operator ("A UNDB" hiesse "A"). Ob der Operator
// angeklebt ist oder zu einem nicht deklarierten Namen gehoert ("HUNDE"), laesst sich nicht
// sagen; darum nennt so ein Wort wie "AUND" ein unbekanntes Grundelement. Die anderen Modi
// finden ihre Operatoren auch mitten im Wort: dort steckt nie einer in einem Wort.
Boolean Operator_im_Wort(const char* Wort) {
  if (Modusnummer != 0) {
    return false;
  }
  for (int i : {ODER, UND, NICHT}) {
    if (Events[i][0] != '\0' && std::strstr(Wort, Events[i]) != nullptr) {
      return true;
    }
  }
  return false;
}

// Code 7: die Klammern eines Terms gehen nicht auf.
const int KLAMMERN_UNGLEICH = 7;

// Code 8 mit dem Schluesselwort (oder der Wahrheitskonstante), das den Namen verbietet.
void Element_ablehnen(const char* Wort) {
  Fehler = 8;
  Syntaxfehlerstelle.Wort = Wort;
}

// ===================================================================================
// Zeilen der Aufgabe
// ===================================================================================

// Die Zeilen, die alle Schleifen uebergehen: leer, oder gross geschrieben mit "REM " vorn.
Boolean Uebergehen(const char* Gross) {
  return Gross[0] == '\0' || std::strncmp(Gross, "REM ", 4) == 0;
}

// Meldung eines Fehlers in einer Praemissen- oder Konklusionszeile.
void Melde_Urteilsfehler(const char* Zeile) {
  Schreibe("\n");
  Schreibe(FehlerListe[Fehler - 1]);
  Schreibe(" in ");
  Schreibe(Zeile);
  Schreibe("\n\n");
}

// Eine Grundelementzeile: angenommen kommt sie nach GrundelementeZwischenListe, sonst wird
// sie mit Unterstrichen statt Blanks gemeldet. Gibt false zurueck, wenn sie uebergangen wurde.
Boolean Pruefe_Grundelementzeile(const char* Zeile) {
  char* teststr = neuerText(Zeile);
  char* teststr2 = mystrupr(neuerText(Zeile));
  Boolean geprueft = !Uebergehen(teststr2);
  if (geprueft) {
    for (char* c = teststr; *c != '\0'; c++) {
      if (*c == ' ') {
        *c = '_';
      }
    }
    Pruefe_Element(teststr2);
    if (Fehler == 0) {
      GElemente* N = new GElemente(teststr);
      GrundelementeZwischenListe->Append(N, GrundelementeZwischenListe->Last);
      Lauf->Deklarierte_eintragen(N);
    } else {
      Schreibe(FehlerListe[Fehler - 1]);
      Schreibe(" in ");
      Schreibe(teststr);
      Schreibe("\n");
    }
  }
  delete[] teststr;
  delete[] teststr2;
  return geprueft;
}

// Eine Praemissen- oder Konklusionszeile: Form erkennen, beide Terme pruefen, das Urteil an
// Ziel haengen; bei Praemissen auch die Maske an MaskenListe. Gibt false zurueck, wenn die
// Zeile uebergangen wurde.
Boolean Pruefe_Urteilszeile(const char* Zeile, Boolean Praemisse, List* Ziel) {
  char* teststr = mystrupr(neuerText(Zeile));
  if (Uebergehen(teststr)) {
    delete[] teststr;
    return false;
  }
  char* Subjekt = neuerText("");
  char* Praedikat = neuerText("");
  int Nummer = 0;
  Pruefe_Urteil(teststr, Subjekt, Praedikat, Nummer, Praemisse);
  if (Fehler == 0) {
    Fehler = BoolSyntax(Subjekt);
  }
  if (Fehler == 0) {
    Fehler = BoolSyntax(Praedikat);
  }
  if (Fehler == 0) {
    Ziel->Append(new Urteile(Subjekt, Praedikat, Nummer), Ziel->Last);
    if (Praemisse) {
      MaskenListe->Append(new Feldnummer(Grund(Subjekt, Praedikat, Nummer)), MaskenListe->Last);
    }
  } else {
    Melde_Urteilsfehler(teststr);
  }
  delete[] Subjekt;
  delete[] Praedikat;
  delete[] teststr;
  return true;
}

// Prueft die Zeilen eines Abschnitts, solange kein Fehler auftritt, und haelt die Stelle des
// Fehlers fest. Pruefe gibt false zurueck, wenn es eine Zeile uebergangen hat.
template <typename Pruefung>
void Pruefe_Abschnitt(List* Zeilen, Abschnitt Teil, Pruefung Pruefe) {
  size_t Index = 0;
  int Nummer = 0;
  for (Node* N = Zeilen->First(); N != nullptr && Fehler == 0; N = Zeilen->Next(N), Index++) {
    Syntaxfehlerstelle.Wort.clear();
    if (Pruefe(static_cast<GElemente*>(N)->Name)) {
      Nummer++;
    }
    if (Fehler != 0) {
      Syntaxfehlerstelle.Teil = Teil;
      Syntaxfehlerstelle.Index = Index;
      Syntaxfehlerstelle.Nummer = Nummer;
    }
  }
}

// Pruefe_Element in der Begriffslogik (Begruendung dort).
void Pruefe_KRT_Element(const char* teststr) {
  for (int i : {KLAMMER_AUF, KLAMMER_ZU, NICHT, TRENNER}) {
    if (Events[i][0] != '\0' && std::strstr(teststr, Events[i]) != nullptr) {
      Element_ablehnen(Events[i]);
      return;
    }
  }
  const int KOPULA = 6;  // "SIND" in SubU
  if (std::strstr(teststr, SubU[KOPULA]) != nullptr) {
    Element_ablehnen(SubU[KOPULA]);
    return;
  }
  std::string Name(teststr);
  Boolean Verboten =
      Name == EinsStr || Name == NullStr || Name == Events[UND] || Name == Events[ODER];
  // Die Praefixe "ALLES AN", "ALLE", "EINIGE", "ETWAS AN" (SubU[0] bis SubU[3]): ihr erstes
  // Wort.
  for (int i = 0; i < 4 && !Verboten; i++) {
    std::string Praefix(SubU[i]);
    Verboten = Name == Praefix.substr(0, Praefix.find(' '));
  }
  if (Verboten) {
    Element_ablehnen(teststr);
  }
}

}  // namespace

// ===================================================================================
// Schnittstelle
// ===================================================================================

int Syntaxcheck() {
  Pruefungslauf Verzeichnis;
  Pruefe_Abschnitt(GrListe, Abschnitt::Grundelemente, Pruefe_Grundelementzeile);
  Pruefe_Abschnitt(PrListe, Abschnitt::Praemissen, [](const char* Zeile) {
    return Pruefe_Urteilszeile(Zeile, true, PraemissenListe);
  });
  return Fehler;
}

int KonklusionenSyntaxcheck() {
  Pruefungslauf Verzeichnis;
  Pruefe_Abschnitt(KlListe, Abschnitt::Konklusionen, [](const char* Zeile) {
    return Pruefe_Urteilszeile(Zeile, false, KonklusionenListe);
  });
  return Fehler;
}

// Abgelehnt wird der Name, der ein Schluesselwort eines Terms (auch den Blank) oder eines
// Urteils enthaelt, und der Name einer Wahrheitskonstante. In der Begriffslogik sind die
// Operatoren Woerter und stoeren in einem laengeren Namen nicht ("HUNDE", "ODERBRUCH",
// "HALLE"): dort zaehlen nur Blank, Klammern und "NICHT-" ueberall, die Kopula "SIND", die
// die Zerlegung des Urteils in der ganzen Zeile sucht, und als ganzer Name "UND", "ODER" und
// die ersten Woerter der Praefixe ("ALLES", "ALLE", "EINIGE", "ETWAS").
void Pruefe_Element(char*& teststr) {
  if (Modusnummer == 0) {
    Pruefe_KRT_Element(teststr);
    return;
  }
  for (int i = 0; i < ANZAHL_EVENTS; i++) {
    if (Events[i][0] != '\0' && std::strstr(teststr, Events[i]) != nullptr) {
      Element_ablehnen(Events[i]);
      return;
    }
  }
  for (int i = 0; i < ANZAHL_EVENTS; i++) {
    if (SubU[i][0] != '\0' && std::strstr(teststr, SubU[i]) != nullptr) {
      Element_ablehnen(SubU[i]);
      return;
    }
  }
  if (std::strcmp(teststr, EinsStr) == 0 || std::strcmp(teststr, NullStr) == 0) {
    Element_ablehnen(teststr);
  }
}

void Pruefe_Urteil(char*& teststr, char*& Subjekt, char*& Praedikat, int& Nummer,
                   Boolean Praemisse) {
  Urteilsform F;
  Boolean erkannt = false;
  if (Modusnummer == 0) {
    erkannt = Form_KRT(teststr, F);
  } else if (Modusnummer == 1) {
    erkannt = Form_SWD(teststr, F);
  } else {
    erkannt = Form_ALG(teststr, F);
  }
  if (!erkannt) {
    Fehler = 9;
    return;
  }
  mystrncpy(Subjekt, teststr + F.SubjektAnfang, static_cast<unsigned>(F.SubjektLaenge));
  mystrncpy(Praedikat, teststr + F.PraedikatAnfang, static_cast<unsigned>(F.PraedikatLaenge));
  Nummer = F.Art;
  if (Praemisse) {
    Zaehle_Praemisse(F.Art);
  }
}

// Vorbedingung: BSString ist ein Heap-Text (ein Term, gross geschrieben).
// Nachbedingung: BSString ist der normalisierte Text, soweit der Term gelesen wurde;
// Rueckgabe 0, wenn der Term richtig ist und seine Klammern aufgehen, sonst der Fehlercode.
int BoolSyntax(char*& BSString) {
  // Der Text wird in einer std::string gesammelt und erst am Ende nach BSString kopiert:
  // ein mystrcat je Token machte die Pruefung quadratisch in der Laenge des Terms.
  std::string Arbeit(BSString);
  std::string Ergebnis;
  mystrcpy(BSString, "");
  char* SEvent = neuerText("");
  BSAutomat Zustand = BSAutomat::Start;
  int Code = 0;
  size_t Offen = 0;  // Zahl der offenen Klammern
  size_t Pos = 0;
  while (Zustand != BSAutomat::Ende && Zustand != BSAutomat::Abgelehnt) {
    Token T = Naechstes_Token(Arbeit.c_str(), Pos);
    int Spalte = T.Rolle;
    if (T.Rolle == WORT) {
      mystrncpy(SEvent, Arbeit.c_str() + T.Anfang, static_cast<unsigned>(T.Laenge));
      Spalte = GrundelementTest(SEvent)   ? NAME
               : Operator_im_Wort(SEvent) ? OPERATOR_IM_WORT
                                          : SONSTIGES;
    }
    Uebergang U = Tabelle[static_cast<int>(Zustand)][Spalte];
    // Eine ")" ohne offene Klammer und ein Ende mit offenen Klammern lehnt die Tabelle nicht
    // ab; ein solcher Term darf aber nicht weiter gelangen (die Regionen lesen nur
    // ausgeglichene Terme).
    if ((U.Anhang == 1 && Offen == 0) || (U.Nach == BSAutomat::Ende && Offen != 0)) {
      U = Fehlercode(KLAMMERN_UNGLEICH);
    }
    Zustand = U.Nach;
    Code = U.Code;
    if (Zustand == BSAutomat::Abgelehnt) {
      Syntaxfehlerstelle.Wort.assign(Arbeit, T.Anfang, T.Laenge);
    }
    if (U.Anhang == DERNAME) {
      Ergebnis += SEvent;
    } else if (U.Anhang != NICHTS) {
      Ergebnis += EventsU[U.Anhang];
    }
    if (U.Anhang == 0) {
      Offen++;
    } else if (U.Anhang == 1) {
      Offen--;
    }
  }
  delete[] SEvent;
  mystrcpy(BSString, Ergebnis.c_str());
  return Code;
}

void Event(char*& SEvent, char*& BString) {
  size_t Pos = 0;
  Token T = Naechstes_Token(BString, Pos);
  mystrncpy(SEvent, BString, static_cast<unsigned>(T.Laenge));
  mystrdel(BString, 0, static_cast<int>(T.Laenge));
}

Boolean GrundelementTest(char*& SEvent) {
  if (Lauf == nullptr) {
    Pruefungslauf Einzeln;
    return GrundelementTest(SEvent);
  }
  GElemente* N = Lauf->Deklariert(SEvent);
  if (N != nullptr) {
    mystrcpy(SEvent, N->Name);
    EinfuegenGrundelement(SEvent);
  }
  return N != nullptr || std::strcmp(SEvent, EinsStr) == 0 || std::strcmp(SEvent, NullStr) == 0;
}

void EinfuegenGrundelement(const char* SEvent) {
  if (Lauf == nullptr) {
    Pruefungslauf Einzeln;
    EinfuegenGrundelement(SEvent);
    return;
  }
  if (Lauf->Benutzte_eintragen(SEvent)) {
    GrundelementeListe->Append(new GElemente(SEvent), GrundelementeListe->Last);
  }
}

// Art 256 legt jedes Grundelement fest: die Maske hat alle Bits (wer sie liest, zaehlt nur
// die unteren Beganz Bits). Sonst zaehlt jedes der ersten 32 benutzten Grundelemente, dessen
// Name eines der Woerter von Subjekt oder Praedikat ist; die normalisierten Terme trennen ihre
// Woerter durch einzelne Blanks. Ein Name, der nur in einem laengeren steckt ("Hund" in
// "Hunde", "x1" in "x10"), zaehlt nicht: sonst hinge die Maske an der Wahl der Namen.
uint32_t Grund(const char* Subjekt, const char* Praedikat, int Nummer) {
  if (Individuelle_Art(Nummer)) {
    return UINT32_MAX;
  }
  std::unordered_set<std::string> Woerter;
  for (const char* Term : {Subjekt, Praedikat}) {
    std::string Rest = Term != nullptr ? Term : "";
    size_t Anfang = 0;
    while (Anfang <= Rest.size()) {
      size_t Blank = Rest.find(' ', Anfang);
      size_t Ende = Blank == std::string::npos ? Rest.size() : Blank;
      Woerter.insert(Rest.substr(Anfang, Ende - Anfang));
      Anfang = Ende + 1;
    }
  }
  uint32_t Maske = 0;
  int i = 0;
  for (Node* N = GrundelementeListe->First(); N != nullptr && i < 32;
       N = GrundelementeListe->Next(N), i++) {
    if (Woerter.count(static_cast<GElemente*>(N)->Name) != 0) {
      Maske |= uint32_t{1} << i;
    }
  }
  return Maske;
}
