#include "engine/konklusionentest.h"

void Konklusionentest() {}
