// Beweisberichte lesen, fuer die Tests der ausfuehrlichen Analyse und der kurzen Beweise: die
// Kopfzeile einer Konklusion, eine Schrittzeile, die Begruendung darunter und die ganzen
// Berichte der ausfuehrlichen Analyse und der kurzen Beweise.

#ifndef ORBEL_TESTS_BEWEISBERICHT_H_
#define ORBEL_TESTS_BEWEISBERICHT_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/typen.h"
#include "proof/beweisschritt.h"
#include "tests/generator.h"
#include "tests/testhilfe.h"

// Die Kopfzeile einer Konklusion: "n. Konklusion: ", das Urteil, 19 Blanks, "<FOLGT>" oder
// "<FOLGT NICHT>".
inline Boolean Kopfzeile(const std::string& Z, std::string& Urteil, Boolean& folgt) {
  size_t p = Z.find(". Konklusion: ");
  if (p == 0 || p == std::string::npos || Z.find_first_not_of("0123456789") != p) {
    return false;
  }
  const std::string Folgt = "                   <FOLGT>";
  const std::string Nicht = "                   <FOLGT NICHT>";
  size_t a = p + 14;
  for (const std::string* E : {&Folgt, &Nicht}) {
    if (Z.size() >= a + E->size() && Z.compare(Z.size() - E->size(), E->size(), *E) == 0) {
      Urteil = Z.substr(a, Z.size() - E->size() - a);
      folgt = E == &Folgt;
      return true;
    }
  }
  return false;
}

// Eine Schrittzeile "(n): Urteil".
inline Boolean Schrittzeile(const std::string& Z, int& Nummer, std::string& Urteil) {
  size_t p = Z.find("): ");
  if (Z.empty() || Z[0] != '(' || p == std::string::npos || p < 2 ||
      Z.find_first_not_of("0123456789", 1) != p) {
    return false;
  }
  Nummer = std::stoi(Z.substr(1, p - 1));
  Urteil = Z.substr(p + 3);
  return true;
}

// Eine Begruendung: "Praemisse" (mit oder ohne Nummer), "AUS i UND j ..." (danach wahlweise
// " (Regel)") oder ein anderes Wort ohne Zitate. Gibt false zurueck, wenn "AUS" keine Zahlen
// folgen.
struct Begruendung {
  Boolean Praemisse = false;
  int Praemissennummer = 0;  // 0: ohne Nummer
  std::vector<int> Zitate;
  std::string Regel;  // der Text in Klammern oder das Wort ohne Zitate
};

inline Boolean Begruendung_lesen(const std::string& Z, Begruendung& B) {
  B = Begruendung();
  if (Z.rfind("Praemisse", 0) == 0) {
    B.Praemisse = true;
    if (Z.size() > 10) {
      B.Praemissennummer = std::stoi(Z.substr(10));
    }
    return Z == "Praemisse" || (Z[9] == ' ' && B.Praemissennummer > 0);
  }
  if (Z.rfind("AUS ", 0) != 0) {
    B.Regel = Z;
    return true;
  }
  std::string Rest = Z.substr(4);
  size_t k = Rest.find(" (");
  if (k != std::string::npos) {
    if (Rest.back() != ')') {
      return false;
    }
    B.Regel = Rest.substr(k + 2, Rest.size() - k - 3);
    Rest = Rest.substr(0, k);
  }
  size_t p = 0;
  while (p < Rest.size()) {
    size_t e = Rest.find(" UND ", p);
    std::string Zahl = Rest.substr(p, e == std::string::npos ? std::string::npos : e - p);
    if (Zahl.empty() || Zahl.find_first_not_of("0123456789") != std::string::npos) {
      return false;
    }
    B.Zitate.push_back(std::stoi(Zahl));
    p = e == std::string::npos ? Rest.size() : e + 5;
  }
  return !B.Zitate.empty();
}

// Ein geschriebener Beweisschritt: Nummer, Urteil und die zitierten Nummern (leer bei
// "Praemisse").
struct Schritt {
  int Nummer = 0;
  std::string Urteil;
  std::vector<int> Zitate;
};

// Der Bericht zu einer Konklusion: ihre Zeile, ob sie folgt, und die Alternativen (Beweise
// bzw. Listen vorgeschlagener Beziehungen), getrennt durch "   ODER:".
struct Ausfuehrlicher_Abschnitt {
  std::string Konklusion;
  Boolean folgt = false;
  std::vector<std::vector<Schritt>> Beweise;
  std::vector<std::vector<std::string>> Vorschlaege;
};

// Zerlegt den Bericht "Ausfuehrliche Analyse:"; meldet jede Zeile, die in keine Form passt.
inline std::vector<Ausfuehrlicher_Abschnitt> Ausfuehrlich_zerlegen(const std::string& Text) {
  std::vector<Ausfuehrlicher_Abschnitt> A;
  std::vector<std::string> Z = Zeilen(Text);
  size_t i = 0;
  while (i < Z.size() && Z[i] != "Ausfuehrliche Analyse:") {
    i++;
  }
  for (i += 3; i < Z.size(); i++) {
    std::string Urteil;
    Boolean folgt = false;
    int Nummer = 0;
    if (Kopfzeile(Z[i], Urteil, folgt)) {
      A.push_back(Ausfuehrlicher_Abschnitt{Urteil, folgt, {}, {}});
      continue;
    }
    if (Z[i].empty() || A.empty() || Z[i] == "BEWEIS:" ||
        Z[i] == "   Folgende Beziehungen werden noch benoetigt:") {
      continue;
    }
    Ausfuehrlicher_Abschnitt& B = A.back();
    if (Z[i] == "   ODER:") {
      if (B.folgt) {
        B.Beweise.emplace_back();
      } else {
        B.Vorschlaege.emplace_back();
      }
      continue;
    }
    if (B.folgt && Schrittzeile(Z[i], Nummer, Urteil) && i + 1 < Z.size()) {
      if (B.Beweise.empty()) {
        B.Beweise.emplace_back();
      }
      Schritt S{Nummer, Urteil, {}};
      Begruendung G;
      EXPECT_TRUE(Begruendung_lesen(Z[++i], G)) << Z[i];
      EXPECT_TRUE(G.Praemisse ? G.Praemissennummer == 0 : G.Regel.empty()) << Z[i];
      S.Zitate = G.Zitate;
      B.Beweise.back().push_back(S);
      continue;
    }
    if (!B.folgt && Z[i].rfind(" -  ", 0) == 0) {
      if (B.Vorschlaege.empty()) {
        B.Vorschlaege.emplace_back();
      }
      B.Vorschlaege.back().push_back(Z[i].substr(4));
      continue;
    }
    ADD_FAILURE() << "unerwartete Zeile: " << Z[i];
  }
  return A;
}

// Die ersten hoechstens Zahl Urteile (Zeilen " -  ...") des Berichts "Die Deduktion:".
inline std::vector<std::string> Urteile_der_Deduktion(const std::string& Bericht, size_t Zahl) {
  std::vector<std::string> U;
  std::vector<std::string> Z = Zeilen(Bericht);
  size_t i = 0;
  while (i < Z.size() && Z[i] != "Die Deduktion:") {
    i++;
  }
  for (i += 3; i < Z.size() && U.size() < Zahl; i++) {
    if (Z[i].rfind(" -  ", 0) == 0) {
      U.push_back(Z[i].substr(4));
    }
  }
  return U;
}

// Die Konklusionen der erzeugten Aufgabe und individuelle: je Element und je Term einer
// individuellen Praemisse.
inline std::string Mit_individuellen_Konklusionen(int m, int n, const std::string& Text) {
  if (m == 2) {
    return Text;
  }
  std::string Zusatz;
  for (const std::string& Z : Zeilen(Text)) {
    size_t p = Z.find(m == 0 ? " ist ein Individualbegriff" : " ^I");
    if (p != std::string::npos) {
      Zusatz += Z + "\n";
    }
  }
  for (int i = 1; i <= n; i++) {
    Zusatz += Erzeugter_Name(i) + (m == 0 ? " ist ein Individualbegriff\n" : " ^I\n");
  }
  std::string T = Text;
  T.insert(T.find("-ENDE-"), Zusatz);
  return T;
}

// Ein Schritt eines kurzen Beweises, wie der Bericht ihn schreibt.
struct Kurzschritt_gelesen {
  int Nummer = 0;
  std::string Urteil;
  Begruendung G;
};

// Der Bericht zu einer Konklusion: ihre Zeile, ob sie folgt, die Schritte und ob der Hinweis
// steht, dass es einen kuerzeren Beweis geben mag.
struct Kurzabschnitt {
  std::string Konklusion;
  Boolean folgt = false;
  std::vector<Kurzschritt_gelesen> Schritte;
  Boolean Hinweis = false;
};

// Zerlegt den Bericht "Kurze Beweise:"; meldet jede Zeile, die in keine Form passt.
inline std::vector<Kurzabschnitt> Kurz_zerlegen(const std::string& Text) {
  std::vector<Kurzabschnitt> A;
  std::vector<std::string> Z = Zeilen(Text);
  size_t i = 0;
  while (i < Z.size() && Z[i] != "Kurze Beweise:") {
    i++;
  }
  EXPECT_TRUE(i + 1 < Z.size() && Z[i + 1] == "--------------") << Text;
  for (i += 3; i < Z.size(); i++) {
    std::string Urteil;
    Boolean folgt = false;
    int Nummer = 0;
    if (Kopfzeile(Z[i], Urteil, folgt)) {
      A.push_back(Kurzabschnitt{Urteil, folgt, {}, false});
      continue;
    }
    if (Z[i].empty() || A.empty()) {
      continue;
    }
    if (Z[i] == "Dieser Beweis ist vielleicht nicht der kuerzeste.") {
      A.back().Hinweis = true;
      continue;
    }
    if (Schrittzeile(Z[i], Nummer, Urteil) && i + 1 < Z.size()) {
      Kurzschritt_gelesen S{Nummer, Urteil, {}};
      EXPECT_TRUE(Begruendung_lesen(Z[++i], S.G)) << Z[i];
      A.back().Schritte.push_back(S);
      continue;
    }
    ADD_FAILURE() << "unerwartete Zeile: " << Z[i];
  }
  return A;
}

#endif  // ORBEL_TESTS_BEWEISBERICHT_H_
