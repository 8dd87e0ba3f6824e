/*
 * Condenses a model and its region diagram into one value holding names, struck regions, premise
 * texts and stars. Bildinhalt_lesen first fixes the names and the struck flags, then walks the
 * premises once and sorts each star's regions against those flags. Past the limits it keeps only
 * counts, which Sterngrenzhinweis puts into words.
 */
#include "analyses/bildinhalt.h"

#include <cassert>
#include <utility>

#include "engine/diagramm.h"
#include "engine/urteilsausgabe.h"
#include "foundation/bericht.h"
#include "language/katalog.h"
#include "model/modell.h"

std::string Bildinhalt::Literal(size_t k, Boolean ein) const {
  return ein ? Namen[k] : Verneinung + " " + Namen[k];
}

// The pointers refer into Sterne, so they are valid only while this Bildinhalt lives and Sterne is
// not changed.
std::vector<const Bildstern*> Bildinhalt::Sterne_in(uint64_t r) const {
  std::vector<const Bildstern*> In;
  for (const Bildstern& S : Sterne) {
    for (uint64_t f : S.Frei) {
      if (f == r) {
        In.push_back(&S);
        break;
      }
    }
  }
  return In;
}

std::string Widerspruchshinweis(const Bildstern& S) {
  std::string Nummer = std::to_string(S.Praemisse);
  return (S.Individuum ? "Das Individuum " + S.Name + " der " + Nummer + ". Praemisse liegt"
                       : "Der Stern der " + Nummer + ". Praemisse liegt") +
         " ganz in gestrichenen Regionen: die Praemissen widersprechen einander.";
}

std::string Sterngrenzhinweis(const Bildinhalt& B) {
  // This also guards Sterne.back() below: stars are counted as left out only once Sterne has
  // reached BILDSTERNE.
  if (B.Weitere_Sterne == 0) {
    return "";
  }
  std::string T = "Das Bild zeigt die Sterne der ersten " + std::to_string(B.Sterne.size()) +
                  " Praemissen mit Stern (bis zur " + std::to_string(B.Sterne.back().Praemisse) +
                  ". Praemisse); ausgelassene Sterne: " + std::to_string(B.Weitere_Sterne);
  if (B.Weitere_widerspruechlich > 0) {
    T += ", davon ganz in gestrichenen Regionen: " + std::to_string(B.Weitere_widerspruechlich);
  }
  return T + ".";
}

// Die Sternbits liegen in der Reihenfolge der Praemissen: erst die der partikulaeren ab
// Streichgrenze, dann die Existenzbits der Individuen ab Sterngrenze (diagramm.h).
Bildinhalt Bildinhalt_lesen(const Modell& M, const Regionendiagramm& D) {
  int n = D.Elemente();
  assert(n <= Hoechstelemente);
  Bildinhalt B;
  B.Modus = static_cast<int>(M.Logik);
  B.Modusname = Modi[B.Modus];
  B.Verneinung = Tafel_des_Modus(M.Logik).Events[4];
  B.Titel = M.Titel;
  // Must precede the loop below, since Regionenzahl() is derived from Namen: 3 names give 8
  // regions.
  B.Namen.assign(M.Elemente.begin(), M.Elemente.begin() + n);
  for (uint64_t r = 0; r < B.Regionenzahl(); r++) {
    B.Gestrichen.push_back(D.Region_gestrichen(r));
  }
  int Sternbit = D.Streichgrenze();
  int Existenzbit = D.Sterngrenze();
  uint64_t Praemissenbytes = 0;
  for (size_t i = 0; i < M.Praemissen.size(); i++) {
    const Urteil& U = M.Praemissen[i];
    // The byte limit is tested before adding, so the last text may overshoot it. Once a limit is
    // reached it stays reached, so the kept texts are an unbroken prefix and index + 1 remains the
    // premise number.
    if (B.Praemissen.size() < BERICHTSZEILEN && Praemissenbytes < BERICHTSBYTES) {
      B.Praemissen.push_back(
          Urteilstext(U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str(), Artnummer(U.Art)));
      Praemissenbytes += B.Praemissen.back().size() + 1;
    } else {
      B.Weitere_Praemissen++;
    }
    if (Allgemeine_Art(U.Art)) {
      continue;
    }
    Boolean Individuum = Individuelle_Art(U.Art);
    // Advance the counter even for stars left out below, or later premises would read the wrong
    // bit. Particular, individual, particular take Streichgrenze, Sterngrenze, Streichgrenze + 1.
    int bit = Individuum ? Existenzbit++ : Sternbit++;
    std::vector<uint64_t> Regionen = D.Regionen_des_Bits(bit);
    // Hinter der Grenze zaehlt es nur, wo der Stern frei ist.
    if (B.Sterne.size() >= BILDSTERNE) {
      // Only the first omitted star allocates here; later calls change nothing.
      B.Weitere_in.resize(B.Regionenzahl(), 0);
      B.Weitere_Sterne++;
      Boolean Frei = false;
      for (uint64_t r : Regionen) {
        if (!B.Gestrichen[r]) {
          B.Weitere_in[r]++;
          Frei = true;
        }
      }
      B.Weitere_widerspruechlich += Frei ? 0 : 1;
      continue;
    }
    Bildstern S;
    S.Praemisse = static_cast<int>(i) + 1;
    S.Individuum = Individuum;
    if (S.Individuum) {
      S.Name = U.Subjekt.Text;
    }
    S.Regionen = std::move(Regionen);
    // Regionen was moved from, so read S.Regionen; its order carries over to Frei.
    for (uint64_t r : S.Regionen) {
      if (!B.Gestrichen[r]) {
        S.Frei.push_back(r);
      }
    }
    B.Sterne.push_back(std::move(S));
  }
  return B;
}
