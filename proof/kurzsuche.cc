#include "proof/kurzsuche.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// ============================================================================================
// Das Modell
// ============================================================================================

struct Stern {
  int Praemisse;   // eine partikulaere Praemisse oder ein Individuum (sein Term)
  const Menge* M;  // die Menge der Praemisse (gehoert der Lage)
};

// Eine Streichung eines Individuums: die Regionen seines Terms ausserhalb des Sterns, als der
// Stern bei der Zeit-ten aufgezeichneten Streichung (ab 0) ganz im Term lag.
struct Ausschluss {
  int Individuum;
  int Stern;  // Index in Modell::Sterne
  int Zeit;
};

struct Modell {
  Menge Gestrichen;
  std::vector<Stern> Sterne;  // die partikulaeren Praemissen, dann die Individuen
  std::vector<Ausschluss> Ausschluesse;
  int Zeiten = 0;  // so viele Streichungen sind aufgezeichnet
};

// Das Programm als Schluessel: Praemissen mit demselben Programm haben dieselbe Menge.
std::string Programmschluessel(const Termprogramm& P) {
  std::string S;
  S.reserve(P.Befehle.size() * 5);
  for (const Termprogramm::Befehl& B : P.Befehle) {
    S.push_back(static_cast<char>(B.Was));
    for (int b = 0; b < 32; b += 8) {
      S.push_back(static_cast<char>((static_cast<uint32_t>(B.Stelle) >> b) & 0xFFU));
    }
  }
  return S;
}

}  // namespace

// Die Mengen der Praemissen: jedes verschiedene Programm einmal (grosse Aufgaben wiederholen
// viele Praemissen), je Praemisse der Platz ihrer Menge. Platz 0 ist die leere Menge der
// Praemissen, die nicht gebraucht werden.
struct Praemissenmengen {
  std::vector<Menge> Vorrat{Menge()};
  std::vector<uint32_t> Platz;

  const Menge& operator[](size_t i) const { return Vorrat[Platz[i]]; }
  // Z |= die Mengen der allgemeinen unter den Praemissen Auswahl (jede Menge einmal).
  void Allgemeine_dazu(Menge& Z, const std::vector<Kernurteil>& P,
                       const std::vector<int>& Auswahl) const {
    std::vector<uint8_t> Dabei(Vorrat.size(), 0);
    for (int i : Auswahl) {
      uint32_t p = Platz[static_cast<size_t>(i)];
      if (P[static_cast<size_t>(i)].Art == Urteilsklasse::Allgemein && Dabei[p] == 0) {
        Dabei[p] = 1;
        Z |= Vorrat[p];
      }
    }
  }
};

namespace {

// Die Praemissen der Suche mit ihren Mengen auf dem Teilraum.
struct Lage {
  const std::vector<Kernurteil>& P;
  Teilraum Raum;
  std::shared_ptr<const Praemissenmengen> Mengen;  // je Praemisse (leer, wo nicht gebraucht)
  Menge Q;                                         // die Menge der Konklusion
  Urteilsklasse Art;                               // die Klasse der Konklusion
  const Suchrahmen& Rahmen;
  const Kernurteil* Konklusion = nullptr;
  Boolean Abgebrochen = false;
  mutable Menge Puffer;  // Speicher fuer die gestrichenen Regionen einer Probe

  int k() const { return Raum.Stellen(); }
  Boolean Weiter() {
    if (!Abgebrochen && ((Rahmen.Halt != nullptr && Rahmen.Halt->Abgebrochen()) ||
                         (Rahmen.Weiter != nullptr && !Rahmen.Weiter()))) {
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
  // Die gestrichenen Regionen im Puffer der Lage, wenn er frei ist: die Proben der Suche
  // fordern so keinen neuen Speicher an.
  if (!Aufzeichnen && L.Puffer.Stellen() == L.k() && !L.Puffer.W.empty()) {
    Mo.Gestrichen = std::move(L.Puffer);
    Mo.Gestrichen.Leeren();
  } else {
    Mo.Gestrichen = L.Raum.Leer();
  }
  std::vector<int> Individuen;
  L.Mengen->Allgemeine_dazu(Mo.Gestrichen, L.P, Auswahl);
  for (int i : Auswahl) {
    if (L.P[i].Art == Urteilsklasse::Partikulaer) {
      Mo.Sterne.push_back({i, &(*L.Mengen)[i]});
    }
  }
  for (int i : Auswahl) {
    if (L.P[i].Art == Urteilsklasse::Individuell) {
      Mo.Sterne.push_back({i, &(*L.Mengen)[i]});
      Individuen.push_back(i);
    }
  }
  Boolean Geaendert = true;
  for (size_t d = 0; d < Individuen.size() && Geaendert; d++) {
    Geaendert = false;
    for (int x : Individuen) {
      const Menge& X = (*L.Mengen)[x];
      std::vector<int> Nur;
      for (size_t s = 0; s < Mo.Sterne.size(); s++) {
        const Menge& S = *Mo.Sterne[s].M;
        if (!S.Teilmenge_von(Mo.Gestrichen) && Rest_in(S, Mo.Gestrichen, X)) {
          Nur.push_back(static_cast<int>(s));
        }
      }
      if (Nur.empty()) {
        continue;
      }
      // Neu: die unverstrichenen Regionen von X, denen einer der Sterne fehlt (Wort fuer Wort,
      // ohne neue Mengen).
      std::vector<uint64_t>& G = Mo.Gestrichen.W;
      Boolean Neu = false;
      for (size_t w = 0; w < G.size() && !Neu; w++) {
        uint64_t Fehlt = 0;
        for (int s : Nur) {
          Fehlt |= ~Mo.Sterne[static_cast<size_t>(s)].M->W[w];
        }
        Neu = (X.W[w] & ~G[w] & Fehlt) != 0;
      }
      if (!Neu) {
        continue;
      }
      if (Aufzeichnen) {
        int t = Mo.Zeiten++;
        for (int s : Nur) {
          if (Rest_in(X, Mo.Gestrichen, *Mo.Sterne[static_cast<size_t>(s)].M)) {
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
      for (size_t w = 0; w < G.size(); w++) {
        uint64_t Fehlt = 0;
        for (int s : Nur) {
          Fehlt |= ~Mo.Sterne[static_cast<size_t>(s)].M->W[w];
        }
        G[w] |= X.W[w] & Fehlt;
      }
      Geaendert = true;
    }
  }
  return Mo;
}

// Der erste Stern, der eine partikulaere Konklusion traegt (seine unverstrichenen Regionen
// liegen alle in Q, und es gibt eine), oder -1.
int Tragender_Stern(const Modell& Mo, const Menge& Q) {
  for (size_t s = 0; s < Mo.Sterne.size(); s++) {
    const Menge& S = *Mo.Sterne[s].M;
    if (!S.Teilmenge_von(Mo.Gestrichen) && Rest_in(S, Mo.Gestrichen, Q)) {
      return static_cast<int>(s);
    }
  }
  return -1;
}

// Das erste Individuum der Auswahl mit denselben unverstrichenen Regionen wie der Term Q, oder
// -1.
int Gleiches_Individuum(const Lage& L, const Modell& Mo, const std::vector<int>& Auswahl) {
  for (int x : Auswahl) {
    if (L.P[x].Art != Urteilsklasse::Individuell) {
      continue;
    }
    if (Rest_in(L.Q, (*L.Mengen)[x], Mo.Gestrichen) &&
        Rest_in((*L.Mengen)[x], L.Q, Mo.Gestrichen)) {
      return x;
    }
  }
  return -1;
}

Boolean Folgt(const Lage& L, const std::vector<int>& Auswahl) {
  Modell Mo = Modell_bauen(L, Auswahl, false);
  Boolean Ergebnis;
  switch (L.Art) {
  case Urteilsklasse::Allgemein:
    Ergebnis = L.Q.Teilmenge_von(Mo.Gestrichen);
    break;
  case Urteilsklasse::Partikulaer:
    Ergebnis = Tragender_Stern(Mo, L.Q) >= 0;
    break;
  default:
    Ergebnis = Gleiches_Individuum(L, Mo, Auswahl) >= 0;
    break;
  }
  L.Puffer = std::move(Mo.Gestrichen);
  return Ergebnis;
}

// Die Lage auf den Grundelementen der Auswahl und der Konklusion: je Praemisse der Auswahl ihre
// Menge auf diesem Teilraum.
// Mit Vorrat: die Lage aller Praemissen, deren Mengen der Vorrat haelt, wenn er sie auf
// diesem Teilraum hat; sonst haelt er danach die neuen.
Lage Lage_auf(const std::vector<Kernurteil>& P, const Kernurteil& Konklusion,
              const std::vector<int>& Auswahl, const Suchrahmen& Rahmen,
              Kurzvorrat* Vorrat = nullptr) {
  uint32_t Elemente = Konklusion.Elemente;
  for (int i : Auswahl) {
    Elemente |= P[static_cast<size_t>(i)].Elemente;
  }
  Teilraum Raum(Elemente);
  Lage L{P, Raum, nullptr, Menge(), Konklusion.Art, Rahmen, &Konklusion, false, Menge()};
  Auswertung A(L.Raum);
  L.Q = A.Menge_von(Konklusion.Programm);
  if (Vorrat != nullptr && Vorrat->Praemissen == &P && Vorrat->Elemente == Elemente &&
      Vorrat->Mengen != nullptr) {
    L.Mengen = Vorrat->Mengen;
    return L;
  }
  if (Vorrat != nullptr) {
    *Vorrat = Kurzvorrat();  // die alten Mengen gehen, bevor die neuen kommen
  }
  auto Mengen = std::make_shared<Praemissenmengen>();
  Mengen->Platz.assign(P.size(), 0);
  std::unordered_map<std::string, uint32_t> Plaetze;
  for (int i : Auswahl) {
    const Termprogramm& Programm = P[static_cast<size_t>(i)].Programm;
    auto [Eintrag, Neu] = Plaetze.try_emplace(Programmschluessel(Programm),
                                              static_cast<uint32_t>(Mengen->Vorrat.size()));
    if (Neu) {
      Mengen->Vorrat.push_back(A.Menge_von(Programm));
    }
    Mengen->Platz[static_cast<size_t>(i)] = Eintrag->second;
  }
  L.Mengen = Mengen;
  if (Vorrat != nullptr) {
    *Vorrat = Kurzvorrat{&P, Elemente, std::move(Mengen)};
  }
  return L;
}

// ============================================================================================
// Die minimale Menge von Praemissen
// ============================================================================================

// Waehlt aus den Kandidaten Mengen, die R ueberdecken: erst jede, die eine Region von R als
// einzige bedeckt, dann je die, die am meisten vom Rest bedeckt (bei Gleichstand die erste);
// zuletzt faellt jede gewaehlte weg (von hinten), ohne die der Rest R noch bedeckt. Gibt die
// gewaehlten Indizes in der Reihenfolge der Kandidaten zurueck; bedecken alle zusammen R nicht,
// alle. Kandidaten mit derselben Menge (demselben Zeiger) rechnet sie einmal: die spaeteren
// bedecken nichts als einzige und verlieren jeden Gleichstand gegen die erste.
std::vector<int> Ueberdecken(const Menge& R, const std::vector<int>& Kandidaten,
                             const std::vector<const Menge*>& Mengen) {
  size_t n = Kandidaten.size();
  std::vector<size_t> Erste;  // je Menge der erste Kandidat, der sie hat
  std::unordered_map<const Menge*, size_t> Gesehen;
  Menge Einmal(R.Stellen(), false);
  Menge Mehrmals(R.Stellen(), false);
  for (size_t i = 0; i < n; i++) {
    auto [Eintrag, Neu] = Gesehen.try_emplace(Mengen[i], 0);
    if (Neu) {
      Erste.push_back(i);
      for (size_t w = 0; w < Einmal.W.size(); w++) {
        Mehrmals.W[w] |= Einmal.W[w] & Mengen[i]->W[w];
        Einmal.W[w] |= Mengen[i]->W[w];
      }
    } else if (Eintrag->second++ == 0) {
      Mehrmals |= *Mengen[i];
    }
  }
  if (!R.Teilmenge_von(Einmal)) {
    return Kandidaten;
  }
  std::vector<uint8_t> Gewaehlt(n, 0);
  Menge Rest = R;
  Menge Einzig = (Einmal - Mehrmals) & R;
  for (size_t i : Erste) {
    if (Einzig.Schneidet(*Mengen[i])) {
      Gewaehlt[i] = 1;
      Rest.Ohne(*Mengen[i]);
    }
  }
  // Wer den Rest einmal nicht mehr schneidet, schneidet ihn nie wieder: er faellt aus der
  // Runde.
  std::vector<size_t> Offen;
  for (size_t i : Erste) {
    if (Gewaehlt[i] == 0) {
      Offen.push_back(i);
    }
  }
  while (!Rest.Leer()) {
    size_t Beste = n;
    uint64_t Meiste = 0;
    size_t Bleiben = 0;
    for (size_t i : Offen) {
      uint64_t z = Schnittzahl(Rest, *Mengen[i]);
      if (z > Meiste) {
        Meiste = z;
        Beste = i;
      }
      if (z > 0) {
        Offen[Bleiben++] = i;
      }
    }
    Offen.resize(Bleiben);
    assert(Beste < n);
    Gewaehlt[Beste] = 1;
    Rest.Ohne(*Mengen[Beste]);
  }
  Menge Ohne_i(R.Stellen(), false);
  for (size_t i = n; i-- > 0;) {
    if (Gewaehlt[i] == 0) {
      continue;
    }
    Ohne_i.Leeren();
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
    if (L.P[i].Art == Urteilsklasse::Allgemein) {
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
    M.push_back(&(*L.Mengen)[i]);
  }
  L.Mengen->Allgemeine_dazu(Alle, L.P, A);
  if (!R.Teilmenge_von(Alle) || (Traeger >= 0 && ((*L.Mengen)[Traeger] - Alle).Leer())) {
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
  if (L.Art == Urteilsklasse::Allgemein) {
    Vorschlaege.push_back(Vorschlag(L, -1, L.Q, Kandidaten));
  } else {
    Modell Mo = Modell_bauen(L, Kandidaten, false);
    if (L.Art == Urteilsklasse::Partikulaer) {
      for (const Stern& S : Mo.Sterne) {
        if (!S.M->Teilmenge_von(Mo.Gestrichen) && Rest_in(*S.M, Mo.Gestrichen, L.Q) &&
            Vorschlaege.size() < Traegerproben) {
          Vorschlaege.push_back(Vorschlag(L, S.Praemisse, *S.M - L.Q, Kandidaten));
        }
      }
    } else {
      for (int x : Kandidaten) {
        if (L.P[x].Art == Urteilsklasse::Individuell && Vorschlaege.size() < Traegerproben &&
            Rest_in(L.Q, (*L.Mengen)[x], Mo.Gestrichen) &&
            Rest_in((*L.Mengen)[x], L.Q, Mo.Gestrichen)) {
          Vorschlaege.push_back(
              Vorschlag(L, x, (L.Q - (*L.Mengen)[x]) | ((*L.Mengen)[x] - L.Q), Kandidaten));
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
    // Auf den Grundelementen des Vorschlags allein sind die Proben kleiner.
    std::vector<int> M;
    if (V.size() < Kandidaten.size()) {
      Lage Klein = Lage_auf(L.P, *L.Konklusion, V, L.Rahmen);
      M = Minimieren(Klein, V);
      L.Abgebrochen = L.Abgebrochen || Klein.Abgebrochen;
    } else {
      M = Minimieren(L, V);
    }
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
  Urteilsklasse Art;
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
      K.M = (*L.Mengen)[i];
      K.Praemisse = i;
      K.Bekannt = L.Raum.Lokal_Maske(L.P[i].Bekannt);
      K.Subjekt = L.Raum.Lokal_Maske(L.P[i].Subjektseite) & K.Bekannt;
      s = static_cast<int>(Schritte.size());
      Schritte.push_back(std::move(K));
      Zitiert_von.push_back(0);
      Praemissenschritte[i] = s;
    } else {
      s = p->second;
    }
    return Knoten{s, L.P[i].Art, (*L.Mengen)[i], (*L.Mengen)[i].Traeger()};
  }

  // Ein neuer Schritt mit der Menge M aus den Zitierten (in dieser Reihenfolge: die Seiten
  // der Grundelemente kommen vom ersten, der sie kennt).
  Knoten Neu(Urteilsklasse Art, Menge M, const std::vector<const Knoten*>& Zitiert,
             Boolean Schluss) {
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
    for (const Knoten* Z : Zitiert) {
      Zitiert_von[static_cast<size_t>(Z->Schritt)]++;
    }
    uint32_t T = M.Traeger();
    K.M = M;
    int s = static_cast<int>(Schritte.size());
    Schritte.push_back(std::move(K));
    Zitiert_von.push_back(0);
    Abgeleitet++;
    return Knoten{s, Art, std::move(M), T};
  }

  // Der Schluss aus einem einzigen Knoten: ist er der letzte abgeleitete Schritt und zitiert
  // ihn keiner, wird er selbst die Konklusion (sie folgt aus seinen Zitaten, denn sie folgt aus
  // ihm); sonst folgt sie in einem Schritt aus ihm.
  Knoten Schluss_aus(const Knoten& K, Urteilsklasse Art, const Menge& Ziel) {
    size_t s = static_cast<size_t>(K.Schritt);
    if (s + 1 == Schritte.size() && Schritte[s].Praemisse < 0 && Zitiert_von[s] == 0) {
      Schritte[s].M = Ziel;
      Schritte[s].Konklusion = true;
      return Knoten{K.Schritt, Art, Ziel, Ziel.Traeger()};
    }
    return Neu(Art, Ziel, {&K}, true);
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
  std::vector<int> Zitiert_von;  // je Schritt: so viele Schritte zitieren ihn
  int Abgeleitet = 0;
};

// Die Traeger aller Knoten ausser denen mit den Indizes in Ohne.
uint32_t Traeger_ausser(const std::vector<Knoten>& U, std::initializer_list<size_t> Ohne) {
  uint32_t T = 0;
  for (size_t i = 0; i < U.size(); i++) {
    if (std::find(Ohne.begin(), Ohne.end(), i) == Ohne.end()) {
      T |= U[i].Traeger;
    }
  }
  return T;
}

// Die Menge eines allgemeinen Knotens als ein Wuerfel (die Klausel, die er sagt), wenn sie
// einer ist.
Boolean Einzelwuerfel(const Menge& M, Wuerfel& w) {
  std::vector<Wuerfel> U = Ueberdeckung(M);
  if (U.size() != 1) {
    return false;
  }
  w = U[0];
  return true;
}

// Drei Knoten, die ein Schritt verbindet (eine Fallunterscheidung); D ist in der Kette der
// Stern (Index U.size()).
struct Dreier {
  size_t D;
  size_t C1;
  size_t C2;
};

// Die Klauseln der allgemeinen Knoten (Wuerfel, wo die Menge einer ist).
std::vector<std::pair<Boolean, Wuerfel>> Klauseln(const std::vector<Knoten>& U) {
  std::vector<std::pair<Boolean, Wuerfel>> K(U.size());
  for (size_t i = 0; i < U.size(); i++) {
    K[i].first = U[i].Art == Urteilsklasse::Allgemein && Einzelwuerfel(U[i].M, K[i].second);
  }
  return K;
}

// Das Dilemma: D sagt "a oder b (oder ein Rest)" (sein Wuerfel hat a und b fest 0), C1 sagt
// "wenn a, dann r", C2 "wenn b, dann r" (ihre Wuerfel: a bzw. b fest 1 und derselbe Rest), und
// a und b nennt sonst niemand. Dann folgt in einem Schritt "r (oder der Rest von D)".
Boolean Dilemma_suchen(const std::vector<Knoten>& U, uint32_t Zielstellen, Dreier& F) {
  if (U.size() < 3 || U.size() > 16) {
    return false;
  }
  std::vector<std::pair<Boolean, Wuerfel>> K = Klauseln(U);
  for (size_t d = 0; d < U.size(); d++) {
    for (size_t c1 = 0; c1 < U.size(); c1++) {
      for (size_t c2 = c1 + 1; c2 < U.size(); c2++) {
        if (d == c1 || d == c2 || !K[d].first || !K[c1].first || !K[c2].first) {
          continue;
        }
        const Wuerfel& D = K[d].second;
        const Wuerfel& A = K[c1].second;
        const Wuerfel& B = K[c2].second;
        uint32_t Andere = Zielstellen | Traeger_ausser(U, {d, c1, c2});
        uint32_t a = D.Null & A.Eins & ~Andere;
        uint32_t b = D.Null & B.Eins & ~Andere & ~a;
        if (std::popcount(a) != 1 || std::popcount(b) != 1 || (B.Eins & a) != 0 ||
            (A.Eins & b) != 0) {
          continue;
        }
        if ((A.Eins & ~a) != (B.Eins & ~b) || A.Null != B.Null) {
          continue;
        }
        F = Dreier{d, c1, c2};
        return true;
      }
    }
  }
  return false;
}

// Die Fallunterscheidung nach einem Grundelement x: C1 und C2 erklaeren leer, was in Fall x
// bzw. Fall nicht-x bleibt (ihre Wuerfel haben x entgegengesetzt fest, sonst keinen
// Widerspruch), und x steht im Ziel oder in einem anderen Knoten, so dass die beiden es nicht
// allein loswerden. Mit D (in der Kette dem Stern) gibt das einen Schritt statt zweier.
Boolean Faelle_suchen(const std::vector<Knoten>& U, const Knoten* Stern, uint32_t Zielstellen,
                      Dreier& F) {
  size_t n = U.size();
  if (n < (Stern != nullptr ? 2 : 3) || n > 16) {
    return false;
  }
  std::vector<std::pair<Boolean, Wuerfel>> K = Klauseln(U);
  for (size_t c1 = 0; c1 < n; c1++) {
    for (size_t c2 = c1 + 1; c2 < n; c2++) {
      if (!K[c1].first || !K[c2].first) {
        continue;
      }
      const Wuerfel& A = K[c1].second;
      const Wuerfel& B = K[c2].second;
      uint32_t Gegen = (A.Eins & B.Null) | (A.Null & B.Eins);
      uint32_t Andere =
          Zielstellen | Traeger_ausser(U, {c1, c2}) | (Stern != nullptr ? Stern->Traeger : 0);
      if (std::popcount(Gegen) != 1 || (Gegen & Andere) == 0) {
        continue;
      }
      if (Stern != nullptr) {
        F = Dreier{n, c1, c2};
        return true;
      }
      for (size_t d = 0; d < n; d++) {
        if (d != c1 && d != c2) {
          F = Dreier{d, c1, c2};
          return true;
        }
      }
    }
  }
  return false;
}

// Das Paar, das die meisten Grundelemente loswird (die kein anderer Knoten und nicht das Ziel
// nennt), dann das mit dem kleinsten Traeger, dann das erste; in der Kette (Stern nicht null)
// steht a = U.size() fuer den Stern, und dessen Paare kommen bei Gleichstand zuerst.
struct Paarwahl {
  size_t A = 0;
  size_t B = 0;
  int Weg = -1;
  int Breite = 64;
};

Paarwahl Paar_waehlen(const std::vector<Knoten>& U, const Knoten* Stern, uint32_t Zielstellen) {
  size_t n = U.size();
  Paarwahl P;
  auto Pruefen = [&](size_t a, size_t b) {
    uint32_t Ta = a == n ? Stern->Traeger : U[a].Traeger;
    uint32_t Andere =
        Zielstellen | Traeger_ausser(U, {a, b}) | (a != n && Stern != nullptr ? Stern->Traeger : 0);
    uint32_t Beide = Ta | U[b].Traeger;
    int w = std::popcount(Beide & ~Andere);
    int Breite = std::popcount(Beide);
    if (w > P.Weg || (w == P.Weg && Breite < P.Breite)) {
      P = Paarwahl{a, b, w, Breite};
    }
  };
  if (Stern != nullptr) {
    for (size_t b = 0; b < n; b++) {
      Pruefen(n, b);
    }
  }
  for (size_t a = 0; a < n; a++) {
    for (size_t b = a + 1; b < n; b++) {
      Pruefen(a, b);
    }
  }
  return P;
}

Knoten Aufbau::Verbund(std::vector<Knoten> U, uint32_t Zielstellen, Boolean Schluss,
                       const Menge& Ziel) {
  assert(!U.empty());
  if (U.size() == 1) {
    return Schluss ? Schluss_aus(U[0], Urteilsklasse::Allgemein, Ziel) : U[0];
  }
  while (U.size() > 1) {
    Dreier F{0, 0, 0};
    Paarwahl P = Paar_waehlen(U, nullptr, Zielstellen);
    Boolean Drei = Dilemma_suchen(U, Zielstellen, F) ||
                   (P.Weg == 0 && Faelle_suchen(U, nullptr, Zielstellen, F));
    if (Drei) {
      uint32_t Andere = Zielstellen | Traeger_ausser(U, {F.D, F.C1, F.C2});
      uint32_t Weg = (U[F.D].Traeger | U[F.C1].Traeger | U[F.C2].Traeger) & ~Andere;
      Boolean Letzter = Schluss && U.size() == 3;
      Menge M = Letzter ? Ziel : (U[F.D].M | U[F.C1].M | U[F.C2].M).Fuer_alle(Weg);
      Knoten K =
          Neu(Urteilsklasse::Allgemein, std::move(M), {&U[F.D], &U[F.C1], &U[F.C2]}, Letzter);
      std::vector<Knoten> Rest;
      for (size_t i = 0; i < U.size(); i++) {
        if (i != F.D && i != F.C1 && i != F.C2) {
          Rest.push_back(std::move(U[i]));
        }
      }
      Rest.push_back(std::move(K));
      U = std::move(Rest);
      continue;
    }
    uint32_t Weg =
        (U[P.A].Traeger | U[P.B].Traeger) & ~(Zielstellen | Traeger_ausser(U, {P.A, P.B}));
    Boolean Letzter = Schluss && U.size() == 2;
    Menge M = Letzter ? Ziel : (U[P.A].M | U[P.B].M).Fuer_alle(Weg);
    Knoten K = Neu(Urteilsklasse::Allgemein, std::move(M), {&U[P.A], &U[P.B]}, Letzter);
    U.erase(U.begin() + static_cast<std::ptrdiff_t>(P.B));
    U[P.A] = std::move(K);
  }
  return U[0];
}

Knoten Aufbau::Kette(Knoten Stern, std::vector<Knoten> U, uint32_t Zielstellen, Boolean Schluss,
                     const Menge& Ziel) {
  if (U.empty()) {
    return Schluss ? Schluss_aus(Stern, Urteilsklasse::Partikulaer, Ziel) : Stern;
  }
  while (!U.empty()) {
    size_t n = U.size();
    Paarwahl P = Paar_waehlen(U, &Stern, Zielstellen);
    Dreier F{0, 0, 0};
    if (P.Weg == 0 && Faelle_suchen(U, &Stern, Zielstellen, F)) {
      uint32_t Andere = Zielstellen | Traeger_ausser(U, {F.C1, F.C2});
      uint32_t Weg = (Stern.Traeger | U[F.C1].Traeger | U[F.C2].Traeger) & ~Andere;
      Boolean Letzter = Schluss && n == 2;
      Menge M = Letzter ? Ziel : (Stern.M - U[F.C1].M - U[F.C2].M).Es_gibt(Weg);
      Stern = Neu(Urteilsklasse::Partikulaer, std::move(M), {&Stern, &U[F.C1], &U[F.C2]}, Letzter);
      U.erase(U.begin() + static_cast<std::ptrdiff_t>(F.C2));
      U.erase(U.begin() + static_cast<std::ptrdiff_t>(F.C1));
      continue;
    }
    if (P.A == n) {
      uint32_t Andere = Zielstellen | Traeger_ausser(U, {P.B});
      uint32_t Weg = (Stern.Traeger | U[P.B].Traeger) & ~Andere;
      Boolean Letzter = Schluss && n == 1;
      Menge M = Letzter ? Ziel : (Stern.M - U[P.B].M).Es_gibt(Weg);
      Stern = Neu(Urteilsklasse::Partikulaer, std::move(M), {&Stern, &U[P.B]}, Letzter);
      U.erase(U.begin() + static_cast<std::ptrdiff_t>(P.B));
      continue;
    }
    uint32_t Andere = Zielstellen | Traeger_ausser(U, {P.A, P.B}) | Stern.Traeger;
    uint32_t Weg = (U[P.A].Traeger | U[P.B].Traeger) & ~Andere;
    Knoten K = Neu(Urteilsklasse::Allgemein, (U[P.A].M | U[P.B].M).Fuer_alle(Weg),
                   {&U[P.A], &U[P.B]}, false);
    U.erase(U.begin() + static_cast<std::ptrdiff_t>(P.B));
    U[P.A] = std::move(K);
  }
  return Stern;
}

// Die Tatsachen, mit denen ein Beweis Regionen leer erklaert: die allgemeinen Praemissen und
// die aufgezeichneten Streichungen der Individuen.
struct Tatsachen {
  const Lage& L;
  const Modell& Mo;
  std::vector<int> Allgemein;     // Praemissen
  std::vector<Menge> Streichung;  // je Ausschluss: Term ohne Stern

  Tatsachen(const Lage& l, const Modell& m, const std::vector<int>& Auswahl)
      : L(l), Mo(m), Allgemein(Allgemeine(l, Auswahl)) {
    for (const Ausschluss& A : Mo.Ausschluesse) {
      Streichung.push_back((*L.Mengen)[A.Individuum] - *Mo.Sterne[static_cast<size_t>(A.Stern)].M);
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
      Mengen.push_back(&(*L.Mengen)[Allgemein[i]]);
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
      const Menge& X = (*L.Mengen)[A.Individuum];
      std::vector<Knoten> Innen = Selbst(*S.M - X, A.Zeit, Selbst);
      Knoten Quelle = B.Praemisse(S.Praemisse);
      // Der Stern bleibt mit seinen eigenen Grundelementen stehen: der Rest des Terms
      // ausserhalb des Sterns ist, was die Streichung leer erklaert.
      Knoten Drin = B.Kette(Quelle, std::move(Innen), X.Traeger() | S.M->Traeger(), false, X);
      Knoten Ind = B.Praemisse(A.Individuum);
      Knoten Leer = B.Neu(Urteilsklasse::Allgemein, X - Drin.M, {&Ind, &Drin}, false);
      Streichknoten.emplace(static_cast<int>(a), Leer);
      K.push_back(Leer);
    }
    return K;
  };
  switch (L.Art) {
  case Urteilsklasse::Allgemein: {
    std::vector<Knoten> K = Knoten_von(L.Q, Immer, Knoten_von);
    if (K.empty()) {
      B.Neu(Urteilsklasse::Allgemein, L.Q, {}, true);
    } else {
      B.Verbund(std::move(K), L.Q.Traeger(), true, L.Q);
    }
    break;
  }
  case Urteilsklasse::Partikulaer: {
    int s = Tragender_Stern(Mo, L.Q);
    assert(s >= 0);
    const Stern& S = Mo.Sterne[static_cast<size_t>(s)];
    std::vector<Knoten> K = Knoten_von(*S.M - L.Q, Immer, Knoten_von);
    B.Kette(B.Praemisse(S.Praemisse), std::move(K), L.Q.Traeger(), true, L.Q);
    break;
  }
  case Urteilsklasse::Individuell: {
    int x = Gleiches_Individuum(L, Mo, Auswahl);
    assert(x >= 0);
    Menge Unterschied = (L.Q - (*L.Mengen)[x]) | ((*L.Mengen)[x] - L.Q);
    std::vector<Knoten> K = Knoten_von(Unterschied, Immer, Knoten_von);
    Knoten Ind = B.Praemisse(x);
    if (K.empty()) {
      B.Neu(Urteilsklasse::Individuell, L.Q, {&Ind}, true);
    } else {
      Knoten U =
          B.Verbund(std::move(K), L.Q.Traeger() | (*L.Mengen)[x].Traeger(), false, Unterschied);
      B.Neu(Urteilsklasse::Individuell, L.Q, {&Ind, &U}, true);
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

// Bytes der Mengen, die eine Suche mit so vielen Praemissen (davon so vielen verschiedenen
// Programmen) auf k Stellen hoechstens haelt: je Programm eine Menge, je Praemisse hoechstens
// ein Schritt des Aufbaus (der auf einem kleineren Teilraum rechnet), je Individuum und Stern
// eine aufgezeichnete Streichung, dazu die Menge der Konklusion, der Puffer der Proben, der
// Stapel der Auswertung und die Mengen, die eine Probe und ein Schritt nebenher anlegen (16).
uint64_t Bedarf(int k, size_t Programme, size_t Praemissen, size_t Individuen) {
  uint64_t Mengen = Programme + Praemissen + Individuen * Praemissen + 16;
  return Mengen * Menge::Bytes(k);
}

}  // namespace

// Vorbedingung: Praemissen und Konklusion nennen nur Stellen unter Teilraumstellen.
Suchergebnis Kurzbeweis_suchen(const std::vector<Kernurteil>& Praemissen,
                               const Kernurteil& Konklusion, int Gleich, const Suchrahmen& Rahmen,
                               Kurzbeweis& Ergebnis, uint64_t& Noetig) {
  Ergebnis = Kurzbeweis();
  Noetig = 0;
  std::vector<int> Alle;
  for (size_t i = 0; i < Praemissen.size(); i++) {
    Alle.push_back(static_cast<int>(i));
  }
  // Eine Konklusion, die ohne Praemissen folgt, hat einen Schritt ohne Zitat; eine, die wie
  // eine Praemisse lautet, diese Praemisse. Beides zeigt sich auf kleinen Teilraeumen.
  std::vector<std::vector<int>> Proben = {{}};
  if (Gleich >= 0) {
    Proben.push_back({Gleich});
  }
  for (const std::vector<int>& Eine : Proben) {
    uint32_t Elemente = Konklusion.Elemente;
    for (int i : Eine) {
      Elemente |= Praemissen[static_cast<size_t>(i)].Elemente;
    }
    if (Bedarf(std::popcount(Elemente), 1, 1, 1) > Rahmen.Speicher) {
      continue;
    }
    Lage L = Lage_auf(Praemissen, Konklusion, Eine, Rahmen);
    if (Folgt(L, Eine)) {
      Ergebnis.Raum = L.Raum;
      Kurzschritt K;
      K.Art = Eine.empty() ? Konklusion.Art : Praemissen[static_cast<size_t>(Gleich)].Art;
      K.M = Eine.empty() ? L.Q : (*L.Mengen)[static_cast<size_t>(Gleich)];
      K.Praemisse = Eine.empty() ? -1 : Gleich;
      K.Konklusion = true;
      Ergebnis.Schritte.push_back(std::move(K));
      return Suchergebnis::Gefunden;
    }
  }
  uint32_t Elemente = Konklusion.Elemente;
  size_t Individuen = 0;
  for (const Kernurteil& P : Praemissen) {
    Elemente |= P.Elemente;
    Individuen += P.Art == Urteilsklasse::Individuell ? 1 : 0;
  }
  // Haelt der Vorrat die Mengen schon, braucht die Suche fuer sie keinen Speicher mehr.
  const Kurzvorrat* V = Rahmen.Vorrat;
  size_t Programme = 0;
  if (V == nullptr || V->Praemissen != &Praemissen || V->Elemente != Elemente ||
      V->Mengen == nullptr) {
    std::unordered_set<std::string> Verschiedene;
    for (const Kernurteil& P : Praemissen) {
      Verschiedene.insert(Programmschluessel(P.Programm));
    }
    Programme = Verschiedene.size();
  }
  // Die Suche haelt die Mengen der Programme; Schritte legt erst der Beweis an. Individuen
  // zaehlen je Stern wie bisher (das Modell vergleicht jedes mit jedem Stern).
  uint64_t Bytes = Bedarf(std::popcount(Elemente), Programme, 0, 0) +
                   Individuen * Praemissen.size() * Menge::Bytes(std::popcount(Elemente));
  if (Bytes > Rahmen.Speicher) {
    Noetig = Bytes;
    return Suchergebnis::Zu_wenig_Speicher;
  }
  Lage L = Lage_auf(Praemissen, Konklusion, Alle, Rahmen, Rahmen.Vorrat);
  if (!Folgt(L, Alle)) {
    return Suchergebnis::Folgt_nicht;
  }
  std::vector<int> Auswahl = Minimale_Menge(L, Alle);
  if (L.Abgebrochen) {
    return Suchergebnis::Abgebrochen;
  }
  // Der Beweis rechnet auf den Stellen der gewaehlten Praemissen und der Konklusion.
  uint32_t Beweisstellen = Konklusion.Elemente;
  size_t Beweisindividuen = 0;
  for (int i : Auswahl) {
    Beweisstellen |= Praemissen[static_cast<size_t>(i)].Elemente;
    Beweisindividuen +=
        Praemissen[static_cast<size_t>(i)].Art == Urteilsklasse::Individuell ? 1 : 0;
  }
  Bytes += Bedarf(std::popcount(Beweisstellen), Auswahl.size(), Auswahl.size(), Beweisindividuen);
  if (Bytes > Rahmen.Speicher) {
    Noetig = Bytes;
    return Suchergebnis::Zu_wenig_Speicher;
  }
  Lage K = Lage_auf(Praemissen, Konklusion, Auswahl, Rahmen);
  Ergebnis.Raum = K.Raum;
  Beweis_bauen(K, Auswahl, Ergebnis);
  return Suchergebnis::Gefunden;
}
