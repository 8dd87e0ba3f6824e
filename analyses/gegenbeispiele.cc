#include "analyses/gegenbeispiele.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/protokoll.h"
#include "task/zustand.h"

namespace {

// ============================================================================================
// Bedingungen an eine Welt und die Suche nach ihr
// ============================================================================================

constexpr int Unbegrenzt = INT_MAX;
constexpr uint64_t Keine_Region = UINT64_MAX;

// Mindestens Bedarf und hoechstens Hoechstens Dinge in den Regionen von Menge.
struct Bedingung {
  const Regionen* Menge;
  int Bedarf;
  int Hoechstens;
};

// Regionen, die in denselben Mengen aller Bedingungen liegen, sind fuer die Suche gleich.
struct Klasse {
  std::vector<uint64_t> Zeichen;  // Bit k gesetzt: die Klasse liegt in Bedingung k
  uint64_t Erste;                 // kleinste Region der Klasse
  uint64_t Zweite;                // die naechste Region der Klasse, sonst Keine_Region
};

enum class Ausgang { Welt, Keine, Abgebrochen };

Boolean Hat(const Klasse& C, size_t k) {
  return (C.Zeichen[k >> 6] >> (k & 63)) & 1U;
}

// Eine Welt ist eine Vielfachmenge von Klassen: jedes Ding liegt in einer Region seiner Klasse.
// Die Suche nimmt die offene Bedingung mit den wenigsten erlaubten Klassen und probiert diese
// der Reihe nach, die mit den meisten offenen Bedingungen zuerst (das haelt die Welt klein).
// Ist eine Klasse samt allem darunter gescheitert, bekommt sie unter ihren Geschwistern kein
// weiteres Ding mehr: jede solche Welt war schon unter ihr dran. So bleibt die Suche
// vollstaendig; nur die Schrittgrenze kann sie abbrechen.
class Suche {
 public:
  Suche(std::vector<Bedingung> B, const Regionen& Erlaubt) : Bedingungen(std::move(B)) {
    Klassen_bilden(Erlaubt);
    size_t K = Bedingungen.size();
    Zahl.assign(K, 0);
    Voll.assign((K + 63) / 64, 0);
    Offen.assign((K + 63) / 64, 0);
    for (size_t k = 0; k < K; k++) {
      Merken(k);
    }
    Gewaehlt.assign(Klassen.size(), 0);
    Gesperrt.assign(Klassen.size(), 0);
    Anzahl.assign(K, 0);
  }

  // Bei Ausgang::Welt stehen in Dinge die Regionen der Dinge, aufsteigend (eine Region zweimal,
  // wenn ihre Klasse zwei Dinge traegt und keine zweite Region hat).
  Ausgang Finde(std::vector<uint64_t>& Dinge) {
    Dinge.clear();
    Ausgang A = Tiefer();
    if (A != Ausgang::Welt) {
      return A;
    }
    for (size_t c = 0; c < Klassen.size(); c++) {
      for (int i = 0; i < Gewaehlt[c]; i++) {
        Boolean zweite = i == 1 && Klassen[c].Zweite != Keine_Region;
        Dinge.push_back(zweite ? Klassen[c].Zweite : Klassen[c].Erste);
      }
    }
    std::sort(Dinge.begin(), Dinge.end());
    return A;
  }

 private:
  // Ein Durchgang ueber die erlaubten Regionen, wortweise; Regionen ausserhalb aller
  // Bedingungen helfen keiner und bleiben weg.
  void Klassen_bilden(const Regionen& Erlaubt) {
    size_t K = Bedingungen.size();
    std::map<std::vector<uint64_t>, size_t> Index;
    std::vector<uint64_t> Zeichen((K + 63) / 64);
    std::vector<uint64_t> Wort(K);
    for (size_t w = 0; w < Erlaubt.Worte.size(); w++) {
      uint64_t Irgendwo = 0;
      for (size_t k = 0; k < K; k++) {
        Wort[k] = Bedingungen[k].Menge->Worte[w];
        Irgendwo |= Wort[k];
      }
      for (uint64_t m = Erlaubt.Worte[w] & Irgendwo; m != 0; m &= m - 1) {
        int b = std::countr_zero(m);
        std::fill(Zeichen.begin(), Zeichen.end(), 0);
        for (size_t k = 0; k < K; k++) {
          Zeichen[k >> 6] |= ((Wort[k] >> b) & 1U) << (k & 63);
        }
        uint64_t r = w * 64 + static_cast<uint64_t>(b);
        auto [Stelle, neu] = Index.try_emplace(Zeichen, Klassen.size());
        if (neu) {
          Klassen.push_back({Zeichen, r, Keine_Region});
        } else if (Klassen[Stelle->second].Zweite == Keine_Region) {
          Klassen[Stelle->second].Zweite = r;
        }
      }
    }
  }

  // Voll und Offen folgen Zahl[k]: Bedingung k ist an ihrem Hoechstens bzw. unter ihrem Bedarf.
  void Merken(size_t k) {
    uint64_t Bit = uint64_t{1} << (k & 63);
    Voll[k >> 6] = Zahl[k] >= Bedingungen[k].Hoechstens ? Voll[k >> 6] | Bit : Voll[k >> 6] & ~Bit;
    Offen[k >> 6] = Zahl[k] < Bedingungen[k].Bedarf ? Offen[k >> 6] | Bit : Offen[k >> 6] & ~Bit;
  }

  // Ein weiteres Ding der Klasse c bringt keine Bedingung ueber ihr Hoechstens.
  Boolean Erlaubt(size_t c) const {
    for (size_t w = 0; w < Voll.size(); w++) {
      if ((Klassen[c].Zeichen[w] & Voll[w]) != 0) {
        return false;
      }
    }
    return true;
  }

  void Nimm(size_t c, int d) {
    Gewaehlt[c] += d;
    for (size_t w = 0; w < Voll.size(); w++) {
      for (uint64_t m = Klassen[c].Zeichen[w]; m != 0; m &= m - 1) {
        size_t k = w * 64 + static_cast<size_t>(std::countr_zero(m));
        Zahl[k] += d;
        Merken(k);
      }
    }
  }

  // Zahl der offenen Bedingungen, in denen die Klasse c liegt.
  size_t Nutzen(size_t c) const {
    size_t n = 0;
    for (size_t w = 0; w < Offen.size(); w++) {
      n += static_cast<size_t>(std::popcount(Klassen[c].Zeichen[w] & Offen[w]));
    }
    return n;
  }

  // Vorbedingung: Zahl und Gewaehlt gehoeren zur bisherigen Teilwelt, keine Bedingung ist ueber
  // ihrem Hoechstens. Nachbedingung: bei Welt erfuellt die Teilwelt alle Bedingungen; sonst
  // sind Zahl, Gewaehlt und Gesperrt wie vorher.
  Ausgang Tiefer() {
    if (++Schritte > Suchschritte) {
      return Ausgang::Abgebrochen;
    }
    std::vector<size_t> Frei;
    for (size_t c = 0; c < Klassen.size(); c++) {
      if (Gesperrt[c] == 0 && Erlaubt(c)) {
        Frei.push_back(c);
      }
    }
    // Die offene Bedingung mit den wenigsten erlaubten Klassen (bei Gleichstand die erste).
    size_t K = Bedingungen.size();
    std::fill(Anzahl.begin(), Anzahl.end(), 0);
    for (size_t c : Frei) {
      for (size_t w = 0; w < Offen.size(); w++) {
        for (uint64_t m = Klassen[c].Zeichen[w] & Offen[w]; m != 0; m &= m - 1) {
          Anzahl[w * 64 + static_cast<size_t>(std::countr_zero(m))]++;
        }
      }
    }
    size_t Wahl = K;
    size_t Wahlzahl = SIZE_MAX;
    for (size_t w = 0; w < Offen.size(); w++) {
      for (uint64_t m = Offen[w]; m != 0; m &= m - 1) {
        size_t k = w * 64 + static_cast<size_t>(std::countr_zero(m));
        if (Anzahl[k] < Wahlzahl) {
          Wahl = k;
          Wahlzahl = Anzahl[k];
        }
      }
    }
    if (Wahl == K) {
      return Ausgang::Welt;
    }
    std::vector<std::pair<size_t, size_t>> Kandidaten;  // (offene Bedingungen, Klasse)
    for (size_t c : Frei) {
      if (Hat(Klassen[c], Wahl)) {
        Kandidaten.push_back({Nutzen(c), c});
      }
    }
    std::stable_sort(Kandidaten.begin(), Kandidaten.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    Ausgang Ergebnis = Ausgang::Keine;
    size_t Probiert = 0;
    for (const auto& [Nutzen, c] : Kandidaten) {
      Nimm(c, 1);
      Ausgang A = Tiefer();
      if (A == Ausgang::Welt) {
        return A;
      }
      Nimm(c, -1);
      if (A == Ausgang::Abgebrochen) {
        Ergebnis = A;
        break;
      }
      Gesperrt[c]++;
      Probiert++;
    }
    for (size_t i = 0; i < Probiert; i++) {
      Gesperrt[Kandidaten[i].second]--;
    }
    return Ergebnis;
  }

  std::vector<Bedingung> Bedingungen;
  std::vector<Klasse> Klassen;  // aufsteigend nach ihrer ersten Region
  std::vector<int> Zahl;        // Dinge der Teilwelt je Bedingung
  std::vector<uint64_t> Voll;   // Bit k: Bedingung k hat ihr Hoechstens erreicht
  std::vector<uint64_t> Offen;  // Bit k: Bedingung k hat ihren Bedarf noch nicht
  std::vector<size_t> Anzahl;   // je Bedingung die erlaubten Klassen darin (in Tiefer)
  std::vector<int> Gewaehlt;    // Dinge der Teilwelt je Klasse
  std::vector<int> Gesperrt;    // > 0: die Klasse bekommt hier kein weiteres Ding
  uint64_t Schritte = 0;
};

// ============================================================================================
// Die Welten der Praemissen und der Konklusionen
// ============================================================================================

// Je partikulaere Praemisse mindestens ein Ding in ihrem Stern, je individuelle genau eines in
// ihrem Term; die Mengen sind die Sternspalten des Diagramms (partikulaere Praemissen, dann
// die Existenzbits der Individuen).
std::vector<Bedingung> Praemissenbedingungen() {
  std::vector<Bedingung> B;
  for (int b = Diagramm->Streichgrenze(); b < Diagramm->Bits(); b++) {
    Boolean individuell = b >= Diagramm->Sterngrenze();
    B.push_back({&Diagramm->Spalte(b), 1, individuell ? 1 : Unbegrenzt});
  }
  return B;
}

Regionen Menge_von(const Termprogramm& P) {
  Regionen M(Diagramm->Regionenzahl);
  for (Blockauswertung B(P); B.Naechster();) {
    std::copy(B.Worte(), B.Worte() + B.Laenge(), M.Worte.begin() + B.Anfang());
  }
  return M;
}

// Eine Welt der Praemissen, in der die Konklusion K scheitert; Frei sind die unverstrichenen
// Regionen.
Ausgang Gegenbeispiel(const Urteil& K, const Regionen& Frei, std::vector<uint64_t>& Dinge) {
  std::vector<Bedingung> B = Praemissenbedingungen();
  if (Individuelle_Art(K.Art)) {
    // Der Term haelt nicht genau ein Ding: keines, oder mindestens zwei.
    Regionen X = Generate_Menge(K.Subjekt);
    Regionen Ohne_X = Frei;
    Ohne_X.Ohne(X);
    Ausgang Leer = Suche(B, Ohne_X).Finde(Dinge);
    if (Leer == Ausgang::Welt) {
      return Leer;
    }
    B.push_back({&X, 2, Unbegrenzt});
    Ausgang Zwei = Suche(B, Frei).Finde(Dinge);
    if (Zwei == Ausgang::Welt) {
      return Zwei;
    }
    return Leer == Ausgang::Abgebrochen ? Leer : Zwei;
  }
  Regionen Q = Menge_von(Urteilsprogramm(K));
  if (Allgemeine_Art(K.Art)) {
    // Allgemein: ein Ding in einer Region, die die Konklusion leer erklaert.
    B.push_back({&Q, 1, Unbegrenzt});
    return Suche(B, Frei).Finde(Dinge);
  }
  // Partikulaer: kein Ding in ihrer Menge.
  Regionen Ohne_Q = Frei;
  Ohne_Q.Ohne(Q);
  return Suche(B, Ohne_Q).Finde(Dinge);
}

// Eine partikulaere Praemisse oder ein Individuum ohne unverstrichene Region: keine Welt.
Boolean Offensichtlich_widerspruechlich(const Regionen& Frei) {
  for (const Bedingung& B : Praemissenbedingungen()) {
    if (!B.Menge->Schneidet(Frei)) {
      return true;
    }
  }
  return false;
}

void Welt_schreiben(const std::vector<uint64_t>& Dinge) {
  if (Dinge.empty()) {
    Schreibe(Leere_Welt);
    Schreibe("\n");
  }
  // Ohne Grundelemente liegt ein Ding in der einen Region "alles": die leere Konjunktion ist
  // die Konstante dafuer.
  for (uint64_t r : Dinge) {
    std::string Belegung = Belegungstext(r);
    Schreibe(" -  ");
    Schreibe(Belegung.empty() ? EinsStr : Belegung.c_str());
    Schreibe("\n");
  }
}

}  // namespace

void Gegenbeispiele() {
  Speicherwache Wache("die Gegenbeispiele");
  if (!Analysevorspiel(true) || Diagramm == nullptr) {
    return;
  }
  // Die Suche liest die Sternspalten: sie werden vorher gebaut, wenn der Speicher reicht.
  if (!Diagramm->Spalten_bauen(Diagramm->Streichgrenze(), Diagramm->Bits(), "die Gegenbeispiele")) {
    return;
  }
  Berichtskopf(GegenbeispieleStr, GegenbeispieleStr2);
  Regionen Frei = ~Diagramm->Gestrichen;
  Boolean Widerspruch = Offensichtlich_widerspruechlich(Frei);
  // Ob die Praemissen ueberhaupt eine Welt haben, fragt erst die erste Konklusion ohne
  // Gegenbeispiel (eine Suche fuer alle).
  Boolean Praemissen_geprueft = false;
  Ausgang Praemissenwelt = Ausgang::Welt;
  Boolean Geschrieben = false;
  int Nummer = 0;
  for (const Urteil& K : Aufgabenmodell.Konklusionen) {
    Nummer++;
    if (Konklusiontest(K)) {
      continue;
    }
    Schreibe(std::to_string(Nummer).c_str());
    Schreibe(Konklstr3);
    PrintUrteil(K);
    Schreibe("\n");
    std::vector<uint64_t> Dinge;
    Ausgang A = Widerspruch ? Ausgang::Keine : Gegenbeispiel(K, Frei, Dinge);
    if (A == Ausgang::Keine && !Widerspruch && !Praemissen_geprueft) {
      Praemissenwelt = Suche(Praemissenbedingungen(), Frei).Finde(Dinge);
      Praemissen_geprueft = true;
    }
    if (A == Ausgang::Welt) {
      Welt_schreiben(Dinge);
    } else if (A == Ausgang::Keine && (Widerspruch || Praemissenwelt == Ausgang::Keine)) {
      Schreibe(Widerspruechliche_Praemissen);
      Schreibe("\n");
    } else {
      Schreibe(Kein_Gegenbeispiel);
      Schreibe("\n");
    }
    Schreibe("\n");
    Geschrieben = true;
  }
  // Ein Abschnitt ohne Zeile saehe aus wie einer, dem etwas fehlt.
  if (!Geschrieben) {
    Schreibe(Nummer == 0 ? Ohne_Konklusion : Alle_folgen);
    Schreibe("\n\n");
  }
}
