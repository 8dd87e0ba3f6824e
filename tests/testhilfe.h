// Gemeinsame Testhilfe: ein frischer Programmzustand je Test.
//
// OrbelTest baut vor jedem Test auf, was main vor der Arbeit aufbaut, und reisst es danach in
// der Reihenfolge des Programmendes wieder ab:
//   SetUp:    eigenes temporaeres Verzeichnis als Arbeitsverzeichnis, Init_Prog
//             (Zustand_zuruecksetzen: Grundwerte, vier leere Listen), InitStrings, Modus 0
//             (Moduseinstellung), Stapellauf (Stapelbetrieb) mit aktivem Protokoll "orbel.pro";
//   TearDown: Protokoll_beenden, Datenstrukturen_loeschen, DeleteStrings, Pruefung, dass
//             nichts uebrig ist (Zustand_abgebaut), zurueck ins alte Verzeichnis, temporaeres
//             Verzeichnis loeschen.
// Alles, was ein Test durch Schreibe ausgibt, liefert Ausgabe() (ohne das Banner). Ein Test,
// der den Dialog nachstellen will, setzt Laufstand.Stapelbetrieb selbst auf false; der Bildschirm
// besteht dann nicht, das Protokoll faengt die Ausgabe trotzdem auf.
//
//   class MeinTest : public OrbelTest {};
//   TEST_F(MeinTest, Etwas) {
//     Modus(1);
//     Aufgabe("A\nB", "A < B", "A < B");
//     ...
//     EXPECT_EQ("...", Ausgabe());
//   }

#ifndef ORBEL_TESTS_TESTHILFE_H_
#define ORBEL_TESTS_TESTHILFE_H_

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/urteilsausgabe.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"
#include "task/analysen.h"
#include "task/aufgabe.h"
#include "task/protokoll.h"
#include "task/start.h"

// Ganzer Inhalt einer Datei; "" wenn es sie nicht gibt.
inline std::string Datei_lesen(const std::string& Name) {
  std::ifstream Ein(Name, std::ios::binary);
  std::ostringstream Inhalt;
  Inhalt << Ein.rdbuf();
  return Inhalt.str();
}

// Schreibt Inhalt unveraendert (binaer) in die Datei Name.
// Die Zeilen eines Textes, ohne ihr Zeilenende.
inline std::vector<std::string> Zeilen(const std::string& Text) {
  std::vector<std::string> Z;
  std::istringstream Ein(Text);
  std::string Zeile;
  while (std::getline(Ein, Zeile)) {
    Z.push_back(Zeile);
  }
  return Z;
}

inline void Datei_schreiben(const std::string& Name, const std::string& Inhalt) {
  std::ofstream Aus(Name, std::ios::binary | std::ios::trunc);
  Aus << Inhalt;
}

// Haengt je Zeile von Text (getrennt durch "\n") einen Zeilenknoten an Ziel an. Ein leerer
// Text haengt nichts an; "A\n\nB" ergibt drei Zeilen, die mittlere leer.
inline void Zeilen_anhaengen(List* Ziel, const char* Text) {
  if (Text == nullptr || *Text == '\0') {
    return;
  }
  std::string Rest(Text);
  size_t Anfang = 0;
  while (true) {
    size_t Ende = Rest.find('\n', Anfang);
    std::string Z =
        Rest.substr(Anfang, Ende == std::string::npos ? std::string::npos : Ende - Anfang);
    Ziel->Append(new Zeilenknoten(Z.c_str()), Ziel->Last);
    if (Ende == std::string::npos) {
      break;
    }
    Anfang = Ende + 1;
  }
}

// Die Namen aller Zeilenknoten einer Liste, je mit "\n" abgeschlossen.
inline std::string Zeilen_von(List* Liste) {
  std::string Text;
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Text += static_cast<Zeilenknoten*>(N)->Name;
    Text += '\n';
  }
  return Text;
}

// Die Namen einer Liste von Texten, je mit "\n" abgeschlossen.
inline std::string Zeilen_von(const std::vector<std::string>& Namen) {
  std::string Text;
  for (const std::string& N : Namen) {
    Text += N;
    Text += '\n';
  }
  return Text;
}

// Nach dem Programmende (Protokoll_beenden, Datenstrukturen_loeschen, DeleteStrings) ist
// nichts mehr uebrig: keine Liste des Zustands, kein Modell, kein Diagramm, keine Sammelliste der
// Urteilsausgabe, keine offene Datei, kein Text des Katalogs. Nennt sonst das erste, was
// geblieben ist.
inline ::testing::AssertionResult Zustand_abgebaut() {
  for (int i = 0; i < Zustandslisten_Zahl; i++) {
    if (*Zustandslisten[i] != nullptr) {
      return ::testing::AssertionFailure()
             << "Liste " << i << " von Zustandslisten besteht nach dem Programmende noch";
    }
  }
  const struct {
    const char* Name;
    bool Besteht;
  } Reste[] = {
      {"Diagramm", Laufstand.Diagramm != nullptr},
      {"Aufgabenmodell",
       !Laufstand.Aufgabenmodell.Elemente.empty() || !Laufstand.Aufgabenmodell.Praemissen.empty()},
      {"Protokoll", Laufstand.Protokoll_offen || Laufstand.Protokollstrom.is_open()},
      {"PEingabe", Laufstand.Aufgabeneingabe.is_open()},
      {"Moduszeile", Laufstand.Moduszeile != nullptr},
      {"Events", Sprache.Events[0] != nullptr},
      {"EinsStr", Sprache.EinsStr != nullptr},
  };
  for (const auto& R : Reste) {
    if (R.Besteht) {
      return ::testing::AssertionFailure() << R.Name << " besteht nach dem Programmende noch";
    }
  }
  return ::testing::AssertionSuccess();
}

class OrbelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char Alt[PATH_MAX];
    ASSERT_NE(nullptr, getcwd(Alt, sizeof Alt));
    AltesVerzeichnis = Alt;
    std::string Muster = (std::filesystem::temp_directory_path() / "orbel-test.XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(Muster.data()));
    Verzeichnis = Muster;
    ASSERT_EQ(0, chdir(Verzeichnis.c_str()));

    Init_Prog();
    InitStrings();
    Moduseinstellung();

    Laufstand.Stapelbetrieb = true;
    Protokoll_aktivieren();
    Laufstand.Protokollstrom.flush();
    Gelesen = Datei_lesen("orbel.pro").size();
  }

  void TearDown() override {
    Protokoll_beenden();
    Datenstrukturen_loeschen();
    DeleteStrings();
    EXPECT_TRUE(Zustand_abgebaut());
    Laufstand.Stapelbetrieb = false;
    Laufstand.Dialog_verlangt = false;
    if (!AltesVerzeichnis.empty()) {
      EXPECT_EQ(0, chdir(AltesVerzeichnis.c_str()));
    }
    if (!Verzeichnis.empty()) {
      std::error_code Fehlercode;
      std::filesystem::remove_all(Verzeichnis, Fehlercode);
    }
  }

  // Setzt Modus m (0 KRT, 1 SWD, 2 Aussagenlogik): Moduszeile, Modusnummer, aktive Tabellen.
  void Modus(int m) {
    Laufstand.Modusnummer = m;
    std::string Moduszeile = std::string("-MODUS: ") + Modi[m] + "-";
    mystrcpy(Laufstand.Moduszeile, Moduszeile.c_str());
    Moduseinstellung();
  }

  // Laedt den Text einer Aufgabendatei im Modus m wie beim Start, in einem frischen Protokoll
  // (das haelt das Nachlesen der Ausgabe kurz); ohneIndividuen entfernt die individuellen
  // Praemissen.
  void Lade(int m, const std::string& Text, Boolean ohneIndividuen) {
    Protokoll_beenden();
    std::filesystem::remove("orbel.pro");
    Protokoll_aktivieren();
    Ausgabe_leeren();
    Aufgabe_loeschen();
    Datei_schreiben("erzeugt.orb", Text);
    Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, "erzeugt.orb", AUFGABE_HOECHSTGROESSE);
    ASSERT_TRUE(Lade_Aufgabe());
    Laufstand.Aufgabeneingabe.clear();
    Modus(m);
    if (ohneIndividuen) {
      Node* N = Laufstand.PrListe->First();
      while (N != nullptr) {
        Node* Weiter = Laufstand.PrListe->Next(N);
        std::string Z = static_cast<Zeilenknoten*>(N)->Name;
        if (Z.find("Individualbegriff") != std::string::npos || Z.find("^I") != std::string::npos) {
          Laufstand.PrListe->Remove(N);
        }
        N = Weiter;
      }
    }
    Laufstand.Aufgabe_geaendert = true;
  }

  // Ersetzt die Aufgabe: Grundelement-, Praemissen- und Konklusionenzeilen, je Zeile durch
  // "\n" getrennt. Setzt Aufgabe_geaendert, wie es der Editor tut.
  void Aufgabe(const char* Grundelemente, const char* Praemissenzeilen,
               const char* Konklusionenzeilen = "") {
    Aufgabe_loeschen();
    Zeilen_anhaengen(Laufstand.GrListe, Grundelemente);
    Zeilen_anhaengen(Laufstand.PrListe, Praemissenzeilen);
    Zeilen_anhaengen(Laufstand.KlListe, Konklusionenzeilen);
    Laufstand.Aufgabe_geaendert = true;
  }

  // Alles, was seit dem Beginn des Tests (oder dem letzten Ausgabe_leeren) durch Schreibe ins
  // Protokoll ging, ohne das Banner. Das Protokoll muss dazu aktiv sein (wie nach SetUp).
  std::string Ausgabe() {
    Laufstand.Protokollstrom.flush();
    std::string Alles = Datei_lesen("orbel.pro");
    return Alles.size() >= Gelesen ? Alles.substr(Gelesen) : Alles;
  }

  // Vergisst die bisherige Ausgabe; Ausgabe() liefert danach nur Neues.
  void Ausgabe_leeren() {
    Laufstand.Protokollstrom.flush();
    Gelesen = Datei_lesen("orbel.pro").size();
  }

  std::string Verzeichnis;       // das temporaere Arbeitsverzeichnis des Tests
  std::string AltesVerzeichnis;  // das Arbeitsverzeichnis vor dem Test
  size_t Gelesen = 0;            // so viele Bytes von "orbel.pro" gelten als gelesen
};

#endif  // ORBEL_TESTS_TESTHILFE_H_
