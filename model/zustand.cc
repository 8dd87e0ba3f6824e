/*
 * Defines the run state and a table that reaches its four line lists by address.
 */
#include "model/zustand.h"

Laufzustand Laufstand;

List** const Zustandslisten[Zustandslisten_Zahl] = {&Laufstand.GrListe, &Laufstand.PrListe,
                                                    &Laufstand.KlListe, &Laufstand.KoListe};
