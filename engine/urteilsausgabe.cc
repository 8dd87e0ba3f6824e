#include "engine/urteilsausgabe.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"

Urteilsknoten::Urteilsknoten(const char* SubjektStr, const char* PraedikatStr, int32_t Num)
    : Subjekt(neuerText(SubjektStr)), Praedikat(neuerText(PraedikatStr)), Nummer(Num) {}

Urteilsknoten::~Urteilsknoten() {
  delete[] Subjekt;
  delete[] Praedikat;
}

void Urteilsknoten::Dump(Ausgabe& A) {
  PrintUrteil(A, Subjekt, Praedikat, Nummer);
}

// ============================================================================================
// Ein Urteil aus Subjekt, Praedikat und Art
// ============================================================================================

namespace {

void Anhaengen(std::string& Text, std::initializer_list<const char*> Teile) {
  for (const char* T : Teile) {
    Text += T != nullptr ? T : "";
  }
}

}  // namespace

// Die Formen je Modus; Sub ist die Anzeigetafel des Modus (katalog).
std::string Urteilstext(const char* Subjekt, const char* Praedikat, int Nummer) {
  std::string Text;
  const char* S = Subjekt != nullptr ? Subjekt : "";
  const char* P = Praedikat != nullptr ? Praedikat : "";
  if (Laufstand.Modusnummer == 0) {
    switch (Nummer) {
    case 1:
      Anhaengen(Text, {Sprache.Sub[0], S, Sprache.Sub[5], P});
      break;
    case 2:
      Anhaengen(Text, {Sprache.Sub[0], S, Sprache.Sub[4], P});
      break;
    case 4:
      Anhaengen(Text, {Sprache.Sub[1], S, Sprache.Sub[6], P});
      break;
    case 8:
      Anhaengen(Text, {Sprache.Sub[1], S, Sprache.Sub[7], P});
      break;
    case 16:
      Anhaengen(Text, {Sprache.Sub[2], S, Sprache.Sub[6], P});
      break;
    case 32:
      Anhaengen(Text, {Sprache.Sub[2], S, Sprache.Sub[7], P});
      break;
    case 64:
      Anhaengen(Text, {Sprache.Sub[3], S, Sprache.Sub[5], P});
      break;
    case 128:
      Anhaengen(Text, {Sprache.Sub[3], S, Sprache.Sub[4], P});
      break;
    case 256:
      Anhaengen(Text, {S, Sprache.Sub[8]});
      break;
    }
    return Text;
  }
  if (Laufstand.Modusnummer == 1) {
    switch (Nummer) {
    case 4:
      Anhaengen(Text, {S, Sprache.Sub[0], P});
      break;
    case 32:
      Anhaengen(Text, {S, Sprache.Sub[1], P});
      break;
    case 256: {
      // Der Term, ein Blank und das Zeichen des Individualbegriffs (Sub[2] ohne seinen
      // Blank), so wie die Syntaxpruefung es wieder liest: "Sokrates ^I".
      std::string Zeichen = Sprache.Sub[2] != nullptr ? Sprache.Sub[2] : "";
      while (!Zeichen.empty() && Zeichen.back() == ' ') {
        Zeichen.pop_back();
      }
      Anhaengen(Text, {S, " ", Zeichen.c_str()});
      break;
    }
    }
    return Text;
  }
  switch (Nummer) {
  case 4:
    Anhaengen(Text, {S, Sprache.Sub[0], P});
    break;
  case 6:
    Anhaengen(Text, {S, Sprache.Sub[1], P});
    break;
  case 5:
    Text += S;
    break;
  }
  return Text;
}

void PrintUrteil(Ausgabe& A, const char* Subjekt, const char* Praedikat, int Nummer) {
  A.Schreibe(Urteilstext(Subjekt, Praedikat, Nummer));
}

void PrintUrteil(Ausgabe& A, const Urteil& U) {
  PrintUrteil(A, U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str(), Artnummer(U.Art));
}

void Urteilszeile(Ausgabe& A, const Urteil& U) {
  Urteilszeile(A, U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str(), Artnummer(U.Art));
}

void Urteilszeile(Ausgabe& A, const char* Subjekt, const char* Praedikat, int Nummer) {
  A.Schreibe(" -  ");
  PrintUrteil(A, Subjekt, Praedikat, Nummer);
  A.Schreibe("\n");
}

void Urteilszeilen(Ausgabe& A, List* Urteilsliste) {
  for (Node* N = Urteilsliste->First(); N != nullptr; N = Urteilsliste->Next(N)) {
    Urteilsknoten* U = static_cast<Urteilsknoten*>(N);
    Urteilszeile(A, U->Subjekt, U->Praedikat, U->Nummer);
  }
}

void PrintUrteil(const char* Subjekt, const char* Praedikat, int Nummer) {
  PrintUrteil(Laufausgabe(), Subjekt, Praedikat, Nummer);
}

void PrintUrteil(const Urteil& U) {
  PrintUrteil(Laufausgabe(), U);
}

void Urteilszeile(const Urteil& U) {
  Urteilszeile(Laufausgabe(), U);
}

void Urteilszeile(const char* Subjekt, const char* Praedikat, int Nummer) {
  Urteilszeile(Laufausgabe(), Subjekt, Praedikat, Nummer);
}

void Urteilszeilen(List* Urteilsliste) {
  Urteilszeilen(Laufausgabe(), Urteilsliste);
}

// ============================================================================================
// Urteile aus Wuerfeln
// ============================================================================================

namespace {

std::string Name_an(int k) {
  const std::vector<std::string>& E = Laufstand.Aufgabenmodell.Elemente;
  return k >= 1 && static_cast<size_t>(k) <= E.size() ? E[static_cast<size_t>(k) - 1] : "";
}

std::string Negiert(const std::string& Name) {
  return std::string(Sprache.Events[4]) + " " + Name;
}

std::string Verbinden(const std::vector<std::string>& Teile, const char* Schluesselwort) {
  std::string T;
  for (size_t i = 0; i < Teile.size(); i++) {
    if (i > 0) {
      T += std::string(" ") + Schluesselwort + " ";
    }
    T += Teile[i];
  }
  return T;
}

// Ein Element ist fest, wenn sein Bit in beiden Nummern gleich ist; fest 1 bei gesetztem Bit.
struct Literal {
  std::string Name;
  Boolean Eins;
};

std::vector<Literal> Literale(const Feldklammer* W) {
  std::vector<Literal> L;
  for (int k = 1; k <= Laufstand.Diagrammelemente && k <= 32; k++) {
    uint32_t Bit = uint32_t{1} << (k - 1);
    Boolean In1 = (W->Nummer1 & Bit) != 0;
    Boolean In2 = (W->Nummer2 & Bit) != 0;
    if (In1 == In2) {
      L.push_back(Literal{Name_an(k), In1});
    }
  }
  return L;
}

std::string Als_Text(const Literal& L) {
  return L.Eins ? L.Name : Negiert(L.Name);
}

// Das allgemeine Urteil, dass der Wuerfel leer ist, als eine Zeile.
void Allgemeine_Zeile(Ausgabe& A, const Feldklammer* W, Boolean Nullform, long BNum) {
  // Schritt 1: S die Konjunktion der festen Einsen (bei Nullform aller Literale), P die
  // Disjunktion der Namen der festen Nullen: kein S liegt ausserhalb aller P.
  std::vector<std::string> STeile;
  std::vector<std::string> PTeile;
  for (const Literal& L : Literale(W)) {
    if (L.Eins || Nullform) {
      STeile.push_back(Als_Text(L));
    } else {
      PTeile.push_back(L.Name);
    }
  }
  std::string S = Verbinden(STeile, Sprache.Events[3]);
  std::string P = Verbinden(PTeile, Sprache.Events[2]);
  int Art = 4;
  // Schritt 2: die Art je Modus.
  if (Laufstand.Modusnummer == 0 && !Nullform) {
    if (STeile.empty() && PTeile.size() >= 2) {
      // Alles an S ist nicht an P: keine Region liegt ausserhalb beider.
      S = PTeile[0];
      PTeile.erase(PTeile.begin());
      P = Verbinden(PTeile, Sprache.Events[2]);
      Art = 1;
    } else if (PTeile.empty() && STeile.size() >= 2) {
      P = STeile[0];
      STeile.erase(STeile.begin());
      S = Verbinden(STeile, Sprache.Events[3]);
      Art = 8;
    }
  } else if (Laufstand.Modusnummer == 2) {
    if (STeile.empty() && PTeile.empty()) {
      S = Sprache.EinsStr;
      P = Sprache.NullStr;
    } else if (!Nullform && STeile.empty()) {
      S = P;
      Art = 5;
    } else if (!Nullform && PTeile.empty()) {
      // Die Negation gilt der ganzen Konjunktion; ohne Klammer laese die Syntaxpruefung
      // "- A & B" als (nicht A) und B.
      S = STeile.size() >= 2 ? Negiert("( " + S + " )") : Negiert(S);
      Art = 5;
    }
  }
  // Schritt 3 und 4.
  if (S.empty()) {
    S = Sprache.EinsStr;
  }
  if (P.empty()) {
    P = Sprache.NullStr;
  }
  if (BNum == 0) {
    Urteilszeile(A, S.c_str(), P.c_str(), Art);
    return;
  }
  A.Schreibe("(" + std::to_string(BNum) + "): ");
  PrintUrteil(A, S.c_str(), P.c_str(), Art);
  A.Schreibe("\n");
}

// Das partikulaere Urteil, dass einer der Wuerfel eine bewohnte Region hat, in Partikulaere.
void Partikulaeres_Urteil(List* AListe, Boolean Nullform, List* Partikulaere) {
  // Schritt 1 und 2: die Disjunktion der Konjunktionen; bei einem einzigen Wuerfel ohne
  // Klammer.
  std::vector<std::vector<Literal>> Wuerfel;
  for (Node* N = AListe->First(); N != nullptr; N = AListe->Next(N)) {
    std::vector<Literal> L = Literale(static_cast<Feldklammer*>(N));
    if (!L.empty()) {
      Wuerfel.push_back(L);
    }
  }
  if (Wuerfel.empty()) {
    return;
  }
  std::string S;
  std::string P = Sprache.NullStr;
  int Art = 32;
  if (Wuerfel.size() > 1) {
    std::vector<std::string> Teile;
    for (const std::vector<Literal>& W : Wuerfel) {
      std::vector<std::string> Texte;
      for (const Literal& L : W) {
        Texte.push_back(Als_Text(L));
      }
      Teile.push_back("( " + Verbinden(Texte, Sprache.Events[3]) + " )");
    }
    S = Verbinden(Teile, Sprache.Events[2]);
  } else {
    std::vector<Literal> Rest = Wuerfel[0];
    if (Laufstand.Modusnummer == 0 && !Nullform && Rest.size() >= 2) {
      // Schritt 4: Begriffslogik, ein Wuerfel mit zwei oder mehr Literalen.
      Boolean Negativ = false;
      for (const Literal& L : Rest) {
        Negativ = Negativ || !L.Eins;
      }
      if (Negativ) {
        // Die verneinten Literale wandern als Namen ins Praedikat, solange noch mehr als
        // ein Literal im Subjekt steht: Einige S sind nicht P.
        std::vector<std::string> PTeile;
        while (Rest.size() >= 2) {
          size_t i = 0;
          while (i < Rest.size() && Rest[i].Eins) {
            i++;
          }
          if (i == Rest.size()) {
            break;
          }
          PTeile.push_back(Rest[i].Name);
          Rest.erase(Rest.begin() + static_cast<long>(i));
        }
        P = Verbinden(PTeile, Sprache.Events[2]);
      } else {
        // Nur positive Literale: Einige S sind P mit P dem ersten.
        P = Rest[0].Name;
        Rest.erase(Rest.begin());
        Art = 16;
      }
    }
    std::vector<std::string> Texte;
    for (const Literal& L : Rest) {
      Texte.push_back(Als_Text(L));
    }
    S = Verbinden(Texte, Sprache.Events[3]);
  }
  // Schritt 5: jedes Tripel einmal.
  if (Partikulaere == nullptr) {
    return;
  }
  for (Node* N = Partikulaere->First(); N != nullptr; N = Partikulaere->Next(N)) {
    Urteilsknoten* U = static_cast<Urteilsknoten*>(N);
    if (U->Nummer == Art && S == U->Subjekt && P == U->Praedikat) {
      return;
    }
  }
  Partikulaere->Append(new Urteilsknoten(S.c_str(), P.c_str(), Art), Partikulaere->Last);
}

}  // namespace

void UrteilsAusgabe(List* AListe, Boolean Allgem, Boolean Nullform, long BNum, List* Partikulaere) {
  UrteilsAusgabe(Laufausgabe(), AListe, Allgem, Nullform, BNum, Partikulaere);
}

void UrteilsAusgabe(Ausgabe& A, List* AListe, Boolean Allgem, Boolean Nullform, long BNum,
                    List* Partikulaere) {
  if (AListe == nullptr) {
    return;
  }
  if (!Allgem) {
    Partikulaeres_Urteil(AListe, Nullform, Partikulaere);
    return;
  }
  // Auch Zeilen jenseits der Grenze des Berichts (nur noch gezaehlt) kosten Zeit: ESC haelt
  // die Schleife an, nicht erst die naechste Zeile, die der Bildschirm zeigt.
  for (Node* N = AListe->First(); N != nullptr && !Abgebrochen(); N = AListe->Next(N)) {
    Allgemeine_Zeile(A, static_cast<Feldklammer*>(N), Nullform, BNum);
  }
}

std::string Belegungstext(uint64_t r) {
  std::vector<std::string> Teile;
  for (int k = 1; k <= Laufstand.Diagrammelemente && k <= 64; k++) {
    std::string Name = Name_an(k);
    Teile.push_back(((r >> (k - 1)) & 1) != 0 ? Name : Negiert(Name));
  }
  return Verbinden(Teile, Sprache.Events[3]);
}

std::string Belegungstext(const std::vector<uint8_t>& Wert) {
  const std::vector<std::string>& Namen = Laufstand.Aufgabenmodell.Elemente;
  std::vector<std::string> Teile;
  for (size_t k = 0; k < Namen.size() && k < Wert.size(); k++) {
    Teile.push_back(Wert[k] != 0 ? Namen[k] : Negiert(Namen[k]));
  }
  return Verbinden(Teile, Sprache.Events[3]);
}
