// Every config the writers produce reads back into the windows that wrote it, apart from what
// the formats themselves leave out.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "configfiles/config_reader.h"
#include "configfiles/config_writer.h"
#include "configfiles/fixture.h"
#include "server/server_window.h"
#include "windows/main_window.h"

namespace vh {
namespace {

using Entry = std::pair<int, int>;
using Lines = std::vector<std::string>;

// A text of the entry's import type that depends on n.
std::string text_for(int section, int index, int n) {
  const int type = catalogue().import_type(section, index);
  return type == 4 ? std::to_string(n % 2) : type == 1 ? "v" + std::to_string(n) : std::to_string(n % 10);
}

// Gives every bound control of a section a value of its kind that depends on the seed, so that
// two seeds give different values wherever the control allows it.
void scramble(App& app, int section, int seed) {
  binding::Binder& binder = app.binder();
  for (int i = 1; i <= catalogue().count(section); ++i) {
    const binding::Row* row = binder.row(section, i);
    if (!row) continue;
    ui::Control* c = binder.control(*row);
    if (!c) continue;
    const int n = seed + i;
    switch (row->kind) {
      case binding::Kind::Text:
        static_cast<ui::TextBox*>(c)->set_text(text_for(section, i, n));
        break;
      case binding::Kind::Check:
        static_cast<ui::CheckBox*>(c)->set_value(n % 2);
        break;
      case binding::Kind::ComboText:
        static_cast<ui::ComboBox*>(c)->set_text(text_for(section, i, n));
        break;
      case binding::Kind::ListPosition:
      case binding::Kind::ValueList:
      case binding::Kind::PowerOfTwo:
      case binding::Kind::Keyword: {
        auto* list = static_cast<ui::DropDown*>(c);
        if (list->list_count() > 0) list->set_list_index(n % list->list_count());
        break;
      }
      case binding::Kind::BitSum:
      case binding::Kind::WordList:
        for (int k = 0; k < row->params->group_size; ++k)
          if (auto* box = static_cast<ui::CheckBox*>(binder.control(*row, k))) box->set_value((n + k) % 2);
        break;
      case binding::Kind::Custom:
        break;
    }
  }
}

enum class Kind { Config, Autoexec };

struct RoundTrip {
  const char* label;
  Kind kind;
  int mask;
  const char* set_command;
  std::vector<Entry> lost;  // entries the file leaves out or that another line overwrites
};
void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.label; }

// Entries the formats lose: net_master0 is never applied; under 3072 the names of section 11
// that section 8 holds too all land in section 8, so that section 8 ends with section 11's
// values and section 11 keeps its own, except r_useSMP (11.6), which its forward from 8.6
// sets; server configs for Q4MAX leave out si_weaponStay, si_voteFlags and g_gamelog, those
// for X-Battle si_voteFlags.
std::vector<Entry> shared_by_8_and_11() {
  std::vector<Entry> shared;
  for (int i = 1; i <= catalogue().count(8); ++i)
    for (int j = 1; j <= catalogue().count(11); ++j)
      if (catalogue().entry(8, i).name == catalogue().entry(11, j).name) {
        shared.push_back({8, i});
        if (j != 6) shared.push_back({11, j});
      }
  return shared;
}

std::vector<RoundTrip> round_trips() {
  std::vector<Entry> client_server = shared_by_8_and_11();
  client_server.push_back({9, 30});
  return {
      {"Client", Kind::Config, 2048, "set", {}},
      {"ClientNoWord", Kind::Config, 2048, "", {}},
      {"ClientSeta", Kind::Config, 2048, "seta", {}},
      {"ClientWithServer", Kind::Config, 3072, "seta", client_server},
      {"Server", Kind::Config, 1024, "set", {{9, 30}}},
      {"ServerQ4MAX", Kind::Config, 1280, "set", {{9, 30}, {10, 3}, {10, 13}, {11, 11}}},
      {"ServerXBattle", Kind::Config, 1088, "set", {{9, 30}, {10, 13}}},
      {"ServerGTR", Kind::Config, 1025, "", {{9, 30}}},
      {"ServerRA4", Kind::Config, 1028, "seta", {{9, 30}}},
      {"Autoexec", Kind::Autoexec, 2048, "set", {}},
      {"AutoexecWithServer", Kind::Autoexec, 3072, "", client_server},
  };
}

// The sections and entries a file of this kind and mask holds.
std::vector<Entry> written_entries(const RoundTrip& t) {
  std::vector<Entry> entries;
  const bool server_config = t.kind == Kind::Config && t.mask >= 1024 && t.mask < 2048;
  auto add = [&](int section, int first, int last) {
    for (int i = first; i <= last; ++i)
      if (t.kind == Kind::Config || catalogue().entry(section, i).flags < 32) entries.push_back({section, i});
  };
  if (t.mask & 2048)
    for (int s = 1; s <= 8; ++s) add(s, 1, catalogue().count(s));
  if (server_config) add(1, catalogue().index_of(1, "pm_bobpitch"), catalogue().index_of(1, "pm_crouchbob"));
  if (t.mask & 1024)
    for (int s = 9; s <= 11; ++s) add(s, 1, catalogue().count(s));
  return entries;
}

class ReaderRoundTrip : public test::ProgramTest, public testing::WithParamInterface<RoundTrip> {
 protected:
  std::vector<std::string> gathered(App& program, const std::vector<Entry>& entries) {
    program.gather_values(GetParam().mask);
    // A server config takes the view-bob entries from the client window.
    if (!(GetParam().mask & 2048)) program.gather_values(2048);
    std::vector<std::string> values;
    for (const auto& [s, i] : entries) values.push_back(program.options().cvar_values[static_cast<size_t>(s)][static_cast<size_t>(i)]);
    return values;
  }
};

TEST_P(ReaderRoundTrip, WhatIsWrittenReadsBack) {
  const RoundTrip& t = GetParam();
  start();
  std::vector<Entry> entries;
  const std::set<Entry> lost(t.lost.begin(), t.lost.end());
  for (const Entry& e : written_entries(t))
    if (!lost.count(e)) entries.push_back(e);
  ASSERT_FALSE(entries.empty());

  for (int s = 1; s <= 11; ++s) scramble(*app, s, 1);
  Main& main = app->main();
  main.binds.binds_key.set_text("mouse1");
  main.binds.binds_command.set_text("_attack");
  main.binds.binds_add_Click();
  main.binds.binds_key.set_text("A");
  main.binds.binds_command.set_text("say \"hi there\"");
  main.binds.binds_add_Click();
  main.uv_list.add_item("ua_x \"1 2\"");
  app->options().set_command = t.set_command;
  const std::vector<std::string> before = gathered(*app, entries);

  const std::string path = tmp + "/out.cfg";
  const platform::WriteResult written =
      t.kind == Kind::Config ? config_generate(*app, path, t.mask, "") : autoexec_generate(*app, path, t.mask);
  ASSERT_TRUE(written.ok) << written.error;

  // A second program whose windows hold other values; merging keeps what the file leaves out.
  test::ScriptedHost other_host;
  App other(other_host, Environment{&drives, tmp + "/wine"});
  other.start();
  for (int s = 1; s <= 11; ++s) scramble(other, s, 2);
  ASSERT_TRUE(config_import(other, path, t.mask, true, true).ok);

  const std::vector<std::string> after = gathered(other, entries);
  for (size_t k = 0; k < entries.size(); ++k)
    EXPECT_EQ(after[k], before[k]) << catalogue().entry(entries[k].first, entries[k].second).name << " ("
                                   << entries[k].first << "." << entries[k].second << ")";

  if (t.kind == Kind::Config && (t.mask & 2048)) {
    EXPECT_EQ(other.main().binds.binds_list.items(),
              (Lines{"bind \"ESCAPE\" \"togglemenu\"", "bind \"~\" \"toggleconsole\"", "bind \"`\" \"toggleconsole\"",
                     "bind \"MOUSE1\" \"_attack\"", "bind \"a\" \"say hi there\""}));
  }
  if (t.mask & 2048) {
    EXPECT_EQ(other.main().uv_list.items(), Lines{"ua_x \"1 2\""});
  }
}

INSTANTIATE_TEST_SUITE_P(Masks, ReaderRoundTrip, testing::ValuesIn(round_trips()),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vh
