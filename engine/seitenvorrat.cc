#include "engine/seitenvorrat.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

namespace {

struct Platz {
  void* Feld = nullptr;
  size_t Laenge = 0;
};

std::mutex Schloss;
Platz Vorrat[Vorratsplaetze];  // die zuletzt freigegebenen zuerst
Boolean Behalten = false;

// Vorbedingung: Schloss ist gesperrt.
void Alle_zurueckgeben() {
  for (Platz& P : Vorrat) {
    if (P.Feld != nullptr && !Behalten) {
      munmap(P.Feld, P.Laenge);
    }
    P = Platz{};
  }
}

}  // namespace

void* Seiten_aus_dem_Vorrat(size_t Laenge) {
  std::lock_guard<std::mutex> Sperre(Schloss);
  // Die Plaetze sind von vorn belegt; was hinter dem genommenen liegt, rueckt auf.
  for (int i = 0; i < Vorratsplaetze && Vorrat[i].Feld != nullptr; i++) {
    if (Vorrat[i].Laenge == Laenge) {
      void* Feld = Vorrat[i].Feld;
      for (int j = i; j + 1 < Vorratsplaetze; j++) {
        Vorrat[j] = Vorrat[j + 1];
      }
      Vorrat[Vorratsplaetze - 1] = Platz{};
      return Feld;
    }
  }
  return nullptr;
}

// Eine grosse Seite mehr, als gebraucht, dann die Raender ab, so dass Anfang und Ende auf
// Grosse_Seite liegen.
void* Frische_Seiten(size_t Laenge) {
  void* Roh = mmap(nullptr, Laenge + Grosse_Seite, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (Roh == MAP_FAILED) {
    return nullptr;
  }
  uintptr_t a = reinterpret_cast<uintptr_t>(Roh);
  uintptr_t Anfang = (a + Grosse_Seite - 1) / Grosse_Seite * Grosse_Seite;
  if (Anfang > a) {
    munmap(Roh, Anfang - a);
  }
  if (Anfang + Laenge < a + Laenge + Grosse_Seite) {
    munmap(reinterpret_cast<void*>(Anfang + Laenge), a + Grosse_Seite - Anfang);
  }
  // Nur eine Bitte: ohne grosse Seiten geht es mit kleinen.
  madvise(reinterpret_cast<void*>(Anfang), Laenge, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(Anfang);
}

void Seiten_zurueckgeben(void* Feld, size_t Laenge) {
  if (Feld == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> Sperre(Schloss);
  if (Behalten) {
    return;
  }
  if (Laenge > Vorratsgrenze) {
    munmap(Feld, Laenge);
    return;
  }
  // Das neue Feld kommt nach vorn; von hinten fallen so viele heraus, dass Platz und Grenze
  // reichen.
  uint64_t Bytes = Laenge;
  int Behalten_bis = 0;  // die Plaetze davor bleiben
  while (Behalten_bis < Vorratsplaetze - 1 && Vorrat[Behalten_bis].Feld != nullptr &&
         Bytes + Vorrat[Behalten_bis].Laenge <= Vorratsgrenze) {
    Bytes += Vorrat[Behalten_bis].Laenge;
    Behalten_bis++;
  }
  for (int i = Behalten_bis; i < Vorratsplaetze; i++) {
    if (Vorrat[i].Feld != nullptr) {
      munmap(Vorrat[i].Feld, Vorrat[i].Laenge);
    }
    Vorrat[i] = Platz{};
  }
  for (int i = Behalten_bis; i > 0; i--) {
    Vorrat[i] = Vorrat[i - 1];
  }
  Vorrat[0] = Platz{Feld, Laenge};
}

Boolean Seitenvorrat_leeren() {
  std::lock_guard<std::mutex> Sperre(Schloss);
  Boolean Hielt = false;
  for (const Platz& P : Vorrat) {
    Hielt = Hielt || P.Feld != nullptr;
  }
  Alle_zurueckgeben();
  return Hielt;
}

uint64_t Seitenvorrat_Bytes() {
  std::lock_guard<std::mutex> Sperre(Schloss);
  uint64_t Bytes = 0;
  for (const Platz& P : Vorrat) {
    Bytes += P.Laenge;
  }
  return Bytes;
}

void Seiten_behalten(Boolean behalten) {
  std::lock_guard<std::mutex> Sperre(Schloss);
  Behalten = behalten;
}
