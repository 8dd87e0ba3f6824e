// Katalog aller festen Texte der Logik.
//
// Die festen Texte und die Tafeln der Modi sind Konstanten. Veraenderlich ist nur die Tafel des
// eingestellten Modus (Zeiger in Modustafeln, gesetzt von Moduseinstellung); die Texte der
// Aufgabe (Moduszeile, Analysezeile, Dateiname, Naechster_Dateiname) stehen im Laufzustand
// (model/zustand), InitStrings legt sie an und DeleteStrings gibt sie frei. Events/EventsU und
// Sub/SubU gehoeren paarweise zusammen. Baut auf: mystring, aufgabe (Modus), zustand.

#ifndef ORBEL_LANGUAGE_KATALOG_H_
#define ORBEL_LANGUAGE_KATALOG_H_

#include "model/aufgabe.h"
#include "model/zustand.h"

// Aufgabendatei und Befehlszeile.
inline constexpr char AnfangStr[] = "-ANFANG-";
inline constexpr char KommentarStr[] = "-KOMMENTAR:-";
inline constexpr char GrundelementeStr[] = "-GRUNDELEMENTE:-";
inline constexpr char PraemissenStr[] = "-PRAEMISSEN:-";
inline constexpr char KonklusionenStr[] = "-KONKLUSIONEN:-";
inline constexpr char EndeStr[] = "-ENDE-";
inline constexpr char Datei_vor_Namen[] = "Datei ";
inline constexpr char Nicht_geoeffnet[] = " konnte nicht geoeffnet werden!\n";

// Meldungen.
inline constexpr char SpeicherStr[] = "Heapspeicher voll !\n";
// Die Bannerzeile des Protokolls, mit Zeilenende.
inline constexpr char AnalysisStr[] = "                          O R B E L  -  A N A L Y S E\n";

// Ueberschriften und Wendungen der Berichte.
inline constexpr char Praemstr[] = "Die Praemissen:";
inline constexpr char Praemissenlinie[] = "---------------";
inline constexpr char Praemisse_Nummer[] = ". Praemisse: ";
inline constexpr char Konklstr[] = "Konklusionentest:";
inline constexpr char Konklusionenlinie[] = "-----------------";
inline constexpr char Konklusion_Nummer[] = ". Konklusion: ";
inline constexpr char Folgtstr[] = "<FOLGT>";
inline constexpr char Folgtnichtstr[] = "<FOLGT NICHT>";
inline constexpr char Ausfuehrstr[] = "Ausfuehrliche Analyse:";
inline constexpr char Ausfuehrlinie[] = "----------------------";
inline constexpr char BeweiseStr[] = "BEWEIS:";
inline constexpr char AusStr[] = "AUS ";
inline constexpr char UndStr[] = " UND ";
inline constexpr char Praemissenwort[] = "Praemisse";
inline constexpr char OderStr[] = "   ODER:";
inline constexpr char Fehlende_Beziehungen[] = "   Folgende Beziehungen werden noch benoetigt:";
inline constexpr char Dedukstr[] = "Die Deduktion:";
inline constexpr char Deduktionslinie[] = "--------------";
inline constexpr char WiderspruchStr[] = "Widerspruchstest:";
inline constexpr char Widerspruchslinie[] = "-----------------";
inline constexpr char Widerspruechlich_durch[] =
    "Das Praemissensystem ist widerspruechlich durch: ";
inline constexpr char Praemissen_in_Ordnung[] = "Das Praemissensystem ist in Ordnung";
inline constexpr char Ist_widerspruechlich[] = " ist widerspruechlich";
inline constexpr char Ist_meinbar[] = " ist meinbar";
inline constexpr char TautologieStr[] = "Tautologietest:";
inline constexpr char Tautologielinie[] = "---------------";
inline constexpr char Keine_Moeglichkeit[] = " -  Keine Moeglichkeit";
inline constexpr char UeberfluessigeStr[] = "Ueberfluessige Praemissen:";
inline constexpr char Ueberfluessigenlinie[] = "--------------------------";
// Die Berichte, die nach den fuenf oben laufen (Schluesselworte in Zusatznamen; die
// Wahrheitstafel nur in der Aussagenlogik).
inline constexpr char GegenbeispieleStr[] = "Gegenbeispiele:";
inline constexpr char Gegenbeispielelinie[] = "---------------";  // 15 Striche
inline constexpr char Kein_Gegenbeispiel[] = "   Kein Gegenbeispiel gefunden.";
inline constexpr char Widerspruechliche_Praemissen[] =
    "   Kein Gegenbeispiel: die Praemissen sind widerspruechlich.";  // "   Kein Gegenbeispiel: die
                                                                     // Praemissen ..."
inline constexpr char Leere_Welt[] = " -  die leere Welt: es gibt kein Ding";
inline constexpr char Alle_folgen[] = "Keine: jede Konklusion folgt.";
inline constexpr char Ohne_Konklusion[] = "Keine: die Aufgabe hat keine Konklusion.";
inline constexpr char DiagrammStr[] = "Das Diagramm:";
inline constexpr char Diagrammlinie[] = "-------------";  // 13 Striche
inline constexpr char Bildgrenze[] =
    "Ein Bild wird bis zu 6 Grundelementen gezeichnet; hier sind es ";  // die Zeile statt des
                                                                        // Bildes bei mehr als 6
                                                                        // Grundelementen
inline constexpr char KurzbeweisStr[] = "Kurze Beweise:";
inline constexpr char Kurzbeweislinie[] = "--------------";  // 14 Striche
inline constexpr char Kuerzer_moeglich[] = "Dieser Beweis ist vielleicht nicht der kuerzeste.";
inline constexpr char Allgemeingueltig[] =
    "Allgemeingueltig";  // Begruendung eines Schritts, der keine Praemisse braucht
inline constexpr char Kein_kurzer_Beweis[] = "Kein kurzer Beweis gefunden.";

// Namen der Modi und der Analysen.
inline constexpr const char* Modi[3] = {"BEGRIFFSLOGIK (KRT)", "BEGRIFFSLOGIK (SWD)",
                                        "AUSSAGENLOGIK"};
inline constexpr const char* Analysennamen[5] = {"KONKLUSIONENTEST", "AUSFUEHRLICHER_TEST",
                                                 "DEDUKTION", "WIDERSPRUECHE", "UEBERFLUESSIGES"};
inline constexpr const char* Widersprueche[2] = {"WIDERSPRUECHE", "TAUTOLOGIETEST"};
// Schluesselworte der hinzugekommenen Analysen: "DIAGRAMM", "GEGENBEISPIELE", "KURZBEWEIS",
// "WAHRHEITSTAFEL" (in dieser Reihenfolge laufen sie, nach denen von Names).
constexpr int Zusatzanalysen = 4;
inline constexpr const char* Zusatznamen[Zusatzanalysen] = {"DIAGRAMM", "GEGENBEISPIELE",
                                                            "KURZBEWEIS", "WAHRHEITSTAFEL"};

// Fehlertexte der Syntaxpruefung: Code c hat den Text FehlerListe[c - 1].
inline constexpr const char* FehlerListe[9] = {"Syntaxfehler",
                                               "Etwas muss schon da sein",
                                               "Syntaxfehler",
                                               "Klammerfehler",
                                               "Unbekanntes Grundelement",
                                               "Syntaxfehler",
                                               "Klammerfehler",
                                               "Schluesselwort in Grundelement enthalten",
                                               "Unbekanntes Urteil"};

// Die Schluesselworte eines Modus. Events sind die der Terme, EventsU ihre Schreibweise im
// normalisierten Text; Index: 0 "(", 1 ")", 2 oder, 3 und, 4 nicht, 5 Textende,
// 6 Implikation, 7 Aequivalenz, 8 Trenner. Sub sind die der Urteile zum Schreiben, SubU zum
// Erkennen (gross geschrieben). Eins und Null sind die Wahrheitskonstanten: alle Regionen und
// keine.
struct Modustafel {
  const char* Events[9];
  const char* EventsU[9];
  const char* Sub[9];
  const char* SubU[9];
  const char* Eins;
  const char* Null;
};

// Je Modus (0 KRT, 1 SWD, 2 Aussagenlogik) seine Tafel.
inline constexpr Modustafel Modustafeln[3] = {
    {{"(", ")", "ODER", "UND", "NICHT-", "", "", "", " "},
     {"( ", " )", " ODER ", " UND ", "NICHT- ", "", "", "", " "},
     {"Alles an ", "Alle ", "Einige ", "Etwas an ", " ist an ", " ist nicht an ", " sind ",
      " sind nicht ", " ist ein Individualbegriff"},
     {"ALLES AN", "ALLE", "EINIGE", "ETWAS AN", "IST AN", "IST NICHT AN", "SIND", "SIND NICHT",
      "IST EIN INDIVIDUALBEGRIFF"},
     "M",
     "W"},
    {{"(", ")", "+", "&", "-", "", "", "", " "},
     {"( ", " )", " + ", " & ", "- ", "", "", "", " "},
     {" < ", " /< ", "^I ", "", "", "", "", "", ""},
     {"<", "/<", "^I", "", "", "", "", "", ""},
     "1",
     "0"},
    {{"(", ")", "+", "&", "-", "", "=>", "<=>", " "},
     {"( ", " )", " + ", " & ", "- ", "", " => ", " <=> ", " "},
     {" => ", " <=> ", "", "", "", "", "", "", ""},
     {"=>", "<=>", "", "", "", "", "", "", ""},
     "T",
     "F"},
};

// Die Tafel des Modus m.
inline constexpr const Modustafel& Tafel_des_Modus(Modus m) {
  return Modustafeln[static_cast<int>(m)];
}

// Die Sprache des eingestellten Modus: Zeiger in seine Tafel (Modustafeln), die
// Moduseinstellung (start) setzt. Bis dahin sind die Tabellen leer und die Wahrheitskonstanten
// null. Names sind die Namen der fuenf Analysen der Analysezeile, Names[3] der des
// Widerspruchstests im Modus.
struct Modussprache {
  const char* Events[9] = {};
  const char* EventsU[9] = {};
  const char* Sub[9] = {};
  const char* SubU[9] = {};
  const char* EinsStr = nullptr;
  const char* NullStr = nullptr;
  const char* Names[5] = {};
};
extern Modussprache Sprache;

// Programmversion.
inline constexpr char VersionsStr[] = "1.8";
inline constexpr char DatumStr[] = "25.01.98";

// Legt die Texte der Aufgabe im Laufzustand an (Moduszeile, Analysezeile, Dateiname,
// Naechster_Dateiname) und die leere Tafel des Modus; muss vor allem laufen, was schreibt oder
// zerlegt.
void InitStrings();
// Gibt die Texte der Aufgabe frei und vergisst die Tafel des Modus.
void DeleteStrings();

#endif  // ORBEL_LANGUAGE_KATALOG_H_
