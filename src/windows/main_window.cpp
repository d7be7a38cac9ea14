#include "windows/main_window.h"

#include <array>

#include "app/app.h"
#include "binding/binding.h"
#include "configfiles/export_c.h"
#include "configfiles/import_dialog.h"
#include "catalogue/catalogue.h"
#include "server/server_window.h"
#include "windows/bob.h"
#include "windows/mode_windows.h"

namespace vh {

namespace {
const std::vector<std::string> kClientTabs = {"Player", "Input", "Connection", "Game",
                                              "Graphics", "Sound", "Misc", "User Variables"};
const std::vector<std::string> kClientPanelTexts = {"Variable", "Default Value", "Type", "Range",
                                                    "Flags", "Description"};
const std::vector<std::string> kClientPanelTips = {"CVar",  "Default Value", "Data Type", "Range",
                                                   "Flags (see the Help menu)", "Description"};

// The player models in list order; 0 to 9 are the marines, 10 to 12 the Strogg.
constexpr std::array<const char*, 17> kPlayerModels = {
    "model_player_marine",          "model_player_marine_morris",          "model_player_marine_cortez",
    "model_player_marine_voss",     "model_player_marine_medic",           "model_player_marine_tech",
    "model_player_marine_fatigues", "model_player_marine_helmeted",        "model_player_marine_helmeted_bright",
    "model_player_marine_officer",  "model_player_kane_strogg",            "model_player_tactical_transfer",
    "model_player_tactical_transfer_bright", "model_player_tactical_elite", "model_player_tactical_command",
    "model_player_slimy_transfer",  "model_player_corpse",
};
}  // namespace

Main::Main(App& app) : SettingsWindow(app, "Main") {
  binding::start_from_defaults(*this, binding::Win::Main);
  build_shell("Varnhold by dorv - Client Mode", kClientTabs, 10905, kClientPanelTexts, kClientPanelTips);
  build_menus();
  build_player_tab();
  build_input_tab();
  // After the settings frames left of it, so that the Tab key reaches it after them.
  binds.setup(*this, tabstrip.page(1), binds::BindsWindow::Main);
  build_connection_tab();
  build_game_tab();
  build_graphics_tab();
  build_sound_tab();
  build_misc_tab();
  build_user_variables_tab();
  // Fields that share one label, whose label another frame shows too, or that no label names.
  ui::set_spoken_names({
      {game_tb[3], "Gun Pitch"},
      {game_tb[4], "Gun Roll"},
      {game_tb[5], "Gun Yaw"},
      {game_tb[6], "Gun Offset X"},
      {game_tb[7], "Gun Offset Y"},
      {game_tb[8], "Gun Offset Z"},
      {graphics_rendering_custwidth, "Custom Width"},
      {graphics_rendering_custheight, "Custom Height"},
      {graphics_image_downsizelimit, "Downsize Normal Maps Limit"},
      {graphics_image_downsizebumplimit, "Downsize Bump Maps Limit"},
      {graphics_image_downsizespeclimit, "Downsize Specular Maps Limit"},
      {uv_list, "User-Defined Variables"},
      {connection_socks_tb[2], "SOCKS Username"},
      {connection_socks_tb[3], "SOCKS Password"},
      {connection_tb[8], "Http Username"},
      {connection_tb[9], "Http Password"},
      {connection_tb[11], "Proxy Username"},
      {connection_tb[12], "Proxy Password"},
  });
  // Start values are in; from here on every change raises its reaction.
  attach_handlers();
  attach_hover_help();
  // The gun fields' entries describe them by nothing but their default.
  ui::set_help_words({
      {game_tb[3], "Pitch of the gun in your view: turns it up or down."},
      {game_tb[4], "Roll of the gun in your view: tips it to either side."},
      {game_tb[5], "Yaw of the gun in your view: turns it to the left or right."},
      {game_tb[6], "Moves the gun in your view along the X axis."},
      {game_tb[7], "Moves the gun in your view along the Y axis."},
      {game_tb[8], "Moves the gun in your view along the Z axis."},
  });
  centre_numeric_boxes();
}

void Main::build_menus() {
  add_file_menu("&File", "item_open", [this] { item_default_Click(); }, [this] { item_export_Click(); });
  constexpr ModeItem kModes[] = {{"item_servermode", "&Server Mode", WindowId::Server},
                                 {"item_q4maxmode", "Q4&MAX Mode", WindowId::Q4MAX},
                                 {"item_xbattlemode", "&X-Battle Mode", WindowId::XBattle},
                                 {"item_gtrmode", "&GTR Mode", WindowId::GTR},
                                 {"item_ra4mode", "&RA4 Mode", WindowId::RA4}};
  add_modes_menu("menu_options", "&Modes", kModes, 1);

  auto& presets = add_menu("menu_presets", "&Presets");
  const char* names[] = {"&Low Quality", "&Medium Quality", "&High Quality", "&Ultra Quality"};
  for (int i = 0; i < 4; ++i) presets.add("item_preset", names[i], [this, i] { item_preset_Click(i); }, i);

  add_help_menu("&Help");
}

void Main::Form_Load() {
  // 1. The catalogue and the import types are constant tables, complete before any window.
  catalogue();
  // 2. The other windows, created hidden, each running its own load.
  app().create_hidden_windows();
  // 3. The client window's binds editor.
  fill_binds_editor();
  // 4.
  fill_player_models();
  // 5.
  app().options().drop_import = false;
  // 6. Each list's start, in layout order.
  select_start_positions();
  // 7.
  tabstrip.set_tab(0);
  app().server().tabstrip.set_tab(0);
  app().q4max().tabstrip.set_tab(0);
  app().xbattle().tabstrip.set_tab(0);
  app().ra4().tabstrip.set_tab(0);
  app().gtr().tabstrip.set_tab(0);
  // 8.
  app().options().set_command = "set";
}

void Main::fill_binds_editor() {
  binds.fill_binds_keys();
  binds.fill_binds_commands();
  binds.fill_binds_descriptions();
}

void Main::fill_player_models() {
  // Lists that are emptied first, the Q4MAX window's enemy and team model lists among them.
  std::vector<ui::ComboBox*> emptied = {&player_model[0], &player_model[1], &player_model[2], &player_model[3],
                                        &player_model[4], &app().q4max().player_enemymodel,
                                        &app().q4max().player_teammodel};
  // Lists that are filled without being emptied: RA4's enemy and team model lists.
  std::vector<ui::ComboBox*> appended = {&app().ra4().client_cmbb[2], &app().ra4().client_cmbb[3]};
  for (ui::ComboBox* list : emptied) list->clear();
  for (const char* name : kPlayerModels) {
    for (ui::ComboBox* list : emptied) list->add_item(name);
    for (ui::ComboBox* list : appended) list->add_item(name);
  }
  for (int i = 0; i <= 9; ++i) player_model[5].add_item(kPlayerModels[static_cast<size_t>(i)]);
  for (int i = 10; i <= 12; ++i) player_model[6].add_item(kPlayerModels[static_cast<size_t>(i)]);
}

void Main::Form_Unload() { app().close_all_but_main(); }

void Main::item_default_Click() {
  // 1. The binds editor's "Clear All".
  binds.binds_clear_Click();
  // 2. The user variables.
  uv_list.clear();
  uv_var[0].set_text("");
  uv_var[1].set_text("");
  // 3. Every default of the client sections, Bob's entries included.
  const Catalogue& cat = catalogue();
  for (int section = 1; section <= 8; ++section)
    for (int index = 1; index <= cat.count(section); ++index)
      app().cvar_apply(section, index, cat.entry(section, index).default_value);
}

void Main::item_open_Click() { app().import_dialog().show_modal(); }

void Main::item_export_Click() { app().export_c().show_modal(); }

void Main::go_player_bob_Click() { app().bob().show_modal(); }

}  // namespace vh
