#include "terminal/editor.h"

void Editor(WINDOW*, List*, Boolean, const char*) {}
