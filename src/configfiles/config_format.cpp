/*
 * Builds and parses the text of config and autoexec scripts: padded assignment lines, the server
 * command line, comment headers, and the name and value tokens read back from a line.
 * format_cfg_line, comment_line and the header writers all pass text through one_line, so nothing
 * written can break a line. The header writers build on each other: write_script_header ends with
 * write_header_end, which begins with write_generator_lines. The token readers return views into
 * their argument, so the line must outlive the result.
 */
#include "configfiles/config_format.h"

#include "catalogue/sections.h"
#include "common/text.h"
#include "platform/textfile.h"
#include "platform/version.h"

namespace vh {

namespace {

// The version lines of the header: shown when the mask holds either bit.
struct VersionLine {
  int client_bit;
  int server_bit;
  const char* line;
};
// Order here is the order the version lines are written in.
constexpr VersionLine kVersionLines[] = {
    {mask::kClient, mask::kServer, "// Q4Base v1.2"},
    {mask::kQ4maxClient, mask::kQ4maxServer, "// Q4MAX v0.74"},
    {mask::kXBattleClient, mask::kXBattleServer, "// X-Battle v0.23"},
    {mask::kRA4Client, mask::kRA4Server, "// RA4 v0.5 Beta 2"},
    {mask::kGTRClient, mask::kGTRServer, "// GTR v0.12m"},
};

}  // namespace

std::string one_line(std::string_view text) {
  std::string line(text);
  for (char& ch : line)
    if (ch == '\r' || ch == '\n' || ch == '\0') ch = ' ';
  return line;
}

std::string comment_line(std::string_view text) {
  std::string line = one_line(text);
  for (char& ch : line)
    if (ch == ';') ch = ' ';
  return line;
}

std::string format_cfg_line(std::string_view set_command, std::string_view word, std::string_view name,
                            std::string_view value) {
  const std::string_view trimmed_name = trimmed(name);
  const long long length = static_cast<long long>(trimmed_name.size());
  // With set_command "seta", word "seta" and name "sv_hostname" (11), n = 33 - 11 + 4 - 4 = 22
  // blanks. With an empty word, n = 33 - 11 + 4 = 26, which also covers the missing blank after
  // the word.
  const long long n = 33 - length + static_cast<long long>(set_command.size()) - static_cast<long long>(word.size());
  std::string line(word);
  if (!word.empty()) line += ' ';
  line += trimmed_name;
  // A name over 32 characters gets one blank even when n is still positive.
  if (length > 32)
    line += ' ';
  else if (n > 0)
    line.append(static_cast<size_t>(n), ' ');
  line += '"';
  line += value;
  line += '"';
  // Applied last so that CR, LF or NUL inside the value also become blanks.
  return one_line(line);
}

std::string make_command_line(std::string_view mod_folder, std::string_view path) {
  const size_t length = path.size();
  if (length < 5) return "Error";
  std::string file = "config.cfg";
  // The last four characters are never examined.
  for (size_t pos = length - 4; pos >= 1; --pos) {
    if (path[pos - 1] == '/') {
      file = std::string(path.substr(pos));
      break;
    }
  }
  std::string prefix;
  // An empty folder or "q4base" (the base game) needs no fs_game.
  if (!mod_folder.empty() && mod_folder != "q4base") prefix = "+set fs_game " + std::string(mod_folder) + " ";
  return prefix + "+exec " + file;
}

std::string_view first_token(std::string_view line) {
  const std::string_view t = trimmed(line);
  if (!t.empty() && t[0] == '"') {
    const size_t close = t.find('"', 1);
    return close == std::string_view::npos ? std::string_view() : t.substr(1, close - 1);
  }
  const size_t blank = t.find(' ');
  return blank == std::string_view::npos ? std::string_view() : t.substr(0, blank);
}

std::string_view value_token(std::string_view line) {
  const std::string_view t = trimmed(line);
  const size_t blank = t.find(' ');
  // When there is no blank, the whole trimmed line is the value.
  const std::string_view r = blank == std::string_view::npos ? t : trimmed(t.substr(blank + 1));
  // 0-based: the result is r[start, end).
  size_t start = 0;
  size_t end = r.size();
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i] == ' ') {
      end = i;
      break;
    }
    // A quote restarts the value after it; the end moves to the last quote only if at least one
    // character lies between, so `"abc" x` gives "abc". Otherwise the scan goes on.
    if (r[i] == '"') {
      start = i + 1;
      const size_t last = r.rfind('"');
      if (last != std::string_view::npos && last >= i + 2) {
        end = last;
        break;
      }
    }
  }
  // Covers "" and a lone quote, where start reaches end.
  return end > start ? r.substr(start, end - start) : std::string_view();
}

std::string_view before_comment(std::string_view line) {
  // Most lines hold no slash at all.
  if (line.find('/') == std::string_view::npos) return trimmed(line);
  bool quoted = false;
  // Each double quote toggles quoted, so "//" inside a quoted value is kept.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '"')
      quoted = !quoted;
    else if (!quoted && line[i] == '/' && line[i + 1] == '/')
      return trimmed(line.substr(0, i));
  }
  return trimmed(line);
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Letters, digits and the few signs the game reads inside a bare name.
bool bare_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' || c == '/' || c == '\\' ||
         c == ':' || c == '.';
}

}  // namespace

size_t bare_name_fault(std::string_view name) {
  if (name.empty()) return std::string_view::npos;
  // A fault at position 0 is reported even when that character is allowed elsewhere.
  if (is_digit(name[0]) || name[0] == ':' || (name[0] == '.' && name.size() > 1 && is_digit(name[1]))) return 0;
  for (size_t i = 0; i < name.size(); ++i)
    if (!bare_name_char(name[i]) || name.substr(i, 2) == "//") return i;
  return std::string_view::npos;
}

std::string bare_name_refusal(std::string_view what, std::string_view name) {
  const size_t at = bare_name_fault(name);
  if (at == std::string_view::npos) return {};
  const std::string refusal = "The " + std::string(what) + " cannot ";
  const auto c = static_cast<unsigned char>(name[at]);
  if (c == ' ') return refusal + "contain blanks.";
  if (c == '"') return refusal + "contain double quotes.";
  // Tested before the "//" check, so a control character wins over a comment.
  if (c < ' ' || c == 0x7F) return refusal + "contain control characters.";
  if (name.substr(at, 2) == "//") return refusal + "contain \"//\".";
  // Only a fault at position 0 can be an allowed character ("1cfg" gives "cannot begin with
  // \"1\"."), since "//" was handled above.
  if (bare_name_char(name[at])) return refusal + "begin with \"" + name[at] + "\".";
  return refusal + "contain \"" + name[at] + "\".";
}

void write_generator_lines(platform::TextFileWriter& file, std::string_view prefix) {
  const std::string p(prefix);
  file.writeline(p + "Generated by dorv's Varnhold v" + std::to_string(platform::version_major) + "." +
                 std::to_string(platform::version_minor));
  file.writeline(p);
  file.writeline(p + std::string(platform::project_web_address));
  file.writeline(p + std::string(platform::project_chat_channel));
}

void write_header_end(platform::TextFileWriter& file) {
  write_generator_lines(file, "// ");
  file.writeline("// ");
  file.writeline("// ");
  file.writeline("// ");
  file.writeline(kBlankPair);
}

void write_script_header(platform::TextFileWriter& file, std::string_view title_line, int mode_mask) {
  file.writeline("// ");
  file.writeline(comment_line(title_line));
  file.writeline("// ");
  for (const VersionLine& v : kVersionLines)
    if ((mode_mask & (v.client_bit | v.server_bit)) != 0) file.writeline(v.line);
  file.writeline("// ");
  file.writeline("// ");
  write_header_end(file);
}

std::string user_variable_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const char ch : name) {
    // Dropped rather than replaced, so "a;b" becomes "ab".
    if (ch == '"' || ch == ';' || ch == '\0') continue;
    out += ch == '\t' || ch == ' ' ? '_' : ch;
  }
  return out;
}

}  // namespace vh
