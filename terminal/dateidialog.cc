#include "terminal/dateidialog.h"

void Speichern_als(WINDOW*, char*&, const char*) {}

void Aufgabe_laden(WINDOW*, const char*, const char*) {}
