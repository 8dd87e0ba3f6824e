#include "foundation/bericht.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/abbruch.h"

namespace {

// Was der Rahmen angemeldet hat; null, solange es nichts gibt.
constinit Berichtsziel Ziel = nullptr;

// Die zuletzt geschriebene (oder ausgelassene) Zeile ist offen (ohne Zeilenende).
Boolean Zeile_offen = false;

// Der laufende Berichtsabschnitt, null ausserhalb.
Berichtsabschnitt* Abschnitt = nullptr;

// Die Ausgabe des Laufs: schreibt durch Schreibe.
class Laufbericht final : public Ausgabe {
 public:
  void Schreibe(std::string_view Text) override { ::Schreibe(std::string(Text).c_str()); }
};

}  // namespace

Berichtsziel Berichtsziel_anmelden(Berichtsziel Neu) {
  Berichtsziel Alt = Ziel;
  Ziel = Neu;
  return Alt;
}

void Schreibe(const char* text) {
  if (text == nullptr || *text == '\0' || Abbruch_grund() != Abbruchgrund::Keiner) {
    return;
  }
  size_t Laenge = std::strlen(text);
  Boolean Schreiben = Abschnitt == nullptr || Abschnitt->Aufnehmen(text, Laenge);
  Zeile_offen = text[Laenge - 1] != '\n';
  if (Schreiben && Ziel != nullptr) {
    Ziel(text, !Zeile_offen);
  } else if (!Schreiben && !Zeile_offen) {
    // Eine nur gezaehlte Zeile erreicht den Bildschirm nicht, der am Zeilenende nach ESC
    // sieht: so sieht hier jemand nach.
    Abgebrochen();
  }
}

Ausgabe& Laufausgabe() {
  static Laufbericht Lauf;
  return Lauf;
}

void Zeile_abschliessen() {
  if (Zeile_offen) {
    Schreibe("\n");
  }
}

Berichtsabschnitt::Berichtsabschnitt(const char* Name) : Was(Name), Aeusserer(Abschnitt) {
  Abschnitt = this;
}

// Die Schlusszeile gehoert nicht mehr zum Abschnitt; sie beginnt eine eigene Zeile.
Berichtsabschnitt::~Berichtsabschnitt() {
  Abschnitt = Aeusserer;
  if (Weggelassen == 0 && Vollstaendig) {
    return;
  }
  Zeile_abschliessen();
  std::string Text = std::string(Was) + " ist nach " + std::to_string(Zeilen) +
                     " Zeilen abgeschnitten: " + (Vollstaendig ? "" : "mindestens ") +
                     std::to_string(Weggelassen) + " weitere Zeilen ausgelassen" +
                     (Vollstaendig ? ".\n" : " (Zaehlung vorzeitig beendet).\n");
  Schreibe(Text.c_str());
}

Boolean Berichtsabschnitt::Voll() const {
  return Auslassend || (!Zeile_offen && (Zeilen >= BERICHTSZEILEN || Bytes >= BERICHTSBYTES));
}

void Berichtsabschnitt::Auslassen(uint64_t n) {
  Auslassend = true;
  Weggelassen += n;
}

void Berichtsabschnitt::Zaehlung_beendet() {
  Auslassend = true;
  Vollstaendig = false;
}

// Ausgelassen wird nur ab einem Zeilenanfang, so dass keine Zeile halb im Bericht steht.
Boolean Berichtsabschnitt::Aufnehmen(const char* text, size_t Laenge) {
  uint64_t Zeilenenden = static_cast<uint64_t>(std::count(text, text + Laenge, '\n'));
  if (Voll()) {
    Auslassend = true;
    Weggelassen += Zeilenenden;
    return false;
  }
  Zeilen += Zeilenenden;
  Bytes += Laenge;
  return true;
}

void Berichtskopf(Ausgabe& A, const char* Ueberschrift, const char* Unterstrich) {
  A.Schreibe(Ueberschrift);
  A.Schreibe("\n");
  A.Schreibe(Unterstrich);
  A.Schreibe("\n\n");
}

void Berichtskopf(const char* Ueberschrift, const char* Unterstrich) {
  Berichtskopf(Laufausgabe(), Ueberschrift, Unterstrich);
}
