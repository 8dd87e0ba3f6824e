/*
 * Keeps element positions as bits in 64-bit words that grow on demand; a flag for the full set is
 * tested before the words in Enthaelt, Zahl and Maske32.
 */
#include "model/modell.h"

#include <bit>

Elementmenge Elementmenge::Alle() {
  Elementmenge M;
  M.Voll = true;
  return M;
}

Elementmenge Elementmenge::Der_Terme(const Term& A, const Term& B) {
  Elementmenge M;
  for (const Term* T : {&A, &B}) {
    for (const Term::Befehl& Be : T->Programm) {
      if (Be.Was == Term::Art::Element) {
        M.Hinzu(Be.Element);
      }
    }
  }
  return M;
}

void Elementmenge::Hinzu(uint32_t e) {
  if (Worte.size() <= e / 64) {
    // Growing only to the word that gets a bit keeps the last one nonzero, so the defaulted ==
    // compares contents.
    Worte.resize(e / 64 + 1, 0);
  }
  Worte[e / 64] |= uint64_t{1} << (e % 64);
}

Boolean Elementmenge::Enthaelt(uint32_t e) const {
  return Voll || (e / 64 < Worte.size() && ((Worte[e / 64] >> (e % 64)) & 1U) != 0);
}

uint32_t Elementmenge::Zahl(uint32_t Elementzahl) const {
  if (Voll) {
    return Elementzahl;
  }
  uint32_t z = 0;
  for (size_t i = 0; i < Worte.size() && i * 64 < Elementzahl; i++) {
    uint64_t w = Worte[i];
    uint64_t Rest = Elementzahl - i * 64;
    // At 70 elements word 1 keeps its low 6 bits; from 64 on the shift would be undefined.
    if (Rest < 64) {
      w &= (uint64_t{1} << Rest) - 1;
    }
    z += static_cast<uint32_t>(std::popcount(w));
  }
  return z;
}

uint32_t Elementmenge::Maske32() const {
  if (Voll) {
    return UINT32_MAX;
  }
  return Worte.empty() ? 0 : static_cast<uint32_t>(Worte[0]);
}
