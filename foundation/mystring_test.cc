#include "foundation/mystring.h"

#include <gtest/gtest.h>

namespace {

TEST(MystringTest, KopierenEinfuegenLoeschen) {
  char* t = neuerText("abc");
  mystrcpy(t, "");
  EXPECT_STREQ("", t);
  mystrcpy(t, "abc");
  mystrins("XY", t, 0);
  EXPECT_STREQ("XYabc", t);
  mystrcpy(t, "abc");
  mystrins("XY", t, 3);
  EXPECT_STREQ("abcXY", t);
  mystrcpy(t, "abcdef");
  mystrdel(t, 2, 3);
  EXPECT_STREQ("abf", t);
  mystrdel(t, 1, 0);
  EXPECT_STREQ("abf", t);
  myitoa(0, t, 10);
  EXPECT_STREQ("0", t);
  myitoa(1230, t, 10);
  EXPECT_STREQ("1230", t);
  delete[] t;
}

}  // namespace
