/*
 * Builds the text of a task file from a few numbers and a seed. Erzeuge_Aufgabe writes the header,
 * the elements and then the judgements, which an Erzeuger puts together from terms, terms from
 * literals. Every choice draws from the one random stream in that Erzeuger, so adding, dropping or
 * reordering a draw changes all later text for the same seed, including the seeds that tests
 * picked for their results.
 */
#include "tests/generator.h"

#include <algorithm>
#include <vector>

// The state only advances by a fixed odd step, with unsigned wraparound; the shifts and
// multiplications mix a copy, so the output never feeds back into the state.
uint64_t Zufall::Naechste() {
  Zustand += 0x9E3779B97F4A7C15ULL;
  uint64_t z = Zustand;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Zwei Ziffern bis 99 (so heissen die Elemente kleiner Aufgaben wie immer), darueber so viele,
// wie die Zahl hat.
std::string Erzeugter_Name(int i) {
  // 7 gives "X07" and 100 gives "X100". The size test keeps the unsigned subtraction from wrapping
  // for three digits.
  std::string Ziffern = std::to_string(i);
  return "X" + std::string(Ziffern.size() < 2 ? 2 - Ziffern.size() : 0, '0') + Ziffern;
}

std::string Paritaet(int n) {
  std::string P = Erzeugter_Name(n);
  // Wraps from the inside out: n = 3 starts with X03, then ( X02 <=> X03 ), then ( X01 <=> ( X02
  // <=> X03 ) ). For n = 1 the bare name remains.
  for (int i = n - 1; i >= 1; i--) {
    P = "( " + Erzeugter_Name(i) + " <=> " + P + " )";
  }
  return P;
}

namespace {

// Die Schluesselworte der Terme, wie ein Benutzer sie schreibt.
struct Schreibweise {
  const char* Und;
  const char* Oder;
  const char* Nicht;
};

// Indexed by Modus. The connectives carry their own blanks, the negation is a bare prefix.
const Schreibweise Schreibweisen[3] = {
    {" und ", " oder ", "nicht-"},
    {" & ", " + ", "-"},
    {" & ", " + ", "-"},
};

class Erzeuger {
 public:
  Erzeuger(int modus, int n, unsigned saat) : Modus(modus), Anzahl(n), Z(saat) {}

  // Ein Term aus den Pflichtelementen und bis zu zwei weiteren zufaelligen Elementen.
  std::string Term(std::vector<int> Pflicht) {
    int Extra = Z.Unter(3);
    // Without this an empty Pflicht could stay empty, and Pflicht[0] below needs an element.
    if (Pflicht.empty() && Extra == 0) {
      Extra = 1;
    }
    for (int i = 0; i < Extra; i++) {
      Pflicht.push_back(1 + Z.Unter(Anzahl));
    }
    std::string T = Literal(Pflicht[0]);
    for (size_t i = 1; i < Pflicht.size(); i++) {
      std::string Rechts = Literal(Pflicht[i]);
      // A bracket uses up two elements, so it needs one more after the current one; the inner i++
      // skips it for the loop.
      if (i + 1 < Pflicht.size() && Z.Unter(4) == 0) {
        // Eine Klammer, manchmal verneint, manchmal (Aussagenlogik) mit Implikation.
        i++;
        std::string Innen = Rechts + Verknuepfung(true) + Literal(Pflicht[i]);
        std::string Nicht = Z.Unter(2) == 0 ? Schreibweisen[Modus].Nicht : "";
        Rechts = Nicht + "(" + Innen + ")";
      }
      T += Verknuepfung(false) + Rechts;
    }
    return T;
  }

  // Ein Urteil in der Schreibweise des Modus.
  std::string Urteil(std::vector<int> Pflicht, bool mitIndividuum) {
    // The halves become the two sides; a single element goes to the right, and the left term then
    // draws its own.
    std::vector<int> Links(Pflicht.begin(), Pflicht.begin() + Pflicht.size() / 2);
    std::vector<int> Rechts(Pflicht.begin() + Pflicht.size() / 2, Pflicht.end());
    int Wahl = Z.Unter(20);
    if (mitIndividuum && Wahl == 0 && Modus != 2) {
      // This form has only one term, so both halves are joined to keep every required element in
      // the text.
      Links.insert(Links.end(), Rechts.begin(), Rechts.end());
      std::string S = Term(Links);
      return Modus == 0 ? S + " ist ein Individualbegriff" : S + " ^I";
    }
    std::string S = Term(Links);
    std::string P = Term(Rechts);
    bool Partikulaer = Wahl < 5;
    switch (Modus) {
    case 0: {
      static const char* const Allgemein[4][2] = {{"Alle ", " sind "},
                                                  {"Alle ", " sind nicht "},
                                                  {"Alles an ", " ist an "},
                                                  {"Alles an ", " ist nicht an "}};
      static const char* const Partik[4][2] = {{"Einige ", " sind "},
                                               {"Einige ", " sind nicht "},
                                               {"Etwas an ", " ist an "},
                                               {"Etwas an ", " ist nicht an "}};
      int f = Z.Unter(4);
      const char* const* Form = Partikulaer ? Partik[f] : Allgemein[f];
      return Form[0] + S + Form[1] + P;
    }
    case 1:
      return S + (Partikulaer ? " /< " : " < ") + P;
    default: {
      int f = Z.Unter(4);
      if (f == 0) {
        return S + " <=> " + P;
      }
      if (f == 1) {
        return S + " & " + P;
      }
      return S + " => " + P;
    }
    }
  }

 private:
  std::string Literal(int i) {
    std::string L = Erzeugter_Name(i);
    if (Z.Unter(3) == 0) {
      return Schreibweisen[Modus].Nicht + L;
    }
    return L;
  }

  // In der Aussagenlogik steht in Klammern manchmal eine Implikation.
  std::string Verknuepfung(bool inKlammer) {
    if (Modus == 2 && inKlammer && Z.Unter(3) == 0) {
      return " => ";
    }
    return Z.Unter(2) == 0 ? Schreibweisen[Modus].Und : Schreibweisen[Modus].Oder;
  }

  int Modus;
  int Anzahl;

 public:
  // Public because Erzeuge_Aufgabe draws the elements of the conclusions from the same stream.
  Zufall Z;
};

}  // namespace

std::string Erzeuge_Aufgabe(int Modus, int n, int m, int k, unsigned Saat,
                            const std::string& Analysen) {
  static const char* const Modi[3] = {"BEGRIFFSLOGIK (KRT)", "BEGRIFFSLOGIK (SWD)",
                                      "AUSSAGENLOGIK"};
  Modus = std::clamp(Modus, 0, 2);
  // Keeps n above zero, since Unter(n) divides by it.
  n = std::clamp(n, 1, 999);
  Erzeuger E(Modus, n, Saat);
  std::string A = "-ANFANG-\n-MODUS: ";
  A += Modi[Modus];
  A += "-\n-ANALYSE: " + Analysen + "-\n-KOMMENTAR:-\n";
  A += "Erzeugt: Modus " + std::to_string(Modus) + ", " + std::to_string(n) + " Grundelemente, " +
       std::to_string(m) + " Praemissen, " + std::to_string(k) + " Konklusionen, Saat " +
       std::to_string(Saat) + "\n";
  A += "-GRUNDELEMENTE:-\n";
  for (int i = 1; i <= n; i++) {
    A += Erzeugter_Name(i) + "\n";
  }
  // Die Elemente werden reihum auf die Urteile verteilt, so dass jedes vorkommt.
  int Urteile = m > 0 ? m : k;
  int naechstes = 1;
  auto Pflicht = [&](int verbleibend) {
    std::vector<int> P;
    int Rest = n - naechstes + 1;
    // Rounded up, so the last judgement takes whatever is left: 7 elements over 2 judgements give
    // 4 and 3.
    int Zahl = verbleibend > 0 ? (Rest + verbleibend - 1) / verbleibend : 0;
    // Takes at least two while they last, one per side. With n = 20 and m = 30 the first ten
    // premises use up all elements and the other twenty get an empty list, which Term fills at
    // random.
    Zahl = std::max(Zahl, std::min(Rest, 2));
    for (int j = 0; j < Zahl && naechstes <= n; j++) {
      P.push_back(naechstes++);
    }
    return P;
  };
  A += "-PRAEMISSEN:-\n";
  for (int i = 0; i < m; i++) {
    A += E.Urteil(Pflicht(Urteile - i), true) + "\n";
  }
  A += "-KONKLUSIONEN:-\n";
  for (int i = 0; i < k; i++) {
    // With premises present, the elements are already spread over them, so a conclusion gets two
    // random ones, possibly equal.
    std::vector<int> P = m > 0 ? std::vector<int>{} : Pflicht(Urteile - i);
    if (m > 0) {
      P.push_back(1 + E.Z.Unter(n));
      P.push_back(1 + E.Z.Unter(n));
    }
    A += E.Urteil(P, false) + "\n";
  }
  A += "-ENDE-\n";
  return A;
}

std::string Praemissen_als_Konklusionen(const std::string& Text, int k) {
  const std::string P = "-PRAEMISSEN:-\n";
  const std::string K = "-KONKLUSIONEN:-\n";
  const std::string E = "-ENDE-";
  size_t p = Text.find(P);
  size_t q = Text.find(K);
  size_t e = Text.rfind(E);
  if (p == std::string::npos || q == std::string::npos || e == std::string::npos || q < p ||
      e < q) {
    return Text;
  }
  std::string Konklusionen;
  size_t a = p + P.size();
  // Copies whole lines and stops at the conclusions heading, so a k beyond the number of premises
  // copies them all.
  for (int i = 0; i < k && a < q; i++) {
    size_t z = Text.find('\n', a);
    Konklusionen += Text.substr(a, z + 1 - a);
    a = z + 1;
  }
  // The premises stay in place; only the text between the conclusions heading and the end mark is
  // replaced.
  return Text.substr(0, q + K.size()) + Konklusionen + Text.substr(e);
}
