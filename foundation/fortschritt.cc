/*
 * Turns progress reports from nested work into one overall fraction and passes it, throttled by
 * time, to a registered display. Fortschritt_beginnen resets the range, each Fortschrittsabschnitt
 * narrows it while it lives, and Fortschritt_melden maps its counts into it. Every report ends in
 * Fortschritt_puls, which reads the clock once and calls whichever callbacks are due. All state is
 * global to the file and has no locking.
 */
#include "foundation/fortschritt.h"

#include <algorithm>
#include <chrono>

namespace {

using Uhr = std::chrono::steady_clock;

// Kurze Arbeit zeigt nichts; danach folgt die Anzeige der Arbeit, ohne das Terminal zu fluten.
constexpr std::chrono::milliseconds Wartezeit{1000};
constexpr std::chrono::milliseconds Abstand{100};
constexpr std::chrono::milliseconds Nachsehabstand{20};
constexpr std::chrono::milliseconds Nebenherabstand{200};
// Der Anteil geht als ganze Zahl an die Anzeige: Zehntausendstel.
constexpr uint64_t Aufloesung = 10000;

const Fortschrittsanzeige* Angemeldet = nullptr;
const char* Arbeit = nullptr;  // null: keine Arbeit begonnen
Uhr::time_point Beginn;
Uhr::time_point Zuletzt;
Uhr::time_point Zuletzt_nachgesehen;
bool Gezeigt = false;
void (*Nebenher)() = nullptr;
Uhr::time_point Zuletzt_nebenher;

// Der laufende Abschnitt als Teil [Anfang, Anfang + Breite) der ganzen Arbeit, und der zuletzt
// gemeldete Anteil der ganzen Arbeit.
double Anfang = 0;
double Breite = 1;
double Stand = 0;

void Nebenher_wenn_faellig(Uhr::time_point Jetzt) {
  if (Nebenher != nullptr && Jetzt - Zuletzt_nebenher >= Nebenherabstand) {
    // Noted before the call, so that a pulse from inside Nebenher does not find it due again
    // straight away.
    Zuletzt_nebenher = Jetzt;
    Nebenher();
  }
}

void Nachsehen_wenn_faellig(Uhr::time_point Jetzt) {
  if (Angemeldet->Nachsehen != nullptr && Jetzt - Zuletzt_nachgesehen >= Nachsehabstand) {
    Zuletzt_nachgesehen = Jetzt;
    Angemeldet->Nachsehen();
  }
}

void Zeigen_wenn_faellig(Uhr::time_point Jetzt) {
  // Gezeigt lets the first display through without regard to Zuletzt, which may still date from
  // earlier work.
  if (Jetzt - Beginn < Wartezeit || (Gezeigt && Jetzt - Zuletzt < Abstand)) {
    return;
  }
  // A Stand of 0.375 is shown as 3750 of 10000.
  Angemeldet->Zeigen(Arbeit, static_cast<uint64_t>(Stand * Aufloesung), Aufloesung);
  Gezeigt = true;
  Zuletzt = Jetzt;
}

}  // namespace

void Fortschritt_anzeigen(const Fortschrittsanzeige* Anzeige) {
  Angemeldet = Anzeige;
}

void Fortschritt_beginnen(const char* Was) {
  // Takes away a display that earlier work may have left standing.
  Fortschritt_beenden();
  Arbeit = Was;
  Beginn = Uhr::now();
  Anfang = 0;
  Breite = 1;
  Stand = 0;
}

void Fortschritt_melden(uint64_t Erledigt, uint64_t Gesamt) {
  if (Gesamt == 0) {
    return;
  }
  // Erledigt beyond Gesamt counts as finished, so a report cannot leave its section.
  double Anteil = static_cast<double>(std::min(Erledigt, Gesamt)) / static_cast<double>(Gesamt);
  Stand = std::min(1.0, Anfang + Breite * Anteil);
  Fortschritt_puls();
}

void Fortschritt_puls() {
  if (Nebenher == nullptr && (Angemeldet == nullptr || Arbeit == nullptr)) {
    return;
  }
  Uhr::time_point Jetzt = Uhr::now();
  Nebenher_wenn_faellig(Jetzt);
  // Nebenher runs even without a display or begun work; the two steps below need both.
  if (Angemeldet == nullptr || Arbeit == nullptr) {
    return;
  }
  Nachsehen_wenn_faellig(Jetzt);
  Zeigen_wenn_faellig(Jetzt);
}

void Fortschritt_nebenher(void (*Neu)()) {
  Nebenher = Neu;
}

void Fortschritt_beenden() {
  if (Gezeigt && Angemeldet != nullptr) {
    Angemeldet->Wegnehmen();
  }
  Gezeigt = false;
  Arbeit = nullptr;
}

Fortschrittsabschnitt::Fortschrittsabschnitt(uint64_t Teil, uint64_t Teile)
    : Anfang_vorher(Anfang), Breite_vorher(Breite) {
  if (Teile == 0) {
    return;
  }
  // Part 1 of 4 covers 0.25 to 0.5 of the whole; part 1 of 2 opened inside it covers 0.375 to 0.5.
  Breite = Breite_vorher / static_cast<double>(Teile);
  Anfang = Anfang_vorher + Breite * static_cast<double>(std::min(Teil, Teile));
}

Fortschrittsabschnitt::~Fortschrittsabschnitt() {
  // Computed before the outer range is restored, so Stand moves to the end of this part even if
  // its last report fell short.
  double Ende = Anfang + Breite;
  Anfang = Anfang_vorher;
  Breite = Breite_vorher;
  Stand = std::min(1.0, Ende);
}
