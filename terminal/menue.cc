#include "terminal/menue.h"

void Terminalaktion() {}
