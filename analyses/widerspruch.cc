#include "analyses/widerspruch.h"

void Widerspruechetest() {}

void Tautologietest() {}
