// Texts typed or pasted into the windows never become commands the game runs: every file the
// program writes is split as the game splits it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "configfiles/config_reader.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "support/dialog_fixture.h"
#include "support/game_console.h"
#include "windows/main_window.h"
#include "windows/mode_config.h"
#include "windows/q4max_window.h"

namespace vh {
namespace {

using test::GameCommand;
using test::game_commands;
using Commands = std::vector<GameCommand>;

// One row per hostile text, each field holding what the test expects for that text. The rows show
// how the boxes handle a line break: CR, LF and CR LF all keep only the "a" before the break, so
// those base names are accepted. A NUL becomes a blank in a value but vanishes from the user
// variable name. A blank becomes "_" in that name.
struct Hostile {
  const char* what;
  std::string text;
  std::string value;     // what a value line of the text, typed into its box, gives the game
  std::string stripped;  // the same once "Create Var" or "Add Bind" has taken the double quotes out
  std::string uv_name;          // the name "Create Var" makes of the text
  const char* uv_refusal;       // what "Create Var" says refusing that name, or nullptr
  const char* base_refusal;     // what "Save Client Config" says refusing it as the base config name
};

const Hostile kHostile[] = {
    {"semicolon", "a;quit", "a;quit", "a;quit", "ua_aquit", nullptr, "The base config name cannot contain \";\"."},
    // the box drops the quote as it is typed
    {"double quote", "a\"quit", "aquit", "aquit", "ua_aquit", nullptr, "The base config name cannot contain double quotes."},
    {"CR", "a\rquit", "a", "a", "ua_a", nullptr, nullptr},
    {"LF", "a\nquit", "a", "a", "ua_a", nullptr, nullptr},
    {"CR LF", "a\r\nquit", "a", "a", "ua_a", nullptr, nullptr},
    {"NUL", std::string("a\0quit", 6), "a quit", "a quit", "ua_aquit", nullptr,
     "The base config name cannot contain control characters."},
    {"comment", "a//quit", "a//quit", "a//quit", "ua_a//quit", "The user variable name cannot contain \"//\".",
     "The base config name cannot contain \"//\"."},
    {"blank", "a quit", "a quit", "a quit", "ua_a_quit", nullptr, "The base config name cannot contain blanks."},
};

// Splits only on CR LF, so a lone CR or LF stays inside a line where game_commands still sees it.
// Text after the last CR LF becomes a last line, and a final CR LF adds no empty line. For example
// "x\r\ny\r\n" and "x\r\ny" both give {"x", "y"}, and empty bytes give no lines.
std::vector<std::string> file_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(bytes.substr(from, end - from));
  if (from < bytes.size()) lines.push_back(bytes.substr(from));
  return lines;
}

// Helpers for reading back the files the dialogs write and checking each line the way the game
// splits it.
class HostileText : public test::SavingTest {
 protected:
  // A written file: no NUL, at most one command on each line, and none of them "quit"; its
  // lines.
  std::vector<std::string> written(const std::string& name) {
    // Failures are reported with EXPECT, so one bad file still yields its lines and the remaining
    // checks run.
    const std::string bytes = test::read_bytes(out(name));
    EXPECT_EQ(bytes.find('\0'), std::string::npos) << name;
    for (const std::string& line : file_lines(bytes)) {
      const Commands commands = game_commands(line);
      // A line that splits into two commands would mean part of a text escaped its quoting and
      // runs on its own.
      EXPECT_LE(commands.size(), 1u) << name << ": " << line;
      for (const GameCommand& command : commands) EXPECT_NE(command[0], "quit") << name << ": " << line;
    }
    return file_lines(bytes);
  }

  // The one line that starts with start.
  static std::string line_of(const std::vector<std::string>& lines, const std::string& start) {
    // Keeps the last match but insists on exactly one, so a missing line (empty result) or a
    // duplicated one fails, naming the start.
    std::string found;
    int count = 0;
    for (const std::string& line : lines)
      if (line.starts_with(start)) {
        found = line;
        ++count;
      }
    EXPECT_EQ(count, 1) << start;
    return found;
  }

  // A comment line: the game runs nothing of it.
  static void expect_comment(const std::string& line) {
    EXPECT_TRUE(line.starts_with("//")) << line;
    EXPECT_EQ(game_commands(line), Commands{}) << line;
  }

  // A value line of a text: the command meant.
  static void expect_value(const std::vector<std::string>& lines, const Hostile& h, const std::string& word,
                           const std::string& name) {
    // The trailing blank stops a name from matching a longer name it prefixes. With word "set" and
    // name "ui_name" the start is "set ui_name ". With an empty word it is e.g. "PB_SV_MsgPrefix
    // ".
    const std::string start = word.empty() ? name + " " : word + " " + name + " ";
    GameCommand meant;
    if (!word.empty()) meant.push_back(word);
    meant.push_back(name);
    // For the semicolon row the command meant is {"set", "ui_name", "a;quit"}: the semicolon stays
    // inside one argument.
    meant.push_back(h.value);
    EXPECT_EQ(game_commands(line_of(lines, start)), Commands{meant}) << h.what;
  }

  // ASSERT_TRUE here returns only from this helper, not from the test that called it.
  void choose(FileDialog& dialog, ui::TextBox& name_box, const std::string& name) {
    ASSERT_TRUE(dialog.dir.set_path(tmp + "/out"));
    name_box.set_text(name);
  }
};

TEST_F(HostileText, ClientConfigAndAutoexec) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    // Each row gets a fresh program, since the loop ends by resetting app and emptying the output
    // folder.
    start();
    Main& main = app->main();
    main.player_tb[0].set_text(h.text);
    main.uv_var[0].set_text(h.text);
    main.uv_var[1].set_text(h.text);
    // The warning is expected before the click that raises it.
    if (h.uv_refusal) host.expect_message(test::messages::warning(h.uv_refusal, main.caption()));
    main.uv_button[0].click();
    EXPECT_EQ(main.uv_list.list_count(), h.uv_refusal ? 0 : 1);
    main.binds.binds_key.set_text("F1");
    main.binds.binds_command.set_text(h.text);
    main.binds.binds_add.click();
    // Only the double-quote row has its config name refused.
    const bool name_refused = h.text.find('"') != std::string::npos;

    // Three saves in one showing of the dialog: base.cfg with an exec of the hostile file name,
    // named.cfg with the hostile config name, then autoexec.cfg under types[1].
    test::expect_dialog<ExportC>(host, "ExportC", [&](ExportC& f) {
      choose(f, f.config_filename, "base");
      f.config_name.set_text("ok");
      f.execcfg.user_click();
      f.execcfgfile.set_text(h.text);
      f.go.click();
      // The dialog stays open after a save, which is what lets the next two saves run in the same
      // showing.
      EXPECT_TRUE(f.visible());
      f.execcfg.user_click();
      f.config_filename.set_text("named");
      f.config_name.set_text(h.text);
      f.go.click();
      f.types[1].user_click();
      f.config_filename.set_text("autoexec");
      f.go.click();
      f.cancel.click();
    });
    // Messages are expected in the order of the three go clicks.
    host.expect_message(h.base_refusal ? test::messages::warning(h.base_refusal, "Save Client Config")
                                       : test::messages::config_generated());
    host.expect_message(name_refused
                            ? test::messages::warning("The config name cannot contain double quotes.", "Save Client Config")
                            : test::messages::config_generated());
    host.expect_message(test::messages::autoexec_generated());
    app->export_c().show_modal();

    if (h.base_refusal) {
      // When "Create Var" also refused, its warning came first, so the save's refusal is the
      // second message. Only the comment row has both refusals.
      const ui::Message& refusal = host.messages[h.uv_refusal ? 1 : 0];
      EXPECT_EQ(refusal.title, "Save Client Config");
      EXPECT_EQ(refusal.icon, ui::Icon::Exclamation);
      EXPECT_FALSE(std::filesystem::exists(out("base.cfg")));
    } else {
      const auto lines = written("base.cfg");
      // For the CR row the exec line must give the game just {"exec", "a"}.
      EXPECT_EQ(game_commands(line_of(lines, "exec ")), (Commands{{"exec", h.value}}));
    }

    if (name_refused) {
      EXPECT_FALSE(std::filesystem::exists(out("named.cfg")));
    } else {
      const auto lines = written("named.cfg");
      expect_comment(lines[1]);
      // The echo's single argument wraps the value: the semicolon row gives "'a;quit' loaded".
      EXPECT_EQ(game_commands(line_of(lines, "echo ")), (Commands{{"echo", "'" + h.value + "' loaded"}}));
      expect_value(lines, h, "set", "ui_name");
      if (!h.uv_refusal)
        EXPECT_EQ(game_commands(line_of(lines, "set " + h.uv_name + " ")), (Commands{{"set", h.uv_name, h.stripped}}));
      EXPECT_EQ(game_commands(line_of(lines, "bind \"F1\" ")), (Commands{{"bind", "F1", h.stripped}}));
    }

    const auto lines = written("autoexec.cfg");
    expect_comment(lines[1]);
    // With the variable refused, no "set ua_" line at all may appear.
    if (h.uv_refusal)
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("set ua_"); }), 0);
    else
      EXPECT_EQ(game_commands(line_of(lines, "set " + h.uv_name + " ")), (Commands{{"set", h.uv_name, h.stripped}}));

    app.reset();
    host.messages.clear();
    std::filesystem::remove_all(tmp + "/out");
    std::filesystem::create_directories(tmp + "/out");
  }
}

// The same texts go into a server box written as si_name, the PunkBuster message prefix, and the
// mode box written as TimeLimit.
TEST_F(HostileText, ServerConfigPbConfigAndModeConfig) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    start();
    Server& server = app->server();
    server.server_tb[3].set_text(h.text);
    server.pb.pb_msgprefix.set_text(h.text);
    app->q4max().modecfg_tb[0].set_text(h.text);

    test::expect_dialog<ExportS>(host, "ExportS", [&](ExportS& f) {
      choose(f, f.config_filename, "server");
      f.go.click();
    });
    host.expect_message(test::messages::config_generated());
    app->export_s().show_modal();
    const auto server_lines = written("server.cfg");
    expect_comment(server_lines[1]);
    expect_value(server_lines, h, "set", "si_name");

    test::expect_dialog<PBConfig>(host, "PBConfig", [&](PBConfig& f) {
      choose(f, f.pbconfig_name, "pb");
      f.go.click();
    });
    host.expect_message(test::messages::pb_config_generated());
    app->pb_config().show_modal();
    expect_value(written("pb.cfg"), h, "", "PB_SV_MsgPrefix");

    test::expect_dialog<ModeCfg>(host, "ModeCfg", [&](ModeCfg& f) {
      choose(f, f.config_filename, "mode");
      f.mode_name.set_text(h.text);
      f.go.click();
    });
    host.expect_message(test::messages::mode_config_generated());
    app->q4max().modecfg_gen.click();
    const auto mode_lines = written("mode.cfg");
    expect_comment(line_of(mode_lines, "// Mode: "));
    expect_value(mode_lines, h, "", "TimeLimit");

    app.reset();
    std::filesystem::remove_all(tmp + "/out");
    std::filesystem::create_directories(tmp + "/out");
  }
}

// A file name of "s;quit;" is written into the comment line with each semicolon turned into a
// blank, giving "// +exec s quit .cfg".
TEST_F(HostileText, FileNameInTheCommandLineCommentOfAServerConfig) {
  start();
  test::expect_dialog<ExportS>(host, "ExportS", [&](ExportS& f) {
    choose(f, f.config_filename, "s;quit;");
    f.go.click();
  });
  host.expect_message(test::messages::config_generated());
  app->export_s().show_modal();
  EXPECT_EQ(line_of(written("s;quit;.cfg"), "// +exec"), "// +exec s quit .cfg");
}

// A NUL read from a file never reaches the windows, so it is never written back.
TEST(ReadingNul, IsDroppedFromTheLine) {
  // Twenty bytes: a NUL inside the quoted value and one after it. Both are dropped, leaving the
  // value "Bob".
  const std::vector<ConfigLine> line = read_config_line(std::string("seta ui_name \"Bo\0b\"\0", 20), false);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].name, "ui_name");
  EXPECT_EQ(line[0].value, "Bob");
  // The NUL right after "bind" is dropped too, so the line is still read as a bind, and its value
  // loses its own NUL.
  const std::vector<ConfigLine> bind = read_config_line(std::string("bind\0 a \"say\0 hi\"", 17), true);
  ASSERT_EQ(bind.size(), 1u);
  EXPECT_EQ(bind[0].kind, ConfigLine::Kind::Bind);
  EXPECT_EQ(bind[0].value, "say hi");
}

}  // namespace
}  // namespace vh
