// Der Speicher, den eine Analyse noch bekommen kann.
//
// Bevor eine Struktur waechst (das Diagramm, Spalten, die Ebenen der Deduktion und der
// Beweissuche, Sterne, der Baum der ueberfluessigen Praemissen, die Abduktion), fragt ihr
// Erbauer hier, ob die Bytes noch zu haben sind. Zu haben ist das Kleinste aus dem freien
// Speicher der Maschine (MemAvailable), den Grenzen des Prozesses (RLIMIT_AS gegen seinen
// Adressraum, RLIMIT_DATA gegen sein Datensegment) und den Grenzen seiner cgroup (memory.max
// gegen memory.current, bei cgroup v1 memory.limit_in_bytes gegen memory.usage_in_bytes, auf
// jeder Ebene bis zur Wurzel), weniger einer Reserve fuer Meldung und Bericht. So beendet
// weder der Kern (OOM) noch die Speicherbehandlung das Programm, wo eine Meldung moeglich ist.
// Reicht der Rest nicht, geht zuerst der Vorrat freigegebener Seiten (engine/seitenvorrat)
// zurueck.
//
// Die Werte des Systems werden hoechstens alle 5 ms gelesen; dazwischen zieht jede gewaehrte
// Anforderung ihre Bytes vom zuletzt gelesenen Wert ab. Nur aus dem Hauptfaden.
// Baut auf: seitenvorrat, abbruch, bericht, zustand.

#ifndef ORBEL_ENGINE_SPEICHER_H_
#define ORBEL_ENGINE_SPEICHER_H_

#include <cstdint>
#include <vector>

#include "foundation/abbruch.h"
#include "foundation/typen.h"

// So viel bleibt immer frei: fuer die Meldung, den Rest des Berichts und die Faeden.
constexpr uint64_t SPEICHERRESERVE = uint64_t{64} << 20;

// Wie viele Bytes der Prozess noch anfordern kann (ohne Reserve); laesst sich nichts davon
// ermitteln, 2^40.
uint64_t Verfuegbarer_Speicher();
// Dasselbe ohne Zwischenspeicher, frisch vom System gelesen.
uint64_t Verfuegbarer_Speicher_jetzt();

// Prueft vor dem Bau, ob Bytes zu haben sind; sonst schreibt es "Zu wenig Speicher fuer
// <Wofuer>: N MiB waeren noetig, M MiB sind frei!" und eine Leerzeile, setzt
// Speicher_verweigert und gibt false zurueck. Wofuer nennt die Analyse ("die Deduktion").
Boolean Speicher_reicht(uint64_t Bytes, const char* Wofuer);

// Solange eine Speicherwache lebt (eine Analyse laeuft), prueft jede Anforderung von Speicher
// (operator new) nach je SPEICHERSCHRITT Bytes und jede groessere sofort, ob der Rest noch
// reicht: bleibt weniger frei, als die Analyse schon zusaetzlich belegt hat, oder weniger, als
// sie eben anfordert, bricht sie ab (Abbruchgrund::Speicher). So kann ihre groesste Struktur
// sich noch einmal verdoppeln, und die Schleifen der Analyse enden, bevor der Speicher aus ist.
// Das Ende der Wache schreibt dann "Zu wenig Speicher fuer <Wofuer>: mehr als N MiB waeren
// noetig, M MiB sind frei!", setzt Speicher_verweigert und hebt den Abbruch auf; der Bericht
// bis dahin bleibt.
constexpr uint64_t SPEICHERSCHRITT = uint64_t{16} << 20;

class Speicherwache {
 public:
  // Wofuer nennt die Analyse ("die Deduktion"); ein fester Text.
  explicit Speicherwache(const char* Wofuer);
  ~Speicherwache();
  Speicherwache(const Speicherwache&) = delete;
  Speicherwache& operator=(const Speicherwache&) = delete;

 private:
  const char* Vorher;
};

// Wahr, wenn eine Analyse mangels Speicher abbrach, seit es zuletzt gefragt wurde: was sie halb
// gebaut hat (Spalten des Diagramms), darf die naechste nicht lesen.
Boolean Speicherabbruch_nehmen();

// Fuer eine Struktur, die mitten in der Analyse um Bytes waechst (ausserhalb von operator new,
// etwa eigene Seiten): reicht der Rest nicht, bricht es die Analyse ab wie oben. Gibt false
// zurueck, wenn nicht (mehr) gebaut werden darf, auch nach einem frueheren Abbruch.
Boolean Speicher_nachfordern(uint64_t Bytes);

// Vor dem Anhaengen an V: muesste V dafuer wachsen (auf das Doppelte) und reicht der Speicher
// nicht, bricht es die Analyse ab wie Speicher_nachfordern und gibt false zurueck. Fuer
// Felder, die sehr gross werden koennen: ihr Wachsen liesse sich sonst nur noch durch das
// Ende des Programms aufhalten. Um weniger als SPEICHERSCHRITT Bytes waechst ein Feld ohne
// eigene Pruefung (die zaehlt operator new mit); dann zaehlt nur ein frueherer Abbruch. Viele
// kleine Felder lesen so nicht bei jedem Wachsen den freien Speicher.
template <class T>
Boolean Platz_fuer(const std::vector<T>& V) {
  if (V.size() < V.capacity()) {
    return true;
  }
  uint64_t Bytes = (V.capacity() > 0 ? 2 * V.capacity() : 16) * sizeof(T);
  return Bytes < SPEICHERSCHRITT ? Abbruch_grund() == Abbruchgrund::Keiner
                                 : Speicher_nachfordern(Bytes);
}

// Wird von operator new gerufen; zaehlt und prueft wie oben beschrieben.
void Speicher_angefordert(uint64_t Bytes);

#endif  // ORBEL_ENGINE_SPEICHER_H_
