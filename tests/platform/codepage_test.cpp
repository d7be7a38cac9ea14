/*
 * Tests the Windows-1252 conversions that run in both directions. Each of the 256 bytes maps to
 * its own code point and back, and chosen bytes map to the expected code points and UTF-8. UTF-8
 * text the code page cannot hold comes back as question marks rather than being dropped.
 */
#include "platform/codepage.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/codepage.h"

namespace vh::platform {
namespace {

TEST(Codepage, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    all += static_cast<char>(b);
    const char32_t cp = cp1252_to_unicode(static_cast<unsigned char>(b));
    EXPECT_EQ(unicode_to_cp1252(cp), b) << "byte " << b;
    seen.insert(cp);
  }
  // 256 distinct code points means no two bytes share one, which the round trip alone checks only
  // through unicode_to_cp1252.
  EXPECT_EQ(seen.size(), 256u);
  // The string is built with +=, so the zero byte is kept, and the whole range survives the trip
  // through UTF-8.
  EXPECT_EQ(utf8_to_cp1252(test::cp1252_to_utf8(all)), all);
}

TEST(Codepage, ByteToUnicode) {
  struct Case {
    unsigned char byte;
    char32_t cp;
    const char* utf8;
  };
  // The five same-numbered bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass through as C1 code points.
  // 0x80, 0x92 and 0x9F go outside Latin-1, so 0x9F gives U+0178, encoded as C5 B8.
  const Case cases[] = {
      {0x41, U'A', "A"},
      {0x80, 0x20AC, "\xE2\x82\xAC"},
      {0x81, 0x0081, "\xC2\x81"},
      {0x8D, 0x008D, "\xC2\x8D"},
      {0x8F, 0x008F, "\xC2\x8F"},
      {0x90, 0x0090, "\xC2\x90"},
      {0x9D, 0x009D, "\xC2\x9D"},
      {0x92, 0x2019, "\xE2\x80\x99"},
      {0x9F, 0x0178, "\xC5\xB8"},
      {0xA0, 0x00A0, "\xC2\xA0"},
      {0xE9, 0x00E9, "\xC3\xA9"},
      {0xFF, 0x00FF, "\xC3\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp1252_to_unicode(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(test::cp1252_to_utf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
  }
}

TEST(Codepage, Utf8WithoutAByteBecomesQuestionMark) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  };
  const Case cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},
      {"\xD0\x96", "?"},              // U+0416, not in the code page
      {"\xC2\x80", "?"},              // U+0080: the byte 0x80 is the euro sign
      {"\xF0\x9F\x98\x80!", "?!"},    // outside the BMP
      {"\xC3", "?"},                  // truncated sequence
      {"\xC3(", "?("},                // lead byte without continuation
      {"\xC0\x80", "??"},             // overlong
      {"\xED\xA0\x80", "???"},        // surrogate
      {"\x80", "?"},                  // stray continuation byte
      {"", ""},
  };
  // Each unreadable sequence costs one question mark per byte it spans, so an overlong pair gives
  // two and a surrogate three. A truncated lead byte gives one and leaves the following ASCII
  // intact.
  for (const auto& c : cases) EXPECT_EQ(utf8_to_cp1252(c.utf8), c.cp1252) << c.utf8;
  // An unmappable code point is reported as -1, not as a byte.
  EXPECT_EQ(unicode_to_cp1252(0x0416), -1);
}

}  // namespace
}  // namespace vh::platform
