#include "proof/kurzform.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace {

// Ein Term mit seinem Aufwand: erst die Zahl der Verneinungen, dann die der Literale.
struct Termform {
  std::string Text;
  int Literale = 0;
  int Verneint = 0;
};

Boolean Einfacher(const Termform& A, const Termform& B) {
  if (A.Verneint + A.Literale != B.Verneint + B.Literale) {
    return A.Verneint + A.Literale < B.Verneint + B.Literale;
  }
  return A.Verneint < B.Verneint;
}

std::string Literal(const Schreibweise& W, const Teilraum& Raum, int j, Boolean Positiv) {
  const std::string& Name = W.Namen[static_cast<size_t>(Raum.Stelle_in_Aufgabe(j))];
  return Positiv ? Name : W.Nicht + Name;
}

// Die Literale eines Wuerfels in der Reihenfolge der Grundelemente, verbunden mit Wort;
// Umkehren schreibt jedes Literal verneint (fuer die Klauseln einer Konjunktion).
Termform Wuerfeltext(const Schreibweise& W, const Teilraum& Raum, Wuerfel w,
                     const std::string& Wort, Boolean Umkehren) {
  Termform T;
  for (int j = 0; j < Raum.Stellen(); j++) {
    uint32_t b = uint32_t{1} << j;
    if (((w.Eins | w.Null) & b) == 0) {
      continue;
    }
    Boolean Positiv = ((w.Eins & b) != 0) != Umkehren;
    if (T.Literale > 0) {
      T.Text += Wort;
    }
    T.Text += Literal(W, Raum, j, Positiv);
    T.Literale++;
    T.Verneint += Positiv ? 0 : 1;
  }
  return T;
}

// Die Wuerfel als Disjunktion (Umkehren falsch) oder die Klauseln der Wuerfel des Komplements
// als Konjunktion (Umkehren wahr); mehrgliedrige Teile stehen in Klammern.
Termform Verbinden(const Schreibweise& W, const Teilraum& Raum, const std::vector<Wuerfel>& U,
                   Boolean Umkehren) {
  const std::string& Innen = Umkehren ? W.Oder : W.Und;
  const std::string& Aussen = Umkehren ? W.Und : W.Oder;
  Termform T;
  for (size_t i = 0; i < U.size(); i++) {
    Termform Teil = Wuerfeltext(W, Raum, U[i], Innen, Umkehren);
    if (i > 0) {
      T.Text += Aussen;
    }
    if (U.size() > 1 && Teil.Literale > 1) {
      T.Text += W.Auf + Teil.Text + W.Zu;
    } else {
      T.Text += Teil.Text;
    }
    T.Literale += Teil.Literale;
    T.Verneint += Teil.Verneint;
  }
  return T;
}

Termform Bester_Term(const Schreibweise& W, const Teilraum& Raum, const Menge& M) {
  if (M.Leer()) {
    return Termform{W.Null, 1, 0};
  }
  if (M.Voll()) {
    return Termform{W.Eins, 1, 0};
  }
  Termform Disjunktion = Verbinden(W, Raum, Ueberdeckung(M), false);
  Termform Konjunktion = Verbinden(W, Raum, Ueberdeckung(~M), true);
  return Einfacher(Konjunktion, Disjunktion) ? Konjunktion : Disjunktion;
}

// Ein Kandidat der Schreibweise: Texte, Art und Aufwand (Abweichungen von den Seiten, dann
// Verneinungen, dann Literale).
struct Form {
  Urteilsform U;
  int Abweichung = 0;
  int Verneint = 0;
  int Literale = 0;
  Boolean Gueltig = false;
};

Boolean Besser(const Form& A, const Form& B) {
  if (!B.Gueltig) {
    return A.Gueltig;
  }
  if (!A.Gueltig) {
    return false;
  }
  if (A.Abweichung != B.Abweichung) {
    return A.Abweichung < B.Abweichung;
  }
  if (A.Verneint + A.Literale != B.Verneint + B.Literale) {
    return A.Verneint + A.Literale < B.Verneint + B.Literale;
  }
  return A.Verneint < B.Verneint;
}

Form Bilden(const Termform& S, const Termform& P, int Nummer, int Abweichung) {
  Form F;
  F.U = Urteilsform{S.Text, P.Text, Nummer};
  F.Abweichung = Abweichung;
  F.Verneint = S.Verneint + P.Verneint;
  F.Literale = S.Literale + P.Literale;
  F.Gueltig = true;
  return F;
}

// Die Formen eines Rechtecks M = f(Subjekt) und h(Praedikat): allgemein ist M leer, also
// "Alle f sind nicht-h"; partikulaer ist ein Ding in M, also "Einige f sind h".
void Rechteckformen(const Schreibweise& W, const Teilraum& Raum, Urteilsklasse Art, const Menge& f,
                    const Menge& h, int Abweichung, Form& Beste) {
  Termform S = Bester_Term(W, Raum, f);
  Termform Nicht_h = Bester_Term(W, Raum, ~h);
  Termform H = Bester_Term(W, Raum, h);
  std::vector<Form> Kandidaten;
  if (Art == Urteilsklasse::Allgemein) {
    Kandidaten.push_back(Bilden(S, Nicht_h, 4, Abweichung));
    if (W.Modus == 0) {
      Kandidaten.push_back(Bilden(S, H, 8, Abweichung));
    }
  } else {
    Kandidaten.push_back(Bilden(S, Nicht_h, 32, Abweichung));
    if (W.Modus == 0) {
      Kandidaten.push_back(Bilden(S, H, 16, Abweichung));
    }
  }
  for (const Form& F : Kandidaten) {
    if (Besser(F, Beste)) {
      Beste = F;
    }
  }
}

// Formen ohne getrennte Seiten: die ganze Menge im Subjekt (Praedikat Null bzw. allgemein
// "sind W") oder ihr Komplement im Praedikat (Subjekt Eins).
Form Einseitig(const Schreibweise& W, const Teilraum& Raum, Urteilsklasse Art, const Menge& M) {
  Termform Ganz = Bester_Term(W, Raum, M);
  Termform Rest = Bester_Term(W, Raum, ~M);
  Termform Eins{W.Eins, 0, 0};
  Termform Null{W.Null, 0, 0};
  Form A;
  Form B;
  if (Art == Urteilsklasse::Allgemein) {
    if (W.Modus == 2) {
      // Eine Formel: was gilt, ist das Komplement der leeren Menge.
      Form F = Bilden(Rest, Rest, 5, 0);
      F.Literale = Rest.Literale;
      F.Verneint = Rest.Verneint;
      return F;
    }
    A = Bilden(Ganz, Null, 4, 0);
    B = Bilden(Eins, Rest, 4, 0);
  } else {
    // "Einige A sind A" fuer ein einzelnes Grundelement, sonst "Einige ... sind nicht W".
    if (W.Modus == 0 && Ganz.Literale == 1 && Ganz.Verneint == 0) {
      return Bilden(Ganz, Ganz, 16, 0);
    }
    A = Bilden(Ganz, Null, 32, 0);
    B = Bilden(Eins, Rest, 32, 0);
  }
  return Besser(B, A) ? B : A;
}

}  // namespace

std::string Termtext(const Schreibweise& W, const Teilraum& Raum, const Menge& M) {
  return Bester_Term(W, Raum, M).Text;
}

// Vorbedingung: S ist kein Praemissenschritt (die schreiben sich, wie sie gelistet sind).
Urteilsform Kurzform(const Schreibweise& W, const Teilraum& Raum, const Kurzschritt& S) {
  const Menge& M = S.M;
  if (S.Art == Urteilsklasse::Individuell) {
    Termform T = Bester_Term(W, Raum, M);
    return Urteilsform{T.Text, T.Text, 256};
  }
  if (M.Leer() || M.Voll()) {
    return Einseitig(W, Raum, S.Art, M).U;
  }
  uint32_t T = M.Traeger();
  Form Beste;
  // Jede Aufteilung der Grundelemente in Subjekt und Praedikat (bis zu acht Grundelementen;
  // darueber nur die der Seiten), bei der die Menge ein Rechteck ist.
  std::vector<uint32_t> Teilungen;
  if (std::popcount(T) <= 8) {
    for (uint32_t s = (T - 1) & T; s != 0; s = (s - 1) & T) {
      Teilungen.push_back(s);
    }
  } else {
    Teilungen.push_back(T & S.Subjekt);
  }
  for (uint32_t Sub : Teilungen) {
    uint32_t Prae = T & ~Sub;
    if (Sub == 0 || Prae == 0) {
      continue;
    }
    Menge f = M.Es_gibt(Prae);
    Menge h = M.Es_gibt(Sub);
    if (!((f & h) == M)) {
      continue;
    }
    int Abweichung = std::popcount(((Sub ^ S.Subjekt) & S.Bekannt & T));
    Rechteckformen(W, Raum, S.Art, f, h, Abweichung, Beste);
  }
  Form Eine = Einseitig(W, Raum, S.Art, M);
  if (!Beste.Gueltig) {
    // Ohne Rechteck: eine Huelle F um die leere Menge und der Wuerfel G, um den sie groesser
    // ist ("Alle F sind G": F ohne G ist leer), wenn das kuerzer ist; so schreibt sich etwa,
    // dass S und T dieselben Regionen haben, "Alle S ODER T sind S UND T".
    if (S.Art == Urteilsklasse::Allgemein) {
      std::vector<Wuerfel> Rest = Ueberdeckung(~M);
      for (size_t i = 0; i < Rest.size() && i < 8; i++) {
        Menge g = Wuerfelmenge(Raum.Stellen(), Rest[i]);
        Form F = Bilden(Bester_Term(W, Raum, M | g), Bester_Term(W, Raum, g), 4, 0);
        if (Besser(F, Eine)) {
          Eine = F;
        }
      }
    }
    return Eine.U;
  }
  // In der Aussagenlogik kann die Formel einfacher sein als die Implikation ("p + q" statt
  // "- p => q").
  if (W.Modus == 2 && (Eine.Verneint < Beste.Verneint ||
                       (Eine.Verneint == Beste.Verneint && Eine.Literale < Beste.Literale))) {
    return Eine.U;
  }
  return Beste.U;
}
