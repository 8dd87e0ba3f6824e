#include "foundation/abbruch.h"

#include <atomic>
#include <thread>

#include "foundation/fortschritt.h"

namespace {

// Ein lock-freies atomares int darf ein Signalbehandler setzen.
std::atomic<int> Grund{static_cast<int>(Abbruchgrund::Keiner)};
static_assert(std::atomic<int>::is_always_lock_free);

// Der Faden, der die Arbeit fuehrt (und den Bildschirm): der, der das Programm begann.
const std::thread::id Hauptfaden = std::this_thread::get_id();

}  // namespace

void Abbrechen(Abbruchgrund Neu) {
  int Keiner = static_cast<int>(Abbruchgrund::Keiner);
  Grund.compare_exchange_strong(Keiner, static_cast<int>(Neu), std::memory_order_relaxed);
}

Abbruchgrund Abbruch_grund() {
  return static_cast<Abbruchgrund>(Grund.load(std::memory_order_relaxed));
}

Boolean Abgebrochen() {
  if (Grund.load(std::memory_order_relaxed) == static_cast<int>(Abbruchgrund::Keiner) &&
      std::this_thread::get_id() == Hauptfaden) {
    Fortschritt_puls();
  }
  return Abbruch_grund() != Abbruchgrund::Keiner;
}

void Abbruch_zuruecksetzen() {
  Grund.store(static_cast<int>(Abbruchgrund::Keiner), std::memory_order_relaxed);
}
