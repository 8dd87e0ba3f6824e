#include "analyses/gegenbeispiele.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/analysekontext.h"
#include "engine/diagramm.h"
#include "engine/konklusionentest.h"
#include "engine/regionen.h"
#include "engine/satdiagramm.h"
#include "engine/speicher.h"
#include "engine/urteilsausgabe.h"
#include "foundation/abbruch.h"
#include "foundation/bericht.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"

namespace {

// ============================================================================================
// Bedingungen an eine Welt und die Suche nach ihr
// ============================================================================================

constexpr int Unbegrenzt = INT_MAX;
constexpr uint64_t Keine_Region = UINT64_MAX;

// Mindestens Bedarf und hoechstens Hoechstens Dinge in einer Menge von Regionen (auf dem
// Regionendiagramm Menge, auf dem Satdiagramm die Kante Kreis).
struct Bedingung {
  const Regionen* Menge;
  int Bedarf;
  int Hoechstens;
  Schaltung::Kante Kreis = Schaltung::Falsch;
};

// Regionen, die in denselben Mengen aller Bedingungen liegen, sind fuer die Suche gleich. Eine
// Region heisst hier nach ihrem Rang: auf dem Regionendiagramm ihre Nummer, auf dem
// Satdiagramm ihre Stelle unter den aufsteigend geordneten Regionen, die die Klassen nennen.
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
  // Klassen K aufsteigend nach ihrer ersten Region.
  Suche(std::vector<Bedingung> B, std::vector<Klasse> K_)
      : Bedingungen(std::move(B)), Klassen(std::move(K_)) {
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
// Die Klassen der erlaubten Regionen, auf beiden Maschinen
// ============================================================================================

// Hoechstzahl der Klassen, die die SAT-Maschine bildet; mehr gibt es nur bei sehr vielen
// partikulaeren Praemissen ueber vielen Grundelementen, und die Suche endet dann wie nach
// ihrer Schrittgrenze. Auf dem Regionendiagramm begrenzt die Zahl der Regionen die Klassen.
constexpr size_t Klassengrenze = 100000;

// Ein Durchgang ueber die erlaubten Regionen, wortweise; Regionen ausserhalb aller
// Bedingungen helfen keiner und bleiben weg. Die Raenge sind die Regionsnummern.
std::vector<Klasse> Klassen_der_Regionen(const std::vector<Bedingung>& Bedingungen,
                                         const Regionen& Erlaubt) {
  std::vector<Klasse> Klassen;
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
  return Klassen;
}

// Auf dem Satdiagramm dieselben Klassen: die Zeichen, die eine erlaubte Region hat, findet eine
// Suche Tiefe zuerst ueber die Bedingungen (drin oder nicht), die der Loeser beschneidet; je
// Zeichen dann die kleinste und die naechste Region. Die Regionen kommen aufsteigend nach Raum,
// die Klassen nach ihrer ersten. Gibt false zurueck, wenn es mehr als Klassengrenze Klassen sind.
Boolean Klassen_des_Loesers(const Analysekontext& Kontext,
                            const std::vector<Bedingung>& Bedingungen, Schaltung::Kante Erlaubt,
                            std::vector<Klasse>& Klassen, std::vector<std::vector<uint8_t>>& Raum) {
  Satdiagramm& D = *Kontext.Klauseldiagramm;
  using Kante = Schaltung::Kante;
  size_t K = Bedingungen.size();
  std::vector<std::vector<uint8_t>> Zeichen;  // je gefundene Klasse: drin (1) je Bedingung
  std::vector<Kante> Annahmen{Erlaubt};
  std::vector<uint8_t> Weg;  // die Entscheidungen bis hier
  std::vector<uint8_t> Naechstes;
  if (K > 0) {
    Naechstes.push_back(0);
  }
  while (!Naechstes.empty()) {
    uint8_t& Kind = Naechstes.back();
    if (Kind == 2 || Kontext.Abgebrochen()) {
      Naechstes.pop_back();
      if (!Weg.empty()) {
        Weg.pop_back();
        Annahmen.pop_back();
      }
      continue;
    }
    size_t k = Weg.size();
    Kante c = Bedingungen[k].Kreis;
    Annahmen.push_back(Kind == 0 ? Schaltung::Nicht(c) : c);
    Weg.push_back(Kind);
    Kind++;
    if (!D.Frei(Annahmen)) {
      Annahmen.pop_back();
      Weg.pop_back();
      continue;
    }
    if (Weg.size() < K) {
      Naechstes.push_back(0);
      continue;
    }
    if (std::find(Weg.begin(), Weg.end(), 1) != Weg.end()) {
      if (Zeichen.size() == Klassengrenze) {
        return false;
      }
      Zeichen.push_back(Weg);
    }
    Annahmen.pop_back();
    Weg.pop_back();
  }
  // Je Klasse die kleinste Region und die kleinste andere.
  struct Vertreter {
    std::vector<uint8_t> Erste;
    std::vector<uint8_t> Zweite;  // leer, wenn die Klasse nur eine Region hat
  };
  std::vector<Vertreter> V(Zeichen.size());
  for (size_t c = 0; c < Zeichen.size() && !Kontext.Abgebrochen(); c++) {
    std::vector<Kante> A{Erlaubt};
    for (size_t k = 0; k < K; k++) {
      Kante b = Bedingungen[k].Kreis;
      A.push_back(Zeichen[c][k] != 0 ? b : Schaltung::Nicht(b));
    }
    D.Diagrammsitzung.Kleinste(A, V[c].Erste);
    std::vector<Kante> Wuerfel;
    for (int e = 0; e < D.Elemente(); e++) {
      Kante x = D.Kreis.Element(e);
      Wuerfel.push_back(V[c].Erste[static_cast<size_t>(e)] != 0 ? x : Schaltung::Nicht(x));
    }
    A.push_back(Schaltung::Nicht(D.Kreis.Und_aller(std::move(Wuerfel))));
    if (!D.Diagrammsitzung.Kleinste(A, V[c].Zweite)) {
      V[c].Zweite.clear();
    }
  }
  // Raenge: die Stelle jeder Region unter allen genannten, die hoechsten Grundelemente zuerst
  // verglichen.
  auto Kleiner = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
  };
  Raum.clear();
  for (const Vertreter& v : V) {
    Raum.push_back(v.Erste);
    if (!v.Zweite.empty()) {
      Raum.push_back(v.Zweite);
    }
  }
  std::sort(Raum.begin(), Raum.end(), Kleiner);
  auto Rang = [&](const std::vector<uint8_t>& r) {
    return static_cast<uint64_t>(std::lower_bound(Raum.begin(), Raum.end(), r, Kleiner) -
                                 Raum.begin());
  };
  Klassen.clear();
  for (size_t c = 0; c < Zeichen.size(); c++) {
    Klasse Neu{std::vector<uint64_t>((K + 63) / 64, 0), Rang(V[c].Erste),
               V[c].Zweite.empty() ? Keine_Region : Rang(V[c].Zweite)};
    for (size_t k = 0; k < K; k++) {
      Neu.Zeichen[k >> 6] |= static_cast<uint64_t>(Zeichen[c][k]) << (k & 63);
    }
    Klassen.push_back(std::move(Neu));
  }
  std::sort(Klassen.begin(), Klassen.end(),
            [](const Klasse& a, const Klasse& b) { return a.Erste < b.Erste; });
  return true;
}

// Die Welt einer Suche auf der Maschine des Berichts: die Klassen der erlaubten Regionen (den
// unverstrichenen, ohne die Menge von Ohne, wenn nicht null), die Suche darin und die Dinge als
// Belegungstexte.
class Weltsuche {
 public:
  explicit Weltsuche(const Analysekontext& K) : Kontext(K), Auf(K.Rechner) {
    if (Auf == Maschine::Regionen) {
      Frei = ~Kontext.Diagramm->Gestrichen;
    }
  }

  Ausgang Finden(std::vector<Bedingung> B, const Bedingung* Ohne, std::vector<std::string>& Dinge) {
    Dinge.clear();
    std::vector<Klasse> Klassen;
    std::vector<std::vector<uint8_t>> Raum;
    if (Auf == Maschine::Regionen) {
      Regionen Erlaubt = Frei;
      if (Ohne != nullptr) {
        Erlaubt.Ohne(*Ohne->Menge);
      }
      Klassen = Klassen_der_Regionen(B, Erlaubt);
    } else {
      Schaltung::Kante Erlaubt = Ohne != nullptr ? Schaltung::Nicht(Ohne->Kreis) : Schaltung::Wahr;
      if (!Klassen_des_Loesers(Kontext, B, Erlaubt, Klassen, Raum)) {
        return Ausgang::Abgebrochen;
      }
    }
    std::vector<uint64_t> Raenge;
    Ausgang A = Suche(std::move(B), std::move(Klassen)).Finde(Raenge);
    for (uint64_t r : Raenge) {
      Dinge.push_back(Auf == Maschine::Regionen ? Belegungstext(r) : Belegungstext(Raum[r]));
    }
    return A;
  }

 private:
  const Analysekontext& Kontext;
  Maschine Auf;
  Regionen Frei;  // auf dem Regionendiagramm: die unverstrichenen Regionen
};

// ============================================================================================
// Die Welten der Praemissen und der Konklusionen
// ============================================================================================

// Je partikulaere Praemisse mindestens ein Ding in ihrem Stern, je individuelle genau eines in
// ihrem Term; die Mengen sind die Sternspalten des Diagramms (partikulaere Praemissen, dann
// die Existenzbits der Individuen).
std::vector<Bedingung> Praemissenbedingungen(const Analysekontext& Kontext) {
  std::vector<Bedingung> B;
  if (Kontext.Rechner == Maschine::Sat) {
    Satdiagramm& D = *Kontext.Klauseldiagramm;
    for (int b = D.Streichgrenze(); b < D.Bits(); b++) {
      Boolean individuell = b >= D.Sterngrenze();
      B.push_back({nullptr, 1, individuell ? 1 : Unbegrenzt, D.Spalte(b)});
    }
    return B;
  }
  Regionendiagramm& R = *Kontext.Diagramm;
  for (int b = R.Streichgrenze(); b < R.Bits(); b++) {
    Boolean individuell = b >= R.Sterngrenze();
    B.push_back({&R.Spalte(b), 1, individuell ? 1 : Unbegrenzt});
  }
  return B;
}

// Die Menge des Subjekts (nurSubjekt) oder des Urteils K als Bedingung auf der Maschine M; Platz
// haelt die Regionenmenge, auf die die Bedingung zeigt.
Bedingung Bedingung_von(const Analysekontext& Kontext, const Urteil& K, Boolean nurSubjekt,
                        int Bedarf, Regionen& Platz) {
  if (Kontext.Rechner == Maschine::Sat) {
    Satdiagramm& D = *Kontext.Klauseldiagramm;
    Schaltung::Kante k = nurSubjekt ? D.Term_von(K.Subjekt) : D.Urteil_von(K);
    return {nullptr, Bedarf, Unbegrenzt, k};
  }
  Platz = nurSubjekt ? Generate_Menge(K.Subjekt) : Menge_des_Programms(Urteilsprogramm(K));
  return {&Platz, Bedarf, Unbegrenzt};
}

// Eine Welt der Praemissen, in der die Konklusion K scheitert.
Ausgang Gegenbeispiel(const Analysekontext& Kontext, Weltsuche& W, const Urteil& K,
                      std::vector<std::string>& Dinge) {
  std::vector<Bedingung> B = Praemissenbedingungen(Kontext);
  Regionen Platz;
  if (Individuelle_Art(K.Art)) {
    // Der Term haelt nicht genau ein Ding: keines, oder mindestens zwei.
    Bedingung X = Bedingung_von(Kontext, K, true, 2, Platz);
    Ausgang Leer = W.Finden(B, &X, Dinge);
    if (Leer == Ausgang::Welt) {
      return Leer;
    }
    B.push_back(X);
    Ausgang Zwei = W.Finden(B, nullptr, Dinge);
    if (Zwei == Ausgang::Welt) {
      return Zwei;
    }
    return Leer == Ausgang::Abgebrochen ? Leer : Zwei;
  }
  Bedingung Q = Bedingung_von(Kontext, K, false, 1, Platz);
  if (Allgemeine_Art(K.Art)) {
    // Allgemein: ein Ding in einer Region, die die Konklusion leer erklaert.
    B.push_back(Q);
    return W.Finden(B, nullptr, Dinge);
  }
  // Partikulaer: kein Ding in ihrer Menge.
  return W.Finden(B, &Q, Dinge);
}

// Eine partikulaere Praemisse oder ein Individuum ohne unverstrichene Region: keine Welt.
Boolean Offensichtlich_widerspruechlich(const Analysekontext& Kontext) {
  if (Kontext.Rechner == Maschine::Sat) {
    Satdiagramm& D = *Kontext.Klauseldiagramm;
    for (int b = D.Streichgrenze(); b < D.Bits(); b++) {
      if (!D.Stern_lebt(b)) {
        return true;
      }
    }
    return false;
  }
  Regionen Frei = ~Kontext.Diagramm->Gestrichen;
  for (const Bedingung& B : Praemissenbedingungen(Kontext)) {
    if (!B.Menge->Schneidet(Frei)) {
      return true;
    }
  }
  return false;
}

void Welt_schreiben(Ausgabe& A, const std::vector<std::string>& Dinge) {
  if (Dinge.empty()) {
    A.Schreibe(Leere_Welt);
    A.Schreibe("\n");
  }
  // Ohne Grundelemente liegt ein Ding in der einen Region "alles": die leere Konjunktion ist
  // die Konstante dafuer.
  for (const std::string& Belegung : Dinge) {
    A.Schreibe(" -  ");
    A.Schreibe(Belegung.empty() ? Sprache.EinsStr : Belegung.c_str());
    A.Schreibe("\n");
  }
}

Boolean Folgt_auf(const Analysekontext& Kontext, const Urteil& K) {
  if (Kontext.Rechner == Maschine::Sat) {
    return Sat_Konklusiontest(*Kontext.Klauseldiagramm, Kontext.Aufgabenmodell, K);
  }
  return Konklusiontest(K);
}

}  // namespace

void Gegenbeispiele(const Analysekontext& Kontext) {
  // Die Suche liest die Sternspalten: sie werden vorher gebaut, wenn der Speicher reicht.
  if (Kontext.Rechner == Maschine::Regionen &&
      !Kontext.Diagramm->Spalten_bauen(Kontext.Diagramm->Streichgrenze(), Kontext.Diagramm->Bits(),
                                       "die Gegenbeispiele")) {
    return;
  }
  Berichtskopf(Kontext.Bericht, GegenbeispieleStr, Gegenbeispielelinie);
  Weltsuche W(Kontext);
  Boolean Widerspruch = Offensichtlich_widerspruechlich(Kontext);
  // Ob die Praemissen ueberhaupt eine Welt haben, fragt erst die erste Konklusion ohne
  // Gegenbeispiel (eine Suche fuer alle).
  Boolean Praemissen_geprueft = false;
  Ausgang Praemissenwelt = Ausgang::Welt;
  Boolean Geschrieben = false;
  int Nummer = 0;
  for (const Urteil& K : Kontext.Aufgabenmodell.Konklusionen) {
    if (Kontext.Abgebrochen()) {
      break;
    }
    Nummer++;
    if (Folgt_auf(Kontext, K)) {
      continue;
    }
    Kontext.Bericht.Schreibe(std::to_string(Nummer).c_str());
    Kontext.Bericht.Schreibe(Konklusion_Nummer);
    PrintUrteil(Kontext.Bericht, K);
    Kontext.Bericht.Schreibe("\n");
    std::vector<std::string> Dinge;
    Ausgang A = Widerspruch ? Ausgang::Keine : Gegenbeispiel(Kontext, W, K, Dinge);
    if (A == Ausgang::Keine && !Widerspruch && !Praemissen_geprueft) {
      Praemissenwelt = W.Finden(Praemissenbedingungen(Kontext), nullptr, Dinge);
      Praemissen_geprueft = true;
    }
    if (A == Ausgang::Welt) {
      Welt_schreiben(Kontext.Bericht, Dinge);
    } else if (A == Ausgang::Keine && (Widerspruch || Praemissenwelt == Ausgang::Keine)) {
      Kontext.Bericht.Schreibe(Widerspruechliche_Praemissen);
      Kontext.Bericht.Schreibe("\n");
    } else {
      Kontext.Bericht.Schreibe(Kein_Gegenbeispiel);
      Kontext.Bericht.Schreibe("\n");
    }
    Kontext.Bericht.Schreibe("\n");
    Geschrieben = true;
  }
  // Ein Abschnitt ohne Zeile saehe aus wie einer, dem etwas fehlt.
  if (!Geschrieben) {
    Kontext.Bericht.Schreibe(Nummer == 0 ? Ohne_Konklusion : Alle_folgen);
    Kontext.Bericht.Schreibe("\n\n");
  }
}
