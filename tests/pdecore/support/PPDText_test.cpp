#include "pdecore/support/PPDText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// libcups cuts a text at 80 bytes, inside a character where it falls: the
// incomplete character goes; a text that is no UTF-8 otherwise shows the
// keyword.
TEST(PPDText, DropsACutCharacterAndFallsBackToTheKeyword) {
  const std::string x79(79, 'x');
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "Half Fold", "Half Fold"},
      {"complete two-byte end", "Agrafe \xC3\xA9", "Agrafe \xC3\xA9"},
      {"cut two-byte", x79 + "\xC3", x79},
      {"cut three-byte after one", x79.substr(1) + "\xE2\x82", x79.substr(1)},
      {"cut four-byte after three", "Emoji \xF0\x9F\x98", "Emoji "},
      {"complete four-byte", "Emoji \xF0\x9F\x98\x80", "Emoji \xF0\x9F\x98\x80"},
      {"empty", "", ""},
      {"invalid byte", "Off \xFF", "Keyword"},
      {"stray continuation", "Off \x82", "Keyword"},
      {"invalid inside, cut at the end",
       "O\xFF"
       "f \xC3",
       "Keyword"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owned<CFStringRef> shown = CFStringCreateWithPPDText(c.text.c_str(), "Keyword");
    ASSERT_TRUE(shown);
    EXPECT_EQ(CFStringGetUTF8(shown), c.shown);
  }
  EXPECT_EQ(CFStringGetUTF8(CFStringCreateWithPPDText(nullptr, "Keyword")), "Keyword");
  EXPECT_EQ(PPDTextCompleteLength("\x82\x82\x82\x82", 4), 4u);  // no lead byte: left to decoding
}

}  // namespace
