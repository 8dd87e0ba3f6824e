/*
 * Pads, cuts and wraps text by columns, where a column is one character and not one byte. Whether
 * a text counts as UTF-8 or byte by byte is decided on the whole text, and Bytes_ab turns a number
 * of columns into bytes for both cutting and wrapping. Umbrochen fills lines greedily with pieces
 * such as those Woerter returns, and splits a piece only if it does not fit on a line of its own.
 */
#include "foundation/spalten.h"

#include <algorithm>
#include <cassert>

#include "foundation/mystring.h"

namespace {

// Ein Byte, das in UTF-8 ein Zeichen fortsetzt (10xxxxxx).
Boolean Folgebyte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

Boolean Utf8(const std::string& T) {
  return Gueltiges_utf8(T.data(), T.size());
}

// So viele Bytes ab Ab sind hoechstens Spalten Zeichen von T; Utf8 sagt, wie T zaehlt.
size_t Bytes_ab(const std::string& T, size_t Ab, size_t Spalten, Boolean Utf8) {
  // Ab must not exceed T.size() and, in UTF-8, must be the start of a character.
  if (!Utf8) {
    return std::min(Spalten, T.size() - Ab);
  }
  size_t i = Ab;
  for (size_t s = 0; s < Spalten && i < T.size(); s++) {
    i++;
    // Takes the continuation bytes along with their lead byte, so the cut never falls inside a
    // character.
    while (i < T.size() && Folgebyte(T[i])) {
      i++;
    }
  }
  return i - Ab;
}

}  // namespace

size_t Spaltenbreite(const std::string& T) {
  if (!Utf8(T)) {
    return T.size();
  }
  return static_cast<size_t>(
      std::count_if(T.begin(), T.end(), [](char c) { return !Folgebyte(c); }));
}

size_t Bytes_in_Spalten(const std::string& T, size_t Spalten) {
  return Bytes_ab(T, 0, Spalten, Utf8(T));
}

std::string Auf_Spalten(const std::string& T, size_t Spalten) {
  std::string Z = T.substr(0, Bytes_in_Spalten(T, Spalten));
  size_t Breite = Spaltenbreite(Z);
  return Z + std::string(Breite < Spalten ? Spalten - Breite : 0, ' ');
}

std::string Mittig(const std::string& T, size_t Breite, Boolean rechtslastig) {
  size_t b = Spaltenbreite(T);
  // With 3 columns left over, 1 goes to the left and 2 to the right, with rechtslastig the
  // reverse; an even remainder is split equally either way.
  size_t Links = b < Breite ? (Breite - b + (rechtslastig ? 1 : 0)) / 2 : 0;
  size_t Rechts = Links + b < Breite ? Breite - Links - b : 0;
  return std::string(Links, ' ') + T + std::string(Rechts, ' ');
}

std::string Rechtsbuendig(const std::string& T, size_t Breite) {
  size_t b = Spaltenbreite(T);
  return std::string(b < Breite ? Breite - b : 0, ' ') + T;
}

std::string Ohne_Blanks_am_Ende(std::string Z) {
  // If Z holds only blanks, the search returns npos, npos + 1 is 0 and everything is erased.
  Z.erase(Z.find_last_not_of(' ') + 1);
  return Z;
}

std::vector<std::string> Woerter(const std::string& T) {
  std::vector<std::string> W;
  for (size_t i = T.find_first_not_of(' '); i != std::string::npos;
       i = T.find_first_not_of(' ', i)) {
    size_t Ende = T.find(' ', i);
    W.push_back(T.substr(i, Ende == std::string::npos ? std::string::npos : Ende - i));
    // After the last word i becomes npos, and the next search from there ends the loop.
    i = Ende;
  }
  return W;
}

std::vector<std::string> Umbrochen(const std::string& Anfang,
                                   const std::vector<std::string>& Stuecke, size_t Einzug,
                                   size_t Breite) {
  // Einzug < Breite leaves at least one column on each new line; without it the splitting below
  // would make no progress.
  assert(Spaltenbreite(Anfang) < Breite && Einzug < Breite);
  std::vector<std::string> Zeilen;
  std::string Zeile = Anfang;
  size_t Spalten = Spaltenbreite(Anfang);  // so breit ist die Zeile
  size_t Leer = Spalten;                   // so breit ist sie ohne Stuecke
  auto Neue_Zeile = [&]() {
    Zeilen.push_back(Zeile);
    Zeile = std::string(Einzug, ' ');
    Spalten = Einzug;
    Leer = Einzug;
  };
  for (const std::string& S : Stuecke) {
    Boolean U = Utf8(S);
    size_t Ab = 0;  // so viele Bytes von S stehen schon in Zeilen
    size_t Rest = Spaltenbreite(S);
    while (Ab < S.size()) {
      // A separating blank is due only if the line already holds a piece; Anfang and Einzug do not
      // count as one.
      size_t Fuge = Spalten > Leer ? 1 : 0;
      if (Spalten + Fuge + Rest <= Breite) {
        Zeile += (Fuge > 0 ? " " : "") + S.substr(Ab);
        Spalten += Fuge + Rest;
        break;
      }
      // If a piece already stands on the line, nothing is cut yet; S is tried again on a new line.
      // With Breite 8 and Einzug 2, "abcdefghijkl" after "kurz" moves down and is split into
      // "abcdef" and "ghijkl".
      if (Fuge == 0) {
        // Allein zu lang: so viel, wie in die Zeile passt.
        size_t Platz = Breite - Spalten;
        size_t Bytes = Bytes_ab(S, Ab, Platz, U);
        Zeile += S.substr(Ab, Bytes);
        Ab += Bytes;
        // Cannot wrap: the piece did not fit, so Rest is greater than Platz, and exactly Platz
        // characters were taken.
        Rest -= Platz;
        Spalten += Platz;
      }
      Neue_Zeile();
    }
  }
  if (Spalten > Leer || Zeilen.empty()) {
    Zeilen.push_back(Ohne_Blanks_am_Ende(Zeile));
  }
  return Zeilen;
}
