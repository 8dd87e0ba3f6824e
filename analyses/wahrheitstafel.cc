#include "analyses/wahrheitstafel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "foundation/spalten.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/modell.h"
#include "model/zustand.h"

namespace {

const char* const Ueberschrift = "Wahrheitstafel:";
const char* const Unterstrich = "---------------";
const char* const Nur_Aussagenlogik = "Eine Wahrheitstafel gibt es nur in der Aussagenlogik.";
const char* const Markierung = "  *  alle Praemissen gelten";
const char* const Folgt = "   folgt: in jeder Zeile, in der alle Praemissen gelten, gilt sie";
// Zwischen Spalten einer Gruppe, zwischen den Gruppen und vor der Marke.
const std::string Spaltenfuge = "  ";
const std::string Gruppenfuge = " | ";
const std::string Markenfuge = "  ";

std::string Wert(Boolean w) {
  return w ? "W" : "F";
}

std::string Formel(const Urteil& U) {
  return Urteilstext(U.Subjekt.Text.c_str(), U.Praedikat.Text.c_str(), Artnummer(U.Art));
}

// Die Spalten der Tafel: je Aussage eine, dann je Formel (erst die Praemissen, dann die
// Konklusionen) eine; jede so breit wie ihr Kopf (mindestens 1).
struct Spalten {
  size_t Nummernbreite = 1;
  std::vector<std::string> Aussagen;
  std::vector<std::string> Formeln;
  size_t Praemissen = 0;  // so viele der Formeln sind Praemissen

  static size_t Breite(const std::string& Kopf) { return std::max<size_t>(1, Spaltenbreite(Kopf)); }
  // So breit ist eine Zeile bis nach der letzten Aussage.
  size_t Vorne() const {
    size_t b = 2 + Nummernbreite + Spaltenfuge.size();
    for (size_t i = 0; i < Aussagen.size(); i++) {
      b += (i > 0 ? Spaltenfuge.size() : 0) + Breite(Aussagen[i]);
    }
    return b;
  }
  // Was Formel i einem Teil an Breite hinzufuegt, als seine erste Formel (Erste) oder hinter
  // der Formel i-1: eine neue Gruppe beginnt mit der Gruppenfuge, sonst trennt die Spaltenfuge.
  size_t Zuwachs(size_t i, Boolean Erste) const {
    Boolean Gruppenanfang = Erste || i == Praemissen;
    return (Gruppenanfang ? Gruppenfuge.size() : Spaltenfuge.size()) + Breite(Formeln[i]);
  }
};

// Ein Teil der Tafel: die Formeln Von bis vor Bis, dazu in jedem Teil die Aussagen und die Marke.
struct Teil {
  size_t Von = 0;
  size_t Bis = 0;
};

// Teilt die Formeln in Teile, deren Zeilen samt Marke hoechstens Terminalbreite Zeichen haben;
// jeder Teil hat mindestens eine Formel (ohne Formeln gibt es einen leeren Teil).
std::vector<Teil> Teile(const Spalten& S) {
  std::vector<Teil> T;
  size_t Ende = S.Vorne() + Markenfuge.size() + 1;
  T.push_back({0, 0});
  size_t Breite = Ende;
  for (size_t i = 0; i < S.Formeln.size(); i++) {
    Boolean Erste = T.back().Bis == T.back().Von;
    if (!Erste && Breite + S.Zuwachs(i, false) > Terminalbreite) {
      T.push_back({i, i});
      Breite = Ende;
      Erste = true;
    }
    Breite += S.Zuwachs(i, Erste);
    T.back().Bis = i + 1;
  }
  return T;
}

// Eine Zeile eines Teils: Nummer, Aussagen | Praemissen | Konklusionen, Marke. Aussage(k) und
// Formel(i) liefern den Inhalt der Zellen.
template <typename A, typename F>
std::string Tafelzeile(const Spalten& S, const Teil& T, const std::string& Nummer, A Aussage,
                       F Formelwert, const std::string& Marke) {
  std::string Z = "  " + Rechtsbuendig(Nummer, S.Nummernbreite) + Spaltenfuge;
  for (size_t k = 0; k < S.Aussagen.size(); k++) {
    Z += (k > 0 ? Spaltenfuge : "") + Mittig(Aussage(k), Spalten::Breite(S.Aussagen[k]));
  }
  for (size_t i = T.Von; i < T.Bis; i++) {
    Z += (i == T.Von || i == S.Praemissen ? Gruppenfuge : Spaltenfuge) +
         Mittig(Formelwert(i), Spalten::Breite(S.Formeln[i]));
  }
  Z += Marke.empty() ? "" : Markenfuge + Marke;
  return Ohne_Blanks_am_Ende(Z);
}

std::string Kopfzeile(const Spalten& S, const Teil& T) {
  return Tafelzeile(
      S, T, "", [&S](size_t k) { return S.Aussagen[k]; }, [&S](size_t i) { return S.Formeln[i]; },
      "");
}

// Die Woerter einer Formel als Stuecke zum Umbrechen: eine Verneinung und eine oeffnende
// Klammer bleiben bei dem, was ihnen folgt, eine schliessende bei dem, was ihr vorangeht.
std::vector<std::string> Formelstuecke(const std::string& Text) {
  std::vector<std::string> Stuecke;
  Boolean Anhaengen = false;
  for (const std::string& W : Woerter(Text)) {
    if (Anhaengen || (W == ")" && !Stuecke.empty())) {
      Stuecke.back() += " " + W;
    } else {
      Stuecke.push_back(W);
    }
    Anhaengen = W == "-" || W == "(";
  }
  return Stuecke;
}

// Formel hinter Anfang, umbrochen; weitere Zeilen beginnen unter ihrem ersten Zeichen.
std::vector<std::string> Formelzeilen(const std::string& Anfang, const std::string& Text) {
  return Umbrochen(Anfang, Formelstuecke(Text), Anfang.size());
}

// Die Zeile, die einen Kopf erklaert: "  P1 = 1. Praemisse: a => b", umbrochen.
std::vector<std::string> Schluesselzeilen(const std::string& Kopf, const std::string& Was,
                                          const std::string& Text) {
  return Formelzeilen("  " + Kopf + " = " + Was, Text);
}

// Die Koepfe: die Formeln selbst, wenn die Tafel mit ihnen in Terminalbreite passt; sonst
// P1, ..., K1, ... und ein Schluessel, und wenn die Namen der Aussagen neben einer Formel keinen
// Platz lassen, auch G1, ... fuer sie. Passen die Formeln dann nicht alle nebeneinander,
// verteilt Teile sie.
std::vector<std::string> Koepfe_waehlen(Spalten& S) {
  if (Spaltenbreite(Kopfzeile(S, {0, S.Formeln.size()})) + Markenfuge.size() + 1 <=
      Terminalbreite) {
    return {};
  }
  std::vector<std::string> Schluessel;
  auto Dazu = [](std::vector<std::string>& Ziel, const std::vector<std::string>& Z) {
    Ziel.insert(Ziel.end(), Z.begin(), Z.end());
  };
  std::vector<std::string> Formelschluessel;
  size_t Breiteste = 0;
  for (size_t i = 0; i < S.Formeln.size(); i++) {
    Boolean Praemisse = i < S.Praemissen;
    std::string Nummer = std::to_string((Praemisse ? i : i - S.Praemissen) + 1);
    std::string Kopf = (Praemisse ? "P" : "K") + Nummer;
    Dazu(Formelschluessel,
         Schluesselzeilen(Kopf, Nummer + (Praemisse ? Praemisse_Nummer : Konklusion_Nummer),
                          S.Formeln[i]));
    S.Formeln[i] = Kopf;
    Breiteste = std::max(Breiteste, Kopf.size());
  }
  if (S.Vorne() + Gruppenfuge.size() + Breiteste + Markenfuge.size() + 1 > Terminalbreite) {
    for (size_t k = 0; k < S.Aussagen.size(); k++) {
      std::string Nummer = std::to_string(k + 1);
      Dazu(Schluessel, Schluesselzeilen("G" + Nummer, Nummer + ". Grundelement: ", S.Aussagen[k]));
      S.Aussagen[k] = "G" + Nummer;
    }
  }
  Dazu(Schluessel, Formelschluessel);
  return Schluessel;
}

// Die Belegung der Zeile als Stuecke zum Umbrechen: "(p = W,", "q = F)".
std::vector<std::string> Belegung(const Modell& M, uint64_t r, int n) {
  std::vector<std::string> T;
  for (int k = 0; k < n; k++) {
    T.push_back((k == 0 ? "(" : "") + M.Elemente[static_cast<size_t>(k)] + " = " +
                Wert(((r >> k) & 1U) != 0) + (k + 1 < n ? "," : ")"));
  }
  return T;
}

void Zeile_schreiben(Ausgabe& A, const std::string& Z) {
  A.Schreibe(Z);
  A.Schreibe("\n");
}

void Zeilen_schreiben(Ausgabe& A, const std::vector<std::string>& Zeilen) {
  for (const std::string& Z : Zeilen) {
    Zeile_schreiben(A, Z);
  }
}

}  // namespace

Boolean Gilt_in(const Urteil& U, uint64_t r) {
  auto Belegt = [r](uint32_t e) { return e < 64 && ((r >> e) & 1U) != 0; };
  Boolean s = U.Subjekt.Wert(Belegt);
  Boolean p = U.Praedikat.Wert(Belegt);
  Urteilsmenge M = Menge_der_Art(U.Art);
  // Ein allgemeines Urteil erklaert seine Regionenmenge fuer leer: es gilt, wo sie nicht ist.
  switch (M.Wie) {
  case Verknuepfung::Und:
    return !((s != M.Subjekt_verneint) && (p != M.Praedikat_verneint));
  case Verknuepfung::Entweder:
    return s == p;
  case Verknuepfung::Nur_Subjekt:
    return s;
  case Verknuepfung::Keine:
    break;
  }
  return true;
}

// Die Zeilen zaehlen von der Belegung "alles wahr" abwaerts: Zeile z (ab 0) belegt Element k
// (das erste ist die linke Spalte und wechselt am seltensten) mit dem Bit n-1-k von z,
// verneint.
void Wahrheitstafel_nur_Aussagenlogik(Ausgabe& A) {
  Berichtskopf(A, Ueberschrift, Unterstrich);
  Zeile_schreiben(A, Nur_Aussagenlogik);
  A.Schreibe("\n");
}

void Wahrheitstafel(const Analysekontext& Kontext) {
  Ausgabe& A = Kontext.Bericht;
  Berichtskopf(A, Ueberschrift, Unterstrich);
  const Modell& M = Kontext.Aufgabenmodell;
  int n = Kontext.Diagramm->Elemente();
  if (n > Tafelaussagen) {
    Zeile_schreiben(A, "Eine Wahrheitstafel wird bis zu " + std::to_string(Tafelaussagen) +
                           " Grundelementen geschrieben; hier sind es " + std::to_string(n) + ".");
    A.Schreibe("\n");
    return;
  }
  uint64_t Zeilen = uint64_t{1} << n;
  auto Region = [n](uint64_t z) {
    uint64_t r = 0;
    for (int k = 0; k < n; k++) {
      if (((z >> (n - 1 - k)) & 1U) == 0) {
        r |= uint64_t{1} << k;
      }
    }
    return r;
  };
  auto Gilt = [&M](size_t i, uint64_t r) {
    return i < M.Praemissen.size() ? Gilt_in(M.Praemissen[i], r)
                                   : Gilt_in(M.Konklusionen[i - M.Praemissen.size()], r);
  };
  // Je Zeile, ob alle Praemissen gelten; je Konklusion die erste Zeile, in der alle Praemissen
  // gelten und sie nicht (0: keine).
  std::vector<Boolean> Alle(Zeilen, true);
  std::vector<uint64_t> Widerlegt(M.Konklusionen.size(), 0);
  for (uint64_t z = 0; z < Zeilen && !Kontext.Abgebrochen(); z++) {
    uint64_t r = Region(z);
    for (const Urteil& U : M.Praemissen) {
      Alle[z] = Alle[z] && Gilt_in(U, r);
    }
    for (size_t i = 0; Alle[z] && i < M.Konklusionen.size(); i++) {
      if (Widerlegt[i] == 0 && !Gilt_in(M.Konklusionen[i], r)) {
        Widerlegt[i] = z + 1;
      }
    }
  }
  Spalten S;
  S.Nummernbreite = std::to_string(Zeilen).size();
  S.Aussagen.assign(M.Elemente.begin(), M.Elemente.begin() + n);
  for (const Urteil& U : M.Praemissen) {
    S.Formeln.push_back(Formel(U));
  }
  for (const Urteil& U : M.Konklusionen) {
    S.Formeln.push_back(Formel(U));
  }
  S.Praemissen = M.Praemissen.size();
  std::vector<std::string> Schluessel = Koepfe_waehlen(S);
  Boolean Abgeschnitten = false;
  {
    // Mit vielen Formeln waechst die Tafel ohne Grenze: hinter der Grenze des Abschnitts
    // zaehlen die uebrigen Zeilen nur (je Teil der Kopf, eine je Belegung und die Leerzeile).
    Berichtsabschnitt Abschnitt("Die Wahrheitstafel");
    for (const Teil& T : Teile(S)) {
      if (Kontext.Abgebrochen()) {
        break;
      }
      if (Abschnitt.Voll()) {
        Abschnitt.Auslassen(Zeilen + 2);
        continue;
      }
      Zeile_schreiben(A, Kopfzeile(S, T));
      uint64_t z = 0;
      for (; z < Zeilen && !Abschnitt.Voll() && !Kontext.Abgebrochen(); z++) {
        uint64_t r = Region(z);
        Zeile_schreiben(
            A,
            Tafelzeile(
                S, T, std::to_string(z + 1), [r](size_t k) { return Wert(((r >> k) & 1U) != 0); },
                [&Gilt, r](size_t i) { return Wert(Gilt(i, r)); }, Alle[z] ? "*" : ""));
      }
      if (z < Zeilen && Abschnitt.Voll()) {
        Abschnitt.Auslassen(Zeilen - z);
      }
      A.Schreibe("\n");
    }
    Zeilen_schreiben(A, Schluessel);
    if (!Schluessel.empty()) {
      A.Schreibe("\n");
    }
    Abgeschnitten = Abschnitt.Ausgelassen() > 0;
  }
  // Die Schlusszeile des Abschnitts steht fuer sich.
  if (Abgeschnitten) {
    A.Schreibe("\n");
  }
  Zeile_schreiben(A, Markierung);
  A.Schreibe("\n");
  for (size_t i = 0; i < M.Konklusionen.size(); i++) {
    Zeilen_schreiben(
        A, Formelzeilen(std::to_string(i + 1) + Konklusion_Nummer, Formel(M.Konklusionen[i])));
    if (Widerlegt[i] == 0) {
      Zeile_schreiben(A, Folgt);
      continue;
    }
    // Die Belegung steht hinter dem Satz, passt er mit ihr nicht in eine Zeile, darunter.
    std::string Satz = "   folgt nicht: in Zeile " + std::to_string(Widerlegt[i]) +
                       " gelten alle Praemissen, sie nicht";
    std::vector<std::string> Werte = Belegung(M, Region(Widerlegt[i] - 1), n);
    std::vector<std::string> Eine = Umbrochen(Satz + " ", Werte, 0);
    if (Eine.size() == 1) {
      Zeile_schreiben(A, Eine[0]);
    } else {
      Zeile_schreiben(A, Satz);
      Zeilen_schreiben(A, Umbrochen("     ", Werte, 6));
    }
  }
  if (!M.Konklusionen.empty()) {
    A.Schreibe("\n");
  }
}
