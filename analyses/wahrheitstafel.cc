#include "analyses/wahrheitstafel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/spalten.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/modell.h"
#include "task/protokoll.h"
#include "task/zustand.h"

namespace {

const char* const Ueberschrift = "Wahrheitstafel:";
const char* const Unterstrich = "---------------";
const char* const Nur_Aussagenlogik = "Eine Wahrheitstafel gibt es nur in der Aussagenlogik.";
const char* const Markierung = "  *  alle Praemissen gelten";
const char* const Folgt = "   folgt: in jeder Zeile, in der alle Praemissen gelten, gilt sie";

std::string Wert(Boolean w) {
  return w ? "W" : "F";
}

// Die Spalten einer Gruppe (Aussagen, Praemissen, Konklusionen): Kopf und Breite.
struct Gruppe {
  std::vector<std::string> Koepfe;

  size_t Breite(size_t i) const { return std::max<size_t>(1, Koepfe[i].size()); }
  // Die Zellen, durch zwei Blanks getrennt; Zelle(i) liefert den Inhalt der Spalte i.
  template <typename Inhalt>
  std::string Zeile(Inhalt Zelle) const {
    std::string Z;
    for (size_t i = 0; i < Koepfe.size(); i++) {
      Z += (i > 0 ? "  " : "") + Mittig(Zelle(i), Breite(i));
    }
    return Z;
  }
};

// Eine Zeile der Tafel: Nummer, Aussagen | Praemissen | Konklusionen, Marke.
struct Tafel {
  size_t Nummernbreite;
  Gruppe Aussagen;
  Gruppe Praemissen;
  Gruppe Konklusionen;

  template <typename A, typename P, typename K>
  std::string Zeile(const std::string& Nummer, A a, P p, K k, const std::string& Marke) const {
    std::string Z = "  " + Rechtsbuendig(Nummer, Nummernbreite) + "  " + Aussagen.Zeile(a);
    if (!Praemissen.Koepfe.empty()) {
      Z += " | " + Praemissen.Zeile(p);
    }
    if (!Konklusionen.Koepfe.empty()) {
      Z += " | " + Konklusionen.Zeile(k);
    }
    Z += Marke.empty() ? "" : "  " + Marke;
    return Ohne_Blanks_am_Ende(Z);
  }
  std::string Kopfzeile() const {
    auto Kopf = [](const Gruppe& G) { return [&G](size_t i) { return G.Koepfe[i]; }; };
    return Zeile("", Kopf(Aussagen), Kopf(Praemissen), Kopf(Konklusionen), "");
  }
};

std::string Formel(const Urteil& U) {
  return Urteilstext(U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str(), Artnummer(U.Art));
}

// Die Belegung der Zeile als "p = W, q = F".
std::string Belegung(const Modell& M, uint64_t r, int n) {
  std::string T;
  for (int k = 0; k < n; k++) {
    T += (k > 0 ? ", " : "") + M.Elemente[static_cast<size_t>(k)] + " = " +
         Wert(((r >> k) & 1U) != 0);
  }
  return T;
}

void Zeile_schreiben(const std::string& Z) {
  Schreibe(Z.c_str());
  Schreibe("\n");
}

}  // namespace

Boolean Gilt_in(const Urteil& U, uint64_t r) {
  auto Belegt = [r](uint32_t e) { return e < 64 && ((r >> e) & 1U) != 0; };
  Boolean s = U.Subjekt.Wert(Belegt);
  Boolean p = U.Praedikat.Wert(Belegt);
  Urteilsmenge M = Menge_der_Art(U.Art);
  // Ein allgemeines Urteil erklaert seine Regionenmenge fuer leer: es gilt, wo sie nicht ist.
  switch (M.Wie) {
  case Verknuepfung::Und:
    return !((s != M.Subjekt_verneint) && (p != M.Praedikat_verneint));
  case Verknuepfung::Entweder:
    return s == p;
  case Verknuepfung::Nur_Subjekt:
    return s;
  case Verknuepfung::Keine:
    break;
  }
  return true;
}

// Die Zeilen zaehlen von der Belegung "alles wahr" abwaerts: Zeile z (ab 0) belegt Element k
// (das erste ist die linke Spalte und wechselt am seltensten) mit dem Bit n-1-k von z,
// verneint.
void Wahrheitstafel() {
  if (Modusnummer != 2) {
    Berichtskopf(Ueberschrift, Unterstrich);
    Zeile_schreiben(Nur_Aussagenlogik);
    Schreibe("\n");
    return;
  }
  if (!Analysevorspiel(true, true, "die Wahrheitstafel") || Diagramm == nullptr) {
    return;
  }
  Berichtskopf(Ueberschrift, Unterstrich);
  const Modell& M = Aufgabenmodell;
  int n = Beganz;
  if (n > Tafelaussagen) {
    Zeile_schreiben("Eine Wahrheitstafel wird bis zu " + std::to_string(Tafelaussagen) +
                    " Grundelementen geschrieben; hier sind es " + std::to_string(n) + ".");
    Schreibe("\n");
    return;
  }
  uint64_t Zeilen = uint64_t{1} << n;
  auto Region = [n](uint64_t z) {
    uint64_t r = 0;
    for (int k = 0; k < n; k++) {
      if (((z >> (n - 1 - k)) & 1U) == 0) {
        r |= uint64_t{1} << k;
      }
    }
    return r;
  };
  Tafel T{std::to_string(Zeilen).size(), {}, {}, {}};
  T.Aussagen.Koepfe.assign(M.Elemente.begin(), M.Elemente.begin() + n);
  for (const Urteil& U : M.Praemissen) {
    T.Praemissen.Koepfe.push_back(Formel(U));
  }
  for (const Urteil& U : M.Konklusionen) {
    T.Konklusionen.Koepfe.push_back(Formel(U));
  }
  // Zu breit mit den Formeln: die Nummern als Koepfe und ein Schluessel darunter.
  std::vector<std::string> Schluessel;
  if (T.Kopfzeile().size() + 3 > Terminalbreite) {
    for (size_t i = 0; i < M.Praemissen.size(); i++) {
      Schluessel.push_back("  P" + std::to_string(i + 1) + " = " + std::to_string(i + 1) +
                           Praemstr3 + T.Praemissen.Koepfe[i]);
      T.Praemissen.Koepfe[i] = "P" + std::to_string(i + 1);
    }
    for (size_t i = 0; i < M.Konklusionen.size(); i++) {
      Schluessel.push_back("  K" + std::to_string(i + 1) + " = " + std::to_string(i + 1) +
                           Konklstr3 + T.Konklusionen.Koepfe[i]);
      T.Konklusionen.Koepfe[i] = "K" + std::to_string(i + 1);
    }
  }
  Zeile_schreiben(T.Kopfzeile());
  // Je Konklusion die erste Zeile, in der alle Praemissen gelten und sie nicht (0: keine).
  std::vector<uint64_t> Widerlegt(M.Konklusionen.size(), 0);
  for (uint64_t z = 0; z < Zeilen && !Abgebrochen(); z++) {
    uint64_t r = Region(z);
    Boolean Alle = true;
    for (const Urteil& U : M.Praemissen) {
      Alle = Alle && Gilt_in(U, r);
    }
    for (size_t i = 0; i < M.Konklusionen.size(); i++) {
      if (Alle && Widerlegt[i] == 0 && !Gilt_in(M.Konklusionen[i], r)) {
        Widerlegt[i] = z + 1;
      }
    }
    Zeile_schreiben(T.Zeile(
        std::to_string(z + 1), [&](size_t k) { return Wert(((r >> k) & 1U) != 0); },
        [&](size_t i) { return Wert(Gilt_in(M.Praemissen[i], r)); },
        [&](size_t i) { return Wert(Gilt_in(M.Konklusionen[i], r)); }, Alle ? "*" : ""));
  }
  Schreibe("\n");
  for (const std::string& Z : Schluessel) {
    Zeile_schreiben(Z);
  }
  if (!Schluessel.empty()) {
    Schreibe("\n");
  }
  Zeile_schreiben(Markierung);
  Schreibe("\n");
  for (size_t i = 0; i < M.Konklusionen.size(); i++) {
    Zeile_schreiben(std::to_string(i + 1) + Konklstr3 + Formel(M.Konklusionen[i]));
    if (Widerlegt[i] == 0) {
      Zeile_schreiben(Folgt);
    } else {
      Zeile_schreiben("   folgt nicht: in Zeile " + std::to_string(Widerlegt[i]) +
                      " gelten alle Praemissen, sie nicht (" +
                      Belegung(M, Region(Widerlegt[i] - 1), n) + ")");
    }
  }
  if (!M.Konklusionen.empty()) {
    Schreibe("\n");
  }
}
