#include "proof/schlussregeln.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>

namespace {

// ============================================================================================
// Kategorische Urteile und die Modi der Syllogismen
// ============================================================================================

// Ein kategorisches Urteil: Form A, E, I oder O mit einfachen Termen (je ein Grundelement).
struct Kategorisch {
  char Form = 0;
  std::string S;
  std::string P;
};

Boolean Einfach(const Schreibweise& W, const std::string& T) {
  return std::find(W.Namen.begin(), W.Namen.end(), T) != W.Namen.end();
}

// Ist T ein verneintes Grundelement, steht der Name in Name.
Boolean Verneint_einfach(const Schreibweise& W, const std::string& T, std::string& Name) {
  if (T.rfind(W.Nicht, 0) != 0) {
    return false;
  }
  Name = T.substr(W.Nicht.size());
  return Einfach(W, Name);
}

// Liest die kategorische Form; die Existenz "Einige X sind X" (SWD "X /< 0") ist I mit S = P.
// Die Formen "Alles an ..." und "Etwas an ..." der KRT, die A und O mit vertauschten Termen
// sind, zaehlen als diese.
Boolean Lesen(const Schreibweise& W, const Urteilsform& U, Kategorisch& K) {
  if (W.Modus == 2 || !Einfach(W, U.Subjekt)) {
    return false;
  }
  K.S = U.Subjekt;
  std::string X;
  Boolean Einfaches_P = Einfach(W, U.Praedikat);
  Boolean Verneintes_P = Verneint_einfach(W, U.Praedikat, X);
  switch (U.Nummer) {
  case 2:
  case 64:
    // "Alles an S ist an P" sagt "Alle P sind S", "Etwas an S ist nicht an P" "Einige P sind
    // nicht S".
    if (W.Modus != 0 || !Einfaches_P) {
      return false;
    }
    K.Form = U.Nummer == 2 ? 'A' : 'O';
    K.S = U.Praedikat;
    K.P = U.Subjekt;
    return true;
  case 4:
    K.Form = Einfaches_P ? 'A' : (Verneintes_P ? 'E' : 0);
    break;
  case 8:
    K.Form = W.Modus == 0 && Einfaches_P ? 'E' : 0;
    break;
  case 16:
    K.Form = W.Modus == 0 ? (Einfaches_P ? 'I' : (Verneintes_P ? 'O' : 0)) : 0;
    break;
  case 32:
    if (U.Praedikat == W.Null) {
      K.Form = 'I';
      K.P = U.Subjekt;
      return true;
    }
    K.Form = Einfaches_P ? 'O' : (Verneintes_P ? 'I' : 0);
    break;
  default:
    return false;
  }
  K.P = Verneintes_P ? X : U.Praedikat;
  return K.Form != 0;
}

Boolean Existenz_von(const Schreibweise& W, const Urteilsform& U, std::string& Term) {
  Kategorisch K;
  if (Lesen(W, U, K) && K.Form == 'I' && K.S == K.P) {
    Term = K.S;
    return true;
  }
  return false;
}

struct Syllogismus {
  const char* Name;
  int Figur;
  char Ober;   // Form der Praemisse mit dem Praedikat des Schlusses
  char Unter;  // Form der Praemisse mit dem Subjekt des Schlusses
  char Schluss;
  char Existenz;  // 0, oder der Term, der existieren muss: 'S', 'M', 'P'
};

// Die 24 gueltigen Modi; die Figur nach der Stellung des Mittelbegriffs M:
// 1: M-P, S-M   2: P-M, S-M   3: M-P, M-S   4: P-M, M-S.
const Syllogismus Syllogismen[] = {
    {"Barbara", 1, 'A', 'A', 'A', 0},   {"Celarent", 1, 'E', 'A', 'E', 0},
    {"Darii", 1, 'A', 'I', 'I', 0},     {"Ferio", 1, 'E', 'I', 'O', 0},
    {"Barbari", 1, 'A', 'A', 'I', 'S'}, {"Celaront", 1, 'E', 'A', 'O', 'S'},
    {"Cesare", 2, 'E', 'A', 'E', 0},    {"Camestres", 2, 'A', 'E', 'E', 0},
    {"Festino", 2, 'E', 'I', 'O', 0},   {"Baroco", 2, 'A', 'O', 'O', 0},
    {"Cesaro", 2, 'E', 'A', 'O', 'S'},  {"Camestros", 2, 'A', 'E', 'O', 'S'},
    {"Disamis", 3, 'I', 'A', 'I', 0},   {"Datisi", 3, 'A', 'I', 'I', 0},
    {"Bocardo", 3, 'O', 'A', 'O', 0},   {"Ferison", 3, 'E', 'I', 'O', 0},
    {"Darapti", 3, 'A', 'A', 'I', 'M'}, {"Felapton", 3, 'E', 'A', 'O', 'M'},
    {"Camenes", 4, 'A', 'E', 'E', 0},   {"Dimaris", 4, 'I', 'A', 'I', 0},
    {"Fresison", 4, 'E', 'I', 'O', 0},  {"Bamalip", 4, 'A', 'A', 'I', 'P'},
    {"Calemos", 4, 'A', 'E', 'O', 'S'}, {"Fesapo", 4, 'E', 'A', 'O', 'M'},
};

// Die Tokens eines normalisierten Textes.
std::vector<std::string> Tokens(const std::string& T) {
  std::vector<std::string> E;
  std::istringstream Ein(T);
  std::string t;
  while (Ein >> t) {
    E.push_back(t);
  }
  return E;
}

Boolean Nennt(const std::string& Text, const std::string& Name) {
  std::vector<std::string> E = Tokens(Text);
  return std::find(E.begin(), E.end(), Name) != E.end();
}

// Die Grundelemente eines Textes (die Tokens, die Namen sind), sortiert.
std::vector<std::string> Namen_in(const Schreibweise& W, const std::string& T) {
  std::vector<std::string> N;
  for (const std::string& t : Tokens(T)) {
    if (Einfach(W, t)) {
      N.push_back(t);
    }
  }
  std::sort(N.begin(), N.end());
  N.erase(std::unique(N.begin(), N.end()), N.end());
  return N;
}

// Die Tokens eines normalisierten Textes, die Stellen derer ausserhalb aller Klammern und zu
// jeder oeffnenden Klammer die Stelle der schliessenden (sonst die Zahl der Tokens).
struct Klammerlage {
  std::vector<std::string> E;
  std::vector<size_t> Aussen;
  std::vector<size_t> Gegenueber;
};

Klammerlage Klammern_lesen(const Schreibweise& W, const std::string& T) {
  Klammerlage L;
  L.E = Tokens(T);
  L.Gegenueber.assign(L.E.size(), L.E.size());
  std::vector<std::string> Auf = Tokens(W.Auf);
  std::vector<std::string> Zu = Tokens(W.Zu);
  if (Auf.size() != 1 || Zu.size() != 1) {
    return L;
  }
  std::vector<size_t> Offen;
  for (size_t i = 0; i < L.E.size(); i++) {
    if (L.E[i] == Auf[0]) {
      Offen.push_back(i);
    } else if (L.E[i] == Zu[0] && !Offen.empty()) {
      L.Gegenueber[Offen.back()] = i;
      Offen.pop_back();
    } else if (Offen.empty()) {
      L.Aussen.push_back(i);
    }
  }
  return L;
}

std::string Verbinden(const std::vector<std::string>& E, size_t Von, size_t Bis) {
  std::string T;
  for (size_t i = Von; i < Bis; i++) {
    T += (i == Von ? "" : " ") + E[i];
  }
  return T;
}

// Ein Term ohne die Klammern, die ihn ganz umschliessen, und ohne doppelte Verneinung ("( ( A )
// )" ist "A", "NICHT- ( A )" ist "NICHT- A", "NICHT- NICHT- A" ist "A"): beides aendert nicht,
// welche Form ein Urteil hat. Eine Verneinung vorn zaehlt nur, wo sie den ganzen Rest verneint
// (nicht in "NICHT- A UND B").
std::string Ohne_Klammern(const Schreibweise& W, const std::string& T) {
  Klammerlage L = Klammern_lesen(W, T);
  std::vector<std::string> Nicht = Tokens(W.Nicht);
  size_t a = 0;
  size_t b = L.E.size();
  // Ein Operand: ein Token oder ein Klammerpaar um alles.
  auto Operand = [&](size_t c) { return b - c == 1 || L.Gegenueber[c] == b - 1; };
  Boolean Verneint = false;
  while (b - a > 1) {
    if (L.Gegenueber[a] == b - 1) {
      a++;
      b--;
      continue;
    }
    size_t c = a;
    while (Nicht.size() == 1 && c < b && L.E[c] == Nicht[0]) {
      c++;
    }
    if (c == a || c >= b || !Operand(c)) {
      break;
    }
    Verneint = (c - a) % 2 == 1 ? !Verneint : Verneint;
    a = c;
  }
  std::string Kern = Verbinden(L.E, a, b);
  if (!Verneint) {
    return Kern;
  }
  return b - a == 1 ? W.Nicht + Kern : W.Nicht + W.Auf + Kern + W.Zu;
}

// Das Urteil, wie die Regeln es lesen: ohne umschliessende Klammern, und eine geklammerte
// Formel der Aussagenlogik ("( p => q )") wie die Syntaxpruefung sie ohne Klammern teilte, am
// ersten "=>" oder "<=>" ausserhalb aller Klammern.
Urteilsform Ohne_Klammern(const Schreibweise& W, const Urteilsform& U) {
  Urteilsform F{Ohne_Klammern(W, U.Subjekt), Ohne_Klammern(W, U.Praedikat), U.Nummer};
  if (W.Modus != 2 || U.Nummer != 5 || W.Folgt.empty() || W.Aequi.empty()) {
    return F;
  }
  Klammerlage L = Klammern_lesen(W, F.Subjekt);
  std::vector<std::string> Folgt = Tokens(W.Folgt);
  std::vector<std::string> Aequi = Tokens(W.Aequi);
  for (size_t i : L.Aussen) {
    Boolean Implikation = L.E[i] == Folgt[0];
    if (Implikation || L.E[i] == Aequi[0]) {
      return Urteilsform{Ohne_Klammern(W, Verbinden(L.E, 0, i)),
                         Ohne_Klammern(W, Verbinden(L.E, i + 1, L.E.size())), Implikation ? 4 : 6};
    }
  }
  return F;
}

}  // namespace

std::string Modus_des_Syllogismus(const Schreibweise& W, const Urteilsform& A, const Urteilsform& B,
                                  const Urteilsform& Schluss, std::string* Existenz) {
  Kategorisch a;
  Kategorisch b;
  Kategorisch c;
  if (!Lesen(W, A, a) || !Lesen(W, B, b) || !Lesen(W, Schluss, c) || c.S == c.P || a.S == a.P ||
      b.S == b.P) {
    return "";
  }
  for (int Tausch = 0; Tausch < 2; Tausch++) {
    const Kategorisch& Ober = Tausch == 0 ? a : b;
    const Kategorisch& Unter = Tausch == 0 ? b : a;
    // Der Oberbegriff P steht im Ober-, der Unterbegriff S im Untersatz, beide mit M.
    if (Ober.S != c.P && Ober.P != c.P) {
      continue;
    }
    std::string M = Ober.S == c.P ? Ober.P : Ober.S;
    if (M == c.S || M == c.P) {
      continue;
    }
    if (!((Unter.S == c.S && Unter.P == M) || (Unter.S == M && Unter.P == c.S))) {
      continue;
    }
    Boolean M_vorn_oben = Ober.S == M;
    Boolean M_vorn_unten = Unter.S == M;
    int Figur = M_vorn_oben ? (M_vorn_unten ? 3 : 1) : (M_vorn_unten ? 4 : 2);
    for (const Syllogismus& Y : Syllogismen) {
      if (Y.Figur == Figur && Y.Ober == Ober.Form && Y.Unter == Unter.Form && Y.Schluss == c.Form) {
        if (Existenz != nullptr) {
          *Existenz =
              Y.Existenz == 'S' ? c.S : (Y.Existenz == 'P' ? c.P : (Y.Existenz == 'M' ? M : ""));
        }
        return Y.Name;
      }
    }
  }
  return "";
}

namespace {

// ============================================================================================
// Die Namen der Schritte
// ============================================================================================

class Benennung {
 public:
  Benennung(const Schreibweise& w, const Kurzbeweis& b, const std::vector<Urteilsform>& t)
      : W(w), B(b), T(t), Namen(b.Schritte.size()) {}

  std::vector<std::string> Alle() {
    for (size_t s = 0; s < B.Schritte.size(); s++) {
      Namen[s] = Name(s);
    }
    return Namen;
  }

 private:
  const Kurzschritt& Schritt(int i) const { return B.Schritte[static_cast<size_t>(i)]; }
  const Urteilsform& Text(int i) const { return T[static_cast<size_t>(i)]; }

  std::string Name(size_t s) {
    const Kurzschritt& K = B.Schritte[s];
    switch (K.Zitate.size()) {
    case 0:
      return "";
    case 1:
      return Einzeln(K, K.Zitate[0], static_cast<int>(s));
    case 2:
      return Paar(K, K.Zitate[0], K.Zitate[1], static_cast<int>(s));
    default:
      return "Fallunterscheidung";
    }
  }

  // Ein Zitat: ein Individuum, dasselbe Urteil anders geschrieben, ein Teil davon, oder
  // irgendein Urteil aus einem, das alles leer erklaert.
  std::string Einzeln(const Kurzschritt& K, int c, int s) {
    const Kurzschritt& Z = Schritt(c);
    if (Z.Art == Urteilsklasse::Individuell) {
      return K.Art == Urteilsklasse::Individuell ? "gleicher Umfang" : "Existenz";
    }
    if (!(Z.M == K.M)) {
      if (Z.Art == Urteilsklasse::Allgemein && Z.M.Voll()) {
        return "Widerspruch";
      }
      return K.Art == Urteilsklasse::Allgemein ? "Zerlegung" : "Abschwaechung";
    }
    const Urteilsform& A = Text(c);
    const Urteilsform& E = Text(s);
    Kategorisch a;
    Kategorisch e;
    if (Lesen(W, A, a) && Lesen(W, E, e) && a.Form == e.Form && (a.Form == 'E' || a.Form == 'I') &&
        a.S != a.P && a.S == e.P && a.P == e.S) {
      return "Umkehrung";
    }
    if (W.Modus == 0 && A.Nummer == E.Nummer && (A.Nummer == 8 || A.Nummer == 16) &&
        A.Subjekt == E.Praedikat && A.Praedikat == E.Subjekt) {
      return "Umkehrung";
    }
    if (A.Nummer == 4 && E.Nummer == 4 && Namen_in(W, A.Subjekt) == Namen_in(W, E.Praedikat) &&
        Namen_in(W, A.Praedikat) == Namen_in(W, E.Subjekt)) {
      return "Kontraposition";
    }
    return "Umformung";
  }

  // Eine Aussage der Aussagenlogik (ein Literal) mit einer Implikation oder Disjunktion.
  std::string Aussagenschluss(int Aussage, int Andere) {
    const Urteilsform& L = Text(Aussage);
    const Urteilsform& O = Text(Andere);
    std::string Name = L.Subjekt;
    if (L.Nummer != 5 || (!Einfach(W, Name) && !Verneint_einfach(W, L.Subjekt, Name))) {
      return "";
    }
    if (O.Nummer == 4 || O.Nummer == 6) {
      if (Nennt(O.Subjekt, Name)) {
        return "Modus ponens";
      }
      if (Nennt(O.Praedikat, Name)) {
        return O.Nummer == 4 ? "Modus tollens" : "Modus ponens";
      }
      return "";
    }
    return O.Nummer == 5 && O.Subjekt.find(W.Oder) != std::string::npos ? "disjunktiver Syllogismus"
                                                                        : "";
  }

  // Ein Modus, der die Existenz eines Terms braucht: e ist "Einige T sind T", der andere
  // Schritt j ist mit einem unbedingten Modus aus zwei Urteilen geschlossen, die mit s den
  // bedingten Modus bilden; oder ein Zitat ist mit der Subalternation aus der Existenz und einem
  // Urteil geschlossen, das mit dem anderen Zitat und s den bedingten Modus bildet.
  std::string Bedingter_Modus(int a, int b, int s) {
    for (int Tausch = 0; Tausch < 2; Tausch++) {
      int x = Tausch == 0 ? a : b;
      int y = Tausch == 0 ? b : a;
      const Kurzschritt& Y = Schritt(y);
      std::string Term;
      std::string Braucht;
      if (Namen[static_cast<size_t>(y)] == "Subalternation" && Y.Zitate.size() == 2) {
        for (int Z = 0; Z < 2; Z++) {
          int e = Y.Zitate[static_cast<size_t>(Z)];
          int u = Y.Zitate[static_cast<size_t>(1 - Z)];
          std::string M = Modus_des_Syllogismus(W, Text(x), Text(u), Text(s), &Braucht);
          if (Existenz_von(W, Text(e), Term) && !M.empty() && Braucht == Term) {
            return M;
          }
        }
      }
      if (Existenz_von(W, Text(x), Term) && Y.Zitate.size() == 2 &&
          !Namen[static_cast<size_t>(y)].empty()) {
        std::string M =
            Modus_des_Syllogismus(W, Text(Y.Zitate[0]), Text(Y.Zitate[1]), Text(s), &Braucht);
        if (!M.empty() && Braucht == Term) {
          return M;
        }
      }
    }
    return "";
  }

  // Die Existenz eines Terms T und ein allgemeines Urteil ueber T: "Einige T sind ...".
  Boolean Subalternation(int a, int b, int s) {
    for (int Tausch = 0; Tausch < 2; Tausch++) {
      int e = Tausch == 0 ? a : b;
      int u = Tausch == 0 ? b : a;
      std::string T_;
      Kategorisch U;
      Kategorisch S;
      if (!Existenz_von(W, Text(e), T_) || !Lesen(W, Text(u), U) || !Lesen(W, Text(s), S) ||
          S.S != T_) {
        continue;
      }
      if (U.Form == 'A' && U.S == T_ && S.Form == 'I' && S.P == U.P) {
        return true;
      }
      if (U.Form == 'E' && S.Form == 'O' &&
          ((U.S == T_ && S.P == U.P) || (U.P == T_ && S.P == U.S))) {
        return true;
      }
    }
    return false;
  }

  std::string Paar(const Kurzschritt& K, int a, int b, int s) {
    const Kurzschritt& A = Schritt(a);
    const Kurzschritt& Bs = Schritt(b);
    if (A.Art == Urteilsklasse::Individuell || Bs.Art == Urteilsklasse::Individuell) {
      if (K.Art == Urteilsklasse::Individuell) {
        return "gleicher Umfang";
      }
      return K.Art == Urteilsklasse::Allgemein ? "Individualschluss" : "Existenz";
    }
    // Ein bedingter Modus zuerst: sein letzter Schritt ist fuer sich oft ein unbedingter
    // (Darapti endet mit Datisi, nachdem die Existenz das eine Urteil partikulaer gemacht hat).
    if (K.Art == Urteilsklasse::Partikulaer) {
      std::string Bedingt = Bedingter_Modus(a, b, s);
      if (!Bedingt.empty()) {
        return Bedingt;
      }
    }
    std::string M = Modus_des_Syllogismus(W, Text(a), Text(b), Text(s));
    if (!M.empty()) {
      return M;
    }
    if (K.Art == Urteilsklasse::Partikulaer) {
      return Subalternation(a, b, s) ? "Subalternation" : "partikulaerer Schluss";
    }
    if ((A.M | Bs.M).Voll()) {
      return "Widerspruch";
    }
    if (W.Modus == 2) {
      std::string Aussage = Aussagenschluss(a, b);
      if (Aussage.empty()) {
        Aussage = Aussagenschluss(b, a);
      }
      if (!Aussage.empty()) {
        return Aussage;
      }
    }
    uint32_t Weg = (A.M.Traeger() | Bs.M.Traeger()) & ~K.M.Traeger();
    return Weg == 0 ? "Zusammenfassung" : "Kettenschluss";
  }

  const Schreibweise& W;
  const Kurzbeweis& B;
  const std::vector<Urteilsform>& T;
  std::vector<std::string> Namen;
};

}  // namespace

std::vector<std::string> Regeln(const Schreibweise& W, const Kurzbeweis& B,
                                const std::vector<Urteilsform>& Texte) {
  std::vector<Urteilsform> Gelesen;
  Gelesen.reserve(Texte.size());
  for (const Urteilsform& U : Texte) {
    Gelesen.push_back(Ohne_Klammern(W, U));
  }
  return Benennung(W, B, Gelesen).Alle();
}
