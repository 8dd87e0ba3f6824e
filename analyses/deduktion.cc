#include "analyses/deduktion.h"

void Deduktion() {}
