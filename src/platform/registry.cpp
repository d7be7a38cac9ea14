/*
 * Reads values from the system.reg file of a Wine prefix, which is Wine's text registry format:
 * key headers in brackets, then value lines that hold escaped strings, dword or hex data.
 * find_in_lines scans every line, tracks whether the current key matches, and keeps the last
 * matching assignment. parse_data turns each value's data into stored bytes, with strings as
 * UTF-16LE plus a terminator. reg_read_string converts those bytes the way an "A" query would, or
 * into UTF-8. wine_path_to_unix maps a drive-letter path through the prefix's dosdevices links.
 */
#include "platform/registry.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/textfile.h"

namespace vh::platform {

namespace {

// Only ASCII letters are folded; bytes above 0x7F stay as they are, so iequal compares them
// exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Returns -1 for a non-hex character, so every caller tests for < 0 before it uses the value.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A code point above 0xFFFF becomes a surrogate pair: U+1F600 gives 0xF600 after the subtraction,
// so the high unit is 0xD800+0x3D = 0xD83D and the low unit is 0xDC00+0x200 = 0xDE00.
void append_utf16(std::u16string& out, char32_t cp) {
  if (cp >= 0x10000 && cp <= 0x10FFFF) {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    out += static_cast<char16_t>(cp);
  }
}

// One raw character of the file at s[pos]: UTF-8 when it forms a sequence, else Windows-1252.
char32_t take_raw(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead >= 0x80) {
    // The lead byte sets the length: 0xC2–0xDF means two bytes, 0xE0–0xEF three, and 0xF0 or above
    // four. Continuation bytes and the leads 0xC0/0xC1 get 0, so they fall through to
    // Windows-1252.
    std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (len != 0 && pos + len <= s.size()) {
      // The mask keeps the lead's payload bits (0x1F, 0x0F or 0x07). For C3 A9 that is
      // (0xC3&0x1F)<<6 | 0x29, which is 0xE9.
      char32_t cp = lead & (0x7F >> len);
      bool ok = true;
      for (std::size_t k = 1; k < len && ok; ++k) {
        const auto c = static_cast<unsigned char>(s[pos + k]);
        ok = (c & 0xC0) == 0x80;
        cp = (cp << 6) | (c & 0x3F);
      }
      if (ok) {
        pos += len;
        return cp;
      }
    }
  }
  // When the bytes do not form a whole sequence, only the lead byte is consumed; each byte after
  // it is decoded on its own.
  ++pos;
  return cp1252_to_unicode(lead);
}

// Wine's escaped string, from pos up to endchar (which pos is left after). False when the
// line ends before endchar.
bool parse_escaped(std::string_view s, std::size_t& pos, char endchar, std::u16string& out) {
  while (pos < s.size() && s[pos] != endchar) {
    if (s[pos] != '\\') {
      append_utf16(out, take_raw(s, pos));
      continue;
    }
    // A backslash as the last character of the line leaves no endchar, so the string fails.
    if (++pos >= s.size()) return false;
    const char c = s[pos];
    switch (c) {
      case 'a': out += u'\a'; ++pos; break;
      case 'b': out += u'\b'; ++pos; break;
      case 'e': out += u'\x1b'; ++pos; break;
      case 'f': out += u'\f'; ++pos; break;
      case 'n': out += u'\n'; ++pos; break;
      case 'r': out += u'\r'; ++pos; break;
      case 't': out += u'\t'; ++pos; break;
      case 'v': out += u'\v'; ++pos; break;
      case 'x': {
        ++pos;
        // "\x" with no hex digit after it yields a plain 'x'.
        if (pos >= s.size() || hex_digit(s[pos]) < 0) {
          out += u'x';
          break;
        }
        unsigned value = 0;
        // At most four hex digits are read: "\x41g" gives 'A' and leaves pos on 'g', and "\x12345"
        // gives 0x1234 followed by a literal '5'.
        for (int k = 0; k < 4 && pos < s.size() && hex_digit(s[pos]) >= 0; ++k)
          value = value * 16 + static_cast<unsigned>(hex_digit(s[pos++]));
        out += static_cast<char16_t>(value);
        break;
      }
      default:
        // At most three octal digits are read, so "\101" gives 65 and "\0" gives a zero unit.
        if (c >= '0' && c <= '7') {
          unsigned value = 0;
          for (int k = 0; k < 3 && pos < s.size() && s[pos] >= '0' && s[pos] <= '7'; ++k)
            value = value * 8 + static_cast<unsigned>(s[pos++] - '0');
          out += static_cast<char16_t>(value);
        } else {
          // Any other escaped character is taken literally, so "\\" gives a backslash and "\""
          // gives a quote that does not end the string.
          append_utf16(out, take_raw(s, pos));
        }
    }
  }
  // The loop reached the end of the line without finding endchar.
  if (pos >= s.size()) return false;
  ++pos;  // endchar
  return true;
}

// Pairs of surrogates become one character; a lone surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view w) {
  std::string out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    char32_t cp = w[i];
    // A high surrogate followed by a low one gives one code point: D83D DE00 becomes 0x10000 +
    // (0x3D<<10) + 0x200, which is 0x1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 &&
        w[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
      ++i;
    }
    append_utf8(out, cp);
  }
  return out;
}

// UTF-16 to Windows-1252 as an "A" query converts string data: '?' for what the code page lacks.
std::string utf16_to_cp1252(std::u16string_view w) { return utf8_to_cp1252(utf16_to_utf8(w)); }

bool is_string_type(std::uint32_t type) {
  return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Hexadecimal number at pos (no prefix); false when there is none.
bool parse_hex_number(std::string_view s, std::size_t& pos, std::uint32_t& value) {
  const std::size_t start = pos;
  std::uint64_t v = 0;
  while (pos < s.size() && hex_digit(s[pos]) >= 0) {
    v = v * 16 + static_cast<unsigned>(hex_digit(s[pos++]));
    // Anything above 32 bits fails, so "dword:100000000" is rejected rather than wrapped.
    if (v > 0xFFFFFFFFu) return false;
  }
  value = static_cast<std::uint32_t>(v);
  // False when no digit was consumed, as for a bare "dword:".
  return pos > start;
}

// "xx,xx,..." bytes; false on anything else.
bool parse_hex_bytes(std::string_view s, std::string& out) {
  s = trim(s);
  while (!s.empty()) {
    // Each byte must be exactly two digits, so "a,b" is rejected. A trailing comma is accepted,
    // because the list is empty after it.
    if (s.size() < 2 || hex_digit(s[0]) < 0 || hex_digit(s[1]) < 0) return false;
    out += static_cast<char>(hex_digit(s[0]) * 16 + hex_digit(s[1]));
    s = trim(s.substr(2));
    if (s.empty()) break;
    if (s.front() != ',') return false;
    s = trim(s.substr(1));
  }
  return true;
}

// The data after "name=" of a value line, with the lines that follow it for continued hex data.
std::optional<RegistryValue> parse_data(const std::vector<std::string_view>& lines, std::size_t& index,
                                        std::string_view s) {
  RegistryValue value;
  std::u16string text;
  std::size_t pos = 0;
  // A string is either a quoted literal or str(type):"…", where the type inside the parentheses
  // replaces kRegSz.
  if (s.substr(0, 1) == "\"" || s.substr(0, 4) == "str(") {
    value.type = kRegSz;
    if (s.front() == 's') {
      pos = 4;
      if (!parse_hex_number(s, pos, value.type) || s.substr(pos, 3) != "):\"") return std::nullopt;
      pos += 3;
    } else {
      pos = 1;
    }
    if (!parse_escaped(s, pos, '"', text)) return std::nullopt;
    text += u'\0';  // strings in this form are stored with their terminating zero
    // Each UTF-16 unit is stored little-endian, as two bytes.
    for (char16_t c : text) {
      value.data += static_cast<char>(c & 0xFF);
      value.data += static_cast<char>(c >> 8);
    }
    return value;
  }
  if (s.substr(0, 6) == "dword:") {
    pos = 6;
    std::uint32_t n = 0;
    if (!parse_hex_number(s, pos, n)) return std::nullopt;
    value.type = kRegDword;
    // Stored as four little-endian bytes, the same layout reg_read_string reads back.
    for (int k = 0; k < 4; ++k) value.data += static_cast<char>((n >> (8 * k)) & 0xFF);
    return value;
  }
  if (s.substr(0, 4) == "hex:" || s.substr(0, 4) == "hex(") {
    value.type = kRegBinary;
    pos = 4;
    // "hex(type):" sets the given type, while plain "hex:" stays kRegBinary.
    if (s[3] == '(') {
      if (!parse_hex_number(s, pos, value.type) || s.substr(pos, 2) != "):") return std::nullopt;
      pos += 2;
    }
    std::string hex(trim(s.substr(pos)));
    // A long list goes on over lines that end in a backslash.
    while (!hex.empty() && hex.back() == '\\' && index + 1 < lines.size()) {
      hex.pop_back();
      hex += trim(lines[++index]);
    }
    // index has already moved past any continuation lines, so the caller's scan resumes after
    // them.
    if (!parse_hex_bytes(hex, value.data)) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

std::u16string stored_utf16(const RegistryValue& stored) {
  std::u16string w;
  // An odd final byte is ignored.
  for (std::size_t i = 0; i + 1 < stored.data.size(); i += 2)
    w += static_cast<char16_t>(static_cast<unsigned char>(stored.data[i]) |
                               (static_cast<unsigned char>(stored.data[i + 1]) << 8));
  return w;
}

// Turns stored data into what an "A" query hands back.
std::string query_bytes(const RegistryValue& stored) {
  // Non-string types are handed back byte for byte.
  if (!is_string_type(stored.type)) return stored.data;
  return utf16_to_cp1252(stored_utf16(stored));
}

std::string strip_trailing_slashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// The value of a key in the lines of a Wine registry file; key path and value name are
// compared ignoring letter case. has_key tells whether the key exists at all.
struct RegistryLookup {
  bool has_key = false;
  std::optional<RegistryValue> value;
};

RegistryLookup find_in_lines(const std::vector<std::string_view>& lines, std::string_view key_path,
                             std::string_view value_name) {
  RegistryLookup result;
  // in_key is recomputed at every header, so value lines count only between a matching header and
  // the next header. has_key stays true once any header has matched.
  bool in_key = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = trim(lines[i]);
    if (line.empty()) continue;
    if (line.front() == '[') {
      std::size_t pos = 1;
      std::u16string name;
      in_key = parse_escaped(line, pos, ']', name) && iequal(utf16_to_cp1252(name), key_path);
      result.has_key = result.has_key || in_key;
      continue;
    }
    // '@' marks the default value: name stays empty and pos is 1, just after '@', so an empty
    // value_name selects it.
    if (!in_key || (line.front() != '"' && line.front() != '@')) continue;
    std::u16string name;
    std::size_t pos = 1;
    // A value line whose quoted name is malformed is skipped.
    if (line.front() == '"' && !parse_escaped(line, pos, '"', name)) continue;
    if (!iequal(utf16_to_cp1252(name), value_name)) continue;
    const std::string_view rest = trim(line.substr(pos));
    if (rest.empty() || rest.front() != '=') continue;
    // The last assignment in the file wins, as when Wine loads it.
    if (auto v = parse_data(lines, i, trim(rest.substr(1)))) result.value = std::move(v);
  }
  return result;
}

}  // namespace

EnvGetter process_environment() {
  return [](const std::string& name) -> std::optional<std::string> {
    if (const char* v = std::getenv(name.c_str())) return std::string(v);
    return std::nullopt;
  };
}

bool reg_read_string(const std::string& wine_prefix, std::string_view key_path,
                     std::string_view value_name, std::string& text, RegText form) {
  // Kept so that types other than strings and dwords leave text as it came in.
  const std::string original = text;
  text.clear();
  if (wine_prefix.empty()) return false;
  const FileBytes file = read_file_bytes(wine_prefix + "/system.reg", kMaxRegistryFileSize);
  if (!file.ok) return false;
  std::vector<std::string_view> lines;
  for (TextLines reader(file.bytes); !reader.atendofstream();) lines.push_back(reader.readline());

  RegistryLookup found = find_in_lines(lines, key_path, value_name);
  // The fallback runs only when the key is absent altogether, not when only the value is missing.
  // For example, "SOFTWARE\Id\Quake 4" becomes "Software\Wow6432Node\Id\Quake 4".
  constexpr std::string_view software = "SOFTWARE\\";
  if (!found.has_key && key_path.size() > software.size() &&
      iequal(key_path.substr(0, software.size()), software)) {
    const std::string wow =
        "Software\\Wow6432Node\\" + std::string(key_path.substr(software.size()));
    found = find_in_lines(lines, wow, value_name);
  }
  if (!found.has_key || !found.value) return false;

  std::string bytes = query_bytes(*found.value);
  // The limit applies to the converted bytes, including the stored terminator.
  if (bytes.size() > kRegReadBufferSize) return false;
  if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  switch (found.value->type) {
    case kRegSz:
      // CodePage gives Windows-1252 bytes; any other form decodes the stored UTF-16 straight to
      // UTF-8, so characters the code page lacks are kept.
      if (form == RegText::CodePage) {
        text = bytes;
      } else {
        text = utf16_to_utf8(stored_utf16(*found.value));
        if (!text.empty() && text.back() == '\0') text.pop_back();
      }
      break;
    case kRegDword: {
      // The buffer is zero-filled, so short data reads as a smaller number.
      std::uint32_t n = 0;
      for (std::size_t k = 0; k < 4 && k < found.value->data.size(); ++k)
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(found.value->data[k])) << (8 * k);
      // Read as signed, so 0xFFFFFFFF gives "-1".
      text = std::to_string(static_cast<std::int32_t>(n));
      break;
    }
    default:
      // Other types, expanded and multi strings among them, return true with text unchanged.
      text = original;
  }
  return true;
}

std::string read_install_path_value(const std::string& wine_prefix, RegText form) {
  std::string text;
  // A missing value and an unreadable value both give "", just like an empty value.
  if (!reg_read_string(wine_prefix, "SOFTWARE\\Id\\Quake 4", "InstallPath", text, form)) return {};
  return text;
}

std::string wine_path_to_unix(const std::string& wine_prefix, std::string_view windows_path) {
  const bool drive_path = windows_path.size() >= 2 && windows_path[1] == ':' &&
                          ((windows_path[0] >= 'A' && windows_path[0] <= 'Z') ||
                           (windows_path[0] >= 'a' && windows_path[0] <= 'z'));
  // Anything without a drive letter and colon is returned unchanged, backslashes included.
  if (!drive_path) return std::string(windows_path);
  if (wine_prefix.empty()) return {};

  const std::string devices = wine_prefix + "/dosdevices";
  // The link is named by the lowercased letter, so "C:\x" looks up dosdevices/c:.
  const std::string link = devices + "/" + lower(windows_path[0]) + ":";
  std::string base;
  struct stat st {};
  // lstat examines the link itself rather than its target; a missing entry gives "".
  if (::lstat(link.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode)) {
    std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n <= 0) return {};
    // readlink does not terminate the string, so the buffer is cut to the n bytes it returned.
    target.resize(static_cast<std::size_t>(n));
    if (target.front() != '/') {
      // Relative to the folder holding the link, with that folder's own links resolved.
      std::string folder = devices;
      if (char* real = ::realpath(devices.c_str(), nullptr)) {
        folder = real;
        std::free(real);
      }
      target = (std::filesystem::path(folder) / target).lexically_normal().string();
    }
    base = strip_trailing_slashes(target);
  } else {
    // When the entry is a real folder rather than a link, the path goes through the dosdevices
    // folder itself.
    base = link;
  }

  std::string rest(windows_path.substr(2));
  for (char& c : rest)
    if (c == '\\') c = '/';
  if (rest.empty()) return base;
  // "C:foo" gives base + "/foo". With base "/" this gives "/foo" rather than "//foo".
  if (rest.front() != '/') return base == "/" ? base + rest : base + "/" + rest;
  // With base "/home/u/.wine/drive_c", "C:\Games\q4" gives "/home/u/.wine/drive_c/Games/q4".
  return base == "/" ? rest : base + rest;
}

}  // namespace vh::platform
