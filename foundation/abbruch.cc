#include "foundation/abbruch.h"

#include <atomic>
#include <thread>

#include "foundation/fortschritt.h"

// Ein lock-freies atomares int darf ein Signalbehandler setzen.
static_assert(std::atomic<int>::is_always_lock_free);

namespace {

// Das Zeichen des Laufs; ohne Konstruktor zur Laufzeit, so dass ein Signal es jederzeit setzen
// darf.
constinit Abbruch Lauf;

// Der Faden, der die Arbeit fuehrt (und den Bildschirm): der, der das Programm begann.
const std::thread::id Hauptfaden = std::this_thread::get_id();

}  // namespace

void Abbruch::Abbrechen(Abbruchgrund G) {
  int Keiner = static_cast<int>(Abbruchgrund::Keiner);
  Wert.compare_exchange_strong(Keiner, static_cast<int>(G), std::memory_order_relaxed);
}

Abbruchgrund Abbruch::Grund() const {
  return static_cast<Abbruchgrund>(Wert.load(std::memory_order_relaxed));
}

Boolean Abbruch::Abgebrochen() const {
  if (Grund() == Abbruchgrund::Keiner && std::this_thread::get_id() == Hauptfaden) {
    Fortschritt_puls();
  }
  return Grund() != Abbruchgrund::Keiner;
}

void Abbruch::Zuruecksetzen() {
  Wert.store(static_cast<int>(Abbruchgrund::Keiner), std::memory_order_relaxed);
}

Abbruch& Laufabbruch() {
  return Lauf;
}

void Abbrechen(Abbruchgrund Neu) {
  Lauf.Abbrechen(Neu);
}

Abbruchgrund Abbruch_grund() {
  return Lauf.Grund();
}

Boolean Abgebrochen() {
  return Lauf.Abgebrochen();
}

void Abbruch_zuruecksetzen() {
  Lauf.Zuruecksetzen();
}
