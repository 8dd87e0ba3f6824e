#include "task/protokoll.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "language/katalog.h"
#include "task/start.h"
#include "terminal/bildschirm.h"

Boolean Protokoll = false;
Boolean Speicherfehler = false;
std::ofstream PAusgabe;
std::ifstream PE;

static Boolean Verlust = false;  // etwas fuer das Protokoll Bestimmte ging verloren

static const char* const ProtokollDatei = "orbel.pro";

void Schreibe(const char* text) {
  if (text == nullptr) {
    return;
  }
  if (!Parameter) {
    Ausgabe_Bildschirm(text);
  }
  if (Protokoll) {
    PAusgabe << text;
    if (!PAusgabe) {
      Verlust = true;
    }
  }
}

void Protokoll_aktivieren() {
  if (Protokoll) {
    return;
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
  if (!PAusgabe.is_open() || !PAusgabe) {
    Verlust = true;
  }
  Protokoll = true;
}

void Protokoll_beenden() {
  if (!Protokoll) {
    return;
  }
  PAusgabe.close();
  if (PAusgabe.fail()) {
    Verlust = true;
  }
  PAusgabe.clear();
  Protokoll = false;
}

Boolean Protokollfehler() {
  return Verlust;
}

void Speicherfehlerbehandlung() {
  // Keine neue Anforderung mehr: der Text steht schon im Katalog.
  std::set_new_handler(nullptr);
  Schreibe(SpeicherStr);
  Speicherfehler = true;
  if (Protokoll) {
    PAusgabe.flush();
  }
  Terminal_Notende();
  std::exit(-1);
}
