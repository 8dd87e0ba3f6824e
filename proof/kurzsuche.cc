#include "proof/kurzsuche.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <map>
#include <utility>

namespace {

// ============================================================================================
// Das Modell
// ============================================================================================

struct Stern {
  int Praemisse;  // eine partikulaere Praemisse oder ein Individuum (sein Term)
  Menge M;
};

// Eine Streichung eines Individuums: die Regionen seines Terms ausserhalb des Sterns, als der
// Stern vor der Zeit Zeit (Index in Modell::Zeiten) ganz im Term lag.
struct Ausschluss {
  int Individuum;
  int Stern;  // Index in Modell::Sterne
  int Zeit;
};

struct Modell {
  Menge Gestrichen;
  std::vector<Stern> Sterne;  // die partikulaeren Praemissen, dann die Individuen
  std::vector<Ausschluss> Ausschluesse;
  std::vector<Menge> Zeiten;  // die gestrichenen Regionen vor jeder aufgezeichneten Streichung
};

// Die Praemissen der Suche mit ihren Mengen auf dem Teilraum.
struct Lage {
  const std::vector<Kernurteil>& P;
  Teilraum Raum;
  std::vector<Menge> Mengen;  // je Praemisse (leer, wo nicht gebraucht)
  Menge Q;                    // die Menge der Konklusion
  Klasse Art;                 // die Klasse der Konklusion
  const Suchrahmen& Rahmen;
  Boolean Abgebrochen = false;

  int k() const { return Raum.Stellen(); }
  Boolean Weiter() {
    if (!Abgebrochen && Rahmen.Weiter != nullptr && !Rahmen.Weiter()) {
      Abgebrochen = true;
    }
    return !Abgebrochen;
  }
};

// Baut das Modell, wie das Diagramm es baut: erst alle allgemeinen Streichungen, dann
// hoechstens so viele Durchgaenge der Individuen, wie es Individuen gibt, solange sich etwas
// aendert. Mit Aufzeichnen merkt es sich jede Streichung mit ihrem Stern und der Zeit.
Modell Modell_bauen(const Lage& L, const std::vector<int>& Auswahl, Boolean Aufzeichnen) {
  Modell Mo;
  Mo.Gestrichen = L.Raum.Leer();
  std::vector<int> Individuen;
  for (int i : Auswahl) {
    if (L.P[i].Art == Klasse::Allgemein) {
      Mo.Gestrichen |= L.Mengen[i];
    }
  }
  for (int i : Auswahl) {
    if (L.P[i].Art == Klasse::Partikulaer) {
      Mo.Sterne.push_back({i, L.Mengen[i]});
    }
  }
  for (int i : Auswahl) {
    if (L.P[i].Art == Klasse::Individuell) {
      Mo.Sterne.push_back({i, L.Mengen[i]});
      Individuen.push_back(i);
    }
  }
  Boolean Geaendert = true;
  for (size_t d = 0; d < Individuen.size() && Geaendert; d++) {
    Geaendert = false;
    for (int x : Individuen) {
      const Menge& X = L.Mengen[x];
      Menge Offen = X - Mo.Gestrichen;
      Menge Fehlt = L.Raum.Leer();
      std::vector<int> Nur;
      for (size_t s = 0; s < Mo.Sterne.size(); s++) {
        Menge Frei = Mo.Sterne[s].M - Mo.Gestrichen;
        if (!Frei.Leer() && Frei.Teilmenge_von(X)) {
          Nur.push_back(static_cast<int>(s));
          Fehlt |= ~Mo.Sterne[s].M;
        }
      }
      Menge Neu = Offen & Fehlt;
      if (Neu.Leer()) {
        continue;
      }
      if (Aufzeichnen) {
        int t = static_cast<int>(Mo.Zeiten.size());
        Mo.Zeiten.push_back(Mo.Gestrichen);
        for (int s : Nur) {
          if ((Offen - Mo.Sterne[static_cast<size_t>(s)].M).Leer()) {
            continue;
          }
          Boolean Bekannt = false;
          for (const Ausschluss& A : Mo.Ausschluesse) {
            Bekannt = Bekannt || (A.Individuum == x && A.Stern == s);
          }
          if (!Bekannt) {
            Mo.Ausschluesse.push_back({x, s, t});
          }
        }
      }
      Mo.Gestrichen |= Neu;
      Geaendert = true;
    }
  }
  return Mo;
}

// Der erste Stern, der eine partikulaere Konklusion traegt (seine unverstrichenen Regionen
// liegen alle in Q, und es gibt eine), oder -1.
int Tragender_Stern(const Modell& Mo, const Menge& Q) {
  for (size_t s = 0; s < Mo.Sterne.size(); s++) {
    Menge Frei = Mo.Sterne[s].M - Mo.Gestrichen;
    if (!Frei.Leer() && Frei.Teilmenge_von(Q)) {
      return static_cast<int>(s);
    }
  }
  return -1;
}

// Das erste Individuum der Auswahl mit denselben unverstrichenen Regionen wie der Term Q, oder
// -1.
int Gleiches_Individuum(const Lage& L, const Modell& Mo, const std::vector<int>& Auswahl) {
  for (int x : Auswahl) {
    if (L.P[x].Art != Klasse::Individuell) {
      continue;
    }
    if ((L.Q - L.Mengen[x]).Teilmenge_von(Mo.Gestrichen) &&
        (L.Mengen[x] - L.Q).Teilmenge_von(Mo.Gestrichen)) {
      return x;
    }
  }
  return -1;
}

Boolean Folgt(const Lage& L, const std::vector<int>& Auswahl) {
  Modell Mo = Modell_bauen(L, Auswahl, false);
  switch (L.Art) {
  case Klasse::Allgemein:
    return L.Q.Teilmenge_von(Mo.Gestrichen);
  case Klasse::Partikulaer:
    return Tragender_Stern(Mo, L.Q) >= 0;
  default:
    return Gleiches_Individuum(L, Mo, Auswahl) >= 0;
  }
}

// ============================================================================================
// Die minimale Menge von Praemissen
// ============================================================================================

// Waehlt aus den Kandidaten Mengen, die R ueberdecken: erst jede, die eine Region von R als
// einzige bedeckt, dann je die, die am meisten vom Rest bedeckt (bei Gleichstand die erste);
// zuletzt faellt jede gewaehlte weg (von hinten), ohne die der Rest R noch bedeckt. Gibt die
// gewaehlten Indizes in der Reihenfolge der Kandidaten zurueck; bedecken alle zusammen R nicht,
// alle.
std::vector<int> Ueberdecken(const Menge& R, const std::vector<int>& Kandidaten,
                             const std::vector<const Menge*>& Mengen) {
  size_t n = Kandidaten.size();
  Menge Einmal(R.Stellen(), false);
  Menge Mehrmals(R.Stellen(), false);
  for (size_t i = 0; i < n; i++) {
    Mehrmals |= Einmal & *Mengen[i];
    Einmal |= *Mengen[i];
  }
  if (!R.Teilmenge_von(Einmal)) {
    return Kandidaten;
  }
  std::vector<uint8_t> Gewaehlt(n, 0);
  Menge Rest = R;
  Menge Einzig = (Einmal - Mehrmals) & R;
  for (size_t i = 0; i < n; i++) {
    if (Einzig.Schneidet(*Mengen[i])) {
      Gewaehlt[i] = 1;
      Rest.Ohne(*Mengen[i]);
    }
  }
  while (!Rest.Leer()) {
    size_t Beste = n;
    uint64_t Meiste = 0;
    for (size_t i = 0; i < n; i++) {
      if (Gewaehlt[i] == 0) {
        uint64_t z = (Rest & *Mengen[i]).Zahl();
        if (z > Meiste) {
          Meiste = z;
          Beste = i;
        }
      }
    }
    assert(Beste < n);
    Gewaehlt[Beste] = 1;
    Rest.Ohne(*Mengen[Beste]);
  }
  for (size_t i = n; i-- > 0;) {
    if (Gewaehlt[i] == 0) {
      continue;
    }
    Menge Ohne_i(R.Stellen(), false);
    for (size_t j = 0; j < n; j++) {
      if (Gewaehlt[j] != 0 && j != i) {
        Ohne_i |= *Mengen[j];
      }
    }
    if (R.Teilmenge_von(Ohne_i)) {
      Gewaehlt[i] = 0;
    }
  }
  std::vector<int> Ergebnis;
  for (size_t i = 0; i < n; i++) {
    if (Gewaehlt[i] != 0) {
      Ergebnis.push_back(Kandidaten[i]);
    }
  }
  return Ergebnis;
}

// Laesst Praemissen weg, von hinten nach vorn, solange die Konklusion folgt, bis kein
// Durchgang mehr eine weglaesst. Vorbedingung: die Konklusion folgt aus Auswahl.
// Nachbedingung: ohne irgendeine der verbliebenen folgt sie nicht.
std::vector<int> Minimieren(Lage& L, std::vector<int> Auswahl) {
  Boolean Weg = true;
  while (Weg && L.Weiter()) {
    Weg = false;
    for (size_t i = Auswahl.size(); i-- > 0 && L.Weiter();) {
      std::vector<int> Ohne = Auswahl;
      Ohne.erase(Ohne.begin() + static_cast<std::ptrdiff_t>(i));
      if (Folgt(L, Ohne)) {
        Auswahl = std::move(Ohne);
        Weg = true;
      }
    }
  }
  return Auswahl;
}

// Die allgemeinen Praemissen unter den Kandidaten.
std::vector<int> Allgemeine(const Lage& L, const std::vector<int>& Kandidaten) {
  std::vector<int> A;
  for (int i : Kandidaten) {
    if (L.P[i].Art == Klasse::Allgemein) {
      A.push_back(i);
    }
  }
  return A;
}

// Ein Vorschlag: Traeger (eine Praemisse, die einen Stern oder ein Individuum beisteuert, oder
// -1) und die allgemeinen Praemissen, die R ueberdecken, wenn sie das koennen und der Traeger
// dann noch steht; sonst alle Kandidaten.
std::vector<int> Vorschlag(const Lage& L, int Traeger, const Menge& R,
                           const std::vector<int>& Kandidaten) {
  std::vector<int> A = Allgemeine(L, Kandidaten);
  std::vector<const Menge*> M;
  Menge Alle = L.Raum.Leer();
  for (int i : A) {
    M.push_back(&L.Mengen[i]);
    Alle |= L.Mengen[i];
  }
  if (!R.Teilmenge_von(Alle) || (Traeger >= 0 && (L.Mengen[Traeger] - Alle).Leer())) {
    return Kandidaten;
  }
  std::vector<int> V = Ueberdecken(R, A, M);
  if (Traeger >= 0) {
    V.push_back(Traeger);
  }
  std::sort(V.begin(), V.end());
  return V;
}

// So viele Traeger (Sterne, Individuen) probiert die Suche hoechstens je Konklusion.
constexpr size_t Traegerproben = 8;

// Die kleinste minimale Menge unter den Vorschlaegen (bei Gleichstand die erste).
std::vector<int> Minimale_Menge(Lage& L, const std::vector<int>& Kandidaten) {
  std::vector<std::vector<int>> Vorschlaege;
  if (L.Art == Klasse::Allgemein) {
    Vorschlaege.push_back(Vorschlag(L, -1, L.Q, Kandidaten));
  } else {
    Modell Mo = Modell_bauen(L, Kandidaten, false);
    if (L.Art == Klasse::Partikulaer) {
      for (const Stern& S : Mo.Sterne) {
        Menge Frei = S.M - Mo.Gestrichen;
        if (!Frei.Leer() && Frei.Teilmenge_von(L.Q) && Vorschlaege.size() < Traegerproben) {
          Vorschlaege.push_back(Vorschlag(L, S.Praemisse, S.M - L.Q, Kandidaten));
        }
      }
    } else {
      for (int x : Kandidaten) {
        if (L.P[x].Art == Klasse::Individuell && Vorschlaege.size() < Traegerproben &&
            (L.Q - L.Mengen[x]).Teilmenge_von(Mo.Gestrichen) &&
            (L.Mengen[x] - L.Q).Teilmenge_von(Mo.Gestrichen)) {
          Vorschlaege.push_back(Vorschlag(L, x, (L.Q - L.Mengen[x]) | (L.Mengen[x] - L.Q),
                                          Kandidaten));
        }
      }
    }
  }
  std::vector<int> Beste;
  Boolean Gefunden = false;
  for (std::vector<int>& V : Vorschlaege) {
    if (!Folgt(L, V)) {
      V = Kandidaten;
    }
    std::vector<int> M = Minimieren(L, V);
    if (!Gefunden || M.size() < Beste.size()) {
      Beste = std::move(M);
      Gefunden = true;
    }
    if (!L.Weiter()) {
      break;
    }
  }
  if (!Gefunden) {
    Beste = Minimieren(L, Kandidaten);
  }
  return Beste;
}

// ============================================================================================
// Der Aufbau des Beweises
// ============================================================================================

// Ein Schritt, wie der Aufbau ihn weiterreicht: als Stern gilt auch ein Individuum.
struct Knoten {
  int Schritt;
  Klasse Art;
  Menge M;
  uint32_t Traeger;
};

class Aufbau {
 public:
  explicit Aufbau(Lage& l) : L(l) {}

  // Der Schritt der Praemisse i (beim ersten Mal angelegt).
  Knoten Praemisse(int i) {
    auto p = Praemissenschritte.find(i);
    int s;
    if (p == Praemissenschritte.end()) {
      Kurzschritt K;
      K.Art = L.P[i].Art;
      K.M = L.Mengen[i];
      K.Praemisse = i;
      K.Bekannt = L.Raum.Lokal_Maske(L.P[i].Bekannt);
      K.Subjekt = L.Raum.Lokal_Maske(L.P[i].Subjektseite) & K.Bekannt;
      s = static_cast<int>(Schritte.size());
      Schritte.push_back(std::move(K));
      Praemissenschritte[i] = s;
    } else {
      s = p->second;
    }
    return Knoten{s, L.P[i].Art, L.Mengen[i], L.Mengen[i].Traeger()};
  }

  // Ein neuer Schritt mit der Menge M aus den Zitierten (in dieser Reihenfolge: die Seiten
  // der Grundelemente kommen vom ersten, der sie kennt).
  Knoten Neu(Klasse Art, Menge M, const std::vector<const Knoten*>& Zitiert, Boolean Schluss) {
    Kurzschritt K;
    K.Art = Art;
    K.Konklusion = Schluss;
    for (const Knoten* Z : Zitiert) {
      const Kurzschritt& Q = Schritte[static_cast<size_t>(Z->Schritt)];
      uint32_t Neu_bekannt = Q.Bekannt & ~K.Bekannt;
      K.Subjekt |= Q.Subjekt & Neu_bekannt;
      K.Bekannt |= Neu_bekannt;
      K.Zitate.push_back(Z->Schritt);
    }
    uint32_t T = M.Traeger();
    K.M = M;
    int s = static_cast<int>(Schritte.size());
    Schritte.push_back(std::move(K));
    Abgeleitet++;
    return Knoten{s, Art, std::move(M), T};
  }

  // Verbindet allgemeine Knoten paarweise (oder zu dritt als Fallunterscheidung), bis einer
  // bleibt. Zielstellen: die Stellen, die das Ziel nennt; Schluss: der letzte Schritt ist die
  // Konklusion (mit der Menge Ziel). Vorbedingung: Ziel liegt in der Vereinigung der Knoten.
  Knoten Verbund(std::vector<Knoten> U, uint32_t Zielstellen, Boolean Schluss, const Menge& Ziel);
  // Verbindet einen Stern (oder ein Individuum) mit allgemeinen Knoten, bis keiner bleibt.
  // Vorbedingung: was vom Stern ausserhalb der Knoten liegt, liegt im Ziel.
  Knoten Kette(Knoten Stern, std::vector<Knoten> U, uint32_t Zielstellen, Boolean Schluss,
               const Menge& Ziel);

  Lage& L;
  std::vector<Kurzschritt> Schritte;
  std::map<int, int> Praemissenschritte;
  int Abgeleitet = 0;
};

uint32_t Traeger_ausser(const std::vector<Knoten>& U, size_t a, size_t b) {
  uint32_t T = 0;
  for (size_t i = 0; i < U.size(); i++) {
    if (i != a && i != b) {
      T |= U[i].Traeger;
    }
  }
  return T;
}

// Ein Klauselwuerfel: die allgemeine Menge ist ein Wuerfel. Eine Fallunterscheidung braucht
// drei davon: D erklaert leer, dass zwei Faelle a und b beide fehlen (sein Wuerfel hat a und b
// fest 0 oder fest 1), C1 und C2 verbinden je einen Fall mit demselben Rest.
Boolean Einzelwuerfel(const Menge& M, Wuerfel& w) {
  std::vector<Wuerfel> U = Ueberdeckung(M);
  if (U.size() != 1) {
    return false;
  }
  w = U[0];
  return true;
}

Knoten Aufbau::Verbund(std::vector<Knoten> U, uint32_t Zielstellen, Boolean Schluss,
                       const Menge& Ziel) {
  assert(!U.empty());
  if (U.size() == 1) {
    if (!Schluss) {
      return U[0];
    }
    return Neu(Klasse::Allgemein, Ziel, {&U[0]}, true);
  }
  while (U.size() > 1) {
    // Fallunterscheidung: drei Klauseln, die zwei Grundelemente zugleich loswerden.
    Boolean Drei = false;
    size_t d = 0;
    size_t c1 = 0;
    size_t c2 = 0;
    uint32_t Weg3 = 0;
    if (U.size() >= 3 && U.size() <= 12) {
      std::vector<Wuerfel> W(U.size());
      std::vector<uint8_t> Klausel(U.size());
      for (size_t i = 0; i < U.size(); i++) {
        Klausel[i] = Einzelwuerfel(U[i].M, W[i]) ? 1 : 0;
      }
      for (size_t a = 0; a < U.size() && !Drei; a++) {
        for (size_t b = 0; b < U.size() && !Drei; b++) {
          for (size_t c = b + 1; c < U.size() && !Drei; c++) {
            if (a == b || a == c || Klausel[a] == 0 || Klausel[b] == 0 || Klausel[c] == 0) {
              continue;
            }
            uint32_t Fest = W[a].Eins | W[a].Null;
            uint32_t Andere = Zielstellen;
            for (size_t i = 0; i < U.size(); i++) {
              Andere |= (i != a && i != b && i != c) ? U[i].Traeger : 0;
            }
            // Fall x von D ist, was D verlangt; Cb widerspricht ihm, wenn es x umgekehrt fest hat.
            for (int x = 0; x < 32 && !Drei; x++) {
              for (int y = x + 1; y < 32 && !Drei; y++) {
                uint32_t bx = uint32_t{1} << x;
                uint32_t by = uint32_t{1} << y;
                if ((Fest & bx) == 0 || (Fest & by) == 0 || ((Andere & (bx | by)) != 0)) {
                  continue;
                }
                auto Gegen = [&](const Wuerfel& C, uint32_t bit) {
                  return ((W[a].Null & bit) != 0 && (C.Eins & bit) != 0) ||
                         ((W[a].Eins & bit) != 0 && (C.Null & bit) != 0);
                };
                Boolean Passt = (Gegen(W[b], bx) && Gegen(W[c], by)) ||
                                (Gegen(W[b], by) && Gegen(W[c], bx));
                if (!Passt) {
                  continue;
                }
                Menge R = (U[a].M | U[b].M | U[c].M).Fuer_alle(bx | by);
                Wuerfel r;
                if (!R.Leer() && Einzelwuerfel(R, r)) {
                  Drei = true;
                  d = a;
                  c1 = b;
                  c2 = c;
                  Weg3 = bx | by;
                }
              }
            }
          }
        }
      }
    }
    if (Drei) {
      uint32_t Andere = Zielstellen;
      for (size_t i = 0; i < U.size(); i++) {
        Andere |= (i != d && i != c1 && i != c2) ? U[i].Traeger : 0;
      }
      uint32_t Weg = (U[d].Traeger | U[c1].Traeger | U[c2].Traeger) & ~Andere;
      (void)Weg3;
      Boolean Letzter = Schluss && U.size() == 3;
      Menge M = Letzter ? Ziel : (U[d].M | U[c1].M | U[c2].M).Fuer_alle(Weg);
      Knoten K = Neu(Klasse::Allgemein, std::move(M), {&U[d], &U[c1], &U[c2]}, Letzter);
      std::vector<Knoten> Rest;
      for (size_t i = 0; i < U.size(); i++) {
        if (i != d && i != c1 && i != c2) {
          Rest.push_back(std::move(U[i]));
        }
      }
      Rest.push_back(std::move(K));
      U = std::move(Rest);
      continue;
    }
    // Sonst das Paar, das die meisten Grundelemente loswird, dann das mit dem kleinsten
    // Traeger, dann das erste.
    size_t A = 0;
    size_t B = 1;
    int Bestes_Weg = -1;
    int Beste_Breite = 64;
    for (size_t a = 0; a < U.size(); a++) {
      for (size_t b = a + 1; b < U.size(); b++) {
        uint32_t Beide = U[a].Traeger | U[b].Traeger;
        uint32_t Weg = Beide & ~(Zielstellen | Traeger_ausser(U, a, b));
        int w = std::popcount(Weg);
        int Breite = std::popcount(Beide);
        if (w > Bestes_Weg || (w == Bestes_Weg && Breite < Beste_Breite)) {
          Bestes_Weg = w;
          Beste_Breite = Breite;
          A = a;
          B = b;
        }
      }
    }
    uint32_t Weg = (U[A].Traeger | U[B].Traeger) & ~(Zielstellen | Traeger_ausser(U, A, B));
    Boolean Letzter = Schluss && U.size() == 2;
    Menge M = Letzter ? Ziel : (U[A].M | U[B].M).Fuer_alle(Weg);
    Knoten K = Neu(Klasse::Allgemein, std::move(M), {&U[A], &U[B]}, Letzter);
    U.erase(U.begin() + static_cast<std::ptrdiff_t>(B));
    U[A] = std::move(K);
  }
  return U[0];
}

Knoten Aufbau::Kette(Knoten Stern, std::vector<Knoten> U, uint32_t Zielstellen, Boolean Schluss,
                     const Menge& Ziel) {
  if (U.empty()) {
    if (!Schluss) {
      return Stern;
    }
    return Neu(Klasse::Partikulaer, Ziel, {&Stern}, true);
  }
  while (!U.empty()) {
    // Kandidaten: der Stern mit einem allgemeinen Knoten (a = U.size() steht fuer den Stern)
    // oder zwei allgemeine; wie beim Verbund das Paar, das am meisten loswird, bei Gleichstand
    // der Stern zuerst.
    size_t n = U.size();
    size_t A = n;
    size_t B = 0;
    int Bestes_Weg = -1;
    int Beste_Breite = 64;
    auto Pruefen = [&](size_t a, size_t b) {
      uint32_t Ta = a == n ? Stern.Traeger : U[a].Traeger;
      uint32_t Andere = Zielstellen | Traeger_ausser(U, a, b) | (a == n ? 0 : Stern.Traeger);
      uint32_t Beide = Ta | U[b].Traeger;
      int w = std::popcount(Beide & ~Andere);
      int Breite = std::popcount(Beide);
      if (w > Bestes_Weg || (w == Bestes_Weg && Breite < Beste_Breite)) {
        Bestes_Weg = w;
        Beste_Breite = Breite;
        A = a;
        B = b;
      }
    };
    for (size_t b = 0; b < n; b++) {
      Pruefen(n, b);
    }
    for (size_t a = 0; a < n; a++) {
      for (size_t b = a + 1; b < n; b++) {
        Pruefen(a, b);
      }
    }
    if (A == n) {
      uint32_t Andere = Zielstellen | Traeger_ausser(U, n, B);
      uint32_t Weg = (Stern.Traeger | U[B].Traeger) & ~Andere;
      Boolean Letzter = Schluss && n == 1;
      Menge M = Letzter ? Ziel : (Stern.M - U[B].M).Es_gibt(Weg);
      Stern = Neu(Klasse::Partikulaer, std::move(M), {&Stern, &U[B]}, Letzter);
      U.erase(U.begin() + static_cast<std::ptrdiff_t>(B));
      continue;
    }
    uint32_t Andere = Zielstellen | Traeger_ausser(U, A, B) | Stern.Traeger;
    uint32_t Weg = (U[A].Traeger | U[B].Traeger) & ~Andere;
    Knoten K = Neu(Klasse::Allgemein, (U[A].M | U[B].M).Fuer_alle(Weg), {&U[A], &U[B]}, false);
    U.erase(U.begin() + static_cast<std::ptrdiff_t>(B));
    U[A] = std::move(K);
  }
  return Stern;
}

// Die Tatsachen, mit denen ein Beweis Regionen leer erklaert: die allgemeinen Praemissen und
// die aufgezeichneten Streichungen der Individuen.
struct Tatsachen {
  const Lage& L;
  const Modell& Mo;
  std::vector<int> Allgemein;  // Praemissen
  std::vector<Menge> Streichung;  // je Ausschluss: Term ohne Stern

  Tatsachen(const Lage& l, const Modell& m, const std::vector<int>& Auswahl)
      : L(l), Mo(m), Allgemein(Allgemeine(l, Auswahl)) {
    for (const Ausschluss& A : Mo.Ausschluesse) {
      Streichung.push_back(L.Mengen[A.Individuum] - Mo.Sterne[static_cast<size_t>(A.Stern)].M);
    }
  }

  // Welche Tatsachen R ueberdecken, mit Streichungen vor der Zeit Bis: Eintraege i <
  // Allgemein.size() sind allgemeine Praemissen, die uebrigen Streichungen (i -
  // Allgemein.size()).
  std::vector<int> Ueberdeckung_von(const Menge& R, int Bis) const {
    std::vector<int> Kandidaten;
    std::vector<const Menge*> Mengen;
    for (size_t i = 0; i < Allgemein.size(); i++) {
      Kandidaten.push_back(static_cast<int>(i));
      Mengen.push_back(&L.Mengen[Allgemein[i]]);
    }
    for (size_t a = 0; a < Streichung.size(); a++) {
      if (Mo.Ausschluesse[a].Zeit < Bis) {
        Kandidaten.push_back(static_cast<int>(Allgemein.size() + a));
        Mengen.push_back(&Streichung[a]);
      }
    }
    return Ueberdecken(R, Kandidaten, Mengen);
  }
};

// Baut den Beweis aus der minimalen Auswahl.
void Beweis_bauen(Lage& L, const std::vector<int>& Auswahl, Kurzbeweis& Ergebnis) {
  Modell Mo = Modell_bauen(L, Auswahl, true);
  Tatsachen T(L, Mo, Auswahl);
  Aufbau B(L);
  constexpr int Immer = 1 << 30;
  std::map<int, Knoten> Streichknoten;  // je gebrauchtem Ausschluss sein allgemeiner Knoten
  // Die Knoten einer Ueberdeckung; Streichungen werden dabei gebaut (zuerst, was sie brauchen).
  auto Knoten_von = [&](const Menge& R, int Bis, auto& Selbst) -> std::vector<Knoten> {
    std::vector<Knoten> K;
    for (int i : T.Ueberdeckung_von(R, Bis)) {
      size_t a = static_cast<size_t>(i);
      if (a < T.Allgemein.size()) {
        K.push_back(B.Praemisse(T.Allgemein[a]));
        continue;
      }
      a -= T.Allgemein.size();
      auto p = Streichknoten.find(static_cast<int>(a));
      if (p != Streichknoten.end()) {
        K.push_back(p->second);
        continue;
      }
      const Ausschluss& A = Mo.Ausschluesse[a];
      const Stern& S = Mo.Sterne[static_cast<size_t>(A.Stern)];
      const Menge& X = L.Mengen[A.Individuum];
      std::vector<Knoten> Innen = Selbst(S.M - X, A.Zeit, Selbst);
      Knoten Quelle = B.Praemisse(S.Praemisse);
      Knoten Drin = B.Kette(Quelle, std::move(Innen), X.Traeger(), false, X);
      Knoten Ind = B.Praemisse(A.Individuum);
      Knoten Leer = B.Neu(Klasse::Allgemein, X - Drin.M, {&Ind, &Drin}, false);
      Streichknoten.emplace(static_cast<int>(a), Leer);
      K.push_back(Leer);
    }
    return K;
  };
  switch (L.Art) {
  case Klasse::Allgemein: {
    std::vector<Knoten> K = Knoten_von(L.Q, Immer, Knoten_von);
    if (K.empty()) {
      B.Neu(Klasse::Allgemein, L.Q, {}, true);
    } else {
      B.Verbund(std::move(K), L.Q.Traeger(), true, L.Q);
    }
    break;
  }
  case Klasse::Partikulaer: {
    int s = Tragender_Stern(Mo, L.Q);
    assert(s >= 0);
    const Stern& S = Mo.Sterne[static_cast<size_t>(s)];
    std::vector<Knoten> K = Knoten_von(S.M - L.Q, Immer, Knoten_von);
    B.Kette(B.Praemisse(S.Praemisse), std::move(K), L.Q.Traeger(), true, L.Q);
    break;
  }
  case Klasse::Individuell: {
    int x = Gleiches_Individuum(L, Mo, Auswahl);
    assert(x >= 0);
    Menge Unterschied = (L.Q - L.Mengen[x]) | (L.Mengen[x] - L.Q);
    std::vector<Knoten> K = Knoten_von(Unterschied, Immer, Knoten_von);
    Knoten Ind = B.Praemisse(x);
    if (K.empty()) {
      B.Neu(Klasse::Individuell, L.Q, {&Ind}, true);
    } else {
      Knoten U = B.Verbund(std::move(K), L.Q.Traeger() | L.Mengen[x].Traeger(), false,
                           Unterschied);
      B.Neu(Klasse::Individuell, L.Q, {&Ind, &U}, true);
    }
    break;
  }
  }
  // Die Praemissen zuerst (in ihrer Reihenfolge), dann die abgeleiteten Schritte, wie sie
  // entstanden.
  std::vector<int> Neu_nummer(B.Schritte.size(), -1);
  int n = 0;
  for (const auto& [Praemisse, Schritt] : B.Praemissenschritte) {
    Neu_nummer[static_cast<size_t>(Schritt)] = n++;
  }
  int Praemissen = n;
  for (size_t s = 0; s < B.Schritte.size(); s++) {
    if (Neu_nummer[s] < 0) {
      Neu_nummer[s] = n++;
    }
  }
  Ergebnis.Schritte.assign(B.Schritte.size(), Kurzschritt());
  for (size_t s = 0; s < B.Schritte.size(); s++) {
    Kurzschritt K = std::move(B.Schritte[s]);
    for (int& z : K.Zitate) {
      z = Neu_nummer[static_cast<size_t>(z)];
    }
    std::sort(K.Zitate.begin(), K.Zitate.end());
    Ergebnis.Schritte[static_cast<size_t>(Neu_nummer[s])] = std::move(K);
  }
  // Aus p Praemissen braucht ein Beweis mit Schritten zu zweit mindestens p - 1 Schritte (und
  // einen, wenn es nur eine gibt).
  Ergebnis.Vielleicht_laenger = B.Abgeleitet > std::max(Praemissen - 1, 1);
}

// Bytes der Mengen, die eine Suche mit so vielen Praemissen auf k Stellen hoechstens haelt: je
// Praemisse ihre Menge, ein Modell je Probe, Schritte und Aufzeichnungen des Aufbaus.
uint64_t Bedarf(int k, size_t Praemissen, size_t Individuen) {
  uint64_t Mengen = 6 * Praemissen + 2 * Individuen * Individuen + 64;
  return Mengen * Menge::Bytes(k);
}

}  // namespace

Boolean Folgt_im_Modell(const Teilraum& Raum, const std::vector<Kernurteil>& Praemissen,
                        const std::vector<int>& Auswahl, const Kernurteil& Konklusion) {
  Suchrahmen Rahmen;
  Lage L{Praemissen, Raum, std::vector<Menge>(Praemissen.size()),
         Raum.Auswerten(Konklusion.Programm), Konklusion.Art, Rahmen};
  for (int i : Auswahl) {
    L.Mengen[static_cast<size_t>(i)] = Raum.Auswerten(Praemissen[static_cast<size_t>(i)].Programm);
  }
  return Folgt(L, Auswahl);
}

// Vorbedingung: Praemissen und Konklusion nennen nur Stellen unter Teilraumstellen.
Suchergebnis Kurzbeweis_suchen(const std::vector<Kernurteil>& Praemissen,
                               const Kernurteil& Konklusion, int Gleich,
                               const std::vector<int>& Vorauswahl, const Suchrahmen& Rahmen,
                               Kurzbeweis& Ergebnis, uint64_t& Noetig) {
  Ergebnis = Kurzbeweis();
  Noetig = 0;
  std::vector<int> Alle;
  for (size_t i = 0; i < Praemissen.size(); i++) {
    Alle.push_back(static_cast<int>(i));
  }
  // Zwei Durchgaenge: erst mit der Vorauswahl, dann, wenn die Konklusion aus ihr nicht folgt,
  // mit allen Praemissen.
  for (int Durchgang = 0; Durchgang < 2; Durchgang++) {
    const std::vector<int>& Kandidaten = Durchgang == 0 && !Vorauswahl.empty() ? Vorauswahl : Alle;
    uint32_t Elemente = Konklusion.Elemente;
    size_t Individuen = 0;
    for (int i : Kandidaten) {
      Elemente |= Praemissen[static_cast<size_t>(i)].Elemente;
      Individuen += Praemissen[static_cast<size_t>(i)].Art == Klasse::Individuell ? 1 : 0;
    }
    int k = std::popcount(Elemente);
    uint64_t Bytes = Bedarf(k, Kandidaten.size(), Individuen);
    if (Bytes > Rahmen.Speicher) {
      Noetig = Bytes;
      return Suchergebnis::Zu_wenig_Speicher;
    }
    Teilraum Raum(Elemente);
    Lage L{Praemissen, Raum, std::vector<Menge>(Praemissen.size()),
           Raum.Auswerten(Konklusion.Programm), Konklusion.Art, Rahmen};
    for (int i : Kandidaten) {
      L.Mengen[static_cast<size_t>(i)] =
          Raum.Auswerten(Praemissen[static_cast<size_t>(i)].Programm);
    }
    if (Gleich >= 0 && std::find(Kandidaten.begin(), Kandidaten.end(), Gleich) != Kandidaten.end() &&
        Folgt(L, {Gleich})) {
      Ergebnis.Raum = Raum;
      Kurzschritt K;
      K.Art = Praemissen[static_cast<size_t>(Gleich)].Art;
      K.M = L.Mengen[static_cast<size_t>(Gleich)];
      K.Praemisse = Gleich;
      K.Konklusion = true;
      Ergebnis.Schritte.push_back(std::move(K));
      return Suchergebnis::Gefunden;
    }
    if (!Folgt(L, Kandidaten)) {
      if (Durchgang == 0 && Kandidaten.size() < Alle.size()) {
        continue;
      }
      return Suchergebnis::Folgt_nicht;
    }
    std::vector<int> Auswahl = Minimale_Menge(L, Kandidaten);
    if (L.Abgebrochen) {
      return Suchergebnis::Abgebrochen;
    }
    // Der Beweis rechnet auf den Stellen der gewaehlten Praemissen und der Konklusion.
    uint32_t Genannt = Konklusion.Elemente;
    for (int i : Auswahl) {
      Genannt |= Praemissen[static_cast<size_t>(i)].Elemente;
    }
    Teilraum Klein(Genannt);
    Lage K{Praemissen, Klein, std::vector<Menge>(Praemissen.size()),
           Klein.Auswerten(Konklusion.Programm), Konklusion.Art, Rahmen};
    for (int i : Auswahl) {
      K.Mengen[static_cast<size_t>(i)] =
          Klein.Auswerten(Praemissen[static_cast<size_t>(i)].Programm);
    }
    Ergebnis.Raum = Klein;
    Beweis_bauen(K, Auswahl, Ergebnis);
    return Suchergebnis::Gefunden;
  }
  return Suchergebnis::Folgt_nicht;
}
