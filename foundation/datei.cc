/*
 * Connects iostreams to POSIX descriptors and replaces whole files in one step. Dateipuffer moves
 * bytes between its two buffers and the descriptor; Dateistrom owns that buffer and turns its
 * errors into stream state. A stream gets its descriptor through Anbinden, which Lesedatei_oeffnen
 * calls only after all its checks have passed. Datei_ersetzen does without streams and works on a
 * descriptor of its own.
 */
#include "foundation/datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

Dateipuffer::Dateipuffer() {
  Zuruecksetzen();
}

void Dateipuffer::Zuruecksetzen() {
  // An empty get area makes the next read go through underflow.
  setg(Lesen, Lesen, Lesen);
  setp(Schreiben, Schreiben + GROESSE);
}

// Ein Signal unterbricht einen Aufruf nur; er wird wiederholt.
Boolean Dateipuffer::Leeren() {
  const char* p = pbase();
  while (p < pptr()) {
    // write may take only part of the buffer, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, p, static_cast<size_t>(pptr() - p));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      Fehler = true;
      break;
    }
    p += n;
  }
  // The buffer is emptied even after an error, so unwritten bytes are dropped. Fehler stays set
  // until the next Anbinden, and later calls keep returning false.
  setp(Schreiben, Schreiben + GROESSE);
  return !Fehler;
}

Dateipuffer::int_type Dateipuffer::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  if (fd < 0 || Gelesen >= Lesegrenze) {
    return traits_type::eof();
  }
  uint64_t Rest = Lesegrenze - Gelesen;
  // With a Lesegrenze of 100000 the first call asks for 65536 bytes; if it gets them all, the
  // second asks for 34464 and the third reports the end without reading.
  size_t Menge = Rest < GROESSE ? static_cast<size_t>(Rest) : static_cast<size_t>(GROESSE);
  ssize_t n = -1;
  do {
    n = ::read(fd, Lesen, Menge);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    if (n < 0) {
      Fehler = true;
    }
    return traits_type::eof();
  }
  Gelesen += static_cast<uint64_t>(n);
  setg(Lesen, Lesen, Lesen + n);
  return traits_type::to_int_type(*gptr());
}

Dateipuffer::int_type Dateipuffer::overflow(int_type c) {
  // Leeren has made room, so c fits at the start of the buffer. With eof as c the call only
  // flushes, and not_eof then returns a value that still means success.
  if (fd < 0 || !Leeren()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int Dateipuffer::sync() {
  if (fd < 0) {
    return 0;
  }
  return Leeren() ? 0 : -1;
}

// The base class is constructed before Puffer, so it starts without a buffer; rdbuf attaches it
// afterwards and clears the badbit that the null buffer had set.
Dateistrom::Dateistrom() : std::iostream(nullptr) {
  rdbuf(&Puffer);
}

Dateistrom::~Dateistrom() {
  close();
}

void Dateistrom::Anbinden(int fd, uint64_t Lesegrenze) {
  close();
  Puffer.fd = fd;
  Puffer.Fehler = false;
  Puffer.Lesegrenze = Lesegrenze;
  Puffer.Gelesen = 0;
  // Drops what was buffered for the previous descriptor or while there was none.
  Puffer.Zuruecksetzen();
  // Must come last, because close may have set failbit for the old file.
  clear();
}

void Dateistrom::close() {
  if (Puffer.fd < 0) {
    return;
  }
  Boolean gut = Puffer.Leeren();
  // After EINTR Linux has already released the descriptor, so this counts as closed and is not
  // repeated.
  if (::close(Puffer.fd) != 0 && errno != EINTR) {
    gut = false;
  }
  Puffer.fd = -1;
  Puffer.Zuruecksetzen();
  if (!gut) {
    setstate(std::ios::failbit);
  }
}

void Dateistrom::open(const std::string& Name) {
  // Lesedatei_oeffnen touches the stream only on success; without this close, a failed open would
  // leave the old file attached and is_open() true.
  close();
  if (Lesedatei_oeffnen(*this, Name.c_str(), UINT64_MAX) != Oeffnung::Offen) {
    setstate(std::ios::failbit);
  }
}

Boolean Dateistrom::Sichern() {
  // fsync reaches only what the kernel already has, so the buffer goes out first.
  if (Puffer.fd < 0 || !Puffer.Leeren()) {
    return false;
  }
  return ::fsync(Puffer.fd) == 0;
}

Oeffnung Lesedatei_oeffnen(Dateistrom& Strom, const char* Name, uint64_t Hoechstgroesse) {
  int fd = ::open(Name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return Oeffnung::Nicht_zu_oeffnen;
  }
  struct stat Info;
  Oeffnung Ergebnis = Oeffnung::Offen;
  // Checks the opened descriptor rather than the name, so the answer holds for the very object
  // that will be read.
  if (::fstat(fd, &Info) != 0 || S_ISDIR(Info.st_mode)) {
    Ergebnis = Oeffnung::Nicht_zu_oeffnen;
  } else if (!S_ISREG(Info.st_mode)) {
    Ergebnis = Oeffnung::Keine_Datei;
  } else if (static_cast<uint64_t>(Info.st_size) > Hoechstgroesse) {
    Ergebnis = Oeffnung::Zu_gross;
  }
  // Eine gewoehnliche Datei liest sich wieder blockierend (das Lesen wartet nie lange).
  int Flaggen = ::fcntl(fd, F_GETFL);
  if (Ergebnis == Oeffnung::Offen &&
      (Flaggen < 0 || ::fcntl(fd, F_SETFL, Flaggen & ~O_NONBLOCK) != 0)) {
    Ergebnis = Oeffnung::Nicht_zu_oeffnen;
  }
  if (Ergebnis != Oeffnung::Offen) {
    ::close(fd);
    return Ergebnis;
  }
  Strom.Anbinden(fd, Hoechstgroesse);
  return Oeffnung::Offen;
}

namespace {

// Der Grund eines gescheiterten Aufrufs, fuer die Meldung an den Benutzer.
std::string Fehlergrund(int Nummer) {
  switch (Nummer) {
  case EACCES:
  case EPERM:
    return "keine Schreibrechte im Verzeichnis";
  case ENOSPC:
    return "die Platte ist voll";
  case EDQUOT:
    return "das Kontingent des Benutzers ist erschoepft";
  case EROFS:
    return "das Dateisystem ist schreibgeschuetzt";
  case EFBIG:
    return "die Datei waere groesser, als ulimit -f erlaubt";
  default:
    return "Fehler " + std::to_string(Nummer) + " beim Schreiben";
  }
}

// Schreibt alles von Inhalt nach fd; ein Signal unterbricht nur.
Boolean Alles_schreiben(int fd, const std::string& Inhalt) {
  const char* p = Inhalt.data();
  size_t Rest = Inhalt.size();
  while (Rest > 0) {
    ssize_t n = ::write(fd, p, Rest);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      if (n == 0) {
        // A write of 0 bytes sets no errno; EIO gives the caller a defined reason to report.
        errno = EIO;
      }
      return false;
    }
    p += n;
    Rest -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// lstat sieht den Eintrag selbst, nicht, worauf ein Verweis zeigt; rename ersetzt den Eintrag
// und folgte keinem Verweis, aber ein gepflanzter Verweis soll auch nicht verschwinden.
Boolean Datei_ersetzen(const char* Name, const std::string& Inhalt, std::string& Grund) {
  struct stat Alt;
  // If lstat fails, as it does when Name does not exist yet, there is nothing to protect and the
  // checks are skipped.
  if (::lstat(Name, &Alt) == 0) {
    if (S_ISLNK(Alt.st_mode)) {
      Grund = std::string(Name) + " ist ein symbolischer Verweis";
      return false;
    }
    if (!S_ISREG(Alt.st_mode)) {
      Grund = std::string(Name) + " ist keine gewoehnliche Datei";
      return false;
    }
    if (Alt.st_uid != ::geteuid()) {
      Grund = std::string(Name) + " gehoert einem anderen Benutzer";
      return false;
    }
  }
  // The temporary file lies beside the target because rename works only within one file system.
  std::string Muster = std::string(Name) + ".XXXXXX";
  int fd = ::mkstemp(Muster.data());
  if (fd < 0) {
    Grund = Fehlergrund(errno);
    return false;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  // umask can be read only by setting it, so it is put back at once. mkstemp creates the file for
  // its owner alone; with a mask of 022 the new file gets 0644.
  mode_t Maske = ::umask(0);
  ::umask(Maske);
  ::fchmod(fd, 0666 & ~Maske);
  // The content must be on the disk before rename, or a crash could leave Name pointing to an
  // incomplete file.
  Boolean gut = Alles_schreiben(fd, Inhalt) && ::fsync(fd) == 0;
  // Saved because close and unlink may overwrite errno before the message is built.
  int Nummer = errno;
  gut = ::close(fd) == 0 && gut;
  if (gut && ::rename(Muster.c_str(), Name) != 0) {
    Nummer = errno;
    gut = false;
  }
  if (!gut) {
    ::unlink(Muster.c_str());
    Grund = Fehlergrund(Nummer);
    return false;
  }
  // The rename itself is a change to the directory, so that is synced too. A failure here is
  // ignored, since the file has already been replaced.
  int Verzeichnis = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Verzeichnis >= 0) {
    ::fsync(Verzeichnis);
    ::close(Verzeichnis);
  }
  return true;
}
