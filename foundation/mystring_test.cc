/*
 * Runs the text helpers on heap buffers and compares both the content and the returned pointer.
 * Most cases sit in one table that gives a starting text, the call to make and the expected
 * result. Separate tests cover a source that is the destination's own buffer, and the helpers that
 * convert case, count characters or compare numbers.
 */
#include "foundation/mystring.h"

#include <gtest/gtest.h>

namespace {

// Ein Heap-Text, der am Ende des Falls freigegeben wird.
struct Text {
  char* p;
  explicit Text(const char* s) : p(neuerText(s)) {}
  // The helpers replace p, so this frees the buffer stored last, not necessarily the one made in
  // the constructor.
  ~Text() { delete[] p; }
};

TEST(MystringTest, ErsetzenEinfuegenLoeschen) {
  struct Fall {
    const char* Name;
    const char* Alt;
    // The lambdas in the table capture nothing and so convert to this plain function pointer. That
    // lets helpers with different parameters share one table.
    char* (*Tu)(char*&);
    const char* Soll;
  };
  const Fall Faelle[] = {
      {"cpy leer", "abc", [](char*& t) { return mystrcpy(t, ""); }, ""},
      {"cpy", "", [](char*& t) { return mystrcpy(t, "xyz"); }, "xyz"},
      {"ncpy kuerzer", "", [](char*& t) { return mystrncpy(t, "abcdef", 3); }, "abc"},
      {"ncpy Quelle kuerzer", "q", [](char*& t) { return mystrncpy(t, "ab", 5); }, "ab"},
      {"ncpy null Zeichen", "q", [](char*& t) { return mystrncpy(t, "ab", 0); }, ""},
      {"cat", "ab", [](char*& t) { return mystrcat(t, "cd"); }, "abcd"},
      {"cat leer", "ab", [](char*& t) { return mystrcat(t, ""); }, "ab"},
      {"ins vorn", "abc", [](char*& t) { return mystrins("XY", t, 0); }, "XYabc"},
      {"ins hinten", "abc", [](char*& t) { return mystrins("XY", t, 3); }, "abcXY"},
      {"ins Mitte", "abc", [](char*& t) { return mystrins("XY", t, 1); }, "aXYbc"},
      {"del Mitte", "abcdef", [](char*& t) { return mystrdel(t, 2, 3); }, "abf"},
      {"del nichts", "abcdef", [](char*& t) { return mystrdel(t, 2, 0); }, "abcdef"},
      {"del Ende", "abcdef", [](char*& t) { return mystrdel(t, 4, 2); }, "abcd"},
      {"del alles", "abc", [](char*& t) { return mystrdel(t, 0, 3); }, ""},
      {"itoa 0", "alt", [](char*& t) { return myitoa(0, t, 10); }, "0"},
      {"itoa 1230", "", [](char*& t) { return myitoa(1230, t, 10); }, "1230"},
      {"itoa 7", "", [](char*& t) { return myitoa(7, t, 10); }, "7"},
      {"ltoa gross", "", [](char*& t) { return myltoa(2147483647L, t, 10); }, "2147483647"},
  };
  for (const Fall& F : Faelle) {
    Text t(F.Alt);
    char* Ergebnis = F.Tu(t.p);
    // The helper must return the same pointer it stored, not the old buffer that it has just
    // freed.
    EXPECT_EQ(t.p, Ergebnis) << F.Name;
    EXPECT_STREQ(F.Soll, t.p) << F.Name;
  }
}

// Die Quelle darf der eigene Puffer des Ziels sein.
TEST(MystringTest, QuelleImEigenenPuffer) {
  Text t("ab");
  // Freeing the old buffer before copying would make this call read released memory.
  mystrcpy(t.p, t.p);
  EXPECT_STREQ("ab", t.p);
  mystrcat(t.p, t.p);
  EXPECT_STREQ("abab", t.p);
  // Source is passed by value and still points to the old buffer while the new one is built: "ab",
  // then the whole "abab", then the remaining "ab".
  mystrins(t.p, t.p, 2);
  EXPECT_STREQ("abababab", t.p);
}

TEST(MystringTest, GrossKleinUndZaehlen) {
  // "aeoeue" in Latin-1 (0xE4 0xF6 0xFC) und UTF-8 (0xC3 0xA4) bleibt, wie es ist.
  Text t("abc xyz-\xE4\xF6\xFC\xC3\xA4 ABC 09");
  EXPECT_EQ(t.p, mystrupr(t.p));
  EXPECT_STREQ("ABC XYZ-\xE4\xF6\xFC\xC3\xA4 ABC 09", t.p);
  EXPECT_EQ(t.p, mystrlow(t.p));
  // The capitals of the starting text are lowered too, so the result is not the original text.
  EXPECT_STREQ("abc xyz-\xE4\xF6\xFC\xC3\xA4 abc 09", t.p);

  EXPECT_EQ(5, mystrlen("~Datei"));
  EXPECT_EQ(0, mystrlen(""));
  EXPECT_EQ(3, mystrlen("a~b~c"));
  EXPECT_EQ(4, maxi(4, 4));
  EXPECT_EQ(4, maxi(-1, 4));
  EXPECT_EQ(4, maxi(4, -1));
}

}  // namespace
