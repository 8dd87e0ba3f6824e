// Maschinencode je Prozessor.
//
// Der Bau zielt auf jede x86-64-Maschine; dort ist std::popcount ein Aufruf der Laufzeit und
// eine Schleife ueber Worte nutzt nur SSE2. Funktionen mit vielen Bitoperationen tragen darum
// ORBEL_MASCHINENNAH: sie werden zweimal uebersetzt, fuer x86-64-v3 (AVX2, POPCNT, BMI2) und
// allgemein, und beim Laden waehlt ein Resolver (ifunc) die Fassung, die der Prozessor
// ausfuehren kann. Zielt der Bau schon auf AVX2, auf eine andere Maschine oder baut ein anderer
// Uebersetzer als GCC, ist das Zeichen leer: Clang (bis 14) verlangt das Merkmal an jeder
// Deklaration und vor jedem Gebrauch in der Quelle, und Aufrufer in anderen Quellen finden die
// Funktion sonst beim Binden nicht (so der Bau des Fuzz-Ziels). Gehoert vor den Rueckgabetyp
// einer Funktion, die nicht inline ist. Baut auf: nichts.

#ifndef ORBEL_FOUNDATION_MASCHINENCODE_H_
#define ORBEL_FOUNDATION_MASCHINENCODE_H_

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__AVX2__)
#define ORBEL_MASCHINENNAH __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define ORBEL_MASCHINENNAH
#endif

#endif  // ORBEL_FOUNDATION_MASCHINENCODE_H_
