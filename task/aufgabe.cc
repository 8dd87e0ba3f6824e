#include "task/aufgabe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/diagramm.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "language/syntaxcheck.h"
#include "model/zustand.h"

namespace {

// ---------------------------------------------------------------------------------------
// Herkunft der geladenen Zeilen: je Zeile von GrListe, PrListe und KlListe die Datei (als
// Stelle in Quellen) und die Zeilennummer, in der Reihenfolge der Liste. Eine Tabelle gilt
// nur, solange sie so viele Eintraege hat wie ihre Liste.
// ---------------------------------------------------------------------------------------

struct Zeilenort {
  size_t Quelle;  // Stelle in Quellen
  long Zeile;     // ab 1
};

std::vector<std::string> Quellen;  // die Namen der geladenen Dateien
std::vector<Zeilenort> GrOrte, PrOrte, KlOrte;
Zeilenort AnalyseOrt{0, 0};  // Zeile 0: Analysezeile stammt aus keiner Datei
Zeilenort ModusOrt{0, 0};    // ebenso fuer Moduszeile

std::vector<Zeilenort>* Orte_von(const List* Liste) {
  if (Liste == nullptr) {
    return nullptr;
  }
  if (Liste == Laufstand.GrListe) {
    return &GrOrte;
  }
  if (Liste == Laufstand.PrListe) {
    return &PrOrte;
  }
  return Liste == Laufstand.KlListe ? &KlOrte : nullptr;
}

void Herkunft_vergessen() {
  Quellen.clear();
  GrOrte.clear();
  PrOrte.clear();
  KlOrte.clear();
  AnalyseOrt = {0, 0};
  ModusOrt = {0, 0};
}

// Liest eine Zeile aus Aufgabeneingabe nach Text: Zeichen bis zum Zeilenvorschub, der verbraucht
// und nicht gespeichert wird; NUL-Bytes fallen weg, CRs am Ende der Zeile (vor dem Zeilenvorschub
// oder dem Dateiende) gehoeren zum Zeilenende. So endet keine geladene Zeile auf CR, und
// Speichern mit "\n" und neues Laden ergeben dieselben Zeilen. Gibt false zurueck, wenn der
// Strom kein einziges Zeichen mehr lieferte (Dateiende oder Lesefehler): dann gibt es keine
// Zeile mehr.
Boolean Lies_Zeile(std::string& Text) {
  // getline scheitert nur, wenn es kein einziges Zeichen (auch keinen Zeilenvorschub) gab.
  if (!std::getline(Laufstand.Aufgabeneingabe, Text)) {
    Text.clear();
    return false;
  }
  Text.erase(std::remove(Text.begin(), Text.end(), '\0'), Text.end());
  while (!Text.empty() && Text.back() == '\r') {
    Text.pop_back();
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// Gliederung einer Datei: welche Rolle jede Zeile hat. Erst wird die Gliederung bestimmt,
// dann werden die Zeilen danach verteilt.
// ---------------------------------------------------------------------------------------

// Die sechs Marken in der Reihenfolge der Datei.
enum Marke { ANFANG, KOMMENTAR, GRUNDELEMENTE, PRAEMISSEN, KONKLUSIONEN, ENDE, MARKEN };

const char* Markentext(int k) {
  const char* const Texte[MARKEN] = {AnfangStr,     KommentarStr,    GrundelementeStr,
                                     PraemissenStr, KonklusionenStr, EndeStr};
  return Texte[k];
}

// Rolle einer Zeile: ueberlesen, eine Markenzeile, Modus- oder Analysezeile, oder eine Zeile
// des Abschnitts einer Marke (der Wert der Marke, KOMMENTAR bis KONKLUSIONEN).
enum Rolle : int8_t { UEBERLESEN = -1, MARKENZEILE = -2, MODUSZEILE = -3, ANALYSEZEILE = -4 };

// Die Liste des Abschnitts, den die Marke k eroeffnet.
List* Abschnittsliste(int k) {
  switch (k) {
  case KOMMENTAR:
    return Laufstand.KoListe;
  case GRUNDELEMENTE:
    return Laufstand.GrListe;
  case PRAEMISSEN:
    return Laufstand.PrListe;
  case KONKLUSIONEN:
    return Laufstand.KlListe;
  }
  return nullptr;
}

Boolean Enthaelt(const std::string& Zeile, const char* Text) {
  return std::strstr(Zeile.c_str(), Text) != nullptr;
}

// Die erste Marke (in der Reihenfolge der Datei), die die Zeile enthaelt, oder MARKEN.
int Marke_in(const std::string& Zeile) {
  for (int k = 0; k < MARKEN; k++) {
    if (Enthaelt(Zeile, Markentext(k))) {
      return k;
    }
  }
  return MARKEN;
}

// Die Gliederung, wenn alle Marken in ihrer Reihenfolge dastehen: jede Marke ist die erste
// Zeile nach der vorigen, die sie enthaelt; die beiden Zeilen nach -ANFANG- sind Modus- und
// Analysezeile, was sie auch enthalten. Gibt false zurueck, wenn vorher die Datei endet.
Boolean Geordnet_gliedern(const std::vector<std::string>& Z, std::vector<int8_t>& R) {
  size_t i = 0;
  int Abschnitt = UEBERLESEN;
  for (int k = 0; k < MARKEN; k++) {
    while (i < Z.size() && !Enthaelt(Z[i], Markentext(k))) {
      R[i++] = static_cast<int8_t>(Abschnitt);
    }
    if (i == Z.size()) {
      return false;
    }
    R[i++] = MARKENZEILE;
    if (k == ANFANG) {
      for (int8_t Kopf : {MODUSZEILE, ANALYSEZEILE}) {
        if (i == Z.size()) {
          return false;
        }
        R[i++] = Kopf;
      }
    }
    Abschnitt = k == ANFANG || k == ENDE ? UEBERLESEN : k;
  }
  return true;
}

// Die Gliederung einer Datei, der eine Marke fehlt oder deren Marken nicht in ihrer
// Reihenfolge stehen: jede Zeile mit einer Marke ist Markenzeile und eroeffnet ihren Abschnitt;
// nach -ENDE- wird nichts mehr gelesen. Modus- und Analysezeile sind die beiden Zeilen nach
// -ANFANG-, solange keine Marke kommt; ohne -ANFANG- die erste Zeile mit "-MODUS:" bzw.
// "-ANALYSE:" (gleich wie geschrieben) vor der ersten Marke. Traegt die Luecken in B ein.
void Frei_gliedern(const std::vector<std::string>& Z, std::vector<int8_t>& R, Ladebefund& B) {
  long Markenzeile[MARKEN] = {};  // Zeile (ab 1) jeder gefundenen Marke, 0: fehlt
  long Kopflinie[2] = {};         // Zeile von Modus- und Analysezeile, 0: fehlt
  long Kopf_unterbrochen = 0;     // die Marke, die nach -ANFANG- vor ihnen kam (0: Dateiende)
  Boolean Anfang_da =
      std::any_of(Z.begin(), Z.end(), [](const std::string& L) { return Marke_in(L) == ANFANG; });
  int Abschnitt = UEBERLESEN;
  int Kopf = -1;  // nach -ANFANG-: die wievielte Kopfzeile kommt (0, 1), sonst -1
  size_t i = 0;
  for (; i < Z.size(); i++) {
    long Nummer = static_cast<long>(i) + 1;
    int k = Marke_in(Z[i]);
    if (k != MARKEN) {
      R[i] = MARKENZEILE;
      if (Markenzeile[k] == 0) {
        Markenzeile[k] = Nummer;
      }
      if (Kopf >= 0 && Kopf_unterbrochen == 0) {
        Kopf_unterbrochen = Nummer;
      }
      Kopf = k == ANFANG ? 0 : -1;
      Abschnitt = k == ANFANG ? UEBERLESEN : k;
      if (k == ENDE) {
        break;
      }
      continue;
    }
    std::string Gross = Z[i];
    mystrupr(Gross.data());
    if (Kopf >= 0) {
      R[i] = Kopf == 0 ? MODUSZEILE : ANALYSEZEILE;
      Kopflinie[Kopf] = Nummer;
      Kopf = Kopf == 0 ? 1 : -1;
    } else if (!Anfang_da && Abschnitt == UEBERLESEN && Kopflinie[0] == 0 &&
               Gross.find("-MODUS:") != std::string::npos) {
      R[i] = MODUSZEILE;
      Kopflinie[0] = Nummer;
    } else if (!Anfang_da && Abschnitt == UEBERLESEN && Kopflinie[1] == 0 &&
               Gross.find("-ANALYSE:") != std::string::npos) {
      R[i] = ANALYSEZEILE;
      Kopflinie[1] = Nummer;
    } else {
      R[i] = static_cast<int8_t>(Abschnitt);
    }
  }
  for (i++; i < Z.size(); i++) {
    R[i] = UEBERLESEN;  // nach -ENDE-
  }
  // Eine fehlende Marke muesste vor der naechsten stehen, die da ist; eine fehlende Kopfzeile
  // vor der Marke, die nach -ANFANG- zu frueh kam.
  auto Vor_naechster = [&](int k) {
    for (int j = k + 1; j < MARKEN; j++) {
      if (Markenzeile[j] != 0) {
        return Markenzeile[j];
      }
    }
    return 0L;
  };
  B.Ohne_Marke = std::all_of(std::begin(Markenzeile), std::end(Markenzeile),
                             [](long Zeile) { return Zeile == 0; });
  for (int k = 0; k < MARKEN; k++) {
    if (Markenzeile[k] == 0) {
      B.Luecken.push_back({Markentext(k), Vor_naechster(k)});
    }
    if (k == ANFANG) {
      const char* Namen[2] = {"die Moduszeile", "die Analysezeile"};
      long Vor = Anfang_da ? Kopf_unterbrochen : Vor_naechster(ANFANG);
      for (int j = 0; j < 2; j++) {
        if (Kopflinie[j] == 0) {
          B.Luecken.push_back({Namen[j], Vor});
        }
      }
    }
  }
}

// Eine Datei mit Bytes ueber 0x7F, die kein gueltiges UTF-8 ist, ist Latin-1: die Aufgabe
// merkt es und die Streuwerte ihrer Zeilen (Zeile_schreiben).
void Kodierung_merken(const std::vector<std::string>& Z) {
  Boolean Hoch = false;
  Boolean Utf8 = true;
  for (const std::string& L : Z) {
    Hoch = Hoch || std::any_of(L.begin(), L.end(), [](char c) { return (c & 0x80) != 0; });
    Utf8 = Utf8 && Gueltiges_utf8(L.data(), L.size());
  }
  if (!Hoch || Utf8) {
    return;
  }
  Laufstand.Aufgabe_kodierung.Latin1 = true;
  for (const std::string& L : Z) {
    Laufstand.Aufgabe_kodierung.Geladen.insert(std::hash<std::string_view>()(L));
  }
}

// Verteilt die Zeilen nach ihren Rollen auf Moduszeile, Analysezeile und die vier Listen und
// merkt die Herkunft.
void Zeilen_verteilen(std::vector<std::string>& Z, const std::vector<int8_t>& R) {
  for (size_t i = 0; i < Z.size(); i++) {
    Zeilenort Ort{Quellen.size() - 1, static_cast<long>(i) + 1};
    switch (R[i]) {
    case UEBERLESEN:
    case MARKENZEILE:
      break;
    case MODUSZEILE:
      mystrcpy(Laufstand.Moduszeile, Z[i].c_str());
      ModusOrt = Ort;
      break;
    case ANALYSEZEILE:
      mystrcpy(Laufstand.Analysezeile, Z[i].c_str());
      AnalyseOrt = Ort;
      break;
    default: {
      List* Ziel = Abschnittsliste(R[i]);
      Ziel->Append(new Zeilenknoten(Z[i].c_str()), Ziel->Last);
      if (std::vector<Zeilenort>* Orte = Orte_von(Ziel)) {
        Orte->push_back(Ort);
      }
    }
    }
    std::string().swap(Z[i]);  // die Zeile steht jetzt in ihrer Liste
  }
}

}  // namespace

Herkunft Zeilenherkunft(const List* Liste, size_t Index) {
  const std::vector<Zeilenort>* Orte = Orte_von(Liste);
  if (Orte == nullptr || Orte->size() != Liste->Eintraege || Index >= Orte->size()) {
    return {nullptr, 0};
  }
  const Zeilenort& O = (*Orte)[Index];
  return {Quellen[O.Quelle].c_str(), O.Zeile};
}

namespace {

Herkunft Herkunft_von(const Zeilenort& Ort) {
  if (Ort.Zeile == 0) {
    return {nullptr, 0};
  }
  return {Quellen[Ort.Quelle].c_str(), Ort.Zeile};
}

}  // namespace

Herkunft Analysezeilenherkunft() {
  return Herkunft_von(AnalyseOrt);
}

Herkunft Moduszeilenherkunft() {
  return Herkunft_von(ModusOrt);
}

char* Zeile() {
  std::string Text;
  Lies_Zeile(Text);
  return neuerText(Text.c_str());
}

// Erst alle Zeilen, dann die Gliederung: ob die Marken in ihrer Reihenfolge dastehen, weiss
// man erst am Ende der Datei.
Boolean Lade_Aufgabe(const char* Quelle) {
  // Ein Verzeichnis oder eine unlesbare Datei laesst sich oeffnen, liefert aber beim ersten
  // Lesen einen Fehler statt eines Zeichens oder des Dateiendes.
  Laufstand.Aufgabeneingabe.peek();
  Boolean lesbar = !Laufstand.Aufgabeneingabe.bad() && !Laufstand.Aufgabeneingabe.Lesefehler();
  Laufstand.Aufgabeneingabe.clear();
  Quellen.push_back(Quelle != nullptr ? Quelle : "");
  if (lesbar) {
    std::vector<std::string> Z;
    std::string Text;
    while (Lies_Zeile(Text)) {
      Z.push_back(std::move(Text));
    }
    Kodierung_merken(Z);
    std::vector<int8_t> R(Z.size(), UEBERLESEN);
    Laufstand.Aufgabe_luecken = Ladebefund();
    Laufstand.Aufgabe_luecken.Zeilen = static_cast<long>(Z.size());
    if (!Geordnet_gliedern(Z, R)) {
      std::fill(R.begin(), R.end(), UEBERLESEN);
      Frei_gliedern(Z, R, Laufstand.Aufgabe_luecken);
    }
    Zeilen_verteilen(Z, R);
    Laufstand.Aufgabe_fehlt = Laufstand.Aufgabe_luecken.Luecken.empty()
                                  ? nullptr
                                  : Laufstand.Aufgabe_luecken.Luecken[0].Was;
  }
  Laufstand.Aufgabeneingabe.close();
  Laufstand.Aufgabeneingabe.clear();
  return lesbar;
}

Boolean Aufgabendatei_laden(const char* Name, std::string& Meldung) {
  Meldung.clear();
  Oeffnung O = Lesedatei_oeffnen(Laufstand.Aufgabeneingabe, Name, AUFGABE_HOECHSTGROESSE);
  Boolean geladen = O == Oeffnung::Offen && Lade_Aufgabe(Name);
  Laufstand.Aufgabeneingabe.close();
  Laufstand.Aufgabeneingabe.clear();
  std::string Datei = std::string(Datei_vor_Namen) + Name;
  if (O == Oeffnung::Keine_Datei) {
    Meldung = Datei + " ist keine gewoehnliche Datei und wird nicht gelesen!\n";
  } else if (O == Oeffnung::Zu_gross) {
    Meldung = Datei + " ist groesser als " + std::to_string(AUFGABE_HOECHSTGROESSE >> 20) +
              " MiB und wird nicht gelesen!\n";
  } else if (!geladen) {
    Meldung = Datei + Nicht_geoeffnet;
  } else {
    Meldung = Unvollstaendig_meldung(Name);
  }
  return geladen;
}

std::string Unvollstaendig_meldung(const char* Name) {
  if (Laufstand.Aufgabe_fehlt == nullptr) {
    return "";
  }
  const Ladebefund& B = Laufstand.Aufgabe_luecken;
  std::string Datei(Name);
  if (B.Ohne_Marke) {
    std::string Marken;
    for (int k = 0; k < MARKEN; k++) {
      Marken += std::string(k == 0 ? "" : k + 1 == MARKEN ? " und " : ", ") + Markentext(k);
    }
    return B.Zeilen == 0
               ? Datei + ": Die Datei ist leer: es fehlen " + Marken + "\n"
               : Datei + ":1: Die Datei enthaelt keine Aufgabe: es fehlen " + Marken + "\n";
  }
  // Luecken an derselben Stelle stehen in einer Zeile.
  std::string Text;
  size_t i = 0;
  while (i < B.Luecken.size()) {
    size_t j = i;
    while (j < B.Luecken.size() && B.Luecken[j].Vor == B.Luecken[i].Vor) {
      j++;
    }
    long Vor = B.Luecken[i].Vor;
    Text += Datei + ":" + std::to_string(Vor != 0 ? Vor : B.Zeilen) +
            (Vor != 0 ? ": Vor dieser Zeile " : ": Nach der letzten Zeile ") +
            (j - i == 1 ? "fehlt " : "fehlen ");
    for (size_t k = i; k < j; k++) {
      Text += std::string(k == i ? "" : k + 1 == j ? " und " : ", ") + B.Luecken[k].Was;
    }
    Text += "\n";
    i = j;
  }
  return Text;
}

namespace {

// Schreibt eine Zeile mit Zeilenende nach PA, in einer Latin-1-Aufgabe in Latin-1, wenn sie
// nicht so aus der Datei kam und sich so schreiben laesst.
void Zeile_schreiben(Dateistrom& PA, const char* Zeile) {
  const Textkodierung& K = Laufstand.Aufgabe_kodierung;
  std::string_view Text(Zeile);
  std::string Latin1;
  if (K.Latin1 && K.Geladen.count(std::hash<std::string_view>()(Text)) == 0 &&
      std::any_of(Text.begin(), Text.end(), [](char c) { return (c & 0x80) != 0; }) &&
      Utf8_nach_latin1(std::string(Text), Latin1)) {
    PA << Latin1 << '\n';
    return;
  }
  PA << Zeile << '\n';
}

// Schreibt den Namen jedes Zeilenknotens mit Zeilenende nach PA.
void Schreibe_Liste(Dateistrom& PA, List* Liste) {
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    Zeile_schreiben(PA, static_cast<Zeilenknoten*>(N)->Name);
  }
}

// Schreibt die Aufgabe nach PA, Markenzeilen in ihrer festen Form, Zeilenende "\n".
void Schreibe_Aufgabe(Dateistrom& PA) {
  PA << AnfangStr << '\n';
  Zeile_schreiben(PA, Laufstand.Moduszeile);
  Zeile_schreiben(PA, Laufstand.Analysezeile);
  PA << KommentarStr << '\n';
  Schreibe_Liste(PA, Laufstand.KoListe);
  PA << GrundelementeStr << '\n';
  Schreibe_Liste(PA, Laufstand.GrListe);
  PA << PraemissenStr << '\n';
  Schreibe_Liste(PA, Laufstand.PrListe);
  PA << KonklusionenStr << '\n';
  Schreibe_Liste(PA, Laufstand.KlListe);
  PA << EndeStr << '\n';
}

// Gibt der Hilfsdatei fd die Rechte der alten Datei (Alt, falls es sie gibt) oder die einer neu
// angelegten (0666 ohne umask); Besitzer und Gruppe der alten, soweit der Benutzer sie setzen
// darf (eine fremde Gruppe oder einen fremden Besitzer darf er meist nicht: dann bleiben sie).
void Rechte_uebernehmen(int fd, const struct stat* Alt) {
  if (Alt == nullptr) {
    mode_t Maske = ::umask(0);
    ::umask(Maske);
    ::fchmod(fd, 0666 & ~Maske);
    return;
  }
  // Erst der Besitzer: ein Wechsel loescht sonst gesetzte Sonderbits.
  Boolean Besitz = ::fchown(fd, Alt->st_uid, Alt->st_gid) == 0 ||
                   ::fchown(fd, static_cast<uid_t>(-1), Alt->st_gid) == 0;
  (void)Besitz;  // sonst bleiben Besitzer und Gruppe die des Benutzers
  ::fchmod(fd, Alt->st_mode & 07777);
}

// Bringt den Verzeichniseintrag nach dem Umbenennen auf die Platte; ein Fehlschlag aendert am
// Ergebnis nichts mehr (die Datei ist ersetzt).
void Verzeichnis_sichern(const std::filesystem::path& Verzeichnis) {
  int fd =
      ::open(Verzeichnis.empty() ? "." : Verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Ist Name (im Verzeichnis Verzeichnis) eine Hilfsdatei zu Ziel, also Ziel, HILFSDATEI_ZUSATZ
// und sechs Zeichen, wie sie mkstemp waehlt?
Boolean Hilfsdatei_zu(const std::string& Name, const std::string& Ziel) {
  std::string Anfang = Ziel + HILFSDATEI_ZUSATZ;
  if (Name.size() != Anfang.size() + 6 || Name.compare(0, Anfang.size(), Anfang) != 0) {
    return false;
  }
  return std::all_of(Name.begin() + static_cast<std::ptrdiff_t>(Anfang.size()), Name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Entfernt die Hilfsdateien zu Ziel, die ein abgebrochenes Speichern liegen liess: gewoehnliche
// Dateien des Benutzers, die kein laufendes Speichern gesperrt haelt (jedes sperrt seine
// Hilfsdatei, bis sie umbenannt oder entfernt ist). Verweise bleiben, wie sie sind.
void Alte_Hilfsdateien_entfernen(const std::filesystem::path& Ziel) {
  namespace fs = std::filesystem;
  fs::path Verzeichnis = Ziel.parent_path().empty() ? fs::path(".") : Ziel.parent_path();
  std::string Zielname = Ziel.filename().string();
  std::error_code ec;
  std::vector<fs::path> Alte;
  for (fs::directory_iterator I(Verzeichnis, ec), Ende; !ec && I != Ende; I.increment(ec)) {
    if (Hilfsdatei_zu(I->path().filename().string(), Zielname)) {
      Alte.push_back(I->path());
    }
  }
  for (const fs::path& P : Alte) {
    int fd = ::open(P.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      continue;
    }
    struct stat Info;
    if (::fstat(fd, &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(P.c_str());
    }
    ::close(fd);
  }
}

}  // namespace

Boolean Schreibgeschuetzt(const char* Name) {
  struct stat Info;
  if (Name == nullptr || ::stat(Name, &Info) != 0 || !S_ISREG(Info.st_mode)) {
    return false;
  }
  return (Info.st_mode & 0222) == 0 || ::access(Name, W_OK) != 0;
}

// Erst in eine Hilfsdatei im selben Verzeichnis, die dann die alte Datei ersetzt: misslingt
// das Schreiben auf halbem Weg (Platte voll), bleibt die alte Datei unversehrt. Die Hilfsdatei
// legt mkstemp neu an (zufaelliger Name, nie eine bestehende Datei oder ein Verweis); vor dem
// Umbenennen ist sie auf der Platte, damit ein Absturz nicht eine leere Datei hinterlaesst.
// Ein Speichern, das dabei starb (SIGKILL, Stromausfall), hinterliess seine Hilfsdatei; das
// naechste Speichern derselben Datei raeumt sie weg.
Boolean Speichere_Aufgabe(const char* Name) {
  namespace fs = std::filesystem;
  if (Name == nullptr || *Name == '\0') {
    return false;
  }
  std::error_code ec;
  fs::path Ziel(Name);
  if (fs::is_symlink(Ziel, ec)) {
    fs::path Echt = fs::canonical(Ziel, ec);
    if (ec) {
      return false;
    }
    Ziel = Echt;
  }
  struct stat Alt;
  Boolean gibtAlt = ::stat(Ziel.c_str(), &Alt) == 0;
  if (gibtAlt && !S_ISREG(Alt.st_mode)) {
    return false;
  }
  Alte_Hilfsdateien_entfernen(Ziel);
  std::string Muster = Ziel.string() + HILFSDATEI_ZUSATZ + "XXXXXX";
  int fd = ::mkstemp(Muster.data());
  if (fd < 0) {
    return false;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  // Gesperrt, solange sie entsteht: ein anderes Speichern haelt sie nicht fuer liegengeblieben.
  ::flock(fd, LOCK_EX | LOCK_NB);
  Rechte_uebernehmen(fd, gibtAlt ? &Alt : nullptr);
  Dateistrom PA;
  PA.Anbinden(fd);
  Schreibe_Aufgabe(PA);
  Boolean gut = PA.Sichern();
  PA.close();
  gut = gut && !PA.fail();
  PA.clear();
  if (gut) {
    gut = ::rename(Muster.c_str(), Ziel.c_str()) == 0;
  }
  if (!gut) {
    ::unlink(Muster.c_str());
    return false;
  }
  Verzeichnis_sichern(Ziel.parent_path());
  Laufstand.Aufgabe_fehlt = nullptr;
  Laufstand.Aufgabe_luecken = Ladebefund();
  return true;
}

void Aufgabe_loeschen() {
  Laufstand.Aufgabe_geaendert = true;
  Laufstand.Aufgabe_fehlt = nullptr;
  Laufstand.Aufgabe_luecken = Ladebefund();
  Laufstand.Aufgabe_kodierung = Textkodierung();
  Herkunft_vergessen();
  Laufstand.Aufgabenmodell = Modell();
  for (List** L : Zustandslisten) {
    if (*L != nullptr) {
      (*L)->Delete();
    }
  }
}

// Erst die Diagramme, dann das Modell und die Listen mit allen Knoten.
void Datenstrukturen_loeschen() {
  Diagramme_loeschen();
  Laufstand.Aufgabenmodell = Modell();
  Herkunft_vergessen();
  for (List** L : Zustandslisten) {
    delete *L;
    *L = nullptr;
  }
}
