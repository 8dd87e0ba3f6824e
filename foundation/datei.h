// Dateien: Stroeme ueber Dateideskriptoren und das vorsichtige Oeffnen.
//
// Aufgabendateien und das Protokoll werden mit POSIX-Aufrufen geoeffnet, damit die Flaggen
// stimmen (nicht blockieren, keinem symbolischen Verweis folgen, nur neu anlegen); ein
// Dateistrom liest oder schreibt dann ueber den Deskriptor wie ein std::fstream. Ein
// Dateistrom gehoert seinem Deskriptor: close und der Destruktor schliessen ihn. Baut auf:
// typen.

#ifndef ORBEL_FOUNDATION_DATEI_H_
#define ORBEL_FOUNDATION_DATEI_H_

#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>

#include "foundation/typen.h"

// Der Puffer eines Dateistroms (ein Puffer zum Lesen, einer zum Schreiben).
class Dateipuffer : public std::streambuf {
 public:
  int fd = -1;                       // der Deskriptor, -1 = keiner
  Boolean Fehler = false;            // ein Lese- oder Schreibaufruf ist gescheitert
  uint64_t Lesegrenze = UINT64_MAX;  // mehr Bytes liefert das Lesen nicht
  uint64_t Gelesen = 0;              // so viele Bytes hat das Lesen geliefert

  Dateipuffer();
  // Vergisst, was in den Puffern liegt (nach dem Schliessen).
  void Zuruecksetzen();
  // Schreibt den Inhalt des Schreibpuffers; false bei einem Schreibfehler.
  Boolean Leeren();

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  static constexpr int GROESSE = 1 << 16;  // Bytes je Puffer
  char Lesen[GROESSE];
  char Schreiben[GROESSE];
};

class Dateistrom : public std::iostream {
 public:
  Dateistrom();
  ~Dateistrom() override;
  Dateistrom(const Dateistrom&) = delete;
  Dateistrom& operator=(const Dateistrom&) = delete;

  // Uebernimmt den offenen Deskriptor fd (ein offener Strom wird vorher geschlossen); die
  // Zustandsbits sind danach geloescht. Lesen liefert hoechstens Lesegrenze Bytes.
  void Anbinden(int fd, uint64_t Lesegrenze = UINT64_MAX);
  Boolean is_open() const { return Puffer.fd >= 0; }
  // Wie bei std::ifstream: oeffnet Name zum Lesen, mit Lesedatei_oeffnen ohne Groessengrenze
  // (nur eine gewoehnliche Datei, ohne an einer Pipe zu warten); is_open() sagt, ob es gelang.
  void open(const std::string& Name);
  // Schreibt den Puffer, schliesst den Deskriptor; setzt failbit, wenn dabei oder vorher ein
  // Schreibfehler war. Ohne offenen Deskriptor geschieht nichts.
  void close();
  // Schreibt den Puffer und bringt die Datei auf die Platte (fsync); false bei einem Fehler.
  Boolean Sichern();
  // Ein Lesefehler (nicht das Dateiende) ist aufgetreten.
  Boolean Lesefehler() const { return Puffer.Fehler; }
  int Deskriptor() const { return Puffer.fd; }

 private:
  Dateipuffer Puffer;
};

// Ergebnis von Lesedatei_oeffnen.
enum class Oeffnung {
  Offen,             // der Strom liest die Datei
  Nicht_zu_oeffnen,  // fehlt, kein Zugriff, ein Verzeichnis
  Keine_Datei,       // ein Geraet, eine benannte Pipe, ein Socket
  Zu_gross,          // groesser als die Hoechstgroesse
};

// Oeffnet Name zum Lesen, ohne zu warten (eine benannte Pipe ohne Schreiber blockiert nicht),
// und bindet den Strom nur an eine gewoehnliche Datei von hoechstens Hoechstgroesse Bytes; mehr
// als Hoechstgroesse liest er auch dann nicht, wenn die Datei waehrenddessen waechst.
Oeffnung Lesedatei_oeffnen(Dateistrom& Strom, const char* Name, uint64_t Hoechstgroesse);

// Ersetzt die Datei Name im Arbeitsverzeichnis durch Inhalt: geschrieben wird in eine frisch
// angelegte Hilfsdatei daneben (mkstemp), die auf die Platte gebracht und dann umbenannt wird;
// ein Fehlschlag laesst eine alte Datei unversehrt. Ersetzt wird nur eine gewoehnliche Datei
// des Benutzers; ein symbolischer Verweis (auch einer ins Leere), ein Verzeichnis, ein Geraet
// und die Datei eines anderen Benutzers bleiben unberuehrt. Die neue Datei bekommt die Rechte
// 0666 ohne umask. Gibt true zurueck, wenn die Datei ersetzt ist; sonst steht in Grund, warum
// nicht (deutsch, ohne Satzzeichen am Ende: "orbel.svg ist ein symbolischer Verweis",
// "die Platte ist voll").
Boolean Datei_ersetzen(const char* Name, const std::string& Inhalt, std::string& Grund);

#endif  // ORBEL_FOUNDATION_DATEI_H_
