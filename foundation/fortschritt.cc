#include "foundation/fortschritt.h"

namespace {

Fortschrittsanzeige Angemeldet = nullptr;

}  // namespace

void Fortschritt_anzeigen(Fortschrittsanzeige Anzeige) {
  Angemeldet = Anzeige;
}

void Fortschritt_melden(uint64_t Erledigt, uint64_t Gesamt) {
  if (Angemeldet != nullptr && Gesamt > 0) {
    Angemeldet(Erledigt, Gesamt);
  }
}
