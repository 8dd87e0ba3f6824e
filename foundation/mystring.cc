/*
 * Changes heap texts and converts between UTF-8 and Latin-1. The functions taking a pointer by
 * reference build the complete new buffer first, then free the old one and swap the pointer, so
 * copies of the old pointer are dangling after the call. The case functions work in place and keep
 * the length. Gueltiges_utf8 decides for Grossschreibung and Utf8_nach_latin1 how the bytes are to
 * be read.
 */
#include "foundation/mystring.h"

#include <cstdint>
#include <cstring>

// Ein Puffer mit laenge Zeichen und abschliessendem NUL.
static char* Puffer(size_t laenge) {
  // Only the terminator is set; the caller must fill all laenge characters before the text is
  // read.
  char* p = new char[laenge + 1];
  p[laenge] = '\0';
  return p;
}

char* neuerText(const char* src) {
  if (src == nullptr) {
    src = "";
  }
  size_t n = std::strlen(src);
  char* p = Puffer(n);
  std::memcpy(p, src, n);
  return p;
}

// Die Quelle darf im alten Puffer liegen: erst wird kopiert, dann freigegeben.
char* mystrcpy(char*& dest, const char* src) {
  char* neu = neuerText(src);
  delete[] dest;
  dest = neu;
  return dest;
}

char* mystrncpy(char*& dest, const char* src, unsigned maxlen) {
  // strnlen looks at no more than maxlen bytes, so src needs no NUL within that range.
  size_t n = src == nullptr ? 0 : strnlen(src, maxlen);
  // Widened before adding, because the largest unsigned value plus 1 would wrap to 0.
  char* neu = new char[static_cast<size_t>(maxlen) + 1];
  if (n > 0) {
    std::memcpy(neu, src, n);
  }
  // The text ends at n, the buffer at maxlen. For "ab" with maxlen 5 the NULs stand at 2 and 5,
  // and bytes 3 and 4 stay unset.
  neu[n] = '\0';
  neu[maxlen] = '\0';
  delete[] dest;
  dest = neu;
  return dest;
}

char* mystrcat(char*& dest, const char* src) {
  size_t a = dest == nullptr ? 0 : std::strlen(dest);
  size_t b = src == nullptr ? 0 : std::strlen(src);
  char* neu = Puffer(a + b);
  // memcpy must not be given a null pointer even for zero bytes, hence the check before each copy.
  if (a > 0) {
    std::memcpy(neu, dest, a);
  }
  if (b > 0) {
    std::memcpy(neu + a, src, b);
  }
  delete[] dest;
  dest = neu;
  return dest;
}

char* mystrins(const char* Source, char*& Dest, int Pos) {
  size_t a = Dest == nullptr ? 0 : std::strlen(Dest);
  size_t b = Source == nullptr ? 0 : std::strlen(Source);
  size_t p = Pos < 0 ? 0 : static_cast<size_t>(Pos);
  // Pos is clamped to 0 .. a, so a position behind the end appends. "XY" into "abc" at 1 copies
  // "a", "XY" and "bc".
  if (p > a) {
    p = a;
  }
  char* neu = Puffer(a + b);
  if (p > 0) {
    std::memcpy(neu, Dest, p);
  }
  if (b > 0) {
    std::memcpy(neu + p, Source, b);
  }
  if (a > p) {
    std::memcpy(neu + p + b, Dest + p, a - p);
  }
  delete[] Dest;
  Dest = neu;
  return Dest;
}

char* mystrdel(char*& Source, int Pos, int Laenge) {
  size_t a = Source == nullptr ? 0 : std::strlen(Source);
  size_t p = Pos < 0 ? 0 : static_cast<size_t>(Pos);
  size_t l = Laenge < 0 ? 0 : static_cast<size_t>(Laenge);
  if (p > a) {
    p = a;
  }
  // Compared with a - p, which cannot wrap since p <= a. For "abcdef", Pos 2, Laenge 3 the new
  // buffer takes "ab" and, from offset 5, "f".
  if (l > a - p) {
    l = a - p;
  }
  char* neu = Puffer(a - l);
  if (p > 0) {
    std::memcpy(neu, Source, p);
  }
  if (a - p - l > 0) {
    std::memcpy(neu + p, Source + p + l, a - p - l);
  }
  delete[] Source;
  Source = neu;
  return Source;
}

// Ziffern von hinten nach vorn, dann umgedreht; 0 ergibt "0".
static char* Zahltext(unsigned long Zahl, char*& str, int Radix) {
  // Base 2 needs the most digits, 64 for a 64-bit number, so 72 are enough.
  char ziffern[72];
  int n = 0;
  // Base 0 would divide by zero and base 1 would never bring Zahl down to 0; both, like negative
  // values, become 10.
  unsigned long basis = Radix < 2 ? 10 : static_cast<unsigned long>(Radix);
  do {
    unsigned long rest = Zahl % basis;
    // Digits from 10 on are letters, so 255 in base 16 gives "FF".
    ziffern[n++] = static_cast<char>(rest < 10 ? '0' + rest : 'A' + rest - 10);
    Zahl /= basis;
  } while (Zahl > 0);
  char* neu = Puffer(static_cast<size_t>(n));
  for (int i = 0; i < n; i++) {
    neu[i] = ziffern[n - 1 - i];
  }
  delete[] str;
  str = neu;
  return str;
}

char* myitoa(int Zahl, char*& str, int Radix) {
  // A negative number becomes "0"; cast directly it would turn into a huge positive one.
  return Zahltext(Zahl < 0 ? 0UL : static_cast<unsigned long>(Zahl), str, Radix);
}

char* myltoa(long Zahl, char*& str, int Radix) {
  return Zahltext(Zahl < 0 ? 0UL : static_cast<unsigned long>(Zahl), str, Radix);
}

// Nur a bis z: die Standardzuordnung laesst Umlaute und andere Bytes unveraendert.
char* mystrupr(char* wert) {
  for (char* p = wert; p != nullptr && *p != '\0'; p++) {
    // Bytes from 0x80 up are negative or greater than 'z', depending on the sign of char, and so
    // fall outside either way.
    if (*p >= 'a' && *p <= 'z') {
      *p = static_cast<char>(*p - 'a' + 'A');
    }
  }
  return wert;
}

Boolean Gueltiges_utf8(const char* text, size_t Laenge) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  size_t i = 0;
  while (i < Laenge) {
    unsigned char c = s[i];
    if (c < 0x80) {
      i++;
      continue;
    }
    // Laenge der Folge und der kleinste Wert, den sie tragen darf (sonst ueberlang).
    size_t n = c >= 0xC2 && c <= 0xDF ? 2 : (c & 0xF0) == 0xE0 ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // n is 0 for a stray continuation byte, for C0 and C1 and from F5 up. The second test catches
    // a sequence cut off by the end, such as a lone C3.
    if (n == 0 || i + n > Laenge) {
      return false;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    uint32_t Wert = c & (0x7F >> n);
    for (size_t k = 1; k < n; k++) {
      if ((s[i + k] & 0xC0) != 0x80) {
        return false;
      }
      Wert = (Wert << 6) | (s[i + k] & 0x3F);
    }
    const uint32_t Kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by the sequence length. ED A0 80 yields 0xD800 and fails as a
    // surrogate, F4 90 80 80 yields 0x110000 and is too large.
    if (Wert < Kleinster[n] || Wert > 0x10FFFF || (Wert >= 0xD800 && Wert <= 0xDFFF)) {
      return false;
    }
    i += n;
  }
  return true;
}

// In UTF-8 haben "ä" (C3 A4), "ö" (C3 B6), "ü" (C3 BC) dasselbe Vorbyte wie die grossen
// (C3 84, C3 96, C3 9C); in Latin-1 sind es E4, F6, FC und C4, D6, DC: beide liegen 0x20
// auseinander wie in ASCII.
char* Grossschreibung(char* wert) {
  if (wert == nullptr) {
    return wert;
  }
  mystrupr(wert);
  size_t Laenge = std::strlen(wert);
  unsigned char* s = reinterpret_cast<unsigned char*>(wert);
  if (Gueltiges_utf8(wert, Laenge)) {
    // In valid UTF-8, C3 is always a lead byte, so the pair is one whole character.
    for (size_t i = 0; i + 1 < Laenge; i++) {
      if (s[i] == 0xC3 && (s[i + 1] == 0xA4 || s[i + 1] == 0xB6 || s[i + 1] == 0xBC)) {
        s[i + 1] -= 0x20;
      }
    }
    // Returning here matters: E4 may also start a three-byte character, which the Latin-1 loop
    // below would damage.
    return wert;
  }
  for (size_t i = 0; i < Laenge; i++) {
    if (s[i] == 0xE4 || s[i] == 0xF6 || s[i] == 0xFC) {
      s[i] -= 0x20;
    }
  }
  return wert;
}

std::string Latin1_nach_utf8(const std::string& text) {
  std::string Ergebnis;
  for (char Zeichen : text) {
    unsigned char c = static_cast<unsigned char>(Zeichen);
    if (c < 0x80) {
      Ergebnis += Zeichen;
    } else {
      // The byte is the code point itself: E4 splits into C3 (top two bits) and A4 (low six).
      Ergebnis += static_cast<char>(0xC0 | (c >> 6));
      Ergebnis += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return Ergebnis;
}

Boolean Utf8_nach_latin1(const std::string& text, std::string& Ergebnis) {
  if (!Gueltiges_utf8(text.data(), text.size())) {
    return false;
  }
  // text and Ergebnis must be different objects, as this empties the target before text is read.
  Ergebnis.clear();
  for (size_t i = 0; i < text.size(); i++) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      Ergebnis += text[i];
      continue;
    }
    // Latin-1 reicht bis U+00FF: Vorbyte C2 oder C3.
    if (c != 0xC2 && c != 0xC3) {
      return false;
    }
    // The validity check above guarantees the byte that ++i fetches. C3 A4 gives 0xC0 | 0x24 = E4.
    Ergebnis +=
        static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
  }
  return true;
}

char* mystrlow(char* wert) {
  for (char* p = wert; p != nullptr && *p != '\0'; p++) {
    if (*p >= 'A' && *p <= 'Z') {
      *p = static_cast<char>(*p - 'A' + 'a');
    }
  }
  return wert;
}

// Counts bytes, so an umlaut in UTF-8 counts twice; null gives 0.
int mystrlen(const char* Name) {
  int n = 0;
  for (const char* p = Name; p != nullptr && *p != '\0'; p++) {
    if (*p != '~') {
      n++;
    }
  }
  return n;
}

int maxi(int a1, int a2) {
  return a1 >= a2 ? a1 : a2;
}
