#include "proof/ausfuehrlich.h"

void Ausfuehrliche_Analyse() {}
