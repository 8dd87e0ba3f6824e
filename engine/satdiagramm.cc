#include "engine/satdiagramm.h"

#include <algorithm>
#include <cstdint>

#include "foundation/abbruch.h"

void Klauseldiagramm_loeschen() {
  delete Laufstand.Klauseldiagramm;
  Laufstand.Klauseldiagramm = nullptr;
}

// ============================================================================================
// Aufbau
// ============================================================================================

// Vorbedingung: die Zaehler von M passen zu seinen Praemissen.
// Nachbedingung: je Bit seine Menge, die Diagrammsitzung mit den Streichungen der
// allgemeinen Praemissen und der Ausschlussdurchgaenge, Streichung ihre Vereinigung. Passen
// die Zaehler nicht zur Liste, bleibt wie im Regionendiagramm alles ungestrichen.
Satdiagramm::Satdiagramm(const Modell& M)
    : Kreis(static_cast<int>(M.Elemente.size())),
      Diagrammsitzung(Kreis),
      Individuenzahl(M.Individuelle),
      Allgemeinzahl(M.Allgemeine),
      Streichende(M.Allgemeine + M.Individuelle),
      Sternende(M.Allgemeine + M.Individuelle + M.Partikulaere),
      Spalten(static_cast<size_t>(std::max(M.Allgemeine + 2 * M.Individuelle + M.Partikulaere, 0)),
              Schaltung::Falsch),
      Streichung(Schaltung::Falsch) {
  Lebendig.assign(static_cast<size_t>(Bits() - std::min(Streichende, Bits())), -1);
  // Die Bits in den vier Gruppen, je in der Reihenfolge der Praemissen.
  int Allgemein = 0;
  int Partikulaer = Streichende;
  int Existenz = Sternende;
  auto Setzen = [&](int& Bit, Kante Menge) {
    if (Bit < Bits()) {
      Spalten[static_cast<size_t>(Bit)] = Menge;
    }
    Bit++;
  };
  for (const Urteil& U : M.Praemissen) {
    if (Allgemeine_Art(U.Art)) {
      Setzen(Allgemein, Kreis.Urteil_von(U));
    } else if (Partikulaere_Art(U.Art)) {
      Setzen(Partikulaer, Kreis.Urteil_von(U));
    } else {
      Setzen(Existenz, Kreis.Urteil_von(U.Subjekt, U.Praedikat, Urteilsart::Einige_sind));
    }
  }
  if (Allgemein != Allgemeinzahl || Partikulaer != Sternende || Existenz != Bits()) {
    return;
  }
  std::vector<Kante> Streichbits(Spalten.begin(), Spalten.begin() + Allgemeinzahl);
  for (Kante a : Streichbits) {
    Diagrammsitzung.Behaupten(Schaltung::Nicht(a));
  }
  Streichung = Kreis.Oder_aller(std::move(Streichbits));
  Ausschluesse();
}

Boolean Satdiagramm::Stern_lebt(int bit) {
  int8_t& L = Lebendig[static_cast<size_t>(bit - Streichende)];
  if (L < 0) {
    L = Frei({Spalte(bit)}) ? 1 : 0;
  }
  return L != 0;
}

Satsitzung& Satdiagramm::Freie_Sitzung() {
  if (Frei_ohne == nullptr) {
    Frei_ohne = std::make_unique<Satsitzung>(Kreis);
  }
  return *Frei_ohne;
}

uint64_t Satdiagramm::Fragen() const {
  return Diagrammsitzung.Fragen() + (Frei_ohne != nullptr ? Frei_ohne->Fragen() : 0);
}

// ============================================================================================
// Die unverstrichenen Regionen der Reihe nach
// ============================================================================================

Boolean Satdiagramm::Erste_freie(std::vector<uint8_t>& Region) {
  return Diagrammsitzung.Kleinste({}, Region);
}

// Die naechste Region behaelt die Bits ueber einer Stelle b, an der die alte eine 0 hat, setzt
// dort die 1 und ist darunter so klein wie moeglich; je tiefer b, desto kleiner die Region.
Boolean Satdiagramm::Naechste_freie(std::vector<uint8_t>& Region) {
  int n = Elemente();
  for (int b = 0; b < n; b++) {
    if (Region[static_cast<size_t>(b)] != 0) {
      continue;
    }
    std::vector<Kante> Annahmen;
    for (int k = n - 1; k > b; k--) {
      Kante x = Kreis.Element(k);
      Annahmen.push_back(Region[static_cast<size_t>(k)] != 0 ? x : Schaltung::Nicht(x));
    }
    Annahmen.push_back(Kreis.Element(b));
    std::vector<uint8_t> Neu;
    if (Diagrammsitzung.Kleinste(Annahmen, Neu, b)) {
      Region = std::move(Neu);
      return true;
    }
  }
  return false;
}

// Tiefe zuerst ueber Teilwuerfel: ohne freie Region zaehlt einer nichts, ohne gestrichene ganz;
// sonst wird er an einem Grundelement geteilt, in dem sich eine freie und eine gestrichene Region
// des Wuerfels unterscheiden (die Modelle der beiden Fragen). So teilt die Suche nur an
// Grundelementen, auf die es ankommt.
Boolean Satdiagramm::Freie_zaehlen(uint64_t Hoechstens, uint64_t& Zahl) {
  int n = Elemente();
  uint64_t Gestellt = 0;
  Zahl = 0;
  std::vector<std::vector<Kante>> Offen{{}};
  while (!Offen.empty()) {
    if (Gestellt > Hoechstens || Zahl == UINT64_MAX || Abgebrochen()) {
      return false;
    }
    std::vector<Kante> Wuerfel = std::move(Offen.back());
    Offen.pop_back();
    Gestellt += 2;
    if (!Frei(Wuerfel)) {
      continue;
    }
    std::vector<uint8_t> Freie_Region = Diagrammsitzung.Modell();
    Wuerfel.push_back(Streichung);
    Satsitzung& F = Freie_Sitzung();
    Boolean gemischt = F.Erfuellbar(Wuerfel);
    Wuerfel.pop_back();
    if (!gemischt) {
      uint64_t Rest = static_cast<uint64_t>(n) - Wuerfel.size();
      uint64_t Teil = Rest >= 64 ? UINT64_MAX : uint64_t{1} << Rest;
      Zahl = Zahl > UINT64_MAX - Teil ? UINT64_MAX : Zahl + Teil;
      continue;
    }
    int k = 0;
    while (k < n && F.Wert(k) == (Freie_Region[static_cast<size_t>(k)] != 0)) {
      k++;
    }
    // Beide Regionen liegen im Wuerfel; eine gestrichene ist keine freie, also k < n (nur ein
    // Abbruch mitten in einer Frage liesse das anders aussehen).
    if (k == n) {
      return false;
    }
    Kante x = Kreis.Element(k);
    Wuerfel.push_back(Schaltung::Nicht(x));
    Offen.push_back(Wuerfel);
    Wuerfel.back() = x;
    Offen.push_back(std::move(Wuerfel));
  }
  return true;
}

// ============================================================================================
// Die Ausschlussdurchgaenge der Individuen
// ============================================================================================

// Wie im Regionendiagramm: hoechstens I Durchgaenge ueber alle Individuen, solange einer
// strich.
void Satdiagramm::Ausschluesse() {
  Boolean Geaendert = true;
  for (int Durchgang = 0; Durchgang < Individuenzahl && Geaendert; Durchgang++) {
    Geaendert = false;
    for (int k = 0; k < Individuenzahl; k++) {
      Geaendert = Ausschluss(k) || Geaendert;
    }
  }
}

// Ein Individuum liegt in genau einer Region. Liegt ein Stern mit allen unverstrichenen
// Regionen im Term (und mit mindestens einer), so liegt es in einer davon: jede unverstrichene
// Region des Terms, der einer dieser Sterne fehlt, wird gestrichen. Die Befunde je Stern kommen
// aus dem Diagramm vor diesem Durchgang; gestrichen wird in einem Schritt.
Boolean Satdiagramm::Ausschluss(int k) {
  Kante L = Spalte(Sternende + k);
  std::vector<Kante> Fehlt;  // je Stern, der das Individuum festlegt: nicht in ihm
  for (int j = Streichende; j < Bits(); j++) {
    Kante S = Spalte(j);
    if (!Frei({S, Schaltung::Nicht(L)}) && Frei({S, L})) {
      Fehlt.push_back(Schaltung::Nicht(S));
    }
  }
  if (Fehlt.empty()) {
    return false;
  }
  Kante Streichen = Kreis.Und(L, Kreis.Oder_aller(std::move(Fehlt)));
  if (!Frei({Streichen})) {
    return false;
  }
  Kante& Aus = Spalten[static_cast<size_t>(Allgemeinzahl + k)];
  Aus = Kreis.Oder(Aus, Kreis.Und(Streichen, Schaltung::Nicht(Streichung)));
  Streichung = Kreis.Oder(Streichung, Streichen);
  Diagrammsitzung.Behaupten(Schaltung::Nicht(Streichen));
  std::fill(Lebendig.begin(), Lebendig.end(), -1);
  return true;
}

// ============================================================================================
// Folgerung
// ============================================================================================

namespace {

// Individuell: S und der Term T einer individuellen Praemisse decken dieselben
// unverstrichenen Regionen (alle S sind T, und jede Region von T ausserhalb S ist gestrichen).
Boolean Individuell_folgt(Satdiagramm& D, const Modell& M, const Term& S) {
  for (const Urteil& U : M.Praemissen) {
    if (Individuelle_Art(U.Art) &&
        !D.Frei({D.Kreis.Urteil_von(S, U.Subjekt, Urteilsart::Alle_sind)}) &&
        !D.Frei({D.Kreis.Urteil_von(S, U.Subjekt, Urteilsart::Alles_an_ist_an)})) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Allgemein: keine unverstrichene Region in der Menge Q, die das Urteil leer erklaert.
// Partikulaer: ein Stern (partikulaere Praemisse oder Existenzbit eines Individuums) hat
// unverstrichene Regionen, und keine liegt ausserhalb Q; ohne Sterne folgt kein partikulaeres
// Urteil.
Boolean Sat_Konklusiontest(Satdiagramm& D, const Modell& M, const Urteil& K) {
  if (Individuelle_Art(K.Art)) {
    return Individuell_folgt(D, M, K.Subjekt);
  }
  Schaltung::Kante Q = D.Urteil_von(K);
  if (Allgemeine_Art(K.Art)) {
    return !D.Frei({Q});
  }
  for (int j = D.Streichgrenze(); j < D.Bits(); j++) {
    if (D.Stern_lebt(j) && !D.Frei({D.Spalte(j), Schaltung::Nicht(Q)})) {
      return true;
    }
  }
  return false;
}
