/*
 * Passes progress reports on to one registered display and limits how often it is called.
 * Fortschritt_beginnen starts the clock, Fortschritt_melden decides on each report whether to show
 * it, and Fortschritt_beenden clears up; they share the variables below.
 */
#include "foundation/fortschritt.h"

#include <chrono>

namespace {

using Uhr = std::chrono::steady_clock;

// Kurze Arbeit zeigt nichts; danach folgt die Anzeige der Arbeit, ohne das Terminal zu fluten.
constexpr std::chrono::milliseconds Wartezeit{1000};
constexpr std::chrono::milliseconds Abstand{100};
constexpr std::chrono::milliseconds Nachsehabstand{20};

const Fortschrittsanzeige* Angemeldet = nullptr;
const char* Arbeit = nullptr;  // null: keine Arbeit begonnen
Uhr::time_point Beginn;
Uhr::time_point Zuletzt;
Uhr::time_point Zuletzt_nachgesehen;
bool Gezeigt = false;

}  // namespace

void Fortschritt_anzeigen(const Fortschrittsanzeige* Anzeige) {
  Angemeldet = Anzeige;
}

void Fortschritt_beginnen(const char* Was) {
  // Removes a display still standing from earlier work and resets Gezeigt.
  Fortschritt_beenden();
  Arbeit = Was;
  Beginn = Uhr::now();
}

void Fortschritt_melden(uint64_t Erledigt, uint64_t Gesamt) {
  if (Angemeldet == nullptr || Arbeit == nullptr || Gesamt == 0) {
    return;
  }
  Uhr::time_point Jetzt = Uhr::now();
  // Stands before the waiting time check, so it also runs during the first second.
  if (Angemeldet->Nachsehen != nullptr && Jetzt - Zuletzt_nachgesehen >= Nachsehabstand) {
    Zuletzt_nachgesehen = Jetzt;
    Angemeldet->Nachsehen();
  }
  // If the first display comes at 1000 ms, a report at 1050 ms is skipped and one at 1100 ms is
  // shown.
  if (Jetzt - Beginn < Wartezeit || (Gezeigt && Jetzt - Zuletzt < Abstand)) {
    return;
  }
  Angemeldet->Zeigen(Arbeit, Erledigt < Gesamt ? Erledigt : Gesamt, Gesamt);
  Gezeigt = true;
  Zuletzt = Jetzt;
}

void Fortschritt_beenden() {
  if (Gezeigt && Angemeldet != nullptr) {
    Angemeldet->Wegnehmen();
  }
  Gezeigt = false;
  Arbeit = nullptr;
}
