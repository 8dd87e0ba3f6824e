// Meldungen neben dem Protokoll: Hinweise des Starts und die Fehler eines Stapellaufs.
// Woerter aus der Aufgabe zeigen sie in UTF-8, auch aus einer Latin-1-Datei.
//
// Ein Stapellauf schreibt seine Berichte ins Protokoll, und das bleibt, wie es ist. Was ein
// Skript oder ein Editor ueber Fehler wissen muss, steht zusaetzlich auf der
// Standardfehlerausgabe, eine Zeile je Meldung, in der Form der Uebersetzer:
//   aufgabe.orb:14: Unbekanntes Grundelement "MENSCHN" in der 1. Konklusion
// Ohne Datei und Zeile steht "orbel: " vorn.
//
// Meldungen des Starts (eine Aufgabendatei, die sich nicht oeffnen liess, ein Argument, das
// nichts bedeutet) warten, bis feststeht, wohin sie gehen: im Stapellauf auf die
// Standardfehlerausgabe, im Bildschirmprogramm in den Ausgabebereich, sobald er steht, und
// auf die Standardfehlerausgabe, wenn er nie zustande kam.
// Baut auf: katalog, syntaxcheck, aufgabe, start, diagramm.

#ifndef ORBEL_TASK_DIAGNOSE_H_
#define ORBEL_TASK_DIAGNOSE_H_

#include <string>

// Merkt eine Meldung des Starts (ein Satz ohne Zeilenende). Mit_Ort: sie beginnt schon mit
// ihrem Ort ("halb.orb:12: "), sonst steht auf der Standardfehlerausgabe "orbel: " davor.
void Startmeldung_merken(const std::string& Text, bool Mit_Ort = false);
// Die gemerkten Meldungen, je mit Zeilenende; danach sind sie vergessen.
std::string Startmeldungen_nehmen();
// Schreibt die gemerkten Meldungen auf die Standardfehlerausgabe und vergisst sie.
void Startmeldungen_ausgeben();

// Schreibt Meldung mit Zeilenende auf die Standardfehlerausgabe.
void Fehlerausgabe(const std::string& Meldung);

// Ist die Standardfehlerausgabe ein Terminal, zeigt dort eine Zeile den Fortschritt langer
// Analysen des Stapellaufs ("orbel: Deduktion:  45 %", mit Wagenruecklauf ueberschrieben) und
// verschwindet an ihrem Ende (foundation/fortschritt); sonst geschieht nichts.
void Fortschrittszeile_anmelden();

// Die Meldung zum Fehler in Fehler (Voraussetzung: Fehler != 0), ohne Zeilenende. Zu einem
// Syntaxfehler: Ort (Datei und Zeile der Aufgabe), der Fehlertext, das Wort, an dem die
// Pruefung scheiterte, welche Zeile des Abschnitts es war und, wo die Pruefung es weiss, was
// fehlt ("...: nach UND fehlt ein Term"); zu "Unbekanntes Urteil" und zu einem Grundelement
// direkt nach einem Term nennt eine zweite Zeile mit demselben Ort die Urteilsformen und
// Operatoren des Modus. Zum Diagrammfehler (zu viele
// Grundelemente, zu wenig Speicher): die Aufgabendatei und der Verweis aufs Protokoll.
std::string Aufgabenfehlermeldung();
// Dieselbe Meldung zu einem Syntaxfehler (Fehler 1 bis 9) fuer den Ausgabebereich: ohne Ort,
// jede Zeile mit "Hinweis: " davor, danach eine Leerzeile; "" ohne Syntaxfehler. Das Protokoll
// zeigt den Fehler in seiner eigenen Form (Syntaxfehlermeldung), der Bildschirm dazu dies.
std::string Syntaxfehlerhinweis();
// Die Meldung, dass eine Analyse mangels Speicher unterblieb (Speicher_verweigert), mit der
// Aufgabendatei und dem Verweis aufs Protokoll, ohne Zeilenende.
std::string Speichermangelmeldung();
// Die Meldung, dass eine Analyse unterblieb, die das Regionendiagramm braucht, weil die
// Aufgabe mehr Grundelemente hat, als es fasst (Diagramm_verweigert); sonst wie oben.
std::string Diagrammgrenzenmeldung();
// Die Meldung mit Ort zur Analysezeile Analysezeile im Modus Modusnummer, oder "", wenn die
// Zeile mindestens eine Analyse nennt und jedes ihrer Woerter nach "-ANALYSE:" (Buchstaben,
// Ziffern und "_") eine Analyse dieses Modus nennt, gross oder klein geschrieben. Sonst nennt
// sie den Namen, der nur im anderen Modus gilt, oder die Woerter, die keine Analyse sind; hatte
// keine geladene Aufgabendatei eine Analysezeile, sagt sie, welche voreingestellte gilt. Sie
// zaehlt die Namen auf, die der Stapellauf kennt.
std::string Analysezeilenmeldung();
// Die Meldung mit Ort, dass die Moduszeile Moduszeile keinen Modus nennt, mit den bekannten
// Modi. Ohne bekannte Herkunft der Zeile steht die Aufgabendatei Dateiname als Ort davor.
std::string Modusmeldung();

// Datei und Zeile als "datei:zeile: ", ohne Zeile (0) als "datei: ", ohne Datei (null oder "")
// als "orbel: ".
std::string Meldungsort(const char* Datei, long Zeile);

#endif  // ORBEL_TASK_DIAGNOSE_H_
