/*
 * Builds and drives the server settings window. The constructor seeds the bound settings from
 * their defaults, builds the shell and menus, then each tab in page order, and only then names
 * fields, attaches handlers and attaches hover help, because those steps reach into controls the
 * tab builders create. Form_Load fills the lists and picks their starting entries. The handlers
 * recolor or unlock boxes, keep the hidden vote-flag sum current, and open modal dialogs owned by
 * the app.
 */
#include "server/server_window.h"

#include "app/app.h"
#include "binding/binding.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "configfiles/export_s.h"
#include "catalogue/catalogue.h"
#include "server/layout.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh {

namespace {
// The order fixes the page indices the builders use: 0 Server, 1 Game, 2 Misc, 3 the map rotation
// editor, 4 the PunkBuster generator.
const std::vector<std::string> kServerTabs = {"Server", "Game", "Misc", "Mapcycle Script Generator",
                                              "PB Config Generator"};
const std::vector<std::string> kPbTabs = {"Page 1", "Page 2",  "Page 3",
                                          "Restrictions", "Tasks", "Names",
                                          "Bans",   "Protected Names/Tags", "RCon Power"};
// Index 8 of kPbTabs, counting from 0, is "RCon Power".
constexpr int kRconPowerTab = 8;
// The catalogue sections whose entries item_default_Click resets to their default values.
constexpr int kServerSections[] = {9, 10, 11, 12};
}  // namespace

// start_from_defaults runs before any control exists, and build_shell must come before the tab
// builders because they place controls on tabstrip pages. Control::setup throws if a control is
// set up twice, so each builder must run exactly once.
Server::Server(App& app) : SettingsWindow(app, "Server") {
  binding::start_from_defaults(*this, binding::Win::Server);
  build_shell("Varnhold by dorv - Server Mode", kServerTabs, 10935, {}, kModePanelTips);
  build_menus();
  build_server_tab();
  build_game_tab();
  build_misc_tab();
  // The rotation editor fills page 3 between the Misc tab and the PunkBuster tab.
  rotation.setup(*this, tabstrip.page(3));
  build_pb_tab();
  // Fields under a caption another page shows too, or under none of their own; the editors' buttons
  // of one page are captioned alike.
  ui::set_spoken_names({
      {rotation.map_list2, "Repetitions"},
      {rotation.map_repeat, "Map Repetitions"},
      {rotation.map_map, "Map Name"},
      {rotation.map_maps2, "Map Settings Maps"},
      {rotation.map_templist, "Map Settings List"},
      {pb.pb_ssxpct, "Ss % X"},
      {pb.pb_ssypct, "Ss % Y"},
      {lists.pb_stuff_tb[0], "Restrict to Value"},
      {lists.pb_stuff_add[2], "Add Lock Name"},
      {lists.pb_stuff_delete[2], "Delete Lock Name"},
      {lists.pb_stuff_add[3], "Add Bad Name"},
      {lists.pb_stuff_delete[3], "Delete Bad Name"},
      {lists.pb_stuff_add[4], "Add GUID Ban"},
      {lists.pb_stuff_delete[4], "Delete GUID Ban"},
      {lists.pb_stuff_add[5], "Add IP Ban"},
      {lists.pb_stuff_delete[5], "Delete IP Ban"},
      {lists.pb_stuff_tb[15], "Protected Name Unique ID"},
      {lists.pb_stuff_tb[17], "Protected Tag Unique ID"},
  });
  // Handlers and hover help come last because they refer to controls on every page, including
  // those that pb and lists create.
  attach_handlers();
  attach_hover();
}

void Server::build_menus() {
  add_file_menu("&File", "item_open", [this] { item_default_Click(); }, [this] { item_export_Click(); });
  constexpr ModeItem kModes[] = {{"item_clientmode", "&Client Mode", WindowId::Main},
                                 {"item_q4maxmode", "Q4&MAX Mode", WindowId::Q4MAX},
                                 {"item_xbattlemode", "&X-Battle Mode", WindowId::XBattle},
                                 {"item_gtrmode", "&GTR Mode", WindowId::GTR},
                                 {"item_ra4mode", "&RA4 Mode", WindowId::RA4}};
  add_modes_menu("menu_modes", "&Modes", kModes, 1);

  add_help_menu("&Help");
}

void Server::build_pb_tab() {
  ui::TabPage& page = tabstrip.page(4);
  ui::place(*this, &page, {VH_NAMED(tabstrip_pb), nullptr, nullptr, 240, 480, 10455, 5655});
  tabstrip_pb.set_tabs(kPbTabs);
  // Its design-time page; nothing sets it at run time.
  tabstrip_pb.set_tab(kRconPowerTab);
  // pb fills the inner pages "Page 1" to "Page 3" and lists then builds its part of the same inner
  // strip.
  pb.setup(*this, tabstrip_pb);
  lists.setup(*this, tabstrip_pb);
  ui::place(*this, &page, {VH_NAMED(pb_cvars_gen), "Generate PB Config >>", nullptr, 8520, 6240, 2175, server_layout::kButtonHeight});
}

void Server::attach_handlers() {
  go_player_bob.on_click = [this] { go_player_bob_Click(); };
  // Each handler passes its own label's index, and label_server_master_DblClick acts only on index
  // 0.
  for (auto& label : label_server_master)
    label.on_dbl_click = [this, &label] { label_server_master_DblClick(label.index()); };
  misc_cmbb[0].on_click = [this] { misc_cmbb_Click(0); };
  misc_download_cmbb.on_click = [this] { misc_download_cmbb_Click(); };
  // The index is passed, but vote_flags_Click ignores it and recomputes the sum from every box.
  for (auto& box : vote_flags) box.on_click = [this, &box] { vote_flags_Click(box.index()); };
  rotation.map_gen.on_click = [this] { map_gen_Click(); };
  pb_cvars_gen.on_click = [this] { pb_cvars_gen_Click(); };
}

void Server::Form_Load() {
  rotation.fill_map_titles();
  rotation.fill_map_files();
  lists.fill_restriction_cvars();
  // Each list's start, in layout order; the restriction cvars' list, which no row binds, starts
  // with none chosen.
  select_start_positions();
  // This runs after select_start_positions, so it overrides whatever start that call gave the
  // restriction cvars' list.
  lists.pb_stuff_cmbb0.set_list_index(-1);
  rotation.map_reset();
}

// Closing the server window also closes the main window.
void Server::Form_Unload() { app().main().close(); }

// The map list and PB list 0 are cleared first. Every entry of sections 9 to 12 then gets its
// catalogue default, and after that every PB list from 0 to kPbListCount - 1 is cleared, which
// clears list 0 a second time.
void Server::item_default_Click() {
  map_clear_Click();
  pb_stuff_clear_Click(0);
  const Catalogue& cat = catalogue();
  // Catalogue entries are numbered from 1 to count inclusive.
  for (int section : kServerSections)
    for (int index = 1; index <= cat.count(section); ++index)
      app().cvar_apply(section, index, cat.entry(section, index).default_value);
  for (int n = 0; n < kPbListCount; ++n) pb_stuff_clear_Click(n);
}

// The "Save Server Config" dialog comes with the config writer.
void Server::item_export_Click() { app().export_s().show_modal(); }

void Server::go_player_bob_Click() { app().bob().show_modal(); }

void Server::label_server_master_DblClick(int index) {
  // Only the first master server's label toggles its box; the other labels do nothing.
  if (index != 0) return;
  ui::TextBox& box = server_master[0];
  // A disabled box becomes enabled and unlocked, and an enabled one becomes disabled and locked,
  // so the two flags always stay opposite.
  const bool unlock = !box.enabled();
  box.set_enabled(unlock);
  box.set_locked(!unlock);
}

void Server::misc_cmbb_Click(int index) {
  if (index != 0) return;
  // Only list index 0 ("Off") grays the log file name box; any other index, including -1 for no
  // choice, gives it window color.
  misc_tb[2].set_back_color(misc_cmbb[0].list_index() == 0 ? ui::BackColor::ButtonFace : ui::BackColor::Window);
}

void Server::misc_download_cmbb_Click() {
  // Indices 0 "Off", 1 "Redirect to si_serverURL" and -1 (none chosen) all gray the base URL and
  // pak table boxes; only 2 "Internal Download" lights them.
  const auto color = misc_download_cmbb.list_index() < 2 ? ui::BackColor::ButtonFace : ui::BackColor::Window;
  misc_download_tb[0].set_back_color(color);
  misc_download_tb[1].set_back_color(color);
}

void Server::vote_flags_Click(int /*index*/) {
  int total = 0;
  // Box i adds 1 << i whenever its value is nonzero, so the grayed state 2 counts as ticked. For
  // example, with boxes 0 and 4 ticked, the total is 1 + 16 = 17.
  for (size_t i = 0; i < vote_flags.size(); ++i)
    if (vote_flags[i].value() != 0) total += 1 << i;
  vote_flags_total.set_caption(std::to_string(total));
}

// The map cycle script and its save dialog come with the script generator.
void Server::map_gen_Click() {
  // With an empty map list the click does nothing.
  if (rotation.map_list.list_count() > 0) app().mapcycle().show_modal();
}

// The PunkBuster server config and its save dialog come with the config generator.
void Server::pb_cvars_gen_Click() { app().pb_config().show_modal(); }

}  // namespace vh
