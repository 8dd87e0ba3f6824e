// Menues und Hauptschleife.

#ifndef ORBEL_TERMINAL_MENUE_H_
#define ORBEL_TERMINAL_MENUE_H_

// Der Dialog: Terminalinit, Hauptschleife, Terminalexit.
void Terminalaktion();

#endif  // ORBEL_TERMINAL_MENUE_H_
