#include "language/katalog.h"

#include <cstddef>

#include "foundation/mystring.h"

char* AnfangStr = nullptr;
char* KommentarStr = nullptr;
char* GrundelementeStr = nullptr;
char* PraemissenStr = nullptr;
char* KonklusionenStr = nullptr;
char* EndeStr = nullptr;
char* ModusStr = nullptr;
char* AnalyseStr = nullptr;
char* DateiName = nullptr;
char* DateiName2 = nullptr;
char* DateiStr1 = nullptr;
char* DateiStr2 = nullptr;
char* SpeicherStr = nullptr;
char* AnalysisStr = nullptr;
char* Praemstr = nullptr;
char* Praemstr2 = nullptr;
char* Praemstr3 = nullptr;
char* Konklstr = nullptr;
char* Konklstr2 = nullptr;
char* Konklstr3 = nullptr;
char* Folgtstr = nullptr;
char* Folgtnichtstr = nullptr;
char* Ausfuehrstr = nullptr;
char* Ausfuehrstr2 = nullptr;
char* BeweiseStr = nullptr;
char* AusStr = nullptr;
char* UndStr = nullptr;
char* PraemStrx = nullptr;
char* OderStr = nullptr;
char* Fehlende_Beziehungen = nullptr;
char* Dedukstr = nullptr;
char* Dedukstr2 = nullptr;
char* WiderspruchStr = nullptr;
char* WiderspruchStr2 = nullptr;
char* WiderspruchStr3 = nullptr;
char* WiderspruchStr4 = nullptr;
char* WiderspruchStr5 = nullptr;
char* WiderspruchStr6 = nullptr;
char* TautologieStr = nullptr;
char* TautologieStr2 = nullptr;
char* Keine_Moeglichkeit = nullptr;
char* UeberfluessigeStr = nullptr;
char* UeberfluessigeStr2 = nullptr;
char* GegenbeispieleStr = nullptr;
char* GegenbeispieleStr2 = nullptr;
char* Kein_Gegenbeispiel = nullptr;
char* Widerspruechliche_Praemissen = nullptr;
char* Leere_Welt = nullptr;
char* Alle_folgen = nullptr;
char* Ohne_Konklusion = nullptr;
char* DiagrammStr = nullptr;
char* DiagrammStr2 = nullptr;
char* Bildgrenze = nullptr;
char* KurzbeweisStr = nullptr;
char* KurzbeweisStr2 = nullptr;
char* Kuerzer_moeglich = nullptr;
char* Allgemeingueltig = nullptr;
char* Kein_kurzer_Beweis = nullptr;

char* Modi[3] = {};
char* Names[5] = {};
char* Widersprueche[2] = {};
char* Zusatznamen[Zusatzanalysen] = {};
char* FehlerListe[9] = {};
char* EventsM1[9] = {};
char* EventsM2[9] = {};
char* EventsM3[9] = {};
char* EventsUM1[9] = {};
char* EventsUM2[9] = {};
char* EventsUM3[9] = {};
char* SubM1[9] = {};
char* SubM2[9] = {};
char* SubM3[9] = {};
char* SubUM1[9] = {};
char* SubUM2[9] = {};
char* SubUM3[9] = {};
char* Events[9] = {};
char* EventsU[9] = {};
char* Sub[9] = {};
char* SubU[9] = {};
char* EinsStr = nullptr;
char* NullStr = nullptr;

const char* const VersionsStr = "1.8";
const char* const DatumStr = "25.01.98";

namespace {

struct Eintrag {
  char** Ziel;
  const char* Text;
};

// Die einzelnen Eintraege mit ihren Texten.
const Eintrag Einzelne[] = {
    {&AnfangStr, "-ANFANG-"},
    {&KommentarStr, "-KOMMENTAR:-"},
    {&GrundelementeStr, "-GRUNDELEMENTE:-"},
    {&PraemissenStr, "-PRAEMISSEN:-"},
    {&KonklusionenStr, "-KONKLUSIONEN:-"},
    {&EndeStr, "-ENDE-"},
    {&ModusStr, "-MODUS: BEGRIFFSLOGIK (KRT)-"},
    {&AnalyseStr, "-ANALYSE: KONKLUSIONENTEST-"},
    {&DateiName, ""},
    {&DateiName2, ""},
    {&DateiStr1, "Datei "},
    {&DateiStr2, " konnte nicht geoeffnet werden!\n"},
    {&SpeicherStr, "Heapspeicher voll !\n"},
    {&AnalysisStr, "                          O R B E L  -  A N A L Y S E\n"},
    {&Praemstr, "Die Praemissen:"},
    {&Praemstr2, "---------------"},
    {&Praemstr3, ". Praemisse: "},
    {&Konklstr, "Konklusionentest:"},
    {&Konklstr2, "-----------------"},
    {&Konklstr3, ". Konklusion: "},
    {&Folgtstr, "<FOLGT>"},
    {&Folgtnichtstr, "<FOLGT NICHT>"},
    {&Ausfuehrstr, "Ausfuehrliche Analyse:"},
    {&Ausfuehrstr2, "----------------------"},
    {&BeweiseStr, "BEWEIS:"},
    {&AusStr, "AUS "},
    {&UndStr, " UND "},
    {&PraemStrx, "Praemisse"},
    {&OderStr, "   ODER:"},
    {&Fehlende_Beziehungen, "   Folgende Beziehungen werden noch benoetigt:"},
    {&Dedukstr, "Die Deduktion:"},
    {&Dedukstr2, "--------------"},
    {&WiderspruchStr, "Widerspruchstest:"},
    {&WiderspruchStr2, "-----------------"},
    {&WiderspruchStr3, "Das Praemissensystem ist widerspruechlich durch: "},
    {&WiderspruchStr4, "Das Praemissensystem ist in Ordnung"},
    {&WiderspruchStr5, " ist widerspruechlich"},
    {&WiderspruchStr6, " ist meinbar"},
    {&TautologieStr, "Tautologietest:"},
    {&TautologieStr2, "---------------"},
    {&Keine_Moeglichkeit, " -  Keine Moeglichkeit"},
    {&UeberfluessigeStr, "Ueberfluessige Praemissen:"},
    {&UeberfluessigeStr2, "--------------------------"},
    {&GegenbeispieleStr, "Gegenbeispiele:"},
    {&GegenbeispieleStr2, "---------------"},
    {&Kein_Gegenbeispiel, "   Kein Gegenbeispiel gefunden."},
    {&Widerspruechliche_Praemissen, "   Kein Gegenbeispiel: die Praemissen sind widerspruechlich."},
    {&Leere_Welt, " -  die leere Welt: es gibt kein Ding"},
    {&Alle_folgen, "Keine: jede Konklusion folgt."},
    {&Ohne_Konklusion, "Keine: die Aufgabe hat keine Konklusion."},
    {&DiagrammStr, "Das Diagramm:"},
    {&DiagrammStr2, "-------------"},
    {&Bildgrenze, "Ein Bild wird bis zu 6 Grundelementen gezeichnet; hier sind es "},
    {&KurzbeweisStr, "Kurze Beweise:"},
    {&KurzbeweisStr2, "--------------"},
    {&Kuerzer_moeglich, "Dieser Beweis ist vielleicht nicht der kuerzeste."},
    {&Allgemeingueltig, "Allgemeingueltig"},
    {&Kein_kurzer_Beweis, "Kein kurzer Beweis gefunden."},
};

struct Tabelle {
  char** Ziel;
  size_t Laenge;
  const char* Texte[9];
};

// Die Tabellen; Events*/EventsU* und SubM*/SubUM* stehen in gleicher Reihenfolge.
const Tabelle Tabellen[] = {
    {Modi, 3, {"BEGRIFFSLOGIK (KRT)", "BEGRIFFSLOGIK (SWD)", "AUSSAGENLOGIK"}},
    {Names,
     5,
     {"KONKLUSIONENTEST", "AUSFUEHRLICHER_TEST", "DEDUKTION", "WIDERSPRUECHE", "UEBERFLUESSIGES"}},
    {Widersprueche, 2, {"WIDERSPRUECHE", "TAUTOLOGIETEST"}},
    {Zusatznamen, Zusatzanalysen, {"DIAGRAMM", "GEGENBEISPIELE", "KURZBEWEIS", "WAHRHEITSTAFEL"}},
    {FehlerListe,
     9,
     {"Syntaxfehler", "Etwas muss schon da sein", "Syntaxfehler", "Klammerfehler",
      "Unbekanntes Grundelement", "Syntaxfehler", "Klammerfehler",
      "Schluesselwort in Grundelement enthalten", "Unbekanntes Urteil"}},
    {EventsM1, 9, {"(", ")", "ODER", "UND", "NICHT-", "", "", "", " "}},
    {EventsUM1, 9, {"( ", " )", " ODER ", " UND ", "NICHT- ", "", "", "", " "}},
    {EventsM2, 9, {"(", ")", "+", "&", "-", "", "", "", " "}},
    {EventsUM2, 9, {"( ", " )", " + ", " & ", "- ", "", "", "", " "}},
    {EventsM3, 9, {"(", ")", "+", "&", "-", "", "=>", "<=>", " "}},
    {EventsUM3, 9, {"( ", " )", " + ", " & ", "- ", "", " => ", " <=> ", " "}},
    {SubM1,
     9,
     {"Alles an ", "Alle ", "Einige ", "Etwas an ", " ist an ", " ist nicht an ", " sind ",
      " sind nicht ", " ist ein Individualbegriff"}},
    {SubUM1,
     9,
     {"ALLES AN", "ALLE", "EINIGE", "ETWAS AN", "IST AN", "IST NICHT AN", "SIND", "SIND NICHT",
      "IST EIN INDIVIDUALBEGRIFF"}},
    {SubM2, 9, {" < ", " /< ", "^I ", "", "", "", "", "", ""}},
    {SubUM2, 9, {"<", "/<", "^I", "", "", "", "", "", ""}},
    {SubM3, 9, {" => ", " <=> ", "", "", "", "", "", "", ""}},
    {SubUM3, 9, {"=>", "<=>", "", "", "", "", "", "", ""}},
    {Events, 9, {"", "", "", "", "", "", "", "", ""}},
    {EventsU, 9, {"", "", "", "", "", "", "", "", ""}},
    {Sub, 9, {"", "", "", "", "", "", "", "", ""}},
    {SubU, 9, {"", "", "", "", "", "", "", "", ""}},
};

}  // namespace

// Erst erhaelt jeder Eintrag einen eigenen leeren Puffer, dann seinen Text.
void InitStrings() {
  for (const Eintrag& E : Einzelne) {
    *E.Ziel = neuerText("");
    mystrcpy(*E.Ziel, E.Text);
  }
  for (const Tabelle& T : Tabellen) {
    for (size_t i = 0; i < T.Laenge; i++) {
      T.Ziel[i] = neuerText("");
      mystrcpy(T.Ziel[i], T.Texte[i]);
    }
  }
}

void DeleteStrings() {
  for (const Eintrag& E : Einzelne) {
    char*& Text = *E.Ziel;
    delete[] Text;
    Text = nullptr;
  }
  for (const Tabelle& T : Tabellen) {
    for (size_t i = 0; i < T.Laenge; i++) {
      delete[] T.Ziel[i];
      T.Ziel[i] = nullptr;
    }
  }
  delete[] EinsStr;
  EinsStr = nullptr;
  delete[] NullStr;
  NullStr = nullptr;
}
