/*
 * Builds a shared graph of And and Xor nodes over the elements and turns it into clauses for a
 * satisfiability check. An edge is twice a node number plus a sign bit, so negation costs no node.
 * Terms and judgements become edges through Und and Xor, which simplify first and then reuse an
 * equal node if one exists. Literal gives a node a variable on demand and writes its defining
 * clauses to Protokoll, while Behauptung writes the clauses that demand an edge to a list of the
 * caller. Those clauses mean what they should only together with the definitions in Protokoll.
 */
#include "engine/klauseln.h"

#include <algorithm>
#include <unordered_set>

// Node 0 is the constant true, and element k sits at node k + 1 with variable k + 1. With n = 3
// the nodes 0 to 3 exist at once and the first helper variable is 4. A negative n counts as 0.
Schaltung::Schaltung(int n) : Elementzahl(std::max(n, 0)), Hoechste(Elementzahl) {
  Knoten.reserve(static_cast<size_t>(Elementzahl) + 1);
  Knoten.push_back({Art::Konstante, 0, 0, 0});
  for (int k = 0; k < Elementzahl; k++) {
    Knoten.push_back({Art::Element, 0, 0, k + 1});
  }
}

// ============================================================================================
// Bauen: Strukturhashing und Vereinfachung
// ============================================================================================

namespace {

uint64_t Streuwert(uint8_t Was, uint32_t a, uint32_t b) {
  uint64_t z = ((static_cast<uint64_t>(a) << 32) | b) ^ (static_cast<uint64_t>(Was) << 62);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

// Looks up (Was, a, b) in a hash table with linear probing and appends a node only if none
// matches. An entry of 0 means free, which works because the constant, node 0, is never entered.
// Callers must order the operands first, otherwise a, b and b, a would become two nodes.
Schaltung::Kante Schaltung::Neuer_Knoten(Art Was, Kante a, Kante b) {
  if (2 * (Belegt + 1) > Tafel.size()) {
    // Verdoppeln und alle Knoten neu eintragen.
    std::vector<uint32_t> Alt = std::move(Tafel);
    // The size starts at 1024 and doubles, so it stays a power of two and the mask can replace a
    // modulo. Growing before the table is more than half full guarantees a free slot, without
    // which the probing loops would not end.
    Tafel.assign(std::max<size_t>(1024, 2 * Alt.size()), 0);
    size_t Maske = Tafel.size() - 1;
    for (uint32_t i : Alt) {
      if (i == 0) {
        continue;
      }
      const Knoten_t& K = Knoten[i];
      size_t p = Streuwert(static_cast<uint8_t>(K.Was), K.Links, K.Rechts) & Maske;
      while (Tafel[p] != 0) {
        p = (p + 1) & Maske;
      }
      Tafel[p] = i;
    }
  }
  size_t Maske = Tafel.size() - 1;
  size_t p = Streuwert(static_cast<uint8_t>(Was), a, b) & Maske;
  for (; Tafel[p] != 0; p = (p + 1) & Maske) {
    const Knoten_t& K = Knoten[Tafel[p]];
    if (K.Was == Was && K.Links == a && K.Rechts == b) {
      return static_cast<Kante>(2 * Tafel[p]);
    }
  }
  Tafel[p] = static_cast<uint32_t>(Knoten.size());
  Belegt++;
  Knoten.push_back({Was, a, b, 0});
  return static_cast<Kante>(2 * Tafel[p]);
}

Schaltung::Kante Schaltung::Und(Kante a, Kante b) {
  // Ordering makes the operation commutative for the table and brings Wahr, edge 0, to the front,
  // so testing a alone is enough below.
  if (a > b) {
    std::swap(a, b);
  }
  if (a == Falsch || b == Falsch || a == Nicht(b)) {
    return Falsch;
  }
  if (a == Wahr || a == b) {
    return b;
  }
  return Neuer_Knoten(Art::Und, a, b);
}

// Die Vorzeichen gehen nach aussen: a xor b = nicht (nicht-a xor b); die Kinder eines
// Xor-Knotens sind nie verneint.
Schaltung::Kante Schaltung::Xor(Kante a, Kante b) {
  // For a = 5 and b = 6 the sign is 1 and the node is built over 4 and 6; the result is that
  // node's edge with its sign flipped.
  Kante Vorzeichen = (a ^ b) & 1U;
  a &= ~Kante{1};
  b &= ~Kante{1};
  if (a > b) {
    std::swap(a, b);
  }
  if (a == b) {
    return Falsch ^ Vorzeichen;
  }
  if (a == Wahr) {
    return Nicht(b) ^ Vorzeichen;
  }
  return Neuer_Knoten(Art::Xor, a, b) ^ Vorzeichen;
}

namespace {

// Faltet die Kanten paarweise, bis eine bleibt: ein Baum der Tiefe log(Zahl).
template <typename Verknuepfung>
Schaltung::Kante Falten(std::vector<Schaltung::Kante> K, Schaltung::Kante Leer, Verknuepfung V) {
  if (K.empty()) {
    return Leer;
  }
  // Five edges become three, then two, then one; an odd last edge moves on unchanged. Writing in
  // place is possible because j never overtakes i.
  while (K.size() > 1) {
    size_t j = 0;
    for (size_t i = 0; i + 1 < K.size(); i += 2) {
      K[j++] = V(K[i], K[i + 1]);
    }
    if (K.size() % 2 == 1) {
      K[j++] = K.back();
    }
    K.resize(j);
  }
  return K[0];
}

}  // namespace

Schaltung::Kante Schaltung::Und_aller(std::vector<Kante> K) {
  return Falten(std::move(K), Wahr, [this](Kante a, Kante b) { return Und(a, b); });
}

Schaltung::Kante Schaltung::Oder_aller(std::vector<Kante> K) {
  return Falten(std::move(K), Falsch, [this](Kante a, Kante b) { return Oder(a, b); });
}

// Dieselben Befehle wie in der Auswertung auf Regionen: Folgt ist nicht-a oder b, Aequi nicht
// (a xor b); fehlende Operanden sind die leere Menge.
Schaltung::Kante Schaltung::Term_von(const Term& T) {
  using A = Term::Art;
  std::vector<Kante> Stapel;
  auto Oben = [&]() {
    Kante k = Stapel.empty() ? Falsch : Stapel.back();
    if (!Stapel.empty()) {
      Stapel.pop_back();
    }
    return k;
  };
  for (const Term::Befehl& B : T.Programm) {
    switch (B.Was) {
    case A::Element:
      Stapel.push_back(B.Element < static_cast<uint32_t>(Elementzahl)
                           ? Element(static_cast<int>(B.Element))
                           : Falsch);
      break;
    case A::Eins:
      Stapel.push_back(Wahr);
      break;
    case A::Null:
      Stapel.push_back(Falsch);
      break;
    case A::Nicht:
      Stapel.push_back(Nicht(Oben()));
      break;
    default: {
      // The right operand was pushed last and comes off first; swapping the two would reverse
      // Folgt.
      Kante b = Oben();
      Kante a = Oben();
      switch (B.Was) {
      case A::Und:
        Stapel.push_back(Und(a, b));
        break;
      case A::Oder:
        Stapel.push_back(Oder(a, b));
        break;
      case A::Folgt:
        Stapel.push_back(Oder(Nicht(a), b));
        break;
      default:
        Stapel.push_back(Nicht(Xor(a, b)));
        break;
      }
      break;
    }
    }
  }
  return Stapel.empty() ? Falsch : Stapel.back();
}

Schaltung::Kante Schaltung::Urteil_von(const Term& S, const Term& P, Urteilsart A) {
  Urteilsmenge M = Menge_der_Art(A);
  if (M.Wie == Verknuepfung::Keine) {
    return Falsch;
  }
  Kante s = Term_von(S);
  if (M.Subjekt_verneint) {
    s = Nicht(s);
  }
  // Returns before P is translated, so an unused predicate adds no nodes.
  if (M.Wie == Verknuepfung::Nur_Subjekt) {
    return s;
  }
  Kante p = Term_von(P);
  if (M.Wie == Verknuepfung::Entweder) {
    return Xor(s, p);
  }
  return Und(s, M.Praedikat_verneint ? Nicht(p) : p);
}

// Die Kinder eines Knotens haben kleinere Nummern: ein Gang aufwaerts bis zum Knoten der Kante.
Boolean Schaltung::Auswerten(Kante a, const std::vector<uint8_t>& Wert) const {
  uint32_t Ziel = Knoten_von(a);
  std::vector<uint8_t> W(static_cast<size_t>(Ziel) + 1, 0);
  auto Von = [&](Kante k) { return static_cast<uint8_t>(W[Knoten_von(k)] ^ (k & 1U)); };
  for (uint32_t i = 0; i <= Ziel; i++) {
    const Knoten_t& K = Knoten[i];
    switch (K.Was) {
    case Art::Konstante:
      W[i] = 1;
      break;
    case Art::Element:
      // Node i stands for element i - 1; an element without an entry in Wert counts as false.
      W[i] = static_cast<size_t>(i - 1) < Wert.size() && Wert[i - 1] != 0 ? 1 : 0;
      break;
    case Art::Und:
      W[i] = Von(K.Links) & Von(K.Rechts);
      break;
    case Art::Xor:
      W[i] = Von(K.Links) ^ Von(K.Rechts);
      break;
    }
  }
  return Von(a) != 0;
}

// Computes 64 assignments at once, one per bit. On entry W must already hold the words of the
// constant and the elements, as the loop treats every node it meets as And or Xor. Nodes already
// in W are skipped, so after the graph has grown the same W can be passed again.
void Schaltung::Worte_auswerten(std::vector<uint64_t>& W) const {
  for (size_t i = W.size(); i < Knoten.size(); i++) {
    const Knoten_t& K = Knoten[i];
    uint64_t a = Wort(W, K.Links);
    uint64_t b = Wort(W, K.Rechts);
    W.push_back(K.Was == Art::Und ? (a & b) : (a ^ b));
  }
}

// ============================================================================================
// Klauseln
// ============================================================================================

void Schaltung::Klausel(std::initializer_list<int> Literale) {
  Protokoll.insert(Protokoll.end(), Literale.begin(), Literale.end());
  Protokoll.push_back(0);
}

// Tiefe zuerst mit eigenem Stapel: ein Knoten wird definiert, wenn seine Kinder Variablen haben.
void Schaltung::Definieren(uint32_t Start) {
  std::vector<uint32_t> Stapel{Start};
  auto Var = [&](Kante k) {
    int v = Knoten[Knoten_von(k)].Variable;
    return Verneint(k) ? -v : v;
  };
  while (!Stapel.empty()) {
    uint32_t i = Stapel.back();
    Knoten_t& K = Knoten[i];
    // A node can be on the stack twice if two parents asked for it before it was defined; the
    // second visit only removes it.
    if (K.Variable != 0) {
      Stapel.pop_back();
      continue;
    }
    if (K.Was == Art::Konstante) {
      K.Variable = ++Hoechste;
      Klausel({K.Variable});
      Stapel.pop_back();
      continue;
    }
    uint32_t l = Knoten_von(K.Links);
    uint32_t r = Knoten_von(K.Rechts);
    // The node stays on the stack below its children and is visited again once they have
    // variables.
    if (Knoten[l].Variable == 0 || Knoten[r].Variable == 0) {
      if (Knoten[l].Variable == 0) {
        Stapel.push_back(l);
      }
      if (Knoten[r].Variable == 0) {
        Stapel.push_back(r);
      }
      continue;
    }
    int c = ++Hoechste;
    int a = Var(K.Links);
    int b = Var(K.Rechts);
    Knoten[i].Variable = c;
    // The clauses state c = a and b, or c = a xor b, in both directions, so the variable can also
    // be used negated.
    if (Knoten[i].Was == Art::Und) {
      Klausel({-c, a});
      Klausel({-c, b});
      Klausel({c, -a, -b});
    } else {
      Klausel({-c, a, b});
      Klausel({-c, -a, -b});
      Klausel({c, -a, b});
      Klausel({c, a, -b});
    }
    Stapel.pop_back();
  }
}

// The variable stays with the node, so its definition enters Protokoll at most once, however often
// either sign is asked for.
int Schaltung::Literal(Kante a) {
  uint32_t i = Knoten_von(a);
  if (Knoten[i].Variable == 0) {
    Definieren(i);
  }
  int v = Knoten[i].Variable;
  return Verneint(a) ? -v : v;
}

// Und_Seite: a als Konjunktion (ein unverneinter Und-Knoten zerfaellt in seine Kinder), sonst
// als Disjunktion (ein verneinter Und-Knoten zerfaellt in seine verneinten Kinder). Jede Kante
// kommt hoechstens einmal in Teile.
void Schaltung::Zerlegen(Kante a, Boolean Und_Seite, std::vector<Kante>& Teile) {
  std::vector<Kante> Stapel{a};
  std::unordered_set<Kante> Gesehen;
  while (!Stapel.empty()) {
    Kante k = Stapel.back();
    Stapel.pop_back();
    if (!Gesehen.insert(k).second) {
      continue;
    }
    const Knoten_t& K = Knoten[Knoten_von(k)];
    if (K.Was == Art::Und && Verneint(k) != Und_Seite) {
      // On the disjunction side, not (x and y) yields not x and not y; a child that is an
      // unnegated And thereby becomes a negated one and is split further.
      Kante Umkehr = Und_Seite ? 0 : 1;
      Stapel.push_back(K.Rechts ^ Umkehr);
      Stapel.push_back(K.Links ^ Umkehr);
      continue;
    }
    Teile.push_back(k);
  }
}

// Appends zero-terminated clauses to Ziel that force a to be true. Wahr adds none. Ziel must not
// be Protokoll, because Literal may write whole definitions while a clause is still open.
void Schaltung::Behauptung(Kante a, std::vector<int>& Ziel) {
  std::vector<Kante> Konjunktion;
  Zerlegen(a, true, Konjunktion);
  std::vector<Kante> Disjunktion;
  for (Kante c : Konjunktion) {
    if (c == Wahr) {
      continue;
    }
    const Knoten_t& K = Knoten[Knoten_von(c)];
    if (K.Was == Art::Xor) {
      // Oben ein Xor: zwei Klauseln ueber den Kindern statt einer Hilfsvariablen.
      int x = Literal(K.Links);
      int y = Literal(K.Rechts);
      // With s = 1 the clauses are (x or y) and (not x or not y), so exactly one holds; with s =
      // -1 they force x and y to be equal.
      int s = Verneint(c) ? -1 : 1;
      Ziel.insert(Ziel.end(), {x, s * y, 0, -x, -s * y, 0});
      continue;
    }
    Disjunktion.clear();
    Zerlegen(c, false, Disjunktion);
    if (std::find(Disjunktion.begin(), Disjunktion.end(), Wahr) != Disjunktion.end()) {
      continue;
    }
    for (Kante d : Disjunktion) {
      if (d != Falsch) {
        Ziel.push_back(Literal(d));
      }
    }
    // If Falsch was the only part, this closes an empty clause, which no assignment can satisfy.
    Ziel.push_back(0);
  }
}
