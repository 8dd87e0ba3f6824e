#include "engine/maschinenwahl.h"

#include <cstdlib>
#include <cstring>

#include "engine/regionen.h"

bool Maschine_festgelegt(Maschine& M) {
  const char* Wert = std::getenv("ORBEL_ENGINE");
  if (Wert == nullptr) {
    return false;
  }
  if (std::strcmp(Wert, "regionen") == 0) {
    M = Maschine::Regionen;
    return true;
  }
  if (std::strcmp(Wert, "sat") == 0) {
    M = Maschine::Sat;
    return true;
  }
  return false;
}

Maschine Maschine_fuer(Entscheidung, int64_t n) {
  Maschine M = Maschine::Regionen;
  if (Maschine_festgelegt(M)) {
    return M;
  }
  return n > MaxGrundelemente ? Maschine::Sat : Maschine::Regionen;
}
