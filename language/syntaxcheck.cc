#include "language/syntaxcheck.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "model/zustand.h"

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
  return Pos == 0 || Endet_vor(Text, Pos, Sprache.Events[TRENNER]) ||
         Endet_vor(Text, Pos, Sprache.Events[KLAMMER_AUF]) ||
         Endet_vor(Text, Pos, Sprache.Events[KLAMMER_ZU]);
}

// Eine Wortgrenze an Stelle Pos: das Textende, ein Blank oder eine Klammer.
Boolean Grenze_an(const char* Text, size_t Pos) {
  return Text[Pos] == '\0' || Steht_an(Text, Pos, Sprache.Events[TRENNER]) ||
         Steht_an(Text, Pos, Sprache.Events[KLAMMER_AUF]) ||
         Steht_an(Text, Pos, Sprache.Events[KLAMMER_ZU]);
}

// Index des Schluesselworts, das an Stelle Pos von Text beginnt, oder WORT. Beginnen dort
// mehrere, gewinnt der hoehere Index. Leere Eintraege von Events zaehlen nicht. Wortanfang
// sagt, ob an Pos ein Wort beginnt (in KRT die Bedingung fuer "NICHT-" und die linke Grenze
// von "UND" und "ODER"); mitten in einem Wort ist das nie so.
int Schluesselwort_an(const char* Text, size_t Pos, Boolean Wortanfang) {
  for (int i = ANZAHL_EVENTS - 1; i >= 0; i--) {
    const char* K = Sprache.Events[i];
    if (!Steht_an(Text, Pos, K)) {
      continue;
    }
    if (Laufstand.Modusnummer == 0) {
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
  Boolean Wortanfang = Grenze_vor(Text, Pos) || Endet_vor(Text, Pos, Sprache.Events[NICHT]);
  T.Rolle = Schluesselwort_an(Text, Pos, Wortanfang);
  size_t Ende = Pos;
  if (T.Rolle != WORT) {
    Ende += std::strlen(Sprache.Events[T.Rolle]);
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
// Ein Pruefungslauf sucht die Namen der Token unter den deklarierten Grundelementen und
// traegt die benutzten ins Modell ein. Damit das nicht bei jedem Token die Listen des Modells
// durchlaeuft, haelt er sie, solange er laeuft, in zwei Tafeln: die deklarierten gross
// geschrieben (der erste gleichen Namens bleibt massgeblich), die benutzten mit ihrer Stelle.

class Namensverzeichnis {
 public:
  // Liest die Listen des Modells, wie sie jetzt sind.
  explicit Namensverzeichnis(Modell& M) : Ziel(M) {
    for (size_t i = 0; i < M.Deklariert.size(); i++) {
      Deklarierte_eintragen(i);
    }
    for (size_t i = 0; i < M.Elemente.size(); i++) {
      Benutzte.emplace(M.Elemente[i], static_cast<uint32_t>(i));
    }
  }

  // Der erste deklarierte Name, der gross geschrieben Gross ist, oder null.
  const std::string* Deklariert(const std::string& Gross) const {
    auto Treffer = Deklarierte.find(Gross);
    return Treffer == Deklarierte.end() ? nullptr : &Ziel.Deklariert[Treffer->second];
  }
  // Traegt den Namen an Stelle i von Ziel.Deklariert ein.
  void Deklarierte_eintragen(size_t i) {
    std::string Gross = Ziel.Deklariert[i];
    Grossschreibung(Gross.data());
    Deklarierte.emplace(Gross, i);
  }
  // Die Stelle des Namens in Ziel.Elemente; ein neuer Name wird angehaengt.
  uint32_t Benutzt(const std::string& Name) {
    auto [Eintrag, neu] = Benutzte.emplace(Name, static_cast<uint32_t>(Ziel.Elemente.size()));
    if (neu) {
      Ziel.Elemente.push_back(Name);
    }
    return Eintrag->second;
  }

 private:
  Modell& Ziel;
  std::unordered_map<std::string, size_t> Deklarierte;  // gross geschrieben -> Stelle
  std::unordered_map<std::string, uint32_t> Benutzte;   // Name -> Stelle in Elemente
};

// ===================================================================================
// Urteilsformen
// ===================================================================================

// Ergebnis der Formerkennung: Art und die Lage der rohen Terme in der Zeile.
struct Urteilsform {
  Urteilsart Art = Urteilsart::Alle_sind;
  size_t SubjektAnfang = 0;
  size_t SubjektLaenge = 0;
  size_t PraedikatAnfang = 0;
  size_t PraedikatLaenge = 0;
};

// Legt die Terme zwischen [Anfang, Kopula) und hinter der Kopula bis zum Textende fest.
void Teile(Urteilsform& F, Urteilsart Art, const char* t, size_t Anfang, size_t Kopula,
           size_t KopulaLaenge) {
  F.Art = Art;
  F.SubjektAnfang = Anfang;
  F.SubjektLaenge = Kopula - Anfang;
  F.PraedikatAnfang = Kopula + KopulaLaenge;
  F.PraedikatLaenge = std::strlen(t + F.PraedikatAnfang);
}

// Art 256: das Subjekt ist der Text vor dem Schluesselwort, das Praedikat eine Kopie davon.
void Individuell(Urteilsform& F, size_t Stelle) {
  F.Art = Urteilsart::Individualbegriff;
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
  Urteilsart Art1;     // Art mit Kopula1
  Boolean Ohne_Minus;  // Kopula1 gilt nur, wenn nach ihr kein "-" folgt ("SIND NICHT-B")
  int Kopula2;         // sonst gesuchte Kopula
  Urteilsart Art2;     // Art mit Kopula2
};

using UA = Urteilsart;
const Praefixform KRT_Formen[] = {
    // "ALLES AN" S "IST NICHT AN" P / "IST AN" P
    {0, 5, UA::Alles_an_ist_nicht_an, false, 4, UA::Alles_an_ist_an},
    // "ALLE" S "SIND NICHT" P / "SIND" P
    {1, 7, UA::Alle_sind_nicht, true, 6, UA::Alle_sind},
    // "ETWAS AN" S "IST NICHT AN" P / "IST AN" P
    {3, 5, UA::Etwas_an_ist_nicht_an, false, 4, UA::Etwas_an_ist_an},
    // "EINIGE" S "SIND NICHT" P / "SIND" P
    {2, 7, UA::Einige_sind_nicht, true, 6, UA::Einige_sind},
};

// KRT: die Formen mit Praefix, dann "IST EIN INDIVIDUALBEGRIFF" (SubU[8]).
Boolean Form_KRT(const char* t, Urteilsform& F) {
  for (const Praefixform& P : KRT_Formen) {
    size_t Laenge = std::strlen(Sprache.SubU[P.Praefix]);
    if (std::strncmp(t, Sprache.SubU[P.Praefix], Laenge) != 0) {
      continue;
    }
    size_t K = Finde(t, Sprache.SubU[P.Kopula1], Laenge);
    size_t KLaenge = std::strlen(Sprache.SubU[P.Kopula1]);
    if (K != std::string::npos && !(P.Ohne_Minus && t[K + KLaenge] == '-')) {
      Teile(F, P.Art1, t, Laenge, K, KLaenge);
      return true;
    }
    K = Finde(t, Sprache.SubU[P.Kopula2], Laenge);
    if (K != std::string::npos) {
      Teile(F, P.Art2, t, Laenge, K, std::strlen(Sprache.SubU[P.Kopula2]));
      return true;
    }
  }
  size_t K = Finde(t, Sprache.SubU[8]);
  if (K != std::string::npos) {
    Individuell(F, K);
    return true;
  }
  return false;
}

// SWD: "/<" (SubU[1]) vor "<" (SubU[0]), sonst "^I" (SubU[2]).
Boolean Form_SWD(const char* t, Urteilsform& F) {
  size_t K = Finde(t, Sprache.SubU[1]);
  if (K != std::string::npos) {
    Teile(F, Urteilsart::Einige_sind_nicht, t, 0, K, std::strlen(Sprache.SubU[1]));
    return true;
  }
  K = Finde(t, Sprache.SubU[0]);
  if (K != std::string::npos) {
    Teile(F, Urteilsart::Alle_sind, t, 0, K, std::strlen(Sprache.SubU[0]));
    return true;
  }
  K = Finde(t, Sprache.SubU[2]);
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
      Teile(F, T.Rolle == 6 ? Urteilsart::Alle_sind : Urteilsart::Aequivalenz, t, 0, T.Anfang,
            T.Laenge);
      return true;
    }
  }
  F.Art = Urteilsart::Formel;
  F.SubjektLaenge = Pos;
  F.PraedikatLaenge = Pos;
  return true;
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
  if (Laufstand.Modusnummer != 0) {
    return false;
  }
  for (int i : {ODER, UND, NICHT}) {
    if (Sprache.Events[i][0] != '\0' && std::strstr(Wort, Sprache.Events[i]) != nullptr) {
      return true;
    }
  }
  return false;
}

// Code 2: der Text endet, wo ein Term beginnen muss.
const int ETWAS_FEHLT = 2;
// Code 7: die Klammern eines Terms gehen nicht auf.
const int KLAMMERN_UNGLEICH = 7;

// Code 8: ein Name, der ein Schluesselwort (oder eine Wahrheitskonstante) enthaelt.
const int SCHLUESSELWORT_IM_NAMEN = 8;
// Code 9: die Zeile hat keine Urteilsform des Modus.
const int UNBEKANNTES_URTEIL = 9;

// ===================================================================================
// Die Pruefung
// ===================================================================================

// Die Zeile mit Blanks statt Tabulatoren.
std::string Blanks_statt_Tabulatoren(std::string Zeile) {
  for (char& c : Zeile) {
    if (c == '\t') {
      c = ' ';
    }
  }
  return Zeile;
}

// Die Zeilen, die alle Schleifen uebergehen: leer, oder gross geschrieben mit "REM " vorn.
Boolean Uebergehen(const char* Gross) {
  return Gross[0] == '\0' || std::strncmp(Gross, "REM ", 4) == 0;
}

// Ein Pruefungslauf ueber einen Abschnitt der Aufgabe; er schreibt ins Modell und merkt den
// ersten Fehler.
class Pruefung {
 public:
  explicit Pruefung(Modell& M) : Ziel(M), Namen(M) {}

  // Prueft die Zeilen eines Abschnitts bis zum ersten Fehler. Gibt ihn zurueck, wenn einer
  // auftrat.
  template <typename Zeilenpruefung>
  std::optional<Syntaxfehler> Abschnitt_pruefen(const std::vector<std::string>& Zeilen,
                                                Abschnitt Teil, Zeilenpruefung Pruefe) {
    int Nummer = 0;
    // Nach einem Abbruch (bei einer sehr grossen Aufgabe auch mangels Speicher, den die
    // Speicherwache der Analyse meldet) waechst das Modell nicht weiter; die Analyse liest es
    // nicht, und die naechste prueft die Aufgabe neu.
    for (size_t Index = 0; Index < Zeilen.size() && !Abgebrochen(); Index++) {
      Fehler = Syntaxfehler();
      Boolean geprueft = true;
      int Code = Pruefe(Zeilen[Index], geprueft);
      if (geprueft) {
        Nummer++;
      }
      if (Code != 0) {
        Fehler.Code = Code;
        Fehler.Teil = Teil;
        Fehler.Index = Index;
        Fehler.Nummer = Nummer;
        return Fehler;
      }
    }
    return std::nullopt;
  }

  // Eine Grundelementzeile: angenommen kommt sie nach Deklariert (Blanks als "_").
  // Ein Tabulator zaehlt als Blank; Blanks am Ende der Zeile gehoeren nicht zum Namen.
  int Grundelementzeile(const std::string& Zeile, Boolean& geprueft) {
    std::string Name = Blanks_statt_Tabulatoren(Zeile);
    Name.erase(Name.find_last_not_of(' ') + 1);
    std::string Gross = Name;
    Grossschreibung(Gross.data());
    geprueft = !Uebergehen(Gross.c_str());
    if (!geprueft) {
      return 0;
    }
    for (char& c : Name) {
      if (c == ' ') {
        c = '_';
      }
    }
    int Code = Element_pruefen(Gross.c_str());
    if (Code != 0) {
      Fehler.Zeile = Name;
      return Code;
    }
    Ziel.Deklariert.push_back(Name);
    Namen.Deklarierte_eintragen(Ziel.Deklariert.size() - 1);
    return 0;
  }

  // Eine Praemissen- oder Konklusionszeile: Form erkennen, beide Terme pruefen, das Urteil an
  // Ziel haengen; bei Praemissen auch Maske und Zaehler.
  // Ein Tabulator zaehlt als Blank; die Meldung im Protokoll zeigt die Zeile, wie sie ist.
  int Urteilszeile(const std::string& Zeile, Boolean Praemisse, Boolean& geprueft) {
    std::string Wie_geschrieben = Zeile;
    Grossschreibung(Wie_geschrieben.data());
    std::string Gross = Blanks_statt_Tabulatoren(Wie_geschrieben);
    geprueft = !Uebergehen(Gross.c_str());
    if (!geprueft) {
      return 0;
    }
    Fehler.Zeile = Wie_geschrieben;
    Urteilsform F;
    if (!Form_erkennen(Gross.c_str(), F)) {
      Urteil_erklaeren(Gross);
      return UNBEKANNTES_URTEIL;
    }
    Urteil U;
    U.Art = F.Art;
    int Code = Term_pruefen(Gross.substr(F.SubjektAnfang, F.SubjektLaenge), U.Subjekt);
    if (Code == 0) {
      Code = Term_pruefen(Gross.substr(F.PraedikatAnfang, F.PraedikatLaenge), U.Praedikat);
    }
    if (Code != 0) {
      return Code;
    }
    if (!Praemisse) {
      Ziel.Konklusionen.push_back(std::move(U));
      return 0;
    }
    Ziel.Masken.push_back(Individuelle_Art(U.Art)
                              ? Elementmenge::Alle()
                              : Elementmenge::Der_Terme(U.Subjekt, U.Praedikat));
    if (Allgemeine_Art(U.Art)) {
      Ziel.Allgemeine++;
    } else if (Partikulaere_Art(U.Art)) {
      Ziel.Partikulaere++;
    } else {
      Ziel.Individuelle++;
    }
    Ziel.Praemissen.push_back(std::move(U));
    return 0;
  }

 private:
  // Die Urteilsform des Modus.
  static Boolean Form_erkennen(const char* Gross, Urteilsform& F) {
    if (Laufstand.Modusnummer == 0) {
      return Form_KRT(Gross, F);
    }
    if (Laufstand.Modusnummer == 1) {
      return Form_SWD(Gross, F);
    }
    return Form_ALG(Gross, F);
  }

  // Ein Wort, das in einem Term stehen kann: ein deklariertes Grundelement oder eine
  // Wahrheitskonstante.
  Boolean Termwort(const std::string& Wort) const {
    return Namen.Deklariert(Wort) != nullptr || Wort == Sprache.EinsStr || Wort == Sprache.NullStr;
  }

  // Zu einer Zeile ohne Urteilsform: das erste Wort, an dem keine Form des Modus weitergehen
  // kann (Fehler.Wort), oder was fehlt (Fehler.Hinweis). In KRT legt ein Praefix am Anfang
  // die Form fest, dann fehlt ihre Kopula; sonst bleibt nur "X IST EIN INDIVIDUALBEGRIFF":
  // vor "IST" stehen nur Termwoerter, danach folgt "EIN INDIVIDUALBEGRIFF". In SWD steht vor
  // "<", "/<" oder "^I" nur ein Term.
  void Urteil_erklaeren(const std::string& Gross) {
    const char* t = Gross.c_str();
    if (Laufstand.Modusnummer == 0) {
      for (const Praefixform& P : KRT_Formen) {
        if (std::strncmp(t, Sprache.SubU[P.Praefix], std::strlen(Sprache.SubU[P.Praefix])) == 0) {
          Fehler.Hinweis = std::string("nach \"") + Sprache.SubU[P.Praefix] + "\" fehlt \"" +
                           Sprache.SubU[P.Kopula2] + "\" oder \"" + Sprache.SubU[P.Kopula1] + "\"";
          return;
        }
      }
    }
    // Die Woerter nach "IST", die die Form des Individualbegriffs verlangt.
    const std::vector<std::string> Individuell = {"EIN", "INDIVIDUALBEGRIFF"};
    size_t Erwartet = 0;  // so viele davon sind schon da; nach "IST" zaehlt es
    Boolean Nach_ist = false;
    size_t Pos = 0;
    while (true) {
      Token Tk = Naechstes_Token(t, Pos);
      if (Tk.Rolle == TEXTENDE) {
        break;
      }
      if (Tk.Rolle != WORT) {
        if (!Nach_ist) {
          continue;  // Operatoren, Klammern und Blanks eines Terms
        }
        if (Tk.Rolle == TRENNER) {
          continue;
        }
      }
      std::string Wort(t + Tk.Anfang, Tk.Laenge);
      if (Laufstand.Modusnummer == 0 && !Nach_ist && Wort == "IST") {
        Nach_ist = true;
        continue;
      }
      if (Nach_ist && Erwartet < Individuell.size() && Wort == Individuell[Erwartet]) {
        Erwartet++;
        continue;
      }
      if (Nach_ist || !Termwort(Wort)) {
        Fehler.Wort = Wort;
        return;
      }
    }
    Fehler.Hinweis = Laufstand.Modusnummer == 0
                         ? "es fehlt \"IST EIN INDIVIDUALBEGRIFF\" oder ein Urteil "
                           "mit \"ALLE\", \"EINIGE\", \"ALLES AN\" oder "
                           "\"ETWAS AN\""
                         : "es fehlt \"<\", \"/<\" oder \"^I\"";
  }

  // Pruefe_Element (Begruendung dort) mit dem Code als Ergebnis.
  int Element_pruefen(const char* Gross) {
    std::string Wort;
    if (!Elementname_erlaubt(Gross, Wort)) {
      Fehler.Wort = Wort;
      return SCHLUESSELWORT_IM_NAMEN;
    }
    return 0;
  }

  // Ein Wort eines Terms: ein deklariertes Grundelement (Name gesetzt, im Modell eingetragen
  // und Stelle gesetzt), eine Wahrheitskonstante (Stelle bleibt), oder keines von beiden.
  Boolean Grundelement(const std::string& Wort, std::string& Name, int64_t& Stelle) {
    const std::string* Deklariert = Namen.Deklariert(Wort);
    if (Deklariert != nullptr) {
      Name = *Deklariert;
      Stelle = Namen.Benutzt(Name);
      return true;
    }
    Name = Wort;
    return Wort == Sprache.EinsStr || Wort == Sprache.NullStr;
  }

  // Prueft einen Term (gross geschrieben) mit dem Automaten; T wird sein Programm und sein
  // normalisierter Text (soweit der Term gelesen wurde). Rueckgabe 0, wenn der Term richtig
  // ist und seine Klammern aufgehen, sonst der Fehlercode; das Token, an dem der Automat
  // ablehnte, steht dann in Fehler.Wort ("" am Textende).
  // Der Text wird in einer std::string gesammelt: ein Anhaengen an einen Heap-Text je Token
  // machte die Pruefung quadratisch in der Laenge des Terms.
  int Term_pruefen(const std::string& Arbeit, Term& T) {
    std::string Text;
    std::string Name;
    Termbauer Bauer;
    BSAutomat Zustand = BSAutomat::Start;
    int Code = 0;
    size_t Offen = 0;   // Zahl der offenen Klammern
    int Operator = -1;  // der letzte Operator, nach dem ein Term beginnen muss, sonst -1
    size_t Pos = 0;
    while (Zustand != BSAutomat::Ende && Zustand != BSAutomat::Abgelehnt) {
      Token Tk = Naechstes_Token(Arbeit.c_str(), Pos);
      int Spalte = Tk.Rolle;
      int64_t Stelle = -1;
      if (Tk.Rolle == WORT) {
        std::string Wort = Arbeit.substr(Tk.Anfang, Tk.Laenge);
        Spalte = Grundelement(Wort, Name, Stelle) ? NAME
                 : Operator_im_Wort(Wort.c_str()) ? OPERATOR_IM_WORT
                                                  : SONSTIGES;
      }
      Uebergang U = Tabelle[static_cast<int>(Zustand)][Spalte];
      // Eine ")" ohne offene Klammer und ein Ende mit offenen Klammern lehnt die Tabelle
      // nicht ab; ein solcher Term darf aber nicht weiter gelangen (die Regionen lesen nur
      // ausgeglichene Terme).
      if ((U.Anhang == 1 && Offen == 0) || (U.Nach == BSAutomat::Ende && Offen != 0)) {
        U = Fehlercode(KLAMMERN_UNGLEICH);
      }
      Zustand = U.Nach;
      Code = U.Code;
      if (Zustand == BSAutomat::Abgelehnt) {
        Fehler.Wort.assign(Arbeit, Tk.Anfang, Tk.Laenge);
        // Der Text endet, wo ein Term beginnen muss: nach einem Operator fehlt er.
        if (Code == ETWAS_FEHLT && Operator >= 0) {
          std::string Op = Sprache.Events[Operator];
          Fehler.Hinweis = "nach " + Op + " fehlt ein Term";
        }
      }
      if (Tk.Rolle == ODER || Tk.Rolle == UND || Tk.Rolle == NICHT || Tk.Rolle == 6 ||
          Tk.Rolle == 7) {
        Operator = Tk.Rolle;
      } else if (Tk.Rolle != TRENNER) {
        Operator = -1;
      }
      if (U.Anhang == DERNAME) {
        Text += Name;
        if (Stelle >= 0) {
          Bauer.Element(static_cast<uint32_t>(Stelle));
        } else if (Name == Sprache.EinsStr) {
          Bauer.Eins();
        } else {
          Bauer.Null();
        }
      } else if (U.Anhang != NICHTS) {
        Text += Sprache.EventsU[U.Anhang];
        Bauen(Bauer, U.Anhang);
      }
      if (U.Anhang == 0) {
        Offen++;
      } else if (U.Anhang == 1) {
        Offen--;
      }
    }
    T = Bauer.Fertig(Text);
    return Code;
  }

  // Das Token des Index Anhang (in EventsU) fuer den Termbauer.
  static void Bauen(Termbauer& Bauer, int Anhang) {
    switch (Anhang) {
    case KLAMMER_AUF:
      Bauer.Auf();
      break;
    case KLAMMER_ZU:
      Bauer.Zu();
      break;
    case ODER:
      Bauer.Operator(Term::Art::Oder);
      break;
    case UND:
      Bauer.Operator(Term::Art::Und);
      break;
    case NICHT:
      Bauer.Operator(Term::Art::Nicht);
      break;
    case 6:
      Bauer.Operator(Term::Art::Folgt);
      break;
    case 7:
      Bauer.Operator(Term::Art::Aequi);
      break;
    }
  }

  Modell& Ziel;
  Namensverzeichnis Namen;
  Syntaxfehler Fehler;  // der Fehler der laufenden Zeile
};

// Der Name in der Begriffslogik (Begruendung bei Elementname_erlaubt).
Boolean KRT_Elementname_erlaubt(const char* Gross, std::string& Wort) {
  for (int i : {KLAMMER_AUF, KLAMMER_ZU, NICHT, TRENNER}) {
    if (Sprache.Events[i][0] != '\0' && std::strstr(Gross, Sprache.Events[i]) != nullptr) {
      Wort = Sprache.Events[i];
      return false;
    }
  }
  const int KOPULA = 6;  // "SIND" in SubU
  if (std::strstr(Gross, Sprache.SubU[KOPULA]) != nullptr) {
    Wort = Sprache.SubU[KOPULA];
    return false;
  }
  std::string Name(Gross);
  Boolean Verboten = Name == Sprache.EinsStr || Name == Sprache.NullStr ||
                     Name == Sprache.Events[UND] || Name == Sprache.Events[ODER];
  // Die Praefixe "ALLES AN", "ALLE", "EINIGE", "ETWAS AN" (SubU[0] bis SubU[3]): ihr erstes
  // Wort.
  for (int i = 0; i < 4 && !Verboten; i++) {
    std::string Praefix(Sprache.SubU[i]);
    Verboten = Name == Praefix.substr(0, Praefix.find(' '));
  }
  if (Verboten) {
    Wort = Name;
  }
  return !Verboten;
}

// Die Aufgabe aus den Zeilenlisten des Zustands.
std::vector<std::string> Zeilen_der_Liste(List* L) {
  std::vector<std::string> Z;
  for (Node* N = L->First(); N != nullptr; N = L->Next(N)) {
    Z.push_back(static_cast<Zeilenknoten*>(N)->Name);
  }
  return Z;
}

Aufgabe Aufgabe_des_Zustands() {
  Aufgabe A;
  A.Logik = static_cast<Modus>(Laufstand.Modusnummer);
  A.Grundelemente = Zeilen_der_Liste(Laufstand.GrListe);
  A.Praemissen = Zeilen_der_Liste(Laufstand.PrListe);
  A.Konklusionen = Zeilen_der_Liste(Laufstand.KlListe);
  return A;
}

// Schreibt den Fehler, merkt ihn fuer die Meldung des Stapellaufs und setzt Fehler.
int Fehler_melden(const std::optional<Syntaxfehler>& F) {
  if (F) {
    Schreibe(Syntaxfehlermeldung(*F).c_str());
    Laufstand.Syntaxfehlerstelle = *F;
    Laufstand.Fehler = F->Code;
  }
  return Laufstand.Fehler;
}

}  // namespace

// ===================================================================================
// Schnittstelle
// ===================================================================================

std::optional<Syntaxfehler> Praemissen_pruefen(const Aufgabe& A, Modell& M) {
  M = Modell();
  M.Logik = A.Logik;
  Pruefung P(M);
  std::optional<Syntaxfehler> F = P.Abschnitt_pruefen(
      A.Grundelemente, Abschnitt::Grundelemente, [&](const std::string& Zeile, Boolean& geprueft) {
        return P.Grundelementzeile(Zeile, geprueft);
      });
  if (F) {
    return F;
  }
  return P.Abschnitt_pruefen(A.Praemissen, Abschnitt::Praemissen,
                             [&](const std::string& Zeile, Boolean& geprueft) {
                               return P.Urteilszeile(Zeile, true, geprueft);
                             });
}

std::optional<Syntaxfehler> Konklusionen_pruefen(const Aufgabe& A, Modell& M) {
  M.Konklusionen.clear();
  Pruefung P(M);
  std::optional<Syntaxfehler> F = P.Abschnitt_pruefen(
      A.Konklusionen, Abschnitt::Konklusionen, [&](const std::string& Zeile, Boolean& geprueft) {
        return P.Urteilszeile(Zeile, false, geprueft);
      });
  M.Konklusionen_geprueft = !F && !Abgebrochen();
  return F;
}

std::string Syntaxfehlermeldung(const Syntaxfehler& F) {
  std::string Text = F.Code >= 1 && F.Code <= 9 ? FehlerListe[F.Code - 1] : "";
  Text += " in " + F.Zeile + "\n";
  return F.Teil == Abschnitt::Grundelemente ? Text : "\n" + Text + "\n";
}

int Syntaxcheck() {
  if (Laufstand.Fehler != 0) {
    return Laufstand.Fehler;
  }
  return Fehler_melden(Praemissen_pruefen(Aufgabe_des_Zustands(), Laufstand.Aufgabenmodell));
}

int KonklusionenSyntaxcheck() {
  if (Laufstand.Fehler != 0) {
    return Laufstand.Fehler;
  }
  return Fehler_melden(Konklusionen_pruefen(Aufgabe_des_Zustands(), Laufstand.Aufgabenmodell));
}

// Abgelehnt wird der Name, der ein Schluesselwort eines Terms (auch den Blank) oder eines
// Urteils enthaelt, und der Name einer Wahrheitskonstante. In der Begriffslogik sind die
// Operatoren Woerter und stoeren in einem laengeren Namen nicht ("HUNDE", "ODERBRUCH",
// "HALLE"): dort zaehlen nur Blank, Klammern und "NICHT-" ueberall, die Kopula "SIND", die
// die Zerlegung des Urteils in der ganzen Zeile sucht, und als ganzer Name "UND", "ODER" und
// die ersten Woerter der Praefixe ("ALLES", "ALLE", "EINIGE", "ETWAS").
Boolean Elementname_erlaubt(const char* Gross, std::string& Wort) {
  if (Laufstand.Modusnummer == 0) {
    return KRT_Elementname_erlaubt(Gross, Wort);
  }
  for (int i = 0; i < ANZAHL_EVENTS; i++) {
    if (Sprache.Events[i][0] != '\0' && std::strstr(Gross, Sprache.Events[i]) != nullptr) {
      Wort = Sprache.Events[i];
      return false;
    }
  }
  for (int i = 0; i < ANZAHL_EVENTS; i++) {
    if (Sprache.SubU[i][0] != '\0' && std::strstr(Gross, Sprache.SubU[i]) != nullptr) {
      Wort = Sprache.SubU[i];
      return false;
    }
  }
  if (std::strcmp(Gross, Sprache.EinsStr) == 0 || std::strcmp(Gross, Sprache.NullStr) == 0) {
    Wort = Gross;
    return false;
  }
  return true;
}

void Event(char*& SEvent, char*& BString) {
  size_t Pos = 0;
  Token T = Naechstes_Token(BString, Pos);
  mystrncpy(SEvent, BString, static_cast<unsigned>(T.Laenge));
  mystrdel(BString, 0, static_cast<int>(T.Laenge));
}
