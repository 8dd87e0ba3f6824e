#include "foundation/spalten.h"

#include <cassert>

std::string Mittig(const std::string& T, size_t Breite, Boolean rechtslastig) {
  size_t Links = T.size() < Breite ? (Breite - T.size() + (rechtslastig ? 1 : 0)) / 2 : 0;
  std::string Z = std::string(Links, ' ') + T;
  return Z + std::string(Z.size() < Breite ? Breite - Z.size() : 0, ' ');
}

std::string Rechtsbuendig(const std::string& T, size_t Breite) {
  return std::string(T.size() < Breite ? Breite - T.size() : 0, ' ') + T;
}

std::string Ohne_Blanks_am_Ende(std::string Z) {
  Z.erase(Z.find_last_not_of(' ') + 1);
  return Z;
}

std::vector<std::string> Woerter(const std::string& T) {
  std::vector<std::string> W;
  for (size_t i = T.find_first_not_of(' '); i != std::string::npos;
       i = T.find_first_not_of(' ', i)) {
    size_t Ende = T.find(' ', i);
    W.push_back(T.substr(i, Ende == std::string::npos ? std::string::npos : Ende - i));
    i = Ende;
  }
  return W;
}

std::vector<std::string> Umbrochen(const std::string& Anfang,
                                   const std::vector<std::string>& Stuecke, size_t Einzug,
                                   size_t Breite) {
  assert(Anfang.size() < Breite && Einzug < Breite);
  std::vector<std::string> Zeilen;
  std::string Zeile = Anfang;
  size_t Leer = Anfang.size();  // so lang ist die Zeile ohne Stuecke
  auto Neue_Zeile = [&]() {
    Zeilen.push_back(Zeile);
    Zeile = std::string(Einzug, ' ');
    Leer = Einzug;
  };
  for (std::string S : Stuecke) {
    while (!S.empty()) {
      size_t Fuge = Zeile.size() > Leer ? 1 : 0;
      if (Zeile.size() + Fuge + S.size() <= Breite) {
        Zeile += (Fuge > 0 ? " " : "") + S;
        break;
      }
      if (Fuge == 0) {
        // Allein zu lang: so viel, wie in die Zeile passt.
        size_t Platz = Breite - Zeile.size();
        Zeile += S.substr(0, Platz);
        S.erase(0, Platz);
      }
      Neue_Zeile();
    }
  }
  if (Zeile.size() > Leer || Zeilen.empty()) {
    Zeilen.push_back(Ohne_Blanks_am_Ende(Zeile));
  }
  return Zeilen;
}
