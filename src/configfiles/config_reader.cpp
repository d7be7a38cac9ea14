#include "configfiles/config_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "app/app.h"
#include "configfiles/window_access.h"
#include "catalogue/lookup.h"
#include "common/text.h"
#include "configfiles/config_format.h"
#include "platform/textfile.h"
#include "ui/lists.h"

namespace vh {

namespace {

// The PunkBuster list keywords, tested in this order on the upper-cased text after "PB_SV_";
// each includes its trailing blank.
struct PbListKeyword {
  const char* keyword;
  int list;  // pb_stuff_list index
};
constexpr PbListKeyword kPbListKeywords[] = {
    {"CVAR ", 0},
    {"TASK ", 1},
    {"NAMELOCK ", 2},
    {"BADNAME ", 3},
    {"BANGUID ", 4},
    {"BANMASK ", 5},
    {"PROTECTNAME ", 6},
    {"PROTECTTAG ", 7},
    {"RCON ", 8},
};
constexpr size_t kLongestKeyword = 12;  // "PROTECTNAME "

// A sorted line whose name and value are views into the line's text.
struct LineView {
  ConfigLine::Kind kind = ConfigLine::Kind::Skip;
  int list = -1;
  std::string_view name;
  std::string_view value;
};

// Where the game's lexer stops reading a command, outside a string: a byte that is no name,
// number, string or punctuation mark of it. Bytes from 0x80 up are kept as they are, so that a
// key of the code page's letters ("bind \xC4 ...") stays the key it names.
bool stops_lexer(char c) { return c == '`' || c == '@' || c == '\x7F'; }

// The end of the game's command that starts at from: the first ';' after it with an even
// number of double quotes between (single quotes do not count), else the end of the text.
size_t command_end(std::string_view text, size_t from) {
  size_t quotes = 0;
  for (size_t semi = text.find(';', from); semi != std::string_view::npos; semi = text.find(';', semi + 1)) {
    quotes += static_cast<size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                             text.begin() + static_cast<std::ptrdiff_t>(semi), '"'));
    if (quotes % 2 == 0) return semi;
    from = semi;
  }
  return text.size();
}

// The arguments of a command as the game's lexer reads them, each as its text. Outside a
// string, bytes up to the blank separate them, "//" ends the command and "/*" skips to "*/" (to
// the end when it never closes); a double or single quote starts a string that runs to the same
// quote, without escapes; a name starts with a letter, "_", "/", "\" or "." and goes on over
// letters, digits, "_", "/", "\", ":" and "."; a number starts with a digit (or "." and a
// digit); any other byte is an operator, the longest the lexer knows. The reading ends at an
// unclosed string, at a byte that starts no argument (a backtick, "@", from DEL up) and at a
// number it cannot read (two dots, or more than three).
class GameLexer {
 public:
  explicit GameLexer(std::string_view text, size_t from = 0) : s_(text), p_(from) {}

  // The next argument's text into out (appended); false where the reading ends.
  bool next(std::string& out, bool& number) {
    number = false;
    if (!skip_white()) return false;
    const char c = s_[p_];
    if (digit(c) || (c == '.' && digit(at(p_ + 1)))) {
      number = true;
      return read_number(out);
    }
    if (c == '"' || c == '\'') {
      const size_t close = s_.find(c, p_ + 1);
      if (close == std::string_view::npos) return false;
      out.append(s_.substr(p_ + 1, close - p_ - 1));
      p_ = close + 1;
      return true;
    }
    if (letter(c) || c == '_' || c == '/' || c == '\\' || c == '.') {
      const size_t begin = p_;
      while (++p_ < s_.size() && name_char(s_[p_])) {
      }
      out.append(s_.substr(begin, p_ - begin));
      return true;
    }
    const size_t length = operator_length(s_.substr(p_));
    if (length == 0) return false;
    out.append(s_.substr(p_, length));
    p_ += length;
    return true;
  }

  size_t position() const { return p_; }
  void set_position(size_t p) { p_ = p; }

 private:
  static bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool digit(char c) { return c >= '0' && c <= '9'; }
  static bool name_char(char c) { return letter(c) || digit(c) || c == '_' || c == '/' || c == '\\' || c == ':' || c == '.'; }
  char at(size_t i) const { return i < s_.size() ? s_[i] : '\0'; }

  // The length of the operator text starts with, 0 when it starts with none.
  static size_t operator_length(std::string_view text) {
    static constexpr std::string_view kLong[] = {">>=", "<<=", "...", "##", "&&", "||", ">=", "<=", "==",
                                                 "!=",  "*=",  "/=",  "%=", "+=", "-=", "++", "--", "&=",
                                                 "|=",  "^=",  ">>",  "<<", "->", "::", ".*"};
    for (const std::string_view op : kLong)
      if (text.starts_with(op)) return op.size();
    return std::string_view("*/%+-=&|^~!><.,;:?(){}[]\\#$").find(text[0]) != std::string_view::npos ? 1 : 0;
  }

  bool skip_white() {
    for (;;) {
      while (p_ < s_.size() && static_cast<unsigned char>(s_[p_]) <= ' ') ++p_;
      if (p_ >= s_.size() || (s_[p_] == '/' && at(p_ + 1) == '/')) return false;
      if (s_[p_] != '/' || at(p_ + 1) != '*') return true;
      const size_t close = s_.find("*/", p_ + 2);
      if (close == std::string_view::npos) return false;
      p_ = close + 2;
    }
  }

  // Skips up to count of the suffix letters, which the number's text leaves out.
  void skip_suffix(std::string_view letters, int count) {
    for (int i = 0; i < count && p_ < s_.size() && letters.find(s_[p_]) != std::string_view::npos; ++i) ++p_;
  }

  bool read_number(std::string& out) {
    const size_t begin = p_;
    const char c2 = at(p_ + 1);
    if (s_[p_] == '0' && c2 != '.') {
      // Octal, or hexadecimal ("0x") or binary ("0b").
      const bool hex = c2 == 'x' || c2 == 'X', binary = c2 == 'b' || c2 == 'B';
      p_ += hex || binary ? 2 : 1;
      const std::string_view digits = hex ? "0123456789abcdefABCDEF" : binary ? "01" : "01234567";
      while (p_ < s_.size() && digits.find(s_[p_]) != std::string_view::npos) ++p_;
      out.append(s_.substr(begin, p_ - begin));
      skip_suffix("lLuU", 2);
      return true;
    }
    int dots = 0;
    for (; p_ < s_.size() && (digit(s_[p_]) || s_[p_] == '.'); ++p_)
      if (s_[p_] == '.') ++dots;
    if (at(p_) == 'e' && dots == 0) dots = 1;
    if (dots == 1) {
      if (at(p_) == 'e') {
        ++p_;
        if (at(p_) == '-' || at(p_) == '+') ++p_;
        while (digit(at(p_))) ++p_;
      }
      out.append(s_.substr(begin, p_ - begin));
      skip_suffix("fFlL", 1);
      return true;
    }
    if (dots == 3) {  // an IP address, with a port after ":"
      if (at(p_) == ':')
        for (++p_; digit(at(p_));) ++p_;
    } else if (dots > 1) {
      return false;
    }
    out.append(s_.substr(begin, p_ - begin));
    if (dots == 0) skip_suffix("lLuU", 2);
    return true;
  }

  std::string_view s_;
  size_t p_;
};

// What a set command, or a line of a cvar's bare name, gives its cvar: the arguments after the
// name as the game reads them, joined by one blank, into value. An argument "-" followed by a
// number joins it; "$" at the end is dropped. False when there is no argument, or where the
// game takes the value of another cvar ("$" and a name), which no window shows.
bool game_value(std::string_view command, size_t from, std::string& value) {
  value.clear();
  GameLexer lexer(command, from);
  bool number = false;
  int arguments = 0;
  // Each argument is read straight into value, after a blank from the one before.
  for (;;) {
    const size_t at = value.size() + (arguments > 0 ? 1 : 0);
    if (arguments > 0) value += ' ';
    if (!lexer.next(value, number)) {
      value.resize(at - (arguments > 0 ? 1 : 0));
      break;
    }
    const std::string_view token = std::string_view(value).substr(at);
    if (token == "$") {
      value.resize(at - (arguments > 0 ? 1 : 0));
      if (lexer.next(value, number)) return false;
      break;
    }
    if (token == "-") {
      const size_t keep = lexer.position();
      if (!lexer.next(value, number) || !number) {
        value.resize(at + 1);
        lexer.set_position(keep);
      }
    }
    ++arguments;
  }
  return arguments > 0;
}

// The next argument of one command from p on, as the game reads it: the text inside a pair of
// double or single quotes (directly after it the next may start), or a bare word up to a blank
// or control byte, a quote, a "//" or a byte the lexer stops at. Arguments end at the end, at a
// "//" (a comment), at a "/*" that never closes (one that does is skipped), at a quote that never
// closes and at a byte the lexer stops at. Sets [begin, end).
bool next_bind_argument(std::string_view text, size_t& p, size_t& begin, size_t& end) {
  const auto comment_at = [&text](size_t i, char second) {
    return text[i] == '/' && i + 1 < text.size() && text[i + 1] == second;
  };
  for (;;) {
    while (p < text.size() && static_cast<unsigned char>(text[p]) <= ' ') ++p;
    if (p >= text.size() || comment_at(p, '/')) return false;
    if (!comment_at(p, '*')) break;
    const size_t close = text.find("*/", p + 2);
    if (close == std::string_view::npos) return false;
    p = close + 2;
  }
  const char c = text[p];
  if (c == '"' || c == '\'') {
    const size_t close = text.find(c, p + 1);
    if (close == std::string_view::npos) return false;
    begin = p + 1;
    end = close;
    p = close + 1;
    return true;
  }
  if (stops_lexer(c)) return false;
  begin = p;
  while (p < text.size() && static_cast<unsigned char>(text[p]) > ' ' && text[p] != '"' && text[p] != '\'' &&
         !stops_lexer(text[p]) && !comment_at(p, '/'))
    ++p;
  end = p;
  return true;
}

// True when a command's double quotes, made single quotes, leave it running as it did: it holds
// no single quote, and no ';' stands between two of its double quotes (the game splits at a ';'
// outside double quotes only).
bool runs_with_single_quotes(std::string_view command) {
  if (command.find('\'') != std::string_view::npos) return false;
  bool quoted = false;
  for (const char ch : command) {
    if (ch == '"')
      quoted = !quoted;
    else if (ch == ';' && quoted)
      return false;
  }
  return true;
}

// A bind command's key and command, read from rest_at up to end in text, which is edited in
// place: the key takes its case (one character lower case, any other upper case), and the
// command's arguments are joined by one blank where the first stands. A double quote in the
// command (read from single quotes) becomes a single quote, which the game reads alike, so that
// the command stays one quoted string when written. No key or no command, a key holding a double
// quote or a blank (the game knows no such key), or a command that does not run the same with
// single quotes: no bind.
LineView bind_line(std::string& text, size_t rest_at, size_t end_at) {
  const std::string_view line(text.data(), end_at);
  size_t p = rest_at, key_begin = 0, key_end = 0;
  if (!next_bind_argument(line, p, key_begin, key_end) || key_end == key_begin) return {};
  size_t begin = 0, end = 0, out = std::string::npos;
  size_t command_begin = 0;
  while (next_bind_argument(line, p, begin, end)) {
    if (out == std::string::npos) {
      command_begin = begin;
      out = end;
    } else {
      // Every argument stands past a separator, so the joined text never overtakes it.
      text[out++] = ' ';
      std::memmove(text.data() + out, text.data() + begin, end - begin);
      out += end - begin;
    }
  }
  if (out == std::string::npos) return {};
  const std::string_view all(text);
  const std::string_view key = all.substr(key_begin, key_end - key_begin);
  const std::string_view command = all.substr(command_begin, out - command_begin);
  if (key.find_first_of("\" ") != std::string_view::npos) return {};
  if (command.find('"') != std::string_view::npos) {
    if (!runs_with_single_quotes(command)) return {};
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(command_begin),
                 text.begin() + static_cast<std::ptrdiff_t>(out), '"', '\'');
  }
  const bool lower = key.size() == 1;
  for (size_t i = key_begin; i < key_end; ++i) {
    char& c = text[i];
    if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!lower && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return {ConfigLine::Kind::Bind, -1, key, command};
}

// A set command, or a cvar's name with its value: the value as the game takes it goes into
// value, which the result's value views. A value holding a double quote is not read: no line
// the writers build could give it back.
LineView name_value_line(std::string_view t, std::string& value) {
  // The command words the writers use ("set", "seta", "sets") and any like them.
  if (t.starts_with("set")) {
    if (t.size() > 3 && t[3] == ' ')
      t = trimmed(t.substr(4));
    else if (t.size() > 4 && t[4] == ' ')
      t = trimmed(t.substr(5));
  }
  const std::string_view name = first_token(t);
  if (name.empty()) return {};
  // The value's arguments follow the name's closing quote, or the blank after it.
  const size_t after = static_cast<size_t>(name.data() - t.data()) + name.size() + (t[0] == '"' ? 1 : 0);
  if (!game_value(t, after, value) || value.find('"') != std::string::npos) return {};
  const ConfigLine::Kind kind = istarts_with(name, "ua_") ? ConfigLine::Kind::UserVariable : ConfigLine::Kind::Cvar;
  return {kind, -1, name, value};
}

// Sorts one command of a line, text[from, to), which it may edit in place (a bind's key in its
// case); the views of the result point into text and value.
LineView sort_command(std::string& text, size_t from, size_t to, bool import_binds, std::string& value) {
  const std::string_view t = trimmed(std::string_view(text).substr(from, to - from));
  if (t.starts_with("//")) return {};
  if (istarts_with(t, "BIND "))
    return import_binds ? bind_line(text, static_cast<size_t>(t.data() - text.data()) + 5, to) : LineView{};
  if (istarts_with(t, "PB_SV_")) {
    const std::string_view after = t.substr(6, kLongestKeyword);
    for (const PbListKeyword& k : kPbListKeywords)
      if (istarts_with(after, k.keyword))
        return {ConfigLine::Kind::PbListItem, k.list, {}, t.substr(6 + std::strlen(k.keyword))};
    return name_value_line(t, value);
  }
  if (t.empty()) return {};
  return name_value_line(t, value);
}

// Makes a line ready to be cut into commands: tabs made blanks, NUL bytes dropped. False for a
// line that holds no command: one that begins with ';', a comment of PunkBuster's configs.
bool prepare_line(std::string& text) {
  // Searched for first: most lines hold neither.
  if (text.find('\t') != std::string::npos) std::replace(text.begin(), text.end(), '\t', ' ');
  // NUL bytes are dropped: written back, one would end the file for the game.
  if (text.find('\0') != std::string::npos) std::erase(text, '\0');
  return !trimmed(text).starts_with(";");
}

// Calls handle with each command of the prepared line in text, sorted, in order: the game runs
// the parts of a line between its ';'s outside double quotes one by one.
template <typename Handle>
void sort_commands(std::string& text, bool import_binds, std::string& value, Handle handle) {
  for (size_t from = 0; from <= text.size();) {
    const size_t to = command_end(text, from);
    const LineView command = sort_command(text, from, to, import_binds, value);
    if (command.kind != ConfigLine::Kind::Skip) handle(command);
    from = to + 1;
  }
}

}  // namespace

std::vector<ConfigLine> read_config_line(std::string_view line, bool import_binds) {
  std::string text(line), value;
  std::vector<ConfigLine> commands;
  if (prepare_line(text))
    sort_commands(text, import_binds, value, [&](const LineView& c) {
      commands.push_back({c.kind, c.list, std::string(c.name), std::string(c.value)});
    });
  return commands;
}

ImportResult config_import(App& app, const std::string& path, int mode_mask, bool import_binds, bool merge) {
  // The file's bytes are held whole, so that a file that cannot be read changes nothing; its
  // lines are sorted one at a time as they are applied.
  platform::FileBytes file = platform::read_file_bytes(path, platform::kMaxConfigFileSize);
  if (!file.ok) return {false, std::move(file.error)};

  if (!merge) {
    // GTR last, so that X-Battle's defaults reaching it through the forwards are overwritten.
    for (WindowId window : {WindowId::Main, WindowId::Server, WindowId::Q4MAX, WindowId::XBattle, WindowId::RA4,
                            WindowId::GTR})
      load_mode_defaults(app, window);
  }
  // The lists the lines go to are found once, not for each line.
  ui::ListBox& binds = binds_list(app, WindowId::Main);
  ui::ListBox& user_variable_box = *user_variable_list(app);
  std::array<ui::ListBox*, kPbListCount> pb_boxes{};
  for (size_t i = 0; i < pb_boxes.size(); ++i) pb_boxes[i] = &pb_list(app, static_cast<int>(i));
  if (import_binds) binds.clear();

  // List entries are added a run at a time, so that a view follows a run as one change; a run
  // ends before each cvar is applied, whose events may look at the lists.
  std::vector<std::string> bind_items, user_variables;
  std::array<std::vector<std::string>, kPbListCount> pb_items;
  bool pending = false;
  auto add_runs = [&] {
    if (!std::exchange(pending, false)) return;
    binds.add_items(std::exchange(bind_items, {}));
    user_variable_box.add_items(std::exchange(user_variables, {}));
    for (size_t i = 0; i < pb_items.size(); ++i) pb_boxes[i]->add_items(std::exchange(pb_items[i], {}));
  };
  std::string text;     // one buffer for every line
  std::string value;    // one for the value of every set command
  std::string applied;  // and one for each value applied
  for (platform::TextLines reader(platform::script_text(file.bytes)); !reader.atendofstream();) {
    text.assign(reader.readline());
    if (!prepare_line(text)) continue;
    sort_commands(text, import_binds, value, [&](const LineView& line) {
      switch (line.kind) {
        case ConfigLine::Kind::Skip:
          break;
        case ConfigLine::Kind::Bind: {
          pending = true;
          std::string& entry = bind_items.emplace_back();
          entry.reserve(line.name.size() + line.value.size() + 11);
          entry.append("bind \"").append(line.name).append("\" \"").append(line.value).append("\"");
          break;
        }
        case ConfigLine::Kind::PbListItem:
          pending = true;
          pb_items[static_cast<size_t>(line.list)].emplace_back(line.value);
          break;
        case ConfigLine::Kind::UserVariable: {
          // A quoted name may hold what would split the line once written unquoted.
          pending = true;
          std::string& entry = user_variables.emplace_back(user_variable_name(line.name));
          entry.append(" \"").append(line.value).append("\"");
          break;
        }
        case ConfigLine::Kind::Cvar: {
          const CvarMatch match = find_cvar_entries(line.name, mode_mask);
          if (match.found.section == 0) break;
          add_runs();
          applied.assign(line.value);
          // The game holds one value for a name that several sections share: each takes it.
          if (match.entries.size() > 1)
            app.cvar_apply_shared(match.found, match.entries, applied);
          else
            app.cvar_apply(match.found.section, match.found.index, applied);
          break;
        }
      }
    });
  }
  add_runs();
  return {true, {}};
}

}  // namespace vh
