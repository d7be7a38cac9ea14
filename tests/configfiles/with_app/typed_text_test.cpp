// Whatever the user types into a single-line box of any window, every file the program writes
// still holds one command a line, split as the game splits it, and the box's line reads the
// text the box shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "binds/binds_editor.h"
#include "catalogue/lookup.h"
#include "common/text.h"
#include "configfiles/config_writer.h"
#include "configfiles/fixture.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "support/game_console.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_config.h"
#include "windows/mode_windows.h"

namespace vh {
namespace {

using test::GameCommand;
using test::game_commands;
using Lines = std::vector<std::string>;
using Files = std::map<std::string, Lines>;

// Texts that would end a quoted value early, run a command of their own, or split a bare part.
const char* const kTyped[] = {"Bob\";quit;\"", "x\"y", "a;b"};

std::string without(std::string text, std::string_view chars) {
  std::erase_if(text, [&](char c) { return chars.find(c) != std::string_view::npos; });
  return text;
}

// The lines of after that before does not hold, counted with their repeats.
Lines added_lines(const Lines& before, const Lines& after) {
  std::map<std::string_view, int> count;
  for (const std::string& line : before) ++count[line];
  Lines added;
  for (const std::string& line : after)
    if (count[line]-- <= 0) added.push_back(line);
  return added;
}

// Every file the program writes, with all windows selected; and client configs of X-Battle alone
// and of GTR alone, where the settings they share with a mod before them are written with their
// own values (with all selected, the first mod's value is written).
Files write_all(App& app) {
  const auto gather = [&app](int mask) { app.gather_values(mask); };
  Files files;
  const auto put = [&files](const std::string& name, const platform::TextFileWriter& file) { files[name] = file.lines(); };
  platform::TextFileWriter client, server, autoexec, pb, mode, cycle;
  write_config(app, client, "/cfg/client.cfg", 4047, "", gather);
  write_config(app, server, "/cfg/server.cfg", 1349, "", gather);
  write_autoexec(app, autoexec, 4047, gather);
  write_pb_config(pb, app.server(), app.options().set_command);
  write_mode_config(app, mode, "mode");
  write_map_cycle(cycle, app.server().rotation);
  put("client.cfg", client);
  put("server.cfg", server);
  put("autoexec.cfg", autoexec);
  put("pbsv.cfg", pb);
  put("mode.cfg", mode);
  put("mycycle.scriptcfg", cycle);
  for (const auto& [name, mask] : {std::pair{"xbattle.cfg", 3072 + 128 + 64}, std::pair{"gtr.cfg", 3072 + 2 + 1}}) {
    platform::TextFileWriter mod;
    write_config(app, mod, std::string("/cfg/") + name, mask, "", gather);
    put(name, mod);
  }
  return files;
}

// The cvar a command sets: the word after "set", "seta" or "sets", else the first word.
std::string set_name(const GameCommand& command) {
  if (command.size() > 1 && (command[0] == "set" || command[0] == "seta" || command[0] == "sets")) return command[1];
  return command.empty() ? std::string() : command[0];
}

// One setcvar line of the map cycle script: its name and value, or nothing.
std::optional<std::pair<std::string, std::string>> setcvar(const std::string& line) {
  static const std::regex form(R"re(^ {12}sys\.setcvar\( "([^"]*)", "([^"]*)" \);$)re");
  std::smatch m;
  if (!std::regex_match(line, m, form)) return std::nullopt;
  return std::make_pair(m[1].str(), m[2].str());
}

// How the typed text reaches a file, and what its line must read there.
enum class Path {
  Setting,       // a bound setting: a line of its cvar (the tool tip) reads the box's text
  Composite,     // a bound setting made of several boxes: the box's text is one of its words
  BindsEditor,   // "Add Bind": the bind line holds the key and command
  UserVariable,  // "Create Var": the user variable line
  Rotation,      // "Add Map": a setcvar line of the entry
  Repetitions,   // "Add Map": the entry's repetitions, a whole number (0 for a text that is none)
  PbList,        // the list's Add: one list command, the box's text one of its words
  NeverShown,    // a hidden list that pairs values with another; nobody types into it
};

struct Group {
  const char* what;
  std::function<bool(const ui::Control&)> claims;
  Path path;
  // What the box drops of a typed text. "Add Bind" and "Create Var" clean the texts they take
  // themselves and show the result in the boxes.
  const char* dropped;
};

bool named(const ui::Control& c, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return c.name() == n; });
}

// The PunkBuster list inputs: the list each belongs to, and whether its part stands bare.
struct PbInput {
  int list;
  bool bare;
};
const std::map<int, PbInput> kPbInputs = {
    {0, {0, true}},   {1, {0, true}},   {2, {1, false}},  {3, {1, true}},   {4, {1, true}},
    {5, {2, false}},  {6, {2, true}},   {7, {3, false}},  {8, {3, true}},   {9, {4, true}},
    {10, {4, false}}, {11, {4, true}},  {12, {4, false}}, {13, {5, true}},  {14, {6, false}},
    {15, {6, true}},  {16, {7, false}}, {17, {7, true}},  {18, {8, false}}, {19, {8, true}},
};

size_t pb_list_of(const ui::Control& box) {
  return static_cast<size_t>(box.name() == "pb_stuff_cmbb" ? 0 : kPbInputs.at(box.index()).list);
}

// Every single-line box of every window falls into the first group that claims it.
const Group kGroups[] = {
    {"hidden pairing lists", [](auto& c) { return named(c, {"map_maps2", "binds_commands_preset"}); },
     Path::NeverShown, ""},
    {"binds editors", [](auto& c) { return named(c, {"binds_key", "binds_command"}); }, Path::BindsEditor, ""},
    {"user variables", [](auto& c) { return c.name() == "uv_var"; }, Path::UserVariable, ""},
    {"map rotation",
     [](auto& c) {
       return named(c, {"map_map", "map_fraglimit", "map_timelimit", "map_gametype", "map_customcvars", "map_customvalues"});
     },
     Path::Rotation, "\";"},
    {"map repetitions", [](auto& c) { return c.name() == "map_repeat"; }, Path::Repetitions, ""},
    {"PunkBuster list inputs, quoted parts",
     [](auto& c) { return c.name() == "pb_stuff_tb" && !kPbInputs.at(c.index()).bare; }, Path::PbList, "\""},
    {"PunkBuster list inputs, bare parts",
     [](auto& c) { return (c.name() == "pb_stuff_tb" && kPbInputs.at(c.index()).bare) || c.name() == "pb_stuff_cmbb"; },
     Path::PbList, "\";"},
    {"weapon configs and the other modes",
     [](auto& c) { return c.name().starts_with("game_weaponcfg_") || c.name() == "server_modes_other"; },
     Path::Composite, "\""},
    {"settings of the client, mod and server windows, Bob, PunkBuster and mode config",
     [](auto&) { return true; }, Path::Setting, "\""},
};

bool single_line_box(const ui::Control& c) {
  return c.kind() == ui::Kind::ComboBox || c.kind() == ui::Kind::TextBox;
}

void type_into(ui::Control& c, const std::string& text) {
  if (c.kind() == ui::Kind::ComboBox) static_cast<ui::ComboBox&>(c).set_text(text);
  else static_cast<ui::TextBox&>(c).set_text(text);
}

const std::string& text_of(const ui::Control& c) {
  if (c.kind() == ui::Kind::ComboBox) return static_cast<const ui::ComboBox&>(c).text();
  return static_cast<const ui::TextBox&>(c).text();
}

void put_back(ui::Control& c, const std::string& text) {
  if (c.kind() == ui::Kind::ComboBox) static_cast<ui::ComboBox&>(c).assign_text(text);
  else static_cast<ui::TextBox&>(c).assign_text(text);
}

class TypedText : public test::ProgramTest {
 protected:
  std::vector<ui::Form*> windows() {
    return {&app->main(), &app->bob(), &app->server(), &app->q4max(), &app->xbattle(), &app->gtr(), &app->ra4()};
  }

  binds::BindsEditor& binds_of(ui::Form& window) {
    if (&window == &app->main()) return app->main().binds;
    if (&window == &app->q4max()) return app->q4max().binds;
    if (&window == &app->xbattle()) return app->xbattle().binds;
    if (&window == &app->gtr()) return app->gtr().binds;
    return app->ra4().binds;
  }

  // Every line is one command at most, and the map cycle script's setcvar lines keep their form.
  void expect_well_formed(const std::string& file, const Lines& lines, const std::string& where) {
    for (const std::string& line : lines) {
      if (file.ends_with(".scriptcfg")) {
        if (line.find("sys.setcvar") != std::string::npos) EXPECT_TRUE(setcvar(line)) << where << ": " << line;
        continue;
      }
      EXPECT_LE(game_commands(line).size(), 1u) << where << ", " << file << ": " << line;
    }
  }

  // What a box shows of a typed text: its group's characters dropped, cut at its maximum length.
  static std::string shown_of(const ui::Control& box, const Group& group, const std::string& text) {
    std::string shown = without(text, group.dropped);
    if (box.kind() == ui::Kind::TextBox) {
      const int limit = static_cast<const ui::TextBox&>(box).max_length();
      if (limit > 0 && static_cast<int>(shown.size()) > limit) shown.resize(static_cast<size_t>(limit));
    }
    return shown;
  }

  // Types text into the boxes, does what their group needs to write one, and checks the lines
  // that differ from the files before: well formed, and a line of each box that reads its text;
  // then puts everything back as it was. Boxes typed into together have lines of their own names.
  void check(ui::Form& window, const std::vector<ui::Control*>& boxes, const Group& group, const std::string& text,
             const Files& before) {
    const std::string where = window.name() + " (" + group.what + ") typed " + text;
    std::vector<std::string> before_texts, shown;
    for (ui::Control* box : boxes) {
      before_texts.push_back(text_of(*box));
      type_into(*box, text);
      shown.push_back(shown_of(*box, group, text));
      EXPECT_EQ(text_of(*box), shown.back()) << where << ": " << box->full_name();
    }
    std::vector<std::pair<ui::Control*, std::string>> kept;  // boxes the action fills, with their texts
    ui::Control& box = *boxes.front();
    Server& server = app->server();
    switch (group.path) {
      case Path::BindsEditor: {
        binds::BindsEditor& e = binds_of(window);
        kept = {{&e.binds_key, e.binds_key.text()}, {&e.binds_command, e.binds_command.text()}};
        if (&box == &e.binds_key) e.binds_command.set_text("x");
        else e.binds_key.set_text("F1");
        e.binds_add.click();
        shown.front() = text_of(box);
        break;
      }
      case Path::UserVariable: {
        Main& main = app->main();
        kept = {{&main.uv_var[0], main.uv_var[0].text()}, {&main.uv_var[1], main.uv_var[1].text()}};
        main.uv_var[box.index() == 0 ? 1 : 0].set_text("v");
        main.uv_button[0].click();
        shown.front() = text_of(box);
        break;
      }
      case Path::Rotation:
      case Path::Repetitions: {
        MapRotation& r = server.rotation;
        if (&box != &r.map_map) r.map_map.set_text("m");
        if (box.name() == "map_customvalues") r.map_customcvars[static_cast<size_t>(box.index())].set_text("c");
        if (box.name() == "map_customcvars") r.map_customvalues[static_cast<size_t>(box.index())].set_text("v");
        r.map_add.click();
        break;
      }
      case Path::PbList: {
        server.lists.pb_stuff_add[pb_list_of(box)].click();
        break;
      }
      default:
        break;
    }

    std::vector<int> lines_of_box(boxes.size(), 0);
    for (const auto& [name, lines] : write_all(*app)) {
      const Lines added = added_lines(before.at(name), lines);
      expect_well_formed(name, added, where);
      for (const std::string& line : added) {
        const auto commands = game_commands(line);
        const bool script = name.ends_with(".scriptcfg");
        if (!script && commands.size() != 1) continue;
        for (size_t b = 0; b < boxes.size(); ++b) {
          const std::string at = where + ": " + boxes[b]->full_name() + ", " + name + ": " + line;
          lines_of_box[b] += script ? expect_script_line(*boxes[b], group, shown[b], line, at)
                                    : expect_line(window, *boxes[b], group, shown[b], commands[0], at);
        }
      }
    }
    for (size_t b = 0; b < boxes.size(); ++b)
      EXPECT_GE(lines_of_box[b], 1) << where << ": no line of " << boxes[b]->full_name();
    undo(window, box, group);
    for (size_t b = 0; b < boxes.size(); ++b) put_back(*boxes[b], before_texts[b]);
    for (const auto& [control, old] : kept) put_back(*control, old);
  }

  // Whether a command is the box's line; if so, it must read what the box shows.
  int expect_line(ui::Form& window, ui::Control& box, const Group& group, const std::string& shown,
                  const GameCommand& command, const std::string& where) {
    switch (group.path) {
      case Path::Setting:
      case Path::Composite: {
        const std::string cvar = box.name() == "server_modes_other" ? "si_modes" : box.tool_tip();
        if (!iequals(set_name(command), trim_blanks(cvar))) return 0;
        if (group.path == Path::Setting) {
          EXPECT_EQ(command.back(), shown) << where;
        } else {
          const std::string value = to_upper_ascii(command.back());
          const std::string word = to_upper_ascii(shown);
          EXPECT_TRUE(value == word || value.starts_with(word + " ") || value.ends_with(" " + word) ||
                      value.find(" " + word + " ") != std::string::npos)
              << where;
        }
        return 1;
      }
      case Path::BindsEditor: {
        if (command[0] != "bind") return 0;
        const bool key = &box == &binds_of(window).binds_key;
        EXPECT_EQ(command, (GameCommand{"bind", key ? shown : "F1", key ? "x" : shown})) << where;
        return 1;
      }
      case Path::UserVariable: {
        const bool name = box.index() == 0;
        EXPECT_EQ(command, (GameCommand{"set", name ? shown : "ua_v", name ? "v" : shown})) << where;
        return 1;
      }
      case Path::PbList:
        EXPECT_TRUE(command[0].starts_with("PB_SV_")) << where;
        EXPECT_NE(std::find(command.begin() + 1, command.end(), shown), command.end()) << where;
        return 1;
      default:
        return 0;
    }
  }

  // The setcvar line of a rotation field, or the repetitions line of the entry.
  int expect_script_line(ui::Control& box, const Group& group, const std::string& shown, const std::string& line,
                         const std::string& where) {
    if (group.path == Path::Repetitions) {
      static const std::regex repeat(R"re(^ {12}sys\.setPersistantArg\( "replay_count", -?[0-9]+ \);$)re");
      if (line.find("\"replay_count\"") == std::string::npos || line.find("float") != std::string::npos) return 0;
      EXPECT_TRUE(std::regex_match(line, repeat)) << where << ": " << line;
      return 1;
    }
    const auto part = setcvar(line);
    if (!part) return 0;
    const std::map<std::string, std::pair<std::string, std::string>> meant = {
        {"map_map", {"si_map", shown}},           {"map_fraglimit", {"si_fraglimit", shown}},
        {"map_timelimit", {"si_timelimit", shown}}, {"map_gametype", {"si_gametype", shown}},
        {"map_customcvars", {shown, "v"}},        {"map_customvalues", {"c", shown}},
    };
    if (part->first == "si_map" && box.name() != "map_map") {
      EXPECT_EQ(part->second, "m") << where;
      return 0;
    }
    EXPECT_EQ(*part, meant.at(box.name())) << where << ": " << line;
    return 1;
  }

  // Takes back what the group's action added.
  void undo(ui::Form& window, ui::Control& box, const Group& group) {
    Server& server = app->server();
    switch (group.path) {
      case Path::BindsEditor: {
        binds::BindsEditor& e = binds_of(window);
        e.binds_list.remove_item(e.binds_list.list_count() - 1);
        break;
      }
      case Path::UserVariable:
        app->main().uv_list.remove_item(0);
        break;
      case Path::Rotation:
      case Path::Repetitions:
        server.rotation.map_clear_Click();
        break;
      case Path::PbList: {
        server.lists.pb_stuff_list[pb_list_of(box)].clear();
        break;
      }
      default:
        break;
    }
  }
};

TEST_F(TypedText, EveryBoxOfEveryWindowWritesWhatItShows) {
  start();
  // The restriction's second value box shows only for a range.
  app->server().lists.pb_stuff_cmbb1.user_choose(0);
  const Files before = write_all(*app);
  for (const auto& [name, lines] : before) expect_well_formed(name, lines, "as started");
  std::map<std::string, int> boxes_per_group;
  for (ui::Form* window : windows()) {
    // The plain settings of a window are typed into together; each has a cvar of its own.
    std::vector<ui::Control*> settings;
    std::map<std::string, int> cvars;
    for (ui::Control* c : window->controls()) {
      if (!single_line_box(*c)) continue;
      const Group& group = *std::find_if(std::begin(kGroups), std::end(kGroups),
                                         [&](const Group& g) { return g.claims(*c); });
      ++boxes_per_group[group.what];
      if (group.path == Path::NeverShown) {
        EXPECT_FALSE(c->visible()) << window->name() << "." << c->full_name();
      } else if (group.path == Path::Setting) {
        settings.push_back(c);
        EXPECT_EQ(++cvars[to_upper_ascii(trim_blanks(c->tool_tip()))], 1) << window->name() << "." << c->full_name();
      } else {
        for (const char* text : kTyped) check(*window, {c}, group, text, before);
      }
    }
    if (!settings.empty())
      for (const char* text : kTyped) check(*window, settings, kGroups[std::size(kGroups) - 1], text, before);
    EXPECT_EQ(write_all(*app), before) << window->name() << ": not all put back";
  }
  for (const Group& g : kGroups) EXPECT_GT(boxes_per_group[g.what], 0) << g.what << " claims no box";
}

// Texts the program puts into the boxes itself, from a config read in or another box, keep
// every byte: only the user's inserts lose their double quotes.
TEST_F(TypedText, TheProgramsOwnTextsKeepTheirDoubleQuotes) {
  start();
  struct Case {
    const char* cvar;
    int mask;
    const char* value;
    std::vector<std::pair<ui::Control*, const char*>> boxes;  // box, text it holds
  };
  Main& main = app->main();
  Q4MAX& q4max = app->q4max();
  GTR& gtr = app->gtr();
  const Case cases[] = {
      {"ui_name", 2048, "Bob\";quit;\"", {{&main.player_tb[0], "Bob\";quit;\""}}},
      {"g_crosshairColor", 2048, "1 \"1\" 1", {{&main.game_tb[2], "1 \"1\" 1"}, {&q4max.client_tb[3], "1 \"1\" 1"}}},
      {"g_crosshairCustomFile", 2048, "gfx/\"a\".tga", {{&main.game_cmbb[0], "gfx/\"a\".tga"}}},
      {"si_modes", 256, "q\"1 w\"2", {{&q4max.server_modes_other, "q\"1 w\"2"}}},
      {"cl_weaponConfig0", 2, "9\"0 1 0 -1 24 \"x\"",
       {{&gtr.game_weaponcfg_fov[0], "9\"0"}, {&gtr.game_weaponcfg_xhaircolor[0], "\"X\""}}},
  };
  for (const Case& c : cases) {
    const CvarAddress at = find_cvar(c.cvar, c.mask);
    ASSERT_NE(at.section, 0) << c.cvar;
    app->cvar_apply(at.section, at.index, c.value);
    for (const auto& [box, text] : c.boxes) EXPECT_EQ(text_of(*box), text) << c.cvar << ": " << box->full_name();
  }
}

}  // namespace
}  // namespace vh
