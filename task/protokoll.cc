#include "task/protokoll.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "language/katalog.h"
#include "task/zustand.h"

Boolean Protokoll = false;
Boolean Speicherfehler = false;
std::ofstream PAusgabe;
std::ifstream PE;

Boolean Protokollverlust = false;

// Was der Bildschirm angemeldet hat; null, solange es keinen gibt.
static void (*Bildschirmausgabe)(const char* text) = nullptr;
static void (*Bildschirmnotende)() = nullptr;

void Bildschirm_anmelden(void (*Ausgabe)(const char* text), void (*Notende)()) {
  Bildschirmausgabe = Ausgabe;
  Bildschirmnotende = Notende;
}

// Der Bildschirmzweig tut nichts, solange es keinen Bildschirm gibt.
void Schreibe(const char* text) {
  if (text == nullptr) {
    return;
  }
  if (!Parameter && Bildschirmausgabe != nullptr) {
    Bildschirmausgabe(text);
  }
  if (Protokoll) {
    PAusgabe << text;
    if (!PAusgabe) {
      Protokollverlust = true;
    }
  }
}

void Berichtskopf(const char* Ueberschrift, const char* Unterstrich) {
  Schreibe(Ueberschrift);
  Schreibe("\n");
  Schreibe(Unterstrich);
  Schreibe("\n\n");
}

// Eine neue Datei beginnt mit dem Banner (Leerzeile, Bannerzeile, Leerzeile); eine bestehende,
// etwa nach erneutem Einschalten im selben Lauf, wird fortgesetzt. Was sich nicht oeffnen
// laesst, merkt sich Protokollverlust; der Stapellauf meldet es am Ende.
Boolean Protokoll_aktivieren() {
  if (Protokoll) {
    return true;
  }
  PE.open(ProtokollDatei);
  if (!PE.is_open()) {
    PE.clear();
    PAusgabe.open(ProtokollDatei, std::ios::out | std::ios::trunc);
    PAusgabe << "\n" << AnalysisStr << "\n";
  } else {
    PE.close();
    PAusgabe.open(ProtokollDatei, std::ios::out | std::ios::app);
  }
  Boolean offen = PAusgabe.is_open() && PAusgabe.good();
  if (!offen) {
    Protokollverlust = true;
  }
  Protokoll = true;
  return offen;
}

void Protokoll_beenden() {
  if (!Protokoll) {
    return;
  }
  PAusgabe.close();
  if (PAusgabe.fail()) {
    Protokollverlust = true;
  }
  PAusgabe.clear();
  Protokoll = false;
}

// Ob die Datei besteht, zeigt ein Oeffnen zum Lesen; das Ergebnis des Loeschens steht in
// error und zaehlt nicht.
void Protokolldatei_loeschen() {
  PE.open(ProtokollDatei);
  if (PE.is_open()) {
    PE.close();
    error = std::remove(ProtokollDatei);
  }
  PE.clear();
}

void Protokoll_unterbrechen() {
  if (!Protokoll) {
    return;
  }
  PAusgabe.close();
  if (PAusgabe.fail()) {
    Protokollverlust = true;
  }
  PAusgabe.clear();
}

void Protokoll_fortsetzen() {
  if (!Protokoll || PAusgabe.is_open()) {
    return;
  }
  PAusgabe.open(ProtokollDatei, std::ios::out | std::ios::app);
  if (!PAusgabe.is_open() || !PAusgabe) {
    Protokollverlust = true;
  }
}

Boolean Protokollfehler() {
  return Protokollverlust;
}

Boolean Protokoll_in_Ordnung() {
  if (!Protokoll) {
    return true;
  }
  if (PAusgabe.is_open()) {
    PAusgabe.flush();
  }
  if (PAusgabe.is_open() && PAusgabe.good()) {
    return true;
  }
  Protokollverlust = true;
  return false;
}

// exit(-1) sieht die Shell als 255; exit schliesst die Stroeme, das Protokoll behaelt die
// Meldung.
void Speicherfehlerbehandlung() {
  // Keine neue Anforderung mehr: der Text steht schon im Katalog.
  std::set_new_handler(nullptr);
  Schreibe(SpeicherStr);
  Speicherfehler = true;
  if (Protokoll) {
    PAusgabe.flush();
  }
  if (Bildschirmnotende != nullptr) {
    Bildschirmnotende();
  }
  std::exit(-1);
}
