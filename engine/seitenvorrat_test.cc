#include "engine/seitenvorrat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/regionen.h"
#include "engine/speicher.h"
#include "tests/testhilfe.h"

namespace {

constexpr size_t MiB = size_t{1} << 20;

// Seiten kommen nur in der Laenge wieder, in der sie gingen, mit ihrem alten Inhalt; der
// Vorrat haelt die zuletzt zurueckgegebenen, hoechstens Vorratsplaetze und Vorratsgrenze Bytes.
TEST(Seitenvorrat, NimmtZurueckUndGibtGleichLangeWieder) {
  Seitenvorrat_leeren();
  uint64_t* p = static_cast<uint64_t*>(Frische_Seiten(2 * Grosse_Seite));
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(0u, p[0]);
  p[0] = 42;
  Seiten_zurueckgeben(p, 2 * Grosse_Seite);
  EXPECT_EQ(2 * Grosse_Seite, Seitenvorrat_Bytes());
  EXPECT_EQ(nullptr, Seiten_aus_dem_Vorrat(Grosse_Seite));
  uint64_t* q = static_cast<uint64_t*>(Seiten_aus_dem_Vorrat(2 * Grosse_Seite));
  ASSERT_EQ(p, q);
  EXPECT_EQ(42u, q[0]);
  EXPECT_EQ(0u, Seitenvorrat_Bytes());
  Seiten_zurueckgeben(q, 2 * Grosse_Seite);

  // Mehr Felder, als Plaetze da sind: die neuesten bleiben, das erste faellt heraus.
  std::vector<void*> Felder;
  for (int i = 0; i <= Vorratsplaetze; i++) {
    Felder.push_back(Frische_Seiten(Grosse_Seite));
    ASSERT_NE(nullptr, Felder.back());
  }
  for (void* F : Felder) {
    Seiten_zurueckgeben(F, Grosse_Seite);
  }
  EXPECT_EQ(static_cast<uint64_t>(Vorratsplaetze) * Grosse_Seite, Seitenvorrat_Bytes());
  EXPECT_EQ(Felder.back(), Seiten_aus_dem_Vorrat(Grosse_Seite));
  Seiten_zurueckgeben(Felder.back(), Grosse_Seite);

  // Ein Feld ueber der Grenze geht gleich zurueck, ebenso, was neben ihm keinen Platz haette.
  size_t Riesig = Seitenlaenge(Vorratsgrenze + 1);
  Seiten_zurueckgeben(Frische_Seiten(Riesig), Riesig);
  EXPECT_EQ(nullptr, Seiten_aus_dem_Vorrat(Riesig));
  Seiten_zurueckgeben(Frische_Seiten(Vorratsgrenze), Vorratsgrenze);
  EXPECT_EQ(Vorratsgrenze, Seitenvorrat_Bytes());
  EXPECT_TRUE(Seitenvorrat_leeren());
  EXPECT_EQ(0u, Seitenvorrat_Bytes());
  EXPECT_FALSE(Seitenvorrat_leeren());
}

// Ein grosses Feld auf Seiten aus dem Vorrat, die ein voriges Feld beschrieb: leere und volle
// Mengen sind trotzdem genau das, auch im letzten Wort; nur Unbeschrieben behaelt den Inhalt.
TEST(Seitenvorrat, WiederverwendeteSeitenWerdenGenullt) {
  Seitenvorrat_leeren();
  const uint64_t Regionen_Zahl = uint64_t{1} << 26;  // 8 MiB: auch auf allen Faeden
  const uint64_t* Alt = nullptr;
  {
    Regionen Voll(Regionen_Zahl - 5, true);
    Alt = Voll.Worte.data();
  }
  {
    Regionen Leer(Regionen_Zahl - 5);
    EXPECT_EQ(0u, Leer.Zahl());
    EXPECT_TRUE(Leer.Leer());
    std::fill(Leer.Worte.begin(), Leer.Worte.end(), ~uint64_t{0});
  }
  {
    Regionen Voll(Regionen_Zahl - 5, true);
    EXPECT_EQ(Regionen_Zahl - 5, Voll.Zahl());
    Wortfeld Eins(Voll.Worte.size(), 1);
    EXPECT_EQ(Voll.Worte.size(),
              static_cast<size_t>(std::count(Eins.begin(), Eins.end(), uint64_t{1})));
  }
  if (Seitenvorrat_Bytes() > 0) {
    // Eigene Seiten (nicht unter AddressSanitizer): dieselben Seiten, ohne Nulldurchgang.
    Wortfeld F(Seitenlaenge(8 * MiB) / sizeof(uint64_t), Unbeschrieben);
    EXPECT_EQ(Alt, F.data());
    EXPECT_EQ(~uint64_t{0}, F[0]);
  }
}

class SeitenvorratTest : public OrbelTest {};

// Fehlt Speicher, gibt die Pruefung zuerst den Vorrat zurueck.
TEST_F(SeitenvorratTest, SpeichermangelLeertDenVorrat) {
  Seitenvorrat_leeren();
  Seiten_zurueckgeben(Frische_Seiten(Grosse_Seite), Grosse_Seite);
  ASSERT_EQ(Grosse_Seite, Seitenvorrat_Bytes());
  EXPECT_FALSE(Speicher_reicht(uint64_t{1} << 62, "den Test"));
  EXPECT_EQ(0u, Seitenvorrat_Bytes());
  EXPECT_NE(std::string::npos, Ausgabe().find("Zu wenig Speicher fuer den Test"));
}

}  // namespace
