// Config lines of the forms real files hold land in the windows as the game reads them, and the
// files written from the windows mean to the game what the windows show. Each line is read into
// the windows, the windows are written out, and both the line and the written file are split
// by the game's console rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "common/text.h"
#include "configfiles/config_reader.h"
#include "configfiles/config_writer.h"
#include "configfiles/export_c.h"
#include "configfiles/written_meaning.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "support/dialog_fixture.h"
#include "support/game_console.h"
#include "support/messages.h"
#include "windows/main_window.h"

namespace vh {
namespace {

using test::GameCommand;
using test::game_commands;

// The value a set command or a bare cvar line gives its cvar: the arguments after the name,
// joined by one blank.
std::string set_value(const GameCommand& command, size_t name_at) {
  std::string value;
  for (size_t i = name_at + 1; i < command.size(); ++i) value += (i > name_at + 1 ? " " : "") + command[i];
  return value;
}

size_t name_position(const GameCommand& command) {
  return command[0] == "set" || command[0] == "seta" || command[0] == "sets" ? 1 : 0;
}

class GameRules : public test::SavingTest {
 protected:
  // Reads the lines as a config file into a fresh program: base client and server, binds.
  void read(const std::vector<std::string>& lines) {
    start();
    const std::string path = tmp + "/in.cfg";
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << line << "\r\n";
    file.close();
    ASSERT_TRUE(config_import(*app, path, 3072, true, false).ok);
  }

  // The value in the window of a catalogue cvar; the PunkBuster settings (section 12) are
  // gathered by their own writer, whose file shows them.
  std::string value(std::string_view name) {
    const CvarAddress at = find_cvar(name, 3072);
    EXPECT_NE(at.section, 0) << name;
    if (at.section == 0 || at.section == 12) return {};
    app->gather_values(3072);
    return app->options().cvar_values[static_cast<size_t>(at.section)][static_cast<size_t>(at.index)];
  }

  // The commands of the client config (base client and server) and the PunkBuster config
  // written from the windows.
  std::vector<GameCommand> written() {
    platform::TextFileWriter config, pb;
    write_config(*app, config, "/cfg/client.cfg", 3072, "", [this](int mask) { app->gather_values(mask); });
    write_pb_config(pb, app->server(), app->options().set_command);
    std::vector<GameCommand> commands;
    for (const auto* file : {&config, &pb})
      for (const std::string& line : file->lines())
        for (GameCommand& command : game_commands(line)) commands.push_back(std::move(command));
    return commands;
  }

  // The written commands that set name (any case).
  static std::vector<GameCommand> setting(const std::vector<GameCommand>& commands, std::string_view name) {
    std::vector<GameCommand> found;
    for (const GameCommand& c : commands)
      if (c.size() > name_position(c) && iequals(c[name_position(c)], name)) found.push_back(c);
    return found;
  }
};

// A "//" outside double quotes begins a comment; the value is the text before it, whatever
// quotes the comment holds.
TEST_F(GameRules, ValuesBeforeAComment) {
  struct Row {
    const char* line;
    const char* name;
    const char* value;  // what the window shows and the game sets
  };
  const Row rows[] = {
      {"seta si_useReady \"1\" // 1=on 0=off - Forces players to select \"Ready\" before starting a match.",
       "si_useReady", "1"},
      {"seta ui_name \"Bob\" // a plain comment", "ui_name", "Bob"},
      {"seta ui_name \"Bob\" // a \"quoted\" comment", "ui_name", "Bob"},
      {"seta ui_name \"Bob\"// \"tight\"", "ui_name", "Bob"},
      {"seta ui_name Bob // \"quoted\"", "ui_name", "Bob"},
      {"seta ui_name \"Bo;b\" // \"x\"", "ui_name", "Bo;b"},
      {"seta si_name \"http://example.org/q4\" // \"site\"", "si_name", "http://example.org/q4"},
      {"set r_mode 4// \"mode\"", "r_mode", "4"},
      {"seta\tr_mode\t\"5\"\t//\t\"tab\"", "r_mode", "5"},
      {"pb_sv_AliasFn \"pbalias.dat\" //[Filename (default=\"pbalias.dat\")]", "PB_SV_AliasFn", "pbalias.dat"},
      {"PB_SV_MsgPrefix \"^3PunkBuster Server\" // [\"prefix\"]", "PB_SV_MsgPrefix", "^3PunkBuster Server"},
      {"pb_sv_KickLen 3 //[Minutes (default=\"2\")]", "PB_SV_KickLen", "3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::vector<GameCommand> game = game_commands(row.line);
    ASSERT_EQ(game.size(), 1u);
    ASSERT_EQ(set_value(game[0], name_position(game[0])), row.value) << "the game's reading";

    read({row.line});
    if (!istarts_with(row.name, "PB_SV_")) EXPECT_EQ(value(row.name), row.value);
    const std::vector<GameCommand> back = setting(written(), row.name);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(set_value(back[0], name_position(back[0])), row.value);
  }
}

// Lines of the forms real configs hold, several commands to a line among them: the game runs
// each command between the ';'s outside double quotes, and takes a set command's value as its
// lexer reads the arguments after the name, joined by one blank. The windows show what the game
// sets from the line, and every file written from them sets exactly what they show, once.
TEST_F(GameRules, EveryCommandOfALineAsTheGameRunsIt) {
  struct Set {
    const char* name;
    const char* value;
  };
  struct Row {
    const char* line;
    std::vector<Set> sets;  // what the game sets and the windows show
  };
  const Row rows[] = {
      {"seta com_showFPS 1; seta r_mode 4", {{"com_showFPS", "1"}, {"r_mode", "4"}}},
      {"seta r_fullscreen 0;", {{"r_fullscreen", "0"}}},
      {"seta sensitivity 5;seta m_pitch -0.022", {{"sensitivity", "5"}, {"m_pitch", "-0.022"}}},
      {"seta ui_name \"Bob\"; seta ui_clan \"X\"", {{"ui_name", "Bob"}, {"ui_clan", "X"}}},
      {"seta ui_name \"Bo;b\"; seta ui_clan X", {{"ui_name", "Bo;b"}, {"ui_clan", "X"}}},
      {"seta ui_clan \"a\" \"b\"", {{"ui_clan", "a b"}}},
      {"seta ui_clan \"a\"\"b\" // \"c\"", {{"ui_clan", "a b"}}},
      {"seta  \"ui_clan\" \"b\"", {{"ui_clan", "b"}}},
      {"seta ui_name Bob   the\tBold", {{"ui_name", "Bob the Bold"}}},
      {"seta ui_name 'Bob \"B\" Smith'", {}},
      {"seta ui_name 'Bob'", {{"ui_name", "Bob"}}},
      {"seta ui_name ^1Bob", {{"ui_name", "^ 1 Bob"}}},
      {"seta ui_clan a-b+=c", {{"ui_clan", "a - b += c"}}},
      {"seta m_pitch - 0.022", {{"m_pitch", "-0.022"}}},
      {"seta si_name 192.168.0.1:28004", {{"si_name", "192.168.0.1:28004"}}},
      {"seta ui_clan \"-\" 5", {{"ui_clan", "-5"}}},
      {"seta ui_clan $ui_name", {}},
      {"seta ui_clan x $", {{"ui_clan", "x"}}},
      {"seta ui_clan x @y", {{"ui_clan", "x"}}},
      {"seta r_mode \"4\" // comment; seta r_fullscreen 0", {{"r_mode", "4"}, {"r_fullscreen", "0"}}},
      {"// seta r_mode 4; seta r_fullscreen 0", {{"r_fullscreen", "0"}}},
      {"r_mode 4 /* four */ ; r_fullscreen 0", {{"r_mode", "4"}, {"r_fullscreen", "0"}}},
      {"bind x \"say a\"; seta r_mode 4", {{"r_mode", "4"}}},
      {"exec a.cfg; seta r_mode 4", {{"r_mode", "4"}}},
      {"si_mapCycle \"mp/q4dm11v1;mp/q4dm3;mp/q4dm7\"", {{"si_mapCycle", "mp/q4dm11v1;mp/q4dm3;mp/q4dm7"}}},
      {"seta si_useReady \"1\" // 1=on 0=off - Forces players to select \"Ready\" before starting.", {{"si_useReady", "1"}}},
      {"seta\tr_mode\t\"5\"\t//\t\"tab\"", {{"r_mode", "5"}}},
      {"set r_mode 4// \"mode\"", {{"r_mode", "4"}}},
      {"seta ui_name Bob // \"quoted\"", {{"ui_name", "Bob"}}},
      {"seta si_name \"http://example.org/q4\" // \"site\"", {{"si_name", "http://example.org/q4"}}},
      {"seta com_purgeAll \"1\"", {{"com_purgeAll", "1"}}},
      {"seta win_allowMultipleInstances 1; seta com_logMPStats 1", {{"win_allowMultipleInstances", "1"}, {"com_logMPStats", "1"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    test::GameConsole game(test::is_catalogue_cvar);
    game.run(row.line);
    for (const Set& set : row.sets) {
      ASSERT_NE(game.value(set.name), nullptr) << set.name << ": the game's reading";
      EXPECT_EQ(*game.value(set.name), set.value) << set.name << ": the game's reading";
    }

    read({row.line});
    for (const Set& set : row.sets) EXPECT_EQ(value(set.name), set.value) << set.name;
    // What the line sets and no row names, the game takes from the other cvar: the windows keep
    // their defaults.
    for (const auto& [name, cvar] : game.cvars())
      if (std::none_of(row.sets.begin(), row.sets.end(), [&](const Set& s) { return iequals(s.name, name); }))
        EXPECT_EQ(value(name), catalogue().entry(find_cvar(name, 3072).section, find_cvar(name, 3072).index).default_value)
            << name;
    for (const test::WrittenKind& kind : test::kWrittenKinds) {
      const test::GameConsole written = test::expect_written_as_shown(*app, kind, row.line);
      for (const Set& set : row.sets) {
        const CvarAddress at = find_cvar(set.name, kind.mask);
        // An autoexec leaves out what the game archives itself.
        if (at.section != 0 && !(kind.autoexec && catalogue().entry(at.section, at.index).flags >= kAR)) {
          ASSERT_NE(written.value(set.name), nullptr) << kind.what << ": " << set.name;
          EXPECT_EQ(*written.value(set.name), set.value) << kind.what << ": " << set.name;
        }
      }
    }
  }
}

// A key holding a blank is not one the game binds; the reader takes no bind of it. The commands
// after it on the line are read.
TEST_F(GameRules, AKeyHoldingABlankIsNotBound) {
  read({"bind \"KP ENTER\" \"say a\"; seta r_mode 4", "bind 'KP ENTER' \"say b\"", "bind KP_ENTER \"say c\""});
  EXPECT_EQ(app->main().binds.binds_list.items(), std::vector<std::string>{"bind \"KP_ENTER\" \"say c\""});
  EXPECT_EQ(value("r_mode"), "4");
}

// A user variable line read from a file keeps the value before its comment too.
TEST_F(GameRules, UserVariableBeforeAComment) {
  read({"seta ua_sens \"2\" // \"two\""});
  EXPECT_EQ(app->main().uv_list.items(), std::vector<std::string>{"ua_sens \"2\""});
  EXPECT_EQ(setting(written(), "ua_sens"), (std::vector<GameCommand>{{"set", "ua_sens", "2"}}));
}

// PunkBuster list entries keep the rest of their line, comment and all.
TEST_F(GameRules, PunkBusterListEntriesKeepTheirRestOfLine) {
  read({"PB_SV_Task 10 60 \"say hi\" // \"greeting\""});
  EXPECT_EQ(app->server().lists.pb_stuff_list[1].items(), std::vector<std::string>{"10 60 \"say hi\" // \"greeting\""});
}

// A bind's key and command as the game reads them: a quoted one, in double or single quotes,
// ends at its closing quote, the next may follow at once; the command is every argument after
// the key up to a comment or the end of the game's command, joined by one blank; a quote that
// never closes and a byte the game's lexer cannot read end the arguments. A double quote read
// inside single quotes is kept as a single quote, which runs alike; a command that would not
// run alike so is not kept.
TEST_F(GameRules, BindsAsTheGameReadsThem) {
  struct Row {
    const char* line;
    const char* entry;  // the binds list's entry, or nullptr for none
    bool game_binds = entry != nullptr;
  };
  const Row rows[] = {
      {"bind x toggle r_skipSpecular 1 0", "bind \"x\" \"toggle r_skipSpecular 1 0\""},
      {"bind\tx\ttoggle\tr_skipSpecular\t1\t0", "bind \"x\" \"toggle r_skipSpecular 1 0\""},
      {"bind m toggle r_showeditorimages\t//plain textures", "bind \"m\" \"toggle r_showeditorimages\""},
      {"bind  v   toggle   r_skipDiffuse  1  0  ", "bind \"v\" \"toggle r_skipDiffuse 1 0\""},
      {"bind \"MWHEELDOWN\"\"_impulse14\"  // PrevWeapon", "bind \"MWHEELDOWN\" \"_impulse14\""},
      {"bind e \"_impulse15\"\t//next weapon", "bind \"e\" \"_impulse15\""},
      {"bind \"a\" \"say hi\" // a \"quoted\" comment", "bind \"a\" \"say hi\""},
      {"bind \"a\" \"say hi\" // a plain comment", "bind \"a\" \"say hi\""},
      {"bind a say hi // \"quoted\"", "bind \"a\" \"say hi\""},
      {"bind F1 \"con_noprint 1; wait; screenshot 4000 3000\"", "bind \"F1\" \"con_noprint 1; wait; screenshot 4000 3000\""},
      {"bind \"y\" \"clientmessagemode 1\"", "bind \"y\" \"clientmessagemode 1\""},
      {"bind mouse1 \"_attack\"", "bind \"MOUSE1\" \"_attack\""},
      {"bind x \"\"", "bind \"x\" \"\""},
      {"bind k say \"hello", "bind \"k\" \"say\""},
      {"bind k \"say hello", nullptr},
      {"bind \"k say hello", nullptr},
      {"bind x // \"comment\"", nullptr},
      {"bind x", nullptr},
      {"bind \"MOUSE2\"\t\t\t\"_forward\"`", "bind \"MOUSE2\" \"_forward\""},
      {"bind \"MOUSE2\" \"_forward\" ` // stray", "bind \"MOUSE2\" \"_forward\""},
      {"bind F5 say mail me@example.org", "bind \"F5\" \"say mail me\""},
      {"bind F6 \"_attack\"\x7f\"_zoom\"", "bind \"F6\" \"_attack\""},
      {"bind F7 \"say caf\xe9 ol\xe9\"", "bind \"F7\" \"say caf\xe9 ol\xe9\""},
      {"bind F1 'say hello there'", "bind \"F1\" \"say hello there\""},
      {"bind 'F8' '_impulse2'", "bind \"F8\" \"_impulse2\""},
      {"bind F9 \"say it's mine\"", "bind \"F9\" \"say it's mine\""},
      {"bind F10 say it's mine", "bind \"F10\" \"say it\""},
      {"bind F11 'say hi;quit'", nullptr},
      {"bind F12 \"_impulse3\" /* shotgun */ \"_impulse4\" /* open", "bind \"F12\" \"_impulse3 _impulse4\""},
      {"bind F2 'say \"hello there\"'", "bind \"F2\" \"say 'hello there'\""},
      {"bind F4 'say \"gg; wp\"'", nullptr, true},
      {"bind F4 \"say it's\" '\"ok\"'", nullptr, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::vector<GameCommand> game = game_commands(row.line);
    ASSERT_FALSE(game.empty());
    const bool binds = game[0].size() > 2;
    ASSERT_EQ(binds, row.game_binds) << "the game's reading";

    read({row.line});
    const std::vector<std::string>& entries = app->main().binds.binds_list.items();
    if (!row.entry) {
      EXPECT_TRUE(entries.empty());
      continue;
    }
    ASSERT_EQ(entries, std::vector<std::string>{row.entry});
    const std::string command = test::bound_command(game[0]);
    const bool quotes = command.find('"') != std::string::npos;
    if (!quotes) EXPECT_EQ(std::string(row.entry).ends_with(" \"" + command + "\""), true) << command;

    std::vector<GameCommand> written_binds;
    for (const GameCommand& c : written())
      if (c[0] == "bind") written_binds.push_back(c);
    ASSERT_EQ(written_binds.size(), 1u);
    EXPECT_TRUE(iequals(written_binds[0][1], game[0][1]));
    const std::string written_command = test::bound_command(written_binds[0]);
    if (!quotes) EXPECT_EQ(written_command, command);
    // The key runs the commands the game's own reading of the line gives it.
    EXPECT_EQ(game_commands(written_command), game_commands(command)) << written_command;
  }
}

// "Create Var" refuses a name the game would not read whole, saying which character; the names
// it takes come back whole from the written file.
TEST_F(GameRules, UserVariableNamesTheGameCannotRead) {
  struct Row {
    const char* typed;
    const char* refusal;  // nullptr: taken
    const char* name;     // the name taken
  };
  const Row rows[] = {
      {"^1Red^7x^", "The user variable name cannot contain \"^\".", nullptr},
      {"a/*b", "The user variable name cannot contain \"*\".", nullptr},
      {"a//b", "The user variable name cannot contain \"//\".", nullptr},
      {"cash$", "The user variable name cannot contain \"$\".", nullptr},
      {"a-b", "The user variable name cannot contain \"-\".", nullptr},
      {"it's", "The user variable name cannot contain \"'\".", nullptr},
      {"a\x01" "b", "The user variable name cannot contain control characters.", nullptr},
      {"a\x7f" "b", "The user variable name cannot contain control characters.", nullptr},
      {"caf\xe9", "The user variable name cannot contain \"\xe9\".", nullptr},
      {"a\x81", "The user variable name cannot contain \"\x81\".", nullptr},
      {"Ua_Sens", nullptr, "ua_Sens"},
      {"my var", nullptr, "ua_my_var"},
      {"a;b\"c", nullptr, "ua_abc"},
      {"cfg/a.b:c\\d", nullptr, "ua_cfg/a.b:c\\d"},
      {"2nd", nullptr, "ua_2nd"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    start();
    Main& main = app->main();
    main.uv_var[0].set_text(row.typed);
    main.uv_var[1].set_text("1");
    if (row.refusal) host.expect_message(test::messages::warning(row.refusal, main.caption()));
    main.uv_button[0].click();
    if (row.refusal) {
      EXPECT_EQ(main.uv_list.list_count(), 0);
      EXPECT_EQ(main.uv_var[0].text(), row.typed);
      continue;
    }
    EXPECT_EQ(main.uv_list.items(), std::vector<std::string>{std::string(row.name) + " \"1\""});
    EXPECT_EQ(setting(written(), row.name), (std::vector<GameCommand>{{"set", row.name, "1"}}));
  }
}

// "Save Client Config" refuses a base config name the game would not read whole after "exec".
TEST_F(GameRules, BaseConfigNamesTheGameCannotRead) {
  struct Row {
    const char* name;
    const char* refusal;  // nullptr: saved
  };
  const Row rows[] = {
      {"a/*b", "The base config name cannot contain \"*\"."},
      {"$", "The base config name cannot contain \"$\"."},
      {"my-base", "The base config name cannot contain \"-\"."},
      {"^1base", "The base config name cannot contain \"^\"."},
      {"a;quit", "The base config name cannot contain \";\"."},
      {"a b", "The base config name cannot contain blanks."},
      {"a//b", "The base config name cannot contain \"//\"."},
      {"1v1", "The base config name cannot begin with \"1\"."},
      {".5", "The base config name cannot begin with \".\"."},
      {"base\xe9", "The base config name cannot contain \"\xe9\"."},
      {"base", nullptr},
      {"cfg/base_2.cfg", nullptr},
      {"../q4max/x", nullptr},
      {"", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start();
    test::expect_dialog<ExportC>(host, "ExportC", [&](ExportC& f) {
      ASSERT_TRUE(f.dir.set_path(tmp + "/out"));
      f.config_filename.set_text("c");
      f.execcfg.user_click();
      f.execcfgfile.set_text(row.name);
      f.go.click();
      f.cancel.click();
    });
    host.expect_message(row.refusal ? test::messages::warning(row.refusal, "Save Client Config")
                                    : test::messages::config_generated());
    app->export_c().show_modal();
    if (row.refusal) {
      EXPECT_FALSE(std::filesystem::exists(out("c.cfg")));
      continue;
    }
    std::vector<GameCommand> execs;
    for (GameCommand& c : game_commands(test::read_bytes(out("c.cfg"))))
      if (c[0] == "exec") execs.push_back(std::move(c));
    // An empty name writes no exec line.
    const std::vector<GameCommand> meant = *row.name ? std::vector<GameCommand>{{"exec", row.name}} : std::vector<GameCommand>{};
    EXPECT_EQ(execs, meant);
    app.reset();
    std::filesystem::remove(out("c.cfg"));
  }
}

}  // namespace
}  // namespace vh
