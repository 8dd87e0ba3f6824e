#include "task/aufgabe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/diagramm.h"
#include "foundation/liste.h"
#include "foundation/mystring.h"
#include "language/katalog.h"
#include "task/zustand.h"

Dateistrom PEingabe;
Dateistrom PA;
const char* Aufgabe_fehlt = nullptr;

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
Zeilenort AnalyseOrt{0, 0};  // Zeile 0: AnalyseStr stammt aus keiner Datei
long Zeilennummer = 0;       // die zuletzt gelesene Zeile der Datei, die gerade laedt

std::vector<Zeilenort>* Orte_von(const List* Liste) {
  if (Liste == nullptr) {
    return nullptr;
  }
  if (Liste == GrListe) {
    return &GrOrte;
  }
  if (Liste == PrListe) {
    return &PrOrte;
  }
  return Liste == KlListe ? &KlOrte : nullptr;
}

void Herkunft_vergessen() {
  Quellen.clear();
  GrOrte.clear();
  PrOrte.clear();
  KlOrte.clear();
  AnalyseOrt = {0, 0};
}

// Liest eine Zeile aus PEingabe nach Text: Zeichen bis zum Zeilenvorschub, der verbraucht und
// nicht gespeichert wird; NUL-Bytes fallen weg, CRs am Ende der Zeile (vor dem Zeilenvorschub
// oder dem Dateiende) gehoeren zum Zeilenende. So endet keine geladene Zeile auf CR, und
// Speichern mit "\n" und neues Laden ergeben dieselben Zeilen. Gibt false zurueck, wenn der
// Strom kein einziges Zeichen mehr lieferte (Dateiende oder Lesefehler): dann gibt es keine
// Zeile mehr.
Boolean Lies_Zeile(std::string& Text) {
  // getline scheitert nur, wenn es kein einziges Zeichen (auch keinen Zeilenvorschub) gab.
  if (!std::getline(PEingabe, Text)) {
    Text.clear();
    return false;
  }
  Zeilennummer++;
  Text.erase(std::remove(Text.begin(), Text.end(), '\0'), Text.end());
  while (!Text.empty() && Text.back() == '\r') {
    Text.pop_back();
  }
  return true;
}

// Liest Zeilen, bis eine die Marke enthaelt (Teilstring, Gross-/Kleinschreibung zaehlt); jede
// andere Zeile kommt als GElemente an das Ende von Ziel, falls Ziel nicht null ist. Gibt false
// zurueck, wenn die Datei vor der Marke endet.
Boolean Lies_bis(const char* Marke, List* Ziel) {
  std::string Text;
  while (Lies_Zeile(Text)) {
    if (std::strstr(Text.c_str(), Marke) != nullptr) {
      return true;
    }
    if (Ziel != nullptr) {
      Ziel->Append(new GElemente(Text.c_str()), Ziel->Last);
      if (std::vector<Zeilenort>* Orte = Orte_von(Ziel)) {
        Orte->push_back({Quellen.size() - 1, Zeilennummer});
      }
    }
  }
  return false;
}

// Die eben gelesene Zeile ist die Analysezeile; gibt true zurueck.
Boolean Analysezeile_merken() {
  AnalyseOrt = {Quellen.size() - 1, Zeilennummer};
  return true;
}

// Ersetzt Eintrag durch die naechste Zeile; gibt false zurueck, wenn die Datei zu Ende ist
// (Eintrag bleibt dann, wie er war).
Boolean Lies_Eintrag(char*& Eintrag) {
  std::string Text;
  if (!Lies_Zeile(Text)) {
    return false;
  }
  mystrcpy(Eintrag, Text.c_str());
  return true;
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

Herkunft Analysezeilenherkunft() {
  if (AnalyseOrt.Zeile == 0) {
    return {nullptr, 0};
  }
  return {Quellen[AnalyseOrt.Quelle].c_str(), AnalyseOrt.Zeile};
}

char* Zeile() {
  std::string Text;
  Lies_Zeile(Text);
  return neuerText(Text.c_str());
}

// Die Abschnitte werden nur in ihrer Reihenfolge gesucht; endet die Datei vorher, bleibt
// alles bis dahin Gelesene in den Listen, und Aufgabe_fehlt nennt das erste fehlende Stueck.
Boolean Lade_Aufgabe(const char* Quelle) {
  // Ein Verzeichnis oder eine unlesbare Datei laesst sich oeffnen, liefert aber beim ersten
  // Lesen einen Fehler statt eines Zeichens oder des Dateiendes.
  PEingabe.peek();
  Boolean lesbar = !PEingabe.bad() && !PEingabe.Lesefehler();
  PEingabe.clear();
  Quellen.push_back(Quelle != nullptr ? Quelle : "");
  Zeilennummer = 0;
  if (lesbar) {
    // Die Schritte in der Reihenfolge der Datei: bis zu einer Marke lesen (die Zeilen davor in
    // eine Liste oder weg) oder eine Zeile in einen Eintrag.
    struct Schritt {
      const char* Marke;  // bis zu dieser Marke lesen, oder
      char** Eintrag;     // diese eine Zeile hierhin
      List* Ziel;         // die Zeilen vor der Marke; null: ueberlesen
      const char* Name;   // was fehlt, wenn die Datei vorher endet
    };
    const Schritt Schritte[] = {
        {AnfangStr, nullptr, nullptr, AnfangStr},
        {nullptr, &ModusStr, nullptr, "die Moduszeile"},
        {nullptr, &AnalyseStr, nullptr, "die Analysezeile"},
        {KommentarStr, nullptr, nullptr, KommentarStr},
        {GrundelementeStr, nullptr, KoListe, GrundelementeStr},
        {PraemissenStr, nullptr, GrListe, PraemissenStr},
        {KonklusionenStr, nullptr, PrListe, KonklusionenStr},
        {EndeStr, nullptr, KlListe, EndeStr},
    };
    Aufgabe_fehlt = nullptr;
    for (const Schritt& S : Schritte) {
      Boolean gelesen = S.Eintrag != nullptr ? Lies_Eintrag(*S.Eintrag) : Lies_bis(S.Marke, S.Ziel);
      if (gelesen && S.Eintrag == &AnalyseStr) {
        Analysezeile_merken();
      }
      if (!gelesen) {
        Aufgabe_fehlt = S.Name;
        break;
      }
    }
  }
  PEingabe.close();
  PEingabe.clear();
  return lesbar;
}

Boolean Aufgabendatei_laden(const char* Name, std::string& Meldung) {
  Meldung.clear();
  Oeffnung O = Lesedatei_oeffnen(PEingabe, Name, AUFGABE_HOECHSTGROESSE);
  Boolean geladen = O == Oeffnung::Offen && Lade_Aufgabe(Name);
  PEingabe.close();
  PEingabe.clear();
  std::string Datei = std::string(DateiStr1) + Name;
  if (O == Oeffnung::Keine_Datei) {
    Meldung = Datei + " ist keine gewoehnliche Datei und wird nicht gelesen!\n";
  } else if (O == Oeffnung::Zu_gross) {
    Meldung = Datei + " ist groesser als " + std::to_string(AUFGABE_HOECHSTGROESSE >> 20) +
              " MiB und wird nicht gelesen!\n";
  } else if (!geladen) {
    Meldung = Datei + DateiStr2;
  } else {
    Meldung = Unvollstaendig_meldung(Name);
  }
  return geladen;
}

std::string Unvollstaendig_meldung(const char* Name) {
  if (Aufgabe_fehlt == nullptr) {
    return "";
  }
  return "Die Datei " + std::string(Name) + " enthaelt keine vollstaendige Aufgabe: es fehlt " +
         Aufgabe_fehlt + "\n";
}

void Schreibe_Liste(List* Liste) {
  for (Node* N = Liste->First(); N != nullptr; N = Liste->Next(N)) {
    PA << static_cast<GElemente*>(N)->Name << '\n';
  }
}

namespace {

// Schreibt die Aufgabe nach PA, Markenzeilen in ihrer festen Form, Zeilenende "\n".
void Schreibe_Aufgabe() {
  PA << AnfangStr << '\n' << ModusStr << '\n' << AnalyseStr << '\n' << KommentarStr << '\n';
  Schreibe_Liste(KoListe);
  PA << GrundelementeStr << '\n';
  Schreibe_Liste(GrListe);
  PA << PraemissenStr << '\n';
  Schreibe_Liste(PrListe);
  PA << KonklusionenStr << '\n';
  Schreibe_Liste(KlListe);
  PA << EndeStr << '\n';
}

}  // namespace

namespace {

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
  PA.Anbinden(fd);
  Schreibe_Aufgabe();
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
  Aufgabe_fehlt = nullptr;
  return true;
}

void Aufgabe_loeschen() {
  changes = true;
  Aufgabe_fehlt = nullptr;
  Herkunft_vergessen();
  List* Listen[] = {GrundelementeListe,
                    GrundelementeZwischenListe,
                    PraemissenListe,
                    KonklusionenListe,
                    MaskenListe,
                    GrListe,
                    PrListe,
                    KlListe,
                    KoListe};
  for (List* L : Listen) {
    if (L != nullptr) {
      L->Delete();
    }
  }
}

// Erst das Diagramm mit seinen Vektoren, dann die Listen mit allen Knoten.
void Datenstrukturen_loeschen() {
  Diagramm_loeschen();
  Herkunft_vergessen();
  for (List** L : Zustandslisten) {
    delete *L;
    *L = nullptr;
  }
}
