#include "engine/diagramm.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "foundation/liste.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "task/protokoll.h"
#include "task/zustand.h"

int32_t Beganz = 0;
Regionendiagramm* Diagramm = nullptr;
Bit_Vektor* VaM = nullptr;
Bit_Vektor* VpM = nullptr;

// ============================================================================================
// Das Diagramm: eine Regionenmenge je Praemissenbit
// ============================================================================================

Regionendiagramm::Regionendiagramm(uint64_t anzahl, int bits)
    : Regionenzahl(anzahl),

      Gestrichen(anzahl),
      Gesternt(anzahl),
      GesterntS(anzahl),
      Streichende(AllgemPrae + IndiviPrae),
      Sternende(AllgemPrae + IndiviPrae + PartikPrae) {
  // Jede Spalte fuer sich angelegt (ohne Kopie einer Vorlage).
  Spalten.reserve(static_cast<size_t>(std::max(bits, 0)));
  for (int b = 0; b < bits; b++) {
    Spalten.emplace_back(anzahl);
  }
}

void Regionendiagramm::Setze(int bit, uint64_t r) {
  if (bit < 0 || static_cast<size_t>(bit) >= Spalten.size() || r >= Regionenzahl) {
    return;
  }
  Spalten[bit].Setze(r);
  if (bit < Streichende) {
    Gestrichen.Setze(r);
    return;
  }
  Gesternt.Setze(r);
  if (bit < Sternende) {
    GesterntS.Setze(r);
  }
}

void Regionendiagramm::Spalte_nachtragen(int bit, uint64_t w0, uint64_t anzahl) {
  if (bit < 0 || static_cast<size_t>(bit) >= Spalten.size()) {
    return;
  }
  const std::vector<uint64_t>& S = Spalten[bit].Worte;
  if (w0 >= S.size()) {
    return;
  }
  uint64_t Ende = anzahl >= S.size() - w0 ? S.size() : w0 + anzahl;
  Regionen& Ziel = bit < Streichende ? Gestrichen : Gesternt;
  for (uint64_t i = w0; i < Ende; i++) {
    Ziel.Worte[i] |= S[i];
  }
  if (bit >= Streichende && bit < Sternende) {
    for (uint64_t i = w0; i < Ende; i++) {
      GesterntS.Worte[i] |= S[i];
    }
  }
}

Bit_Vektor* Regionendiagramm::Vektor(uint64_t r) const {
  Bit_Vektor* V = new Bit_Vektor(0);
  if (r >= Regionenzahl) {
    return V;
  }
  for (size_t b = 0; b < Spalten.size(); b++) {
    if (Spalten[b].Enthaelt(r)) {
      *V += static_cast<int>(b);
    }
  }
  return V;
}

// ============================================================================================
// Urteile als Regionenmengen
// ============================================================================================

Regionen Generate_Urteil_Menge(const Regionen& S, const Regionen& P, int Num) {
  switch (Num) {
  case 1:
  case 128:
    return ~(S | P);
  case 2:
  case 64:
    return (~S) & P;
  case 4:
  case 32:
    return S & ~P;
  case 5:
    return ~S;
  case 6: {
    Regionen E = S;
    for (size_t i = 0; i < E.Worte.size() && i < P.Worte.size(); i++) {
      E.Worte[i] ^= P.Worte[i];
    }
    return E;
  }
  case 8:
  case 16:
    return S & P;
  default:
    return Regionen(S.Anzahl());
  }
}

List* Generate_Urteil(List* Subj, List* Prae, int Num) {
  switch (Num) {
  case 1:
  case 2:
  case 4:
  case 5:
  case 6:
  case 8:
  case 16:
  case 32:
  case 64:
  case 128:
    return Menge_zu_Liste(Generate_Urteil_Menge(Liste_zu_Menge(Subj), Liste_zu_Menge(Prae), Num));
  default:
    return nullptr;
  }
}

// Vorbedingung: Diagramm besteht und hat Spalte Counter.
// Nachbedingung: Spalte Counter enthaelt die Regionen des Urteils; die Texte sind unveraendert.
void Praemisse_Einf(char*& Subj, char*& Prae, int Num, int Counter) {
  if (Diagramm == nullptr || Counter < 0 ||
      static_cast<size_t>(Counter) >= Diagramm->Spalten.size()) {
    return;
  }
  Termprogramm P = Termprogramm::Urteil(Subj, Prae, Num);
  if (!P.Gueltig()) {
    return;
  }
  // Blockweise in die Spalte (hinzu, wie beim Setzen einzelner Bits) und, solange der Block
  // im Cache liegt, in die abgeleiteten Mengen.
  std::vector<uint64_t>& Spalte = Diagramm->Spalten[Counter].Worte;
  for (Blockauswertung B(P); B.Naechster();) {
    for (uint64_t i = 0; i < B.Laenge(); i++) {
      Spalte[B.Anfang() + i] |= B.Worte()[i];
    }
    Diagramm->Spalte_nachtragen(Counter, B.Anfang(), B.Laenge());
  }
}

// ============================================================================================
// Aufbau
// ============================================================================================

namespace {

// Physischer Speicher der Maschine in Bytes; 0, wenn er sich nicht ermitteln laesst.
uint64_t Physischer_Speicher() {
  long Seiten = sysconf(_SC_PHYS_PAGES);
  long Seite = sysconf(_SC_PAGESIZE);
  if (Seiten <= 0 || Seite <= 0) {
    return 0;
  }
  return static_cast<uint64_t>(Seiten) * static_cast<uint64_t>(Seite);
}

// Prueft, ob ein Diagramm mit n Grundelementen und bits Praemissenbits gebaut werden kann;
// schreibt sonst die Meldung und setzt Fehler. Ohne diese Pruefung liefe die Regionszaehlung
// ueber oder das Betriebssystem beendete das Programm mitten im Aufbau.
Boolean Diagramm_moeglich(int64_t n, int64_t bits) {
  if (n > MaxGrundelemente) {
    std::string Meldung = "Zu viele Grundelemente: " + std::to_string(n) +
                          " sind in Gebrauch, hoechstens " + std::to_string(MaxGrundelemente) +
                          " sind moeglich!\n\n";
    Schreibe(Meldung.c_str());
    Fehler = Diagrammfehler;
    return false;
  }
  // Je Praemissenbit eine Spalte und drei abgeleitete Mengen, je 2^n Bits.
  uint64_t Bytes = static_cast<uint64_t>(bits + 3) * (((uint64_t{1} << n) + 63) / 64) * 8;
  uint64_t Vorrat = Physischer_Speicher();
  if (Vorrat != 0 && Bytes > Vorrat / 4 * 3) {
    std::string Meldung = "Zu wenig Speicher fuer das Diagramm: " + std::to_string(Bytes >> 20) +
                          " MiB waeren noetig, " + std::to_string(Vorrat >> 20) +
                          " MiB hat die Maschine!\n\n";
    Schreibe(Meldung.c_str());
    Fehler = Diagrammfehler;
    return false;
  }
  return true;
}

}  // namespace

void Diagramm_loeschen() {
  delete Diagramm;
  Diagramm = nullptr;
  delete VaM;
  VaM = nullptr;
  delete VpM;
  VpM = nullptr;
}

// Vorbedingung: GrundelementeListe und die Zaehler beschreiben die aktuellen Praemissen.
// Nachbedingung: Diagramm mit 2^Beganz leeren Regionen, VaM und VpM; oder, wenn das nicht
// geht, kein Diagramm, Beganz 0, die Meldung geschrieben und Fehler = Diagrammfehler.
void Generiere_Diagramm() {
  Diagramm_loeschen();
  int64_t n = GrundelementeListe != nullptr ? GrundelementeListe->Eintraege : 0;
  int64_t Bits = 2 * int64_t{IndiviPrae} + PartikPrae + AllgemPrae;
  if (!Diagramm_moeglich(n, Bits)) {
    Beganz = 0;
    return;
  }
  Beganz = static_cast<int32_t>(n);
  Bit_Vektor_Laenge = static_cast<int32_t>(Bits);
  Bit_Vektor_Wortbreite = Bit_Vektor_Laenge / WORTLAENGE + 1;
  Diagramm = new Regionendiagramm(uint64_t{1} << Beganz, Bit_Vektor_Laenge);
  VaM = new Bit_Vektor(0);
  VpM = new Bit_Vektor(0);
  int Grenze = AllgemPrae + IndiviPrae;
  for (int b = 0; b < Bit_Vektor_Laenge; b++) {
    if (b < Grenze) {
      *VaM += b;
    } else {
      *VpM += b;
    }
  }
}

namespace {

// Ein Ausschlussdurchgang fuer das k-te Individuum (ab 0): ein Individuum liegt in genau einer
// Region. Liegt ein Stern mit allen unverstrichenen Regionen im Term, so liegt das Individuum
// in einer davon; jede unverstrichene Region des Terms, der einer dieser Sterne fehlt, wird
// mit dem Ausschlussbit gestrichen. Die Regionen sind dabei unabhaengig voneinander: eine
// Streichung aendert nur die gestrichene Region. Gibt true zurueck, wenn gestrichen wurde.
Boolean Ausschluss(int k) {
  Regionendiagramm& D = *Diagramm;
  int Bit = AllgemPrae + k;
  const Regionen& Term = D.Spalten[AllgemPrae + IndiviPrae + PartikPrae + k];
  const std::vector<uint64_t>& G = D.Gestrichen.Worte;
  const std::vector<uint64_t>& L = Term.Worte;
  size_t W = L.size();
  // Nur: die Sterne auf unverstrichenen Regionen des Terms und auf keiner ausserhalb.
  std::vector<int> Nur;
  for (size_t j = static_cast<size_t>(D.Streichgrenze()); j < D.Spalten.size(); j++) {
    const std::vector<uint64_t>& S = D.Spalten[j].Worte;
    Boolean Innen = false;
    Boolean Aussen = false;
    for (size_t i = 0; i < W && !Aussen; i++) {
      uint64_t Frei = S[i] & ~G[i];
      Innen = Innen || (Frei & L[i]) != 0;
      Aussen = (Frei & ~L[i]) != 0;
    }
    if (Innen && !Aussen) {
      Nur.push_back(static_cast<int>(j));
    }
  }
  if (Nur.empty()) {
    return false;
  }
  Boolean Geaendert = false;
  std::vector<uint64_t>& Aus = D.Spalten[Bit].Worte;
  for (size_t i = 0; i < W; i++) {
    uint64_t Fehlt = 0;
    for (int j : Nur) {
      Fehlt |= ~D.Spalten[j].Worte[i];
    }
    uint64_t Streichen = L[i] & ~G[i] & Fehlt;
    if (Streichen != 0) {
      Aus[i] |= Streichen;
      Geaendert = true;
    }
  }
  D.Spalte_nachtragen(Bit);
  return Geaendert;
}

}  // namespace

// Vier Phasen, jede ueber ganz PraemissenListe: allgemeine Praemissen (Bits ab 0),
// partikulaere (ab A + I), Existenzbits der Individuen (ab A + I + P), dann die
// Ausschlussdurchgaenge (Bits ab A), hoechstens I Durchgaenge, solange sich etwas aendert.
void Praemissen_Eintrag() {
  if (Diagramm == nullptr || PraemissenListe == nullptr) {
    return;
  }
  int Allgemein = 0;
  int Partikulaer = AllgemPrae + IndiviPrae;
  int Existenz = AllgemPrae + IndiviPrae + PartikPrae;
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    if (Allgemeine_Art(U->Nummer)) {
      Praemisse_Einf(U->Subjekt, U->Praedikat, U->Nummer, Allgemein++);
    }
  }
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    if (Partikulaere_Art(U->Nummer)) {
      Praemisse_Einf(U->Subjekt, U->Praedikat, U->Nummer, Partikulaer++);
    }
  }
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Urteile* U = static_cast<Urteile*>(N);
    if (Individuelle_Art(U->Nummer)) {
      Praemisse_Einf(U->Subjekt, U->Praedikat, 16, Existenz++);
    }
  }
  // Die Zaehler muessen zur Liste passen, sonst gehoeren die Bits nicht zu ihren Praemissen.
  if (Allgemein != AllgemPrae || Partikulaer != AllgemPrae + IndiviPrae + PartikPrae ||
      Existenz != AllgemPrae + 2 * IndiviPrae + PartikPrae) {
    return;
  }
  Boolean Geaendert = true;
  for (int Durchgang = 0; Durchgang < IndiviPrae && Geaendert; Durchgang++) {
    Geaendert = false;
    for (int k = 0; k < IndiviPrae; k++) {
      Geaendert = Ausschluss(k) || Geaendert;
    }
  }
}

void Vorspiel2() {
  if (Fehler == 0) {
    Generiere_Diagramm();
  }
  if (Fehler == 0 && !Speicherfehler) {
    Praemissen_Eintrag();
  }
  changes = false;
}

// ============================================================================================
// Das Vorspiel der Analysen
// ============================================================================================

// Nur im Stapellauf und ohne Syntaxfehler folgt die Liste der Praemissen, jede mit Nummer
// und in der Schreibweise des Modus.
void Vorspiel() {
  GrundelementeListe->Delete();
  PraemissenListe->Delete();
  GrundelementeZwischenListe->Delete();
  MaskenListe->Delete();
  AllgemPrae = 0;
  PartikPrae = 0;
  IndiviPrae = 0;
  Fehler = 0;
  Fehler = Syntaxcheck();
  if (!Parameter || Fehler != 0) {
    return;
  }
  Berichtskopf(Praemstr, Praemstr2);
  int Nummer = 1;
  for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
    Schreibe(std::to_string(Nummer++).c_str());
    Schreibe(Praemstr3);
    N->Dump();
    Schreibe("\n");
  }
  Schreibe("\n");
}

Boolean Analysevorspiel(Boolean mitKonklusionen) {
  if (changes) {
    Vorspiel();
  }
  if (mitKonklusionen && Fehler == 0) {
    KonklusionenListe->Delete();
    Fehler = KonklusionenSyntaxcheck();
  }
  // Das Diagramm muss auch die Grundelemente abdecken, die erst die Konklusionen brachten.
  Boolean neueElemente =
      mitKonklusionen && static_cast<int32_t>(GrundelementeListe->Eintraege) > Beganz;
  if (changes || neueElemente) {
    Vorspiel2();
  }
  return Fehler == 0;
}

// ============================================================================================
// Die Praemisse eines Bits
// ============================================================================================

namespace {

// Die Klassen in der Reihenfolge der Bits: allgemein, individuell (Ausschluss), partikulaer,
// individuell (Existenz).
Boolean Passt(int Durchgang, int Art) {
  switch (Durchgang) {
  case 0:
    return Allgemeine_Art(Art);
  case 2:
    return Partikulaere_Art(Art);
  default:
    return Individuelle_Art(Art);
  }
}

}  // namespace

// Vier Durchgaenge ueber PraemissenListe, je vom ersten Knoten an; die Praemisse, bei der der
// laufende Zaehler zaehler + 1 erreicht, besitzt das Bit.
Urteile* Urteil_such(int zaehler) {
  int Zahl = 0;
  for (int Durchgang = 0; Durchgang < 4; Durchgang++) {
    for (Node* N = PraemissenListe->First(); N != nullptr; N = PraemissenListe->Next(N)) {
      Urteile* U = static_cast<Urteile*>(N);
      if (Passt(Durchgang, U->Nummer) && ++Zahl == zaehler + 1) {
        return U;
      }
    }
  }
  return nullptr;
}

// ============================================================================================
// Bitvektoren: Wortlogik und die drei Bereiche
// ============================================================================================

Bit_Vektor* VUND(Bit_Vektor* A, Bit_Vektor* B) {
  Bit_Vektor* E = new Bit_Vektor(0);
  for (int i = 0; i < Bit_Vektor_Wortbreite; i++) {
    E->BV[i] = A->BV[i] & B->BV[i];
  }
  return E;
}

Bit_Vektor* VODER(Bit_Vektor* A, Bit_Vektor* B) {
  Bit_Vektor* E = new Bit_Vektor(0);
  for (int i = 0; i < Bit_Vektor_Wortbreite; i++) {
    E->BV[i] = A->BV[i] | B->BV[i];
  }
  return E;
}

Bit_Vektor* VXOR(Bit_Vektor* A, Bit_Vektor* B) {
  Bit_Vektor* E = new Bit_Vektor(0);
  for (int i = 0; i < Bit_Vektor_Wortbreite; i++) {
    E->BV[i] = A->BV[i] ^ B->BV[i];
  }
  return E;
}

Bit_Vektor* VNEGAT(Bit_Vektor* A) {
  Bit_Vektor* E = new Bit_Vektor(0);
  for (int i = 0; i < Bit_Vektor_Wortbreite; i++) {
    E->BV[i] = ~A->BV[i];
  }
  return E;
}

namespace {

// Ist eines der Bits von .. bis-1 gesetzt? Aufwaerts, bis zum ersten gesetzten.
Boolean Bereich_gesetzt(Bit_Vektor* V, int von, int bis) {
  bis = std::min(bis, Bit_Vektor_Wortbreite * WORTLAENGE);
  for (int p = std::max(von, 0); p < bis; p++) {
    if (V->BVWert(p) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

Boolean gestrichen(Bit_Vektor* V) {
  return Bereich_gesetzt(V, 0, AllgemPrae + IndiviPrae);
}

Boolean gesternt(Bit_Vektor* V) {
  return Bereich_gesetzt(V, AllgemPrae + IndiviPrae, AllgemPrae + 2 * IndiviPrae + PartikPrae);
}

Boolean gesterntS(Bit_Vektor* V) {
  return Bereich_gesetzt(V, AllgemPrae + IndiviPrae, AllgemPrae + IndiviPrae + PartikPrae);
}

// Das Programm wird blockweise ausgewertet; der erste Block mit einer unverstrichenen Region
// entscheidet.
Boolean Ganz_gestrichen(const Termprogramm& Q) {
  if (Diagramm == nullptr) {
    return false;
  }
  const std::vector<uint64_t>& G = Diagramm->Gestrichen.Worte;
  for (Blockauswertung B(Q); B.Naechster();) {
    for (uint64_t i = 0; i < B.Laenge(); i++) {
      if ((B.Worte()[i] & ~G[B.Anfang() + i]) != 0) {
        return false;
      }
    }
  }
  return true;
}
