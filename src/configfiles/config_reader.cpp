#include "configfiles/config_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "app/app.h"
#include "catalogue/lookup.h"
#include "common/text.h"
#include "configfiles/config_format.h"
#include "platform/textfile.h"
#include "server/server_window.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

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

bool starts_with_upper(std::string_view t, std::string_view upper_prefix) {
  return t.size() >= upper_prefix.size() && to_upper_ascii(t.substr(0, upper_prefix.size())) == upper_prefix;
}

// True when text stands after the first token of a line: after the closing quote of a quoted
// token, after the first blank of an unquoted one.
bool has_text_after_name(std::string_view line) {
  const std::string t = trim_blanks(line);
  size_t end;
  if (!t.empty() && t[0] == '"') {
    end = t.find('"', 1);
  } else {
    end = t.find(' ');
  }
  return end != std::string::npos && t.find_first_not_of(' ', end + 1) != std::string::npos;
}

ConfigLine bind_line(std::string_view rest) {
  std::string key = first_token(rest);
  if (key.empty() || !has_text_after_name(rest)) return {};
  key = key.size() == 1 ? to_lower_ascii(key) : to_upper_ascii(key);
  return {ConfigLine::Kind::Bind, -1, std::move(key), value_token(rest)};
}

ConfigLine name_value_line(std::string_view t) {
  // The command words the writers use ("set", "seta", "sets") and any like them.
  if (t.starts_with("set")) {
    if (t.size() > 3 && t[3] == ' ')
      t.remove_prefix(4);
    else if (t.size() > 4 && t[4] == ' ')
      t.remove_prefix(5);
  }
  std::string name = first_token(t);
  if (name.empty() || !has_text_after_name(t)) return {};
  const ConfigLine::Kind kind =
      to_lower_ascii(std::string_view(name).substr(0, 3)) == "ua_" ? ConfigLine::Kind::UserVariable : ConfigLine::Kind::Cvar;
  return {kind, -1, std::move(name), value_token(t)};
}

}  // namespace

ConfigLine read_config_line(std::string_view line, bool import_binds) {
  std::string t = replace_char(line, "\t", " ");  // trimmed in place: one copy of the line
  // NUL bytes are dropped: written back, one would end the file for the game.
  std::erase(t, '\0');
  t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
  t.erase(t.find_last_not_of(' ') + 1);
  if (t.starts_with("//")) return {};
  if (starts_with_upper(t, "BIND ")) return import_binds ? bind_line(std::string_view(t).substr(5)) : ConfigLine{};
  if (starts_with_upper(t, "PB_SV_")) {
    const std::string after = to_upper_ascii(std::string_view(t).substr(6, kLongestKeyword));
    for (const PbListKeyword& k : kPbListKeywords)
      if (after.starts_with(k.keyword))
        return {ConfigLine::Kind::PbListItem, k.list, {}, t.substr(6 + std::strlen(k.keyword))};
    return name_value_line(t);
  }
  if (t.empty()) return {};
  return name_value_line(t);
}

ImportResult config_import(App& app, const std::string& path, int mode_mask, bool import_binds, bool merge) {
  // The file's bytes are held whole, so that a file that cannot be read changes nothing; its
  // lines are sorted one at a time as they are applied.
  platform::FileBytes file = platform::read_file_bytes(path, platform::kMaxConfigFileSize);
  if (!file.ok) return {false, std::move(file.error)};

  if (!merge) {
    app.main().item_default_Click();
    app.server().item_default_Click();
    app.q4max().item_default_Click();
    app.xbattle().item_default_Click();
    app.ra4().item_default_Click();
    // GTR last, so that X-Battle's defaults reaching it through the forwards are overwritten.
    app.gtr().item_default_Click();
  }
  ui::ListBox& binds_list = app.main().binds.binds_list;
  if (import_binds) binds_list.clear();

  for (platform::TextLines lines(file.bytes); !lines.atendofstream();) {
    ConfigLine line = read_config_line(lines.readline(), import_binds);
    switch (line.kind) {
      case ConfigLine::Kind::Skip:
        break;
      case ConfigLine::Kind::Bind:
        binds_list.add_item("bind \"" + line.name + "\" \"" + line.value + "\"");
        break;
      case ConfigLine::Kind::PbListItem:
        app.server().lists.pb_stuff_list[static_cast<size_t>(line.list)].add_item(std::move(line.value));
        break;
      case ConfigLine::Kind::UserVariable:
        // A quoted name may hold what would split the line once written unquoted.
        app.main().uv_list.add_item(user_variable_name(line.name) + " \"" + line.value + "\"");
        break;
      case ConfigLine::Kind::Cvar: {
        const CvarAddress entry = find_cvar(line.name, mode_mask);
        if (entry.section != 0) app.cvar_apply(entry.section, entry.index, line.value);
        break;
      }
    }
  }
  return {true, {}};
}

}  // namespace vh
