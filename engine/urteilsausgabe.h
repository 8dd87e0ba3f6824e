// Ausgabe von Urteilen.
//
// PrintUrteil schreibt ein Urteil aus Subjekt, Praedikat und Art in der Schreibweise des
// Modus; UrteilsAusgabe macht aus einer Liste von Wuerfeln (Feldklammer) die Urteile, dass
// sie leer sind (allgemein) oder dass einer bewohnt ist (partikulaer, gesammelt in der Liste,
// die der Aufrufer gibt). Geschrieben wird in die Ausgabe, die der Aufrufer gibt, ohne sie in den
// Lauf. Baut auf: liste, katalog, bericht, zustand,
// diagramm.

#ifndef ORBEL_ENGINE_URTEILSAUSGABE_H_
#define ORBEL_ENGINE_URTEILSAUSGABE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ausgabe.h"
#include "foundation/liste.h"
#include "foundation/typen.h"
#include "model/urteil.h"

// Ein zerlegtes Urteil: normalisierte Terme und die Urteilsart.
class Urteilsknoten : public Node {
 public:
  char* Subjekt;    // eigene Kopie
  char* Praedikat;  // eigene Kopie
  int32_t Nummer;   // Urteilsart: 1, 2, 4, 5, 6, 8, 16, 32, 64, 128, 256

  Urteilsknoten(const char* SubjektStr, const char* PraedikatStr, int32_t Num);
  ~Urteilsknoten() override;
  void Dump(Ausgabe& A) override;  // PrintUrteil(A, Subjekt, Praedikat, Nummer)
};

// Das Urteil als Text in der Schreibweise des Modus, ohne Zeilenende; leer bei einer Art,
// die der Modus nicht schreibt.
std::string Urteilstext(const char* Subjekt, const char* Praedikat, int Nummer);
// Schreibt Urteilstext ohne Zeilenende nach A.
void PrintUrteil(Ausgabe& A, const char* Subjekt, const char* Praedikat, int Nummer);
void PrintUrteil(Ausgabe& A, const Urteil& U);
// Schreibt das Urteil als Zeile eines Berichts: " -  ", das Urteil, Zeilenende.
void Urteilszeile(Ausgabe& A, const char* Subjekt, const char* Praedikat, int Nummer);
void Urteilszeile(Ausgabe& A, const Urteil& U);
// Schreibt jedes Urteil (Urteilsknoten) der Liste als Urteilszeile, in Listenordnung.
void Urteilszeilen(Ausgabe& A, List* Urteilsliste);
// Allgem: je Wuerfel eine Zeile mit dem allgemeinen Urteil; sonst ein partikulaeres Urteil
// fuer die Vereinigung aller Wuerfel in Partikulaere (ein Urteilsknoten, jedes Tripel einmal;
// ohne Liste keines). BNum != 0 nummeriert die Zeile.
void UrteilsAusgabe(Ausgabe& A, List* AListe, Boolean Allgem, Boolean Nullform, long BNum,
                    List* Partikulaere = nullptr);
// Dieselben in die Ausgabe des Laufs (Laufausgabe), fuer die Teile, die noch keine Ausgabe
// bekommen.
void PrintUrteil(const char* Subjekt, const char* Praedikat, int Nummer);
void PrintUrteil(const Urteil& U);
void Urteilszeile(const char* Subjekt, const char* Praedikat, int Nummer);
void Urteilszeile(const Urteil& U);
void Urteilszeilen(List* Urteilsliste);
void UrteilsAusgabe(List* AListe, Boolean Allgem, Boolean Nullform, long BNum,
                    List* Partikulaere = nullptr);

// Die Belegung der Region r: die Konjunktion aller Grundelemente des Diagramms (die ersten
// Diagrammelemente von Aufgabenmodell.Elemente) in Listenordnung, jedes verneint, wo r es nicht
// enthaelt, mit den Schluesselworten des Modus ("A UND NICHT- B", "A & - B"). Ohne Grundelemente
// leer.
std::string Belegungstext(uint64_t r);
// Dasselbe fuer eine Belegung beliebig vieler Grundelemente: Wert[k] ist das Grundelement an
// Stelle k (ab 0) von Aufgabenmodell.Elemente; Wert.size() Grundelemente.
std::string Belegungstext(const std::vector<uint8_t>& Wert);

#endif  // ORBEL_ENGINE_URTEILSAUSGABE_H_
