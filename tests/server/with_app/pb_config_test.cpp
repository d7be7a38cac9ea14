// The PunkBuster server config and "Save PB Server Config".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "common/text.h"
#include "configfiles/config_format.h"
#include "configfiles/config_reader.h"
#include "server/pb_config.h"
#include "server/pb_lists.h"
#include "server/server_window.h"
#include "support/dialog_fixture.h"

namespace vh {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class PbConfig : public test::SavingTest {
 protected:
  void SetUp() override {
    SavingTest::SetUp();
    start();
  }

  Server& server() { return app->server(); }

  void expect_dialog(std::function<void(PBConfig&)> act) {
    test::expect_dialog(host, "PBConfig", act);
  }
  // What "Generate PB Config >>" does.
  void generate() { app->pb_config().show_modal(); }
  // Saves through the dialog as the user would; the file's bytes.
  std::string save(const std::string& name) {
    expect_dialog([&](PBConfig& f) {
      ASSERT_TRUE(f.Dir1.set_path(tmp + "/out"));
      f.pbconfig_name.click();
      f.pbconfig_name.set_text(name);
      f.go.click();
      EXPECT_TRUE(f.closed());
    });
    host.expect_message(test::messages::pb_config_generated());
    generate();
    EXPECT_EQ(host.messages.back().title, "PB Config Generator");
    return test::read_bytes(out(name + ".cfg"));
  }

  Lines lines() {
    platform::TextFileWriter file;
    write_pb_config(file, server(), app->options().set_command);
    return file.lines();
  }
  // The setting line of name holds value (the column is the goldens' business).
  bool has_setting(const std::string& name, const std::string& value) {
    const Lines all = lines();
    const std::string line = format_cfg_line(app->options().set_command, "", name, value);
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  void fill_every_list() {
    const char* items[9][2] = {
        {"g_gravity IN 800 800", "r_mode OUT -1 -1"},
        {"60 120 \"say \"\"welcome\"\"\"", "0 7200 pb_sv_ver"},
        {"12ab34cd \"Player One\"", "ffff0000 \"Two\""},
        {"10 \"Aimbot\"", "0 \"admin\""},
        {"0123456789abcdef \"Cheater\" 1.2.3.4 \"wallhack\"", "fedcba9876543210 \"Other\" 5.6.7.8 \"spam\""},
        {"10.0.0.0/8", "192.168.1.1"},
        {"abc \"dorv\"", "def \"brask\""},
        {"ghi \"[Q4]\"", "jkl \"=X=\""},
        {"50 \"kick\"", "75 \"map\""},
    };
    for (size_t n = 0; n < 9; ++n)
      for (const char* item : items[n]) server().lists.pb_stuff_list[n].add_item(item);
  }
};

// The binding row of each PunkBuster entry, by index.
std::map<int, const binding::Row*> pb_binding_rows() {
  std::map<int, const binding::Row*> rows;
  for (const binding::Row& r : binding::server_rows())
    if (r.section == 12) rows[r.index] = &r;
  return rows;
}

// Every entry of section 12 is written once, by a block of the config, under the name its control
// shows as tool tip, which is the entry's name but for case.
TEST_F(PbConfig, EveryEntryOfItsSectionIsWrittenOnceUnderItsControlsToolTip) {
  const auto rows = pb_binding_rows();
  std::map<int, int> written;
  for (const PlannedBlock& block : pb_plan(catalogue())) {
    EXPECT_FALSE(block.entries.empty()) << block.heading;
    for (int i : block.entries) {
      ++written[i];
      const std::string& name = catalogue().entry(12, i).name;
      SCOPED_TRACE(name);
      ASSERT_EQ(rows.count(i), 1u);
      const ui::Control* control = server().find(rows.at(i)->control, rows.at(i)->first);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(to_upper_ascii(control->tool_tip()), to_upper_ascii(name));
    }
  }
  for (int i = 1; i <= catalogue().count(12); ++i) EXPECT_EQ(written[i], 1) << catalogue().entry(12, i).name;
}

// A PunkBuster control without a tool tip would give the config a nameless line: the start stops
// naming its row; the program's own controls pass (it started).
TEST_F(PbConfig, AControlWithoutAToolTipIsNamed) {
  EXPECT_NO_THROW(check_pb_rows(server()));
  for (const char* blank : {"", "  "}) {
    server().pb.pb_sleep.set_tool_tip(blank);
    try {
      check_pb_rows(server());
      ADD_FAILURE() << "a blank tool tip passed";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "binding row 12 \"PB_SV_Sleep\": its control pb_sleep has no tool tip, the name the "
                             "PunkBuster config writes");
    }
  }
  server().pb.pb_sleep.set_tool_tip("PB_SV_Sleep");
  server().pb.pb_power[1].set_tool_tip("");
  EXPECT_THROW(check_pb_rows(server()), std::logic_error);
}

TEST_F(PbConfig, DefaultsForEachSetCommand) {
  test::expect_golden("pbconfig/defaults_set.cfg", save("pbsv"));
  app->options().set_command = "";
  test::expect_golden("pbconfig/defaults_empty.cfg", save("empty"));
  app->options().set_command = "seta";
  test::expect_golden("pbconfig/defaults_seta.cfg", save("seta"));
}

TEST_F(PbConfig, ItemsInEveryList) {
  fill_every_list();
  test::expect_golden("pbconfig/lists_set.cfg", save("lists"));
  // Generating changes no list.
  EXPECT_EQ(server().lists.pb_stuff_list[5].items(), (Lines{"10.0.0.0/8", "192.168.1.1"}));
}

TEST_F(PbConfig, ValuesAreWrittenByTheirControlsKind) {
  auto& pb = server().pb;
  pb.pb_guidrelax[2].set_value(1);
  EXPECT_TRUE(has_setting("PB_SV_GUIDRelax", "4"));
  pb.pb_guidrelax[0].set_value(1);
  pb.pb_guidrelax[1].set_value(1);
  EXPECT_TRUE(has_setting("PB_SV_GUIDRelax", "7"));
  pb.pb_cvarwalk.set_list_index(0);
  pb.pb_cvarlogging.set_list_index(3);
  EXPECT_TRUE(has_setting("PB_SV_CvarWalk", "0"));
  EXPECT_TRUE(has_setting("PB_SV_CvarLogging", "3"));
  pb.pb_msgprefix.assign_text(" say \"hi\" ");  // as a config read in gives it
  EXPECT_TRUE(has_setting("PB_SV_MsgPrefix", " say \"hi\" "));
  pb.pb_cqc.set_value(0);
  EXPECT_TRUE(has_setting("PB_SV_CQC", "0"));
  EXPECT_TRUE(has_setting("PB_SV_SpecName", ""));
}

TEST_F(PbConfig, TheNameBoxIsEmptiedByTheFirstClickOfEachShowing) {
  expect_dialog([&](PBConfig& f) {
    EXPECT_EQ(f.pbconfig_name.text(), "pbsv");
    f.pbconfig_name.click();
    EXPECT_EQ(f.pbconfig_name.text(), "");
    f.pbconfig_name.set_text("kept");
    f.pbconfig_name.click();
    EXPECT_EQ(f.pbconfig_name.text(), "kept");
    f.cancel.click();
  });
  generate();
  expect_dialog([&](PBConfig& f) {
    EXPECT_EQ(f.pbconfig_name.text(), "pbsv");
    f.cancel.click();
  });
  generate();
}

TEST_F(PbConfig, NoAtTheOverwriteQuestionOrAFailedWriteLeavesTheDialogOpen) {
  std::ofstream(out("pbsv.cfg")) << "old";
  expect_dialog([&](PBConfig& f) {
    ASSERT_TRUE(f.Dir1.set_path(tmp + "/out"));
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.pbconfig_name.click();
    f.pbconfig_name.set_text("missing/sub");
    f.go.click();
    EXPECT_FALSE(f.closed());
    f.cancel.click();
  });
  host.expect_message(test::messages::overwrite("pbsv.cfg"), ui::Answer::No);
  host.expect_message(test::messages::not_written(out("missing/sub.cfg"), "No such file or directory"));
  generate();
  EXPECT_EQ(test::read_bytes(out("pbsv.cfg")), "old");
}

// Gives every PunkBuster setting a value other than its default.
void change_every_setting(Server& server) {
  const auto rows = pb_binding_rows();
  int k = 1;
  for (const PlannedBlock& block : pb_plan(catalogue())) {
    for (int index : block.entries) {
      const binding::Row& r = *rows.at(index);
      ui::Control* c = server.find(r.control, r.first);
      ++k;
      switch (r.kind) {
        case binding::Kind::Check: {
          auto* box = static_cast<ui::CheckBox*>(c);
          box->set_value(box->value() == 0 ? 1 : 0);
          break;
        }
        case binding::Kind::Text:
          static_cast<ui::TextBox*>(c)->set_text(catalogue().import_type(12, index) == 1 ? "text " + std::to_string(k)
                                                                                         : std::to_string(100 + k));
          break;
        case binding::Kind::ListPosition: {
          auto* list = static_cast<ui::DropDown*>(c);
          list->set_list_index((list->list_index() + 1) % list->list_count());
          break;
        }
        case binding::Kind::BitSum:
          server.pb.pb_guidrelax[0].set_value(1);
          server.pb.pb_guidrelax[2].set_value(1);
          break;
        default:
          ADD_FAILURE() << "a PunkBuster row of another kind: " << r.cvar;
      }
    }
  }
}

TEST_F(PbConfig, AWrittenConfigReadsBackIntoSettingsAndLists) {
  change_every_setting(server());
  fill_every_list();
  server().lists.pb_stuff_list[1].add_item("0 60 say trailing   ");
  const std::string written = save("round");

  test::ScriptedHost other_host;
  App other(other_host, Environment{&drives, tmp + "/wine"});
  other.start();
  ASSERT_TRUE(config_import(other, out("round.cfg"), 1024, true, false).ok);
  platform::TextFileWriter again;
  write_pb_config(again, other.server(), "set");
  std::string bytes;
  for (const std::string& line : again.lines()) bytes += line + "\r\n";
  std::string expected = written;
  const std::string trailing = "PB_SV_Task 0 60 say trailing   ";
  expected.replace(expected.find(trailing), trailing.size(), "PB_SV_Task 0 60 say trailing");
  EXPECT_EQ(bytes, expected);
}

TEST_F(PbConfig, ListLinesReadBackWhateverTheMaskAndSettingsOnlyWithTheServerBit) {
  fill_every_list();
  server().pb.pb_sleep.set_text("250");
  save("lists");

  test::ScriptedHost other_host;
  App other(other_host, Environment{&drives, tmp + "/wine"});
  other.start();
  ASSERT_TRUE(config_import(other, out("lists.cfg"), 2048, true, false).ok);
  for (size_t n = 0; n < 9; ++n)
    EXPECT_EQ(other.server().lists.pb_stuff_list[n].items(), server().lists.pb_stuff_list[n].items()) << n;
  EXPECT_EQ(other.server().pb.pb_sleep.text(), "60");
}

}  // namespace
}  // namespace vh
