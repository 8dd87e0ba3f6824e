// Katalog aller festen Texte der Logik.
//
// Jeder Eintrag ist ein globaler Heap-Text, der dem Katalog gehoert; wer einen Eintrag zur
// Laufzeit aendert (ModusStr, AnalyseStr, DateiName, DateiName2, die aktiven Tabellen,
// EinsStr, NullStr), tut es nur ueber mystrcpy und seine Geschwister. InitStrings baut den
// Katalog, DeleteStrings gibt ihn frei. Die Schluesselworttabellen gibt es je Modus und
// einmal als aktive Tabellen, die Moduseinstellung (start) aus denen des Modus fuellt.
// Events/EventsU und Sub/SubU gehoeren paarweise zusammen. Baut auf: mystring.

#ifndef ORBEL_LANGUAGE_KATALOG_H_
#define ORBEL_LANGUAGE_KATALOG_H_

// Aufgabendatei und Befehlszeile.
extern char* AnfangStr;         // "-ANFANG-"
extern char* KommentarStr;      // "-KOMMENTAR:-"
extern char* GrundelementeStr;  // "-GRUNDELEMENTE:-"
extern char* PraemissenStr;     // "-PRAEMISSEN:-"
extern char* KonklusionenStr;   // "-KONKLUSIONEN:-"
extern char* EndeStr;           // "-ENDE-"
extern char* ModusStr;          // Moduszeile der Aufgabe
extern char* AnalyseStr;        // Analysezeile der Aufgabe
extern char* DateiName;         // Name der aktuellen Aufgabendatei
extern char* DateiName2;        // Name einer Datei, die geladen oder gespeichert wird
extern char* DateiStr1;         // "Datei "
extern char* DateiStr2;         // " konnte nicht geoeffnet werden!\n"

// Meldungen.
extern char* SpeicherStr;  // "Heapspeicher voll !\n"
extern char* AnalysisStr;  // Bannerzeile des Protokolls, mit Zeilenende

// Ueberschriften und Wendungen der Berichte.
extern char* Praemstr;
extern char* Praemstr2;
extern char* Praemstr3;
extern char* Konklstr;
extern char* Konklstr2;
extern char* Konklstr3;
extern char* Folgtstr;
extern char* Folgtnichtstr;
extern char* Ausfuehrstr;
extern char* Ausfuehrstr2;
extern char* BeweiseStr;
extern char* AusStr;
extern char* UndStr;
extern char* PraemStrx;
extern char* OderStr;
extern char* Fehlende_Beziehungen;
extern char* Dedukstr;
extern char* Dedukstr2;
extern char* WiderspruchStr;
extern char* WiderspruchStr2;
extern char* WiderspruchStr3;
extern char* WiderspruchStr4;
extern char* WiderspruchStr5;
extern char* WiderspruchStr6;
extern char* TautologieStr;
extern char* TautologieStr2;
extern char* Keine_Moeglichkeit;
extern char* UeberfluessigeStr;
extern char* UeberfluessigeStr2;
// Die Berichte, die nach den fuenf oben laufen (Schluesselworte in Zusatznamen; die
// Wahrheitstafel nur in der Aussagenlogik).
extern char* GegenbeispieleStr;             // "Gegenbeispiele:"
extern char* GegenbeispieleStr2;            // 15 Striche
extern char* Kein_Gegenbeispiel;            // "   Kein Gegenbeispiel gefunden."
extern char* Widerspruechliche_Praemissen;  // "   Kein Gegenbeispiel: die Praemissen ..."
extern char* Leere_Welt;                    // " -  die leere Welt: es gibt kein Ding"
extern char* Alle_folgen;                   // "Keine: jede Konklusion folgt."
extern char* Ohne_Konklusion;               // "Keine: die Aufgabe hat keine Konklusion."
extern char* DiagrammStr;                   // "Das Diagramm:"
extern char* DiagrammStr2;                  // 13 Striche
extern char* Bildgrenze;          // die Zeile statt des Bildes bei mehr als 6 Grundelementen
extern char* KurzbeweisStr;       // "Kurze Beweise:"
extern char* KurzbeweisStr2;      // 14 Striche
extern char* Kuerzer_moeglich;    // "Dieser Beweis ist vielleicht nicht der kuerzeste."
extern char* Allgemeingueltig;    // Begruendung eines Schritts, der keine Praemisse braucht
extern char* Kein_kurzer_Beweis;  // "Kein kurzer Beweis gefunden."

// Namen der Modi und der Analysen. Names[3] setzt Moduseinstellung je Modus.
extern char* Modi[3];
extern char* Names[5];
extern char* Widersprueche[2];
// Schluesselworte der hinzugekommenen Analysen: "DIAGRAMM", "GEGENBEISPIELE", "KURZBEWEIS",
// "WAHRHEITSTAFEL" (in dieser Reihenfolge laufen sie, nach denen von Names).
constexpr int Zusatzanalysen = 4;
extern char* Zusatznamen[Zusatzanalysen];

// Fehlertexte der Syntaxpruefung: Code c hat den Text FehlerListe[c - 1].
extern char* FehlerListe[9];

// Schluesselworte der Terme je Modus (M1 KRT, M2 SWD, M3 ALG) und ihre Schreibweise im
// normalisierten Text (UM). Index: 0 "(", 1 ")", 2 oder, 3 und, 4 nicht, 5 Textende,
// 6 Implikation, 7 Aequivalenz, 8 Trenner.
extern char* EventsM1[9];
extern char* EventsM2[9];
extern char* EventsM3[9];
extern char* EventsUM1[9];
extern char* EventsUM2[9];
extern char* EventsUM3[9];

// Schluesselworte der Urteile: SubM zum Schreiben, SubUM zum Erkennen (gross geschrieben).
extern char* SubM1[9];
extern char* SubM2[9];
extern char* SubM3[9];
extern char* SubUM1[9];
extern char* SubUM2[9];
extern char* SubUM3[9];

// Aktive Tabellen; leer bis zur ersten Moduseinstellung.
extern char* Events[9];
extern char* EventsU[9];
extern char* Sub[9];
extern char* SubU[9];

// Wahrheitskonstanten des Modus: alle Regionen (EinsStr) und keine (NullStr). Ohne Puffer bis
// zur ersten Moduseinstellung.
extern char* EinsStr;
extern char* NullStr;

// Programmversion.
extern const char* const VersionsStr;  // "1.8"
extern const char* const DatumStr;     // "25.01.98"

// Baut den Katalog; muss vor allem laufen, was schreibt oder zerlegt.
void InitStrings();
// Gibt jeden Eintrag frei, auch die aktiven Tabellen und die Wahrheitskonstanten.
void DeleteStrings();

#endif  // ORBEL_LANGUAGE_KATALOG_H_
