/*
 * Table-driven tests for the string helpers in common/text.h: single-character replacement,
 * colour-code stripping, nth-occurrence lookup, folder extraction, blank trimming, ASCII-only case
 * handling, numeric parsing and half-even rounding. Each test lists inputs beside expected results
 * and loops over every row. Each check streams its input, so a failing row names itself.
 */
#include "common/text.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace vh {
namespace {

// Only a one-character pattern matches. An empty pattern or a two-character pattern such as " b"
// leaves the text unchanged. The replacement may be empty, which deletes the character, or longer
// than one character.
TEST(TextHelpers, ReplaceChar) {
  const struct {
    std::string text, ch, repl, result;
  } cases[] = {
      {"a b c", " ", "_", "a_b_c"},
      {"say \"hi\" \"x\"", "\"", "", "say hi x"},
      {"a\tb\t", "\t", " ", "a b "},
      {"a.b", ".", "...", "a...b"},
      {"", " ", "_", ""},
      {"a b", "", "_", "a b"},     // not one character: nothing matches
      {"a b", " b", "_", "a b"},
      {"Aa", "a", "x", "Ax"},      // case matters
  };
  for (const auto& c : cases)
    EXPECT_EQ(replace_char(c.text, c.ch, c.repl), c.result) << c.text << " / " << c.ch;
}

// A caret followed by a digit drops two characters. "^c" or "^C" drops the caret and the next
// three characters, and so do "^i" and "^I". "^^" collapses to one caret, and a lone trailing
// caret stays. A code cut short at the end, as in "x^c12", takes the rest of the text with it.
TEST(TextHelpers, StripColorCodes) {
  const struct {
    std::string text, result;
  } cases[] = {
      {"^1Play^7er", "Player"}, {"^c900Red", "Red"}, {"^C900Red", "Red"},
      {"^iabcX", "X"},          {"^Iabc", ""},       {"a^^b", "a^b"},
      {"abc^", "abc^"},         {"^^^1x", "^x"},     {"x^c12", "x"},
      {"^", "^"},               {"", ""},            {"^1^2^3", ""},
      {"^^", "^"},              {"^1^", "^"},        {"^c900^1a", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(strip_color_codes(c.text), c.result) << c.text;
}

// Positions count from 1, and 0 means no such occurrence or n below 1. For example, the first
// blank of "90 2.5 1" sits at index 2 and so returns 3. The match is case-sensitive: the second
// 'a' of "aAa" is at 3.
TEST(TextHelpers, NthCharPos) {
  const struct {
    std::string text;
    int n;
    char ch;
    std::size_t pos;
  } cases[] = {
      {"90 2.5 1", 1, ' ', 3}, {"90 2.5 1", 2, ' ', 7}, {"90 2.5 1", 3, ' ', 0},
      {"90", 1, ' ', 0},       {"90 2", 0, ' ', 0},     {"90 2", -1, ' ', 0},
      {"", 1, ' ', 0},         {"aAa", 2, 'a', 3},
  };
  for (const auto& c : cases) EXPECT_EQ(nth_char_pos(c.text, c.n, c.ch), c.pos) << c.text;
}

// The path is cut after its last "/" only when the final segment contains a dot. So "/a.b/c.d"
// gives "/a.b/", while "/games/q4.1/readme" is kept whole because "readme" has no dot.
TEST(TextHelpers, FolderOfPath) {
  const struct {
    std::string path, folder;
  } cases[] = {
      {"/games/q4/autoexec.cfg", "/games/q4/"},
      {"/a.b/c.d", "/a.b/"},
      {"/games/q4", "/games/q4"},
      {"/games/q4.1/readme", "/games/q4.1/readme"},
      {"file.cfg", "file.cfg"},
      {"/games/q4/", "/games/q4/"},
      {"/x.cfg", "/"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(folder_of_path(c.path), c.folder) << c.path;
}

// trim_blanks removes spaces only, so tabs survive at either end. The case helpers touch ASCII
// letters only: bytes such as 0xE9 and 0xC9 are neither changed nor matched across case.
TEST(TextHelpers, TrimBlanksAndCase) {
  EXPECT_EQ(trim_blanks("  a b \t "), "a b \t");
  EXPECT_EQ(trim_blanks("\ta "), "\ta");
  EXPECT_EQ(trim_blanks("   "), "");
  EXPECT_EQ(to_upper_ascii("r_useSMP \xE9"), "R_USESMP \xE9");
  EXPECT_EQ(to_lower_ascii("UI_Name \xC9"), "ui_name \xC9");
  EXPECT_TRUE(iequals("r_useSMP", "R_USESMP"));
  EXPECT_FALSE(iequals("\xE9", "\xC9"));
  EXPECT_FALSE(iequals("ab", "abc"));
  EXPECT_TRUE(iequals("", ""));
  EXPECT_TRUE(istarts_with("Bind x", "BIND "));
  EXPECT_TRUE(istarts_with("pb_sv_", "PB_SV_"));
  EXPECT_FALSE(istarts_with("BIN", "BIND "));
  EXPECT_FALSE(istarts_with("\xE9x", "\xC9"));
  EXPECT_TRUE(istarts_with("", ""));
}

// trimmed returns a view into the caller's string, two characters in, not a copy. The string must
// therefore outlive the view.
TEST(TextHelpers, TrimmedViewsIntoTheText) {
  const std::string text = "  a b  ";
  const std::string_view t = trimmed(text);
  EXPECT_EQ(t, "a b");
  EXPECT_EQ(t.data(), text.data() + 2);
  EXPECT_EQ(ltrimmed(text), "a b  ");
  EXPECT_EQ(rtrimmed(text), "  a b");
  EXPECT_TRUE(trimmed("   ").empty());
  EXPECT_TRUE(ltrimmed("").empty());
}

// Surrounding spaces are accepted but a tab is not. An exponent needs digits, and a lone "." or
// sign fails. Overflow such as "1e400" is rejected, while underflow such as "1e-400" parses to 0.
// Hex, commas, inf and nan are refused.
TEST(TextHelpers, IsNumeric) {
  const struct {
    std::string text;
    bool numeric;
    double value;
  } cases[] = {
      {"0", true, 0},          {" 2.5 ", true, 2.5},   {"-3", true, -3},
      {"+3", true, 3},         {"1e2", true, 100},     {"1E+2", true, 100},
      {"2.5e-1", true, 0.25},  {".5", true, 0.5},      {"5.", true, 5},
      {"1e-400", true, 0},     {"", false, 0},         {"   ", false, 0},
      {"abc", false, 0},       {".", false, 0},        {"-", false, 0},
      {"1e", false, 0},        {"1e+", false, 0},      {"1.2.3", false, 0},
      {"1 2", false, 0},       {"- 1", false, 0},      {"\t1", false, 0},
      {"&H10", false, 0},      {"1,5", false, 0},      {"1d2", false, 0},
      {"1e400", false, 0},     {"inf", false, 0},      {"nan", false, 0},
      {"00d8ff", false, 0},    {"0x10", false, 0},
  };
  // is_numeric and numeric_value must agree on every row; the value is compared only when parsing
  // succeeded.
  for (const auto& c : cases) {
    EXPECT_EQ(is_numeric(c.text), c.numeric) << c.text;
    const auto v = numeric_value(c.text);
    EXPECT_EQ(v.has_value(), c.numeric) << c.text;
    if (v) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
}

// Exact halves go to the even neighbour on both signs. 32767.5 gives 32768, so the result is not
// held to a 16-bit range.
TEST(TextHelpers, RoundHalfEven) {
  const struct {
    double in, out;
  } cases[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},  {1.5, 2},
      {2.4, 2},   {2.6, 3},   {-2.6, -3}, {-0.4, 0},  {7, 7},    {32767.5, 32768},
  };
  for (const auto& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vh
