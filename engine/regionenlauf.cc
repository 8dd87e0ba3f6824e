#include "engine/regionenlauf.h"

#include <pthread.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/abbruch.h"
#include "foundation/fortschritt.h"

// Mehr Faeden als Kerne bringen nichts; die Grenze schuetzt vor einem Tippfehler in der
// Umgebungsvariablen.
static constexpr int HoechsteFadenzahl = 256;

int Fadenzahl() {
  const char* Wert = std::getenv("ORBEL_THREADS");
  if (Wert != nullptr) {
    int Zahl = 0;
    const char* Ende = Wert + std::strlen(Wert);
    auto [Rest, Fehler] = std::from_chars(Wert, Ende, Zahl);
    if (Fehler == std::errc() && Rest == Ende && Zahl >= 1 && Zahl <= HoechsteFadenzahl) {
      return Zahl;
    }
  }
  unsigned Kerne = std::thread::hardware_concurrency();
  return Kerne == 0 ? 1 : static_cast<int>(std::min<unsigned>(Kerne, HoechsteFadenzahl));
}

namespace {

// Arbeitet dieser Faden gerade an einem Lauf? Dann laeuft ein weiterer auf ihm allein: die
// Faeden des Pools sind belegt, und ein Faden fordert keinen Speicher an.
thread_local bool In_Arbeit = false;

}  // namespace

Boolean Regionenlauf::Im_Lauf() {
  return In_Arbeit;
}

Regionenlauf::Regionenlauf(uint64_t Gesamtworte, Boolean Still)
    : Gesamt(Gesamtworte), Zahl((Gesamtworte + Stueckworte - 1) / Stueckworte), Still_(Still) {
  uint64_t Sinnvoll = In_Arbeit ? 1 : std::max<uint64_t>(Zahl / Stuecke_je_Faden, 1);
  Fadenzahl_ = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(Fadenzahl()), Sinnvoll));
  // Je Faden etwa 64 Portionen: genug, dass ungleich schwere Stuecke sich ausgleichen.
  Portion = std::max<uint64_t>(Zahl / (static_cast<uint64_t>(Fadenzahl_) * 64), 1);
}

Regionenlauf::Regionenlauf(Aufgaben A) : Gesamt(A.Zahl * Stueckworte), Zahl(A.Zahl), Still_(false) {
  uint64_t Sinnvoll = In_Arbeit ? 1 : std::max<uint64_t>(Zahl, 1);
  Fadenzahl_ = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(Fadenzahl()), Sinnvoll));
}

void Regionenlauf::Arbeiten(int Faden) {
  bool Vorher = In_Arbeit;
  In_Arbeit = true;
  while (!Beendet()) {
    uint64_t s = Naechstes.fetch_add(Portion, std::memory_order_relaxed);
    if (s >= Zahl) {
      break;
    }
    uint64_t Bis = std::min(Zahl, s + Portion);
    for (; s < Bis && !Beendet(); s++) {
      (*Auftrag)(s, Faden);
    }
    uint64_t Getan = Erledigt.fetch_add(Portion, std::memory_order_relaxed) + Portion;
    if (Faden == 0 && !Still_) {
      Fortschritt_melden(std::min(Getan, Zahl), Zahl);
      // Nach einem Abbruch beginnt kein Stueck mehr; was der Lauf liefert, ist dann unvollstaendig.
      if (Abgebrochen()) {
        Beenden();
      }
    }
  }
  In_Arbeit = Vorher;
}

namespace {

// Die Faeden bleiben zwischen den Laeufen bestehen und warten auf den naechsten; ein Lauf
// kostet so keinen Fadenstart. Der rufende Faden wartet am Ende nur auf Faeden, die sich fuer
// diesen Lauf gemeldet haben: wer erst nach dem Ende aufwacht, findet den Lauf geschlossen.
// Das haelt kurze Laeufe auf einer belasteten Maschine kurz.
class Fadenpool {
 public:
  ~Fadenpool() {
    {
      std::lock_guard<std::mutex> Sperre(Schloss);
      Schluss = true;
    }
    Arbeit_da.notify_all();
    for (pthread_t F : Faeden) {
      pthread_join(F, nullptr);
    }
  }

  // Sorgt fuer bis zu Zahl weitere Faeden; liefert, wie viele es gibt.
  int Bereitstellen(int Zahl) {
    while (static_cast<int>(Faeden.size()) < Zahl) {
      Starts.push_back(std::make_unique<Start>(Start{this, static_cast<int>(Faeden.size()) + 1}));
      pthread_t Neu;
      if (pthread_create(&Neu, nullptr, Koerper, Starts.back().get()) != 0) {
        Starts.pop_back();
        break;
      }
      Faeden.push_back(Neu);
    }
    return static_cast<int>(Faeden.size());
  }

  // Laesst die Faeden 1 .. Lauf.Faeden()-1 an Lauf mitarbeiten, arbeitet selbst als Faden 0
  // und kehrt zurueck, wenn kein Faden mehr an diesem Lauf arbeitet.
  void Laufen(Regionenlauf& Lauf) {
    {
      std::lock_guard<std::mutex> Sperre(Schloss);
      Aktuell = &Lauf;
      Generation++;
    }
    Arbeit_da.notify_all();
    Lauf.Arbeiten(0);
    std::unique_lock<std::mutex> Sperre(Schloss);
    Aktuell = nullptr;
    Alle_fertig.wait(Sperre, [&] { return Aktiv == 0; });
  }

 private:
  struct Start {
    Fadenpool* Pool;
    int Faden;
  };

  static void* Koerper(void* Zeiger) {
    Start* S = static_cast<Start*>(Zeiger);
    S->Pool->Warten(S->Faden);
    return nullptr;
  }

  void Warten(int Faden) {
    uint64_t Gesehen = 0;
    std::unique_lock<std::mutex> Sperre(Schloss);
    while (true) {
      Arbeit_da.wait(Sperre, [&] { return Schluss || Generation != Gesehen; });
      if (Schluss) {
        return;
      }
      Gesehen = Generation;
      Regionenlauf* Lauf = Aktuell;
      if (Lauf == nullptr || Faden >= Lauf->Faeden()) {
        continue;
      }
      Aktiv++;
      Sperre.unlock();
      Lauf->Arbeiten(Faden);
      Sperre.lock();
      if (--Aktiv == 0) {
        Alle_fertig.notify_all();
      }
    }
  }

  std::mutex Schloss;
  std::condition_variable Arbeit_da;
  std::condition_variable Alle_fertig;
  Regionenlauf* Aktuell = nullptr;
  uint64_t Generation = 0;
  int Aktiv = 0;
  bool Schluss = false;
  std::vector<pthread_t> Faeden;
  std::vector<std::unique_ptr<Start>> Starts;
};

Fadenpool& Pool() {
  static Fadenpool P;
  return P;
}

}  // namespace

// Die Faeden entstehen mit pthread_create, weil sich dessen Fehlschlag (zu viele Faeden im
// System) pruefen laesst; ohne Ausnahmen beendete ein fehlgeschlagenes std::thread das
// Programm. Gibt es weniger Faeden als gewuenscht, arbeiten die vorhandenen.
void Regionenlauf::Laufen(const std::function<void(uint64_t Stueck, int Faden)>& Arbeit) {
  Auftrag = &Arbeit;
  Naechstes.store(0, std::memory_order_relaxed);
  Erledigt.store(0, std::memory_order_relaxed);
  Ende.store(false, std::memory_order_relaxed);
  if (Fadenzahl_ > 1) {
    Fadenzahl_ = std::min(Fadenzahl_, Pool().Bereitstellen(Fadenzahl_ - 1) + 1);
  }
  if (Fadenzahl_ > 1) {
    Pool().Laufen(*this);
  } else {
    Arbeiten(0);
  }
  Auftrag = nullptr;
}

std::vector<Fadenspeicher> Fadenspeicher_anlegen(const Regionenlauf& Lauf, uint64_t Stapelworte,
                                                 uint64_t Pufferworte) {
  std::vector<Fadenspeicher> Speicher(static_cast<size_t>(Lauf.Faeden()));
  for (Fadenspeicher& F : Speicher) {
    F.Stapel.assign(Stapelworte, 0);
    F.Puffer.assign(Pufferworte, 0);
  }
  return Speicher;
}
