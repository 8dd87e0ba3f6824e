#include "analyses/ueberfluessig.h"

void Ueberfluessiges() {}
