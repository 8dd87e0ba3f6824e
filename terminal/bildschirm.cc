#include "terminal/bildschirm.h"

Boolean Terminal = false;

void Ausgabe_Bildschirm(const char*) {}

void Terminal_Notende() {}
