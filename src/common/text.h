#pragma once
// Small text helpers shared across the program. Texts are Windows-1252 byte strings; positions
// count bytes from 1, 0 meaning none.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

// Every occurrence of ch replaced by repl; a ch that is not exactly one character matches
// nothing.
std::string replace_char(std::string_view text, std::string_view ch, std::string_view repl);

// Removes the game's colour and icon codes: "^C" / "^I" (either case) with three more
// characters, and "^" with any other character; "^^" stands for one literal caret.
std::string strip_color_codes(std::string_view text);

// Position of the n-th ch in text, or 0 when there are fewer (or n < 1).
std::size_t nth_char_pos(std::string_view text, int n, char ch);

// The folder part of a file path with its trailing "/"; the path unchanged when its last part
// has no dot (taken for a folder) or it holds no "/".
std::string folder_of_path(std::string_view path);

// Blanks (code 32) removed from both ends.
std::string trim_blanks(std::string_view text);
// The same as a view into text, nothing copied; from both ends, the start or the end.
std::string_view trimmed(std::string_view text);
std::string_view ltrimmed(std::string_view text);
std::string_view rtrimmed(std::string_view text);

// Letter case of A-Z / a-z only; other bytes are kept.
std::string to_lower_ascii(std::string_view text);
std::string to_upper_ascii(std::string_view text);
bool iequals(std::string_view a, std::string_view b);
// Whether text begins with prefix, letters A-Z compared without regard to case.
bool istarts_with(std::string_view text, std::string_view prefix);

// A numeric text: blanks around it allowed, an optional sign, digits with at most one decimal
// point (at least one digit), an optional exponent ("e" or "E", optional sign, digits), and a
// value a double can hold (tiny values count as 0). The empty text is not numeric.
bool is_numeric(std::string_view text);

// The value of a numeric text, or nullopt when it is not numeric.
std::optional<double> numeric_value(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, -2.5 -> -2).
double round_half_even(double value);

}  // namespace vh
