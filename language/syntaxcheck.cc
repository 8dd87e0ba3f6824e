#include "language/syntaxcheck.h"

int Syntaxcheck() {
  return 0;
}

int KonklusionenSyntaxcheck() {
  return 0;
}
