/*
 * Provides ASCII-only text helpers: case changes and case-blind comparisons, trims of blanks,
 * one-character replacement, removal of caret color codes, and a folder taken from a path. It also
 * parses decimal numbers and rounds them half to even. numeric_value checks a number with
 * scan_decimal, which rewrites it into from_chars form and estimates its decimal exponent.
 * to_double then converts it, using that estimate to tell overflow from underflow.
 */
#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vh {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Only ASCII letters change, whatever the locale, so other bytes pass through as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Scans [sign] digits [. digits] [exponent] from pos; exponent letters are those in exp_letters.
// Returns the text in from_chars form ("-", mantissa, "e", exponent) or "" when no digit.
struct Scanned {
  std::string number;  // for from_chars
  long long magnitude = 0;  // rough decimal exponent of the value, for out-of-range results
  std::size_t end = 0;      // one past the last character used
};

Scanned scan_decimal(std::string_view s, std::size_t pos, std::string_view exp_letters) {
  Scanned out;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    if (s[pos] == '-') out.number += '-';
    ++pos;
  }
  std::size_t digits = 0;
  // Leading zeros count toward neither value, so "0.004" gives fraction_zeros 2 and "120" gives
  // int_digits 3.
  long long int_digits = 0, fraction_zeros = 0;
  bool seen_nonzero = false;
  while (pos < s.size() && is_digit(s[pos])) {
    if (s[pos] != '0') seen_nonzero = true;
    if (seen_nonzero) ++int_digits;
    out.number += s[pos++];
    ++digits;
  }
  if (pos < s.size() && s[pos] == '.') {
    out.number += s[pos++];
    while (pos < s.size() && is_digit(s[pos])) {
      if (s[pos] != '0') seen_nonzero = true;
      if (!seen_nonzero) ++fraction_zeros;
      out.number += s[pos++];
      ++digits;
    }
  }
  if (digits == 0) return {};
  out.end = pos;
  if (pos < s.size() && exp_letters.find(s[pos]) != std::string_view::npos) {
    std::size_t p = pos + 1;
    std::string exponent = "e";
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) exponent += s[p++];
    long long value = 0;
    const std::size_t first = p;
    while (p < s.size() && is_digit(s[p])) {
      // Growth stops near 1e9, so a very long exponent cannot overflow while it still reads as
      // huge.
      if (value < 1000000000LL) value = value * 10 + (s[p] - '0');
      exponent += s[p++];
    }
    // An exponent letter without digits ("1e") is left unread; end stays after the mantissa, so
    // numeric_value rejects such text.
    if (p > first) {
      out.number += exponent;
      out.end = p;
      out.magnitude = exponent[1] == '-' ? -value : value;
    }
  }
  // For "123.4e5" this is 5 + 3 = 8; for "0.004" it is 0 - 2 = -2.
  out.magnitude += int_digits > 0 ? int_digits : -fraction_zeros;
  return out;
}

// The value of a scanned number; nullopt when too large for a double (too small gives 0).
std::optional<double> to_double(const Scanned& scanned) {
  double value = 0;
  const char* first = scanned.number.data();
  const char* last = first + scanned.number.size();
  const auto [ptr, ec] = std::from_chars(first, last, value);
  (void)ptr;
  // A positive magnitude such as "1e400" means overflow and gives nullopt; otherwise the value
  // underflowed and gives a zero with the text's sign.
  if (ec == std::errc::result_out_of_range) {
    if (scanned.magnitude > 0) return std::nullopt;
    return scanned.number.front() == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::string replace_char(std::string_view text, std::string_view ch, std::string_view repl) {
  // Only a one-character ch is replaced; any other length returns the text unchanged.
  if (ch.size() != 1) return std::string(text);
  std::string out;
  out.reserve(text.size());
  // Runs without the character are copied whole.
  for (size_t from = 0; from < text.size();) {
    const size_t at = std::min(text.find(ch.front(), from), text.size());
    out.append(text.substr(from, at - from));
    if (at < text.size()) out.append(repl);
    from = at + 1;
  }
  return out;
}

std::string strip_color_codes(std::string_view text) {
  std::string s(text);
  std::size_t p = 0;
  while (p < s.size()) {
    if (s[p] != '^') {
      ++p;
      continue;
    }
    if (p + 1 >= s.size()) break;  // a caret at the end stays
    const char code = upper(s[p + 1]);
    if (code == 'C' || code == 'I') {
      // "^C" or "^I" takes three more characters, five in all; when fewer than three follow,
      // everything from the caret on is dropped.
      if (s.size() - (p + 2) < 3) s.erase(p);
      else s.erase(p, 5);
    } else if (code == '^') {
      // "^^" keeps one caret and steps past it, so "^^1" gives "^1" and not "1".
      s.erase(p, 1);
      ++p;
    } else {
      // Any other code, such as "^1", removes the caret and its letter.
      s.erase(p, 2);
    }
  }
  return s;
}

std::size_t nth_char_pos(std::string_view text, int n, char ch) {
  // Returns the 1-based position of the nth ch, so "a,b,c" with n 2 and ',' gives 4; 0 means none.
  if (n < 1) return 0;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ch && ++count == n) return i + 1;
  return 0;
}

std::string folder_of_path(std::string_view path) {
  bool dot = false;
  // Only a dot after the last slash counts, so "/a/b.txt" gives "/a/" while "/a/b" and "name.txt"
  // come back whole.
  for (std::size_t i = path.size(); i-- > 0;) {
    if (path[i] == '.') {
      dot = true;
    } else if (path[i] == '/') {
      return std::string(dot ? path.substr(0, i + 1) : path);
    }
  }
  return std::string(path);
}

std::string_view ltrimmed(std::string_view text) {
  // Only spaces are trimmed; tabs and other blanks stay.
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view rtrimmed(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trimmed(std::string_view text) { return rtrimmed(ltrimmed(text)); }

std::string trim_blanks(std::string_view text) { return std::string(trimmed(text)); }

std::string to_lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

std::string to_upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper(c);
  return out;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool istarts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}

std::optional<double> numeric_value(std::string_view text) {
  const std::string_view t = trimmed(text);
  const Scanned scanned = scan_decimal(t, 0, "eE");
  // The whole trimmed text must be the number, so "12abc" or "" gives nullopt.
  if (scanned.number.empty() || scanned.end != t.size()) return std::nullopt;
  return to_double(scanned);
}

bool is_numeric(std::string_view text) { return numeric_value(text).has_value(); }

double round_half_even(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double diff = value - below;
  if (diff < 0.5) return below;
  if (diff > 0.5) return below + 1;
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives -2.
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace vh
