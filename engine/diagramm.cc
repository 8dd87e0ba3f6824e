#include "engine/diagramm.h"

#include "task/start.h"

int32_t Beganz = 0;

void Vorspiel2() {
  changes = false;
}

void Diagramm_loeschen() {}
