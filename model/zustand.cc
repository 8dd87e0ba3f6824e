#include "model/zustand.h"

Boolean Parameter = false;
Boolean Terminalset = false;
Boolean changes = true;
int32_t Fehler = 0;
int32_t Modusnummer = 0;
Boolean Speicher_verweigert = false;
Boolean Diagramm_verweigert = false;

List* GrListe = nullptr;
List* PrListe = nullptr;
List* KlListe = nullptr;
List* KoListe = nullptr;

List** const Zustandslisten[Zustandslisten_Zahl] = {&GrListe, &PrListe, &KlListe, &KoListe};
