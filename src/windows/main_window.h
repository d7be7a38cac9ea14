#pragma once
// The client window: the start-up window and the spine of the program.
#include <string>
#include <string_view>
#include <vector>

#include "configfiles/config_format.h"
#include "binds/binds_editor.h"
#include "ui/controls.h"
#include "ui/layout_rows.h"
#include "windows/settings_window.h"

namespace vh {


class Main : public SettingsWindow {
 public:
  explicit Main(App& app);

  binds::BindsEditor binds;  // on the "Input" tab

  // Tab 0 "Player".
  ui::Controls<ui::Label> label_player;
  ui::Controls<ui::TextBox> player_tb;        // name, clan, hitscan tint
  ui::Controls<ui::ComboBox> player_model;    // model lists, force-model lists
  ui::Controls<ui::CheckBox> player_chkb;
  ui::Controls<ui::CheckBox> player_toggle;
  ui::Button go_player_bob;
  ui::Label label_player_name;                 // the name without its colour codes

  // Tab 1 "Input" (the binds editor's frame is binds.frame).
  ui::Frame frame_input_mouse;
  ui::Frame frame_input_keys;
  ui::Controls<ui::Label> label_input;
  ui::Controls<ui::CheckBox> input_chkb;
  ui::Controls<ui::DropDown> input_cmbb;
  ui::Controls<ui::TextBox> input_tb;

  // Tab 2 "Connection".
  ui::Controls<ui::Label> label_connection;
  ui::Controls<ui::Label> label_connection_units;
  ui::Controls<ui::TextBox> connection_tb;
  ui::Controls<ui::DropDown> connection_cmbb;
  ui::Controls<ui::CheckBox> connection_chkb;
  ui::Frame frame_socks;
  ui::Controls<ui::Label> label_connection_socks;
  ui::Controls<ui::CheckBox> connection_socks_chkb;
  ui::Controls<ui::TextBox> connection_socks_tb;
  ui::Frame frame_connection_http;
  ui::Frame frame_connection_proxy;

  // Tab 3 "Game".
  ui::Controls<ui::Label> label_game;
  ui::Controls<ui::CheckBox> game_chkb;
  ui::Controls<ui::TextBox> game_tb;
  ui::Controls<ui::ComboBox> game_cmbb;  // game_cmbb(0) crosshair file, game_cmbb(1) crosshair size
  ui::NamedAs<ui::DropDown, "game_cmbb", 2> game_cmbb_2;  // the gun view style: a fixed list
  ui::Frame frame_game_xhair;
  ui::Controls<ui::Label> label_game_xhair;
  ui::Controls<ui::Picture> game_xhair_image;  // one place, at most one visible

  // Tab 4 "Graphics", frame "Image Settings".
  ui::Frame frame_graphics_image;
  ui::Label label_graphics_image_anisotropy, label_graphics_image_filter, label_graphics_image_lodbias,
      label_graphics_image_cachemax, label_graphics_image_cachemin, label_graphics_image_downsizelimit,
      label_graphics_image_downsizebumplimit, label_graphics_image_downsizespeclimit,
      label_graphics_image_normalcompression;
  ui::Controls<ui::Label> graphics_image_cache_units;
  ui::DropDown graphics_image_anisotropy, graphics_image_filter, graphics_image_normalcompression;
  ui::TextBox graphics_image_lodbias, graphics_image_cachemax, graphics_image_cachemin;
  ui::CheckBox graphics_image_usecache, graphics_image_downsize, graphics_image_downsizebump,
      graphics_image_downsizespecular, graphics_image_useall, graphics_image_compression,
      graphics_image_precompressed, graphics_image_bgloads, graphics_image_preload, graphics_image_ignorehq;
  ui::ComboBox graphics_image_downsizelimit, graphics_image_downsizebumplimit, graphics_image_downsizespeclimit;

  // Tab 4 "Graphics", frame "Rendering Settings".
  ui::Frame frame_graphics_rendering;
  ui::Label label_graphics_rendering_mode, label_graphics_rendering_x, label_graphics_rendering_aspect,
      label_graphics_rendering_aa, label_graphics_rendering_refresh, label_graphics_rendering_brightness,
      label_graphics_rendering_gamma, lable_graphics_rendering_lightscale, label_graphics_rendering_lightradius,
      label_graphics_rendering_lightdetail, graphics_rendering_refresh_units;
  ui::Controls<ui::Label> label_graphics_rendering;
  ui::DropDown graphics_rendering_mode, graphics_rendering_aspect, graphics_rendering_aa;
  ui::TextBox graphics_rendering_custwidth, graphics_rendering_custheight, graphics_rendering_refresh,
      graphics_rendering_brightness, graphics_rendering_gamma, graphics_rendering_lightscale,
      graphics_rendering_lightradius, graphics_rendering_lightdetail;
  ui::Controls<ui::TextBox> graphics_rendering_tb;
  ui::CheckBox graphics_rendering_skipbump, graphics_rendering_skipspec, graphics_rendering_skipnewambient,
      graphics_rendering_fullscreen, graphics_rendering_jitter, graphics_rendering_swapinterval,
      graphics_rendering_finish, graphics_rendering_shadows, graphics_rendering_optimizedshadows,
      graphics_rendering_simpleinteraction, graphics_rendering_nv20, graphics_rendering_mega,
      graphics_rendering_debris;
  ui::Controls<ui::CheckBox> graphics_rendering_chkb;

  // Tab 5 "Sound".
  ui::Controls<ui::CheckBox> sound_chkb;
  ui::Controls<ui::Label> label_sound_tb;
  ui::Controls<ui::TextBox> sound_tb;
  ui::Frame frame_sound_voice;

  // Tab 6 "Misc".
  ui::Controls<ui::Label> label_misc;
  ui::Controls<ui::DropDown> misc_cmbb;
  ui::Controls<ui::CheckBox> misc_chkb;
  ui::Controls<ui::TextBox> misc_tb;
  ui::Frame frame_misc_console;
  ui::Frame frame_misc_windows;
  ui::Frame frame_misc_avidemo;
  ui::Controls<ui::Label> label_misc_avi;
  ui::Controls<ui::TextBox> misc_avi;

  // Tab 7 "User Variables".
  ui::Frame frame_uv;
  ui::Controls<ui::Label> label_uv;
  ui::Controls<ui::TextBox> uv_var;     // name, value
  ui::Controls<ui::Button> uv_button;  // "Create Var", "Delete Var"
  ui::ListBox uv_list;
  ui::Label label_uv_note;

  // "Load Mode Defaults" of the client window; the config reader calls it too.
  void item_default_Click();
  // Shows the import dialog; every window's "Open Config File..." calls it.
  void item_open_Click();
  void item_export_Click();
  void go_player_bob_Click();
  void fill_player_models();
  // The quality presets 0 "Low" to 3 "Ultra"; any other value does nothing.
  void execMachineSpec(int preset);
  void item_preset_Click(int index) { execMachineSpec(index); }

  // Handlers of the tabs.
  void player_tb_Change(int index);
  void connection_socks_chkb_Click(int index);
  void graphics_image_usecache_Click();
  void graphics_image_downsize_Click();
  void graphics_image_downsizebump_Click();
  void graphics_image_downsizespecular_Click();
  void graphics_rendering_mode_Click();
  void game_chkb_Click(int index);
  void game_cmbb_Change(int index);
  void game_cmbb_Click(int index);  // the bindings run it after applying the crosshair file
  void game_tb_Change(int index);
  void uv_button_Click(int index);

  // The Q4MAX window's "Crosshair 1" follows the client's crosshair: position, size and colour.
  // use_custom_handler: called from "Use Custom", which leaves a Q4MAX "19 - None" alone.
  void q4max_mirror_crosshair(bool use_custom_handler);
  void q4max_mirror_size();
  void q4max_mirror_color();

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void build_menus();
  void build_player_tab();
  void build_input_tab();
  void build_connection_tab();
  void build_game_tab();
  void build_graphics_tab();
  void build_sound_tab();
  void build_misc_tab();
  void build_user_variables_tab();
  void attach_handlers();
  void attach_hover_help();
  void centre_numeric_boxes();
  void show_crosshair_preview();
  // Start-up steps.
  void fill_binds_editor();
};

}  // namespace vh
