#include "foundation/spalten.h"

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
