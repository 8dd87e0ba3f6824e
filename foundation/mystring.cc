/*
 * Builds each changed text in a new heap buffer, then frees the old buffer and stores the new one
 * in the caller's pointer. Because the copy comes before the release, a source may lie inside the
 * destination's own buffer. A null text counts as empty, and positions or lengths outside the text
 * are clipped when inserting or deleting. The case conversions differ: they change the given
 * buffer in place.
 */
#include "foundation/mystring.h"

#include <cstring>

// Ein Puffer mit laenge Zeichen und abschliessendem NUL.
static char* Puffer(size_t laenge) {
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

// The buffer always has maxlen + 1 bytes, even for a shorter source. For "ab" and maxlen 5 it has
// 6 bytes, with NUL at index 2 and 5; the bytes between are not set. strnlen looks at no more than
// maxlen characters, so a longer source is cut.
char* mystrncpy(char*& dest, const char* src, unsigned maxlen) {
  size_t n = src == nullptr ? 0 : strnlen(src, maxlen);
  char* neu = new char[static_cast<size_t>(maxlen) + 1];
  if (n > 0) {
    std::memcpy(neu, src, n);
  }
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
  // Length 0 may mean a null pointer, which must not be passed to memcpy even for zero bytes.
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
  // A position past the end means appending. With "XY", "abc" and Pos 1 the three copies below
  // give "a", "XY" and "bc".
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
  // p is already limited to a, so a - p cannot wrap around. For "abcdef", Pos 4 and Laenge 5, l
  // shrinks to 2 and "abcd" remains.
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
  // Base 2 is the smallest one used and needs one digit per bit, so 72 places hold any 64-bit
  // value.
  char ziffern[72];
  int n = 0;
  unsigned long basis = Radix < 2 ? 10 : static_cast<unsigned long>(Radix);
  // The body runs at least once, which is what gives 0 its digit. For 1230 in base 10 it collects
  // 0, 3, 2, 1.
  do {
    unsigned long rest = Zahl % basis;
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

// Negative numbers are written as "0", with no sign; myltoa does the same.
char* myitoa(int Zahl, char*& str, int Radix) {
  return Zahltext(Zahl < 0 ? 0UL : static_cast<unsigned long>(Zahl), str, Radix);
}

char* myltoa(long Zahl, char*& str, int Radix) {
  return Zahltext(Zahl < 0 ? 0UL : static_cast<unsigned long>(Zahl), str, Radix);
}

// Nur a bis z: die Standardzuordnung laesst Umlaute und andere Bytes unveraendert.
char* mystrupr(char* wert) {
  for (char* p = wert; p != nullptr && *p != '\0'; p++) {
    if (*p >= 'a' && *p <= 'z') {
      *p = static_cast<char>(*p - 'a' + 'A');
    }
  }
  return wert;
}

char* mystrlow(char* wert) {
  for (char* p = wert; p != nullptr && *p != '\0'; p++) {
    if (*p >= 'A' && *p <= 'Z') {
      *p = static_cast<char>(*p - 'A' + 'a');
    }
  }
  return wert;
}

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
