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

// True when text stands after the first token of a line: after the closing quote of a quoted
// token, after the first blank of an unquoted one.
bool has_text_after_name(std::string_view line) {
  const std::string_view t = trimmed(line);
  const size_t end = !t.empty() && t[0] == '"' ? t.find('"', 1) : t.find(' ');
  return end != std::string_view::npos && t.find_first_not_of(' ', end + 1) != std::string_view::npos;
}

// Where the game's lexer stops reading a command, outside a string: a byte that is no name,
// number, string or punctuation mark of it. Bytes from 0x80 up are kept as they are, so that a
// key of the code page's letters ("bind \xC4 ...") stays the key it names.
bool stops_lexer(char c) { return c == '`' || c == '@' || c == '\x7F'; }

// The end of the game's first command in text: its first ';' after an even number of double
// quotes (single quotes do not count), else the end of the text.
size_t command_end(std::string_view text) {
  size_t quotes = 0, from = 0;
  for (size_t semi = text.find(';'); semi != std::string_view::npos; semi = text.find(';', semi + 1)) {
    quotes += static_cast<size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                             text.begin() + static_cast<std::ptrdiff_t>(semi), '"'));
    if (quotes % 2 == 0) return semi;
    from = semi;
  }
  return text.size();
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

// A bind line's key and command, read from rest_at on in text, which is edited in place: the
// key takes its case (one character lower case, any other upper case), and the command's
// arguments are joined by one blank where the first stands. The line is read up to the end of
// its first command. A double quote in the command (read from single quotes) becomes a single
// quote, which the game reads alike, so that the command stays one quoted string when written.
// No key or no command, a key holding a double quote, or a command that does not run the same
// with single quotes: no bind.
LineView bind_line(std::string& text, size_t rest_at) {
  const std::string_view line(text.data(), command_end(text));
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
  if (key.find('"') != std::string_view::npos) return {};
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

LineView name_value_line(std::string_view t) {
  t = before_comment(t);
  // The command words the writers use ("set", "seta", "sets") and any like them.
  if (t.starts_with("set")) {
    if (t.size() > 3 && t[3] == ' ')
      t.remove_prefix(4);
    else if (t.size() > 4 && t[4] == ' ')
      t.remove_prefix(5);
  }
  const std::string_view name = first_token(t);
  if (name.empty() || !has_text_after_name(t)) return {};
  const ConfigLine::Kind kind = istarts_with(name, "ua_") ? ConfigLine::Kind::UserVariable : ConfigLine::Kind::Cvar;
  return {kind, -1, name, value_token(t)};
}

// Sorts the line in text, which it edits in place (tabs made blanks, NUL bytes dropped, a bind's
// key in its case); the views of the result point into text.
LineView sort_line(std::string& text, bool import_binds) {
  // Searched for first: most lines hold neither.
  if (text.find('\t') != std::string::npos) std::replace(text.begin(), text.end(), '\t', ' ');
  // NUL bytes are dropped: written back, one would end the file for the game.
  if (text.find('\0') != std::string::npos) std::erase(text, '\0');
  const std::string_view t = trimmed(text);
  if (t.starts_with("//")) return {};
  if (istarts_with(t, "BIND "))
    return import_binds ? bind_line(text, static_cast<size_t>(t.data() - text.data()) + 5) : LineView{};
  if (istarts_with(t, "PB_SV_")) {
    const std::string_view after = t.substr(6, kLongestKeyword);
    for (const PbListKeyword& k : kPbListKeywords)
      if (istarts_with(after, k.keyword))
        return {ConfigLine::Kind::PbListItem, k.list, {}, t.substr(6 + std::strlen(k.keyword))};
    return name_value_line(t);
  }
  if (t.empty()) return {};
  return name_value_line(t);
}

}  // namespace

ConfigLine read_config_line(std::string_view line, bool import_binds) {
  std::string text(line);
  const LineView sorted = sort_line(text, import_binds);
  return {sorted.kind, sorted.list, std::string(sorted.name), std::string(sorted.value)};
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
  std::string text;   // one buffer for every line
  std::string value;  // and one for every cvar's value
  for (platform::TextLines reader(platform::script_text(file.bytes)); !reader.atendofstream();) {
    text.assign(reader.readline());
    const LineView line = sort_line(text, import_binds);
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
        const CvarAddress entry = find_cvar(line.name, mode_mask);
        if (entry.section == 0) break;
        add_runs();
        value.assign(line.value);
        app.cvar_apply(entry.section, entry.index, value);
        break;
      }
    }
  }
  add_runs();
  return {true, {}};
}

}  // namespace vh
