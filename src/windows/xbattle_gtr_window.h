#pragma once
// What the X-Battle and GTR windows share. GTR is a copy of X-Battle with fewer controls: this
// base holds the controls both have and builds them, with the differences passed in; each window
// adds its own controls and lays out its own server tab.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "binding/binding.h"
#include "ui/controls.h"
#include "ui/layout_rows.h"
#include "windows/mode_window.h"

namespace vh {

namespace mod_layout {

// Page positions count from the tab control's corner, tab row included: rows start below it.
constexpr int kPageTop = 480;

using ui::CheckSpec;
using ui::FieldSpec;

// The look of the mod windows' rows: rows of fields every 330 twips, of check boxes every 255.
inline constexpr ui::RowStyle kRows{.field_pitch = 330, .check_pitch = 255, .frame_bottom = 75};

using ui::place_check;

}  // namespace mod_layout

// Window colour when the governing box is ticked, button face otherwise; the field stays editable.
void shade(ui::Control& field, const ui::CheckBox& governor);

// Every entry of the section gets its catalogue default through cvar_apply, in index order.
void apply_section_defaults(App& app, int section);

// Settings text boxes centre their text: the text rows of the given window and its weapon grid.
void centre_text_boxes(ui::Form& window, std::span<const binding::Row> rows, binding::Win win);

class BattleWindow : public ModeWindow {
 public:
  // Tab 0 "Client", left column.
  ui::CheckBox game_blood, game_gibs, game_grenadetrail, game_nailtrail, game_rockettrail, game_tinyrail,
      player_weaponbob, player_viewbob, sound_althitsounds, player_ammocolor, player_showjumps, player_showspeed,
      player_showteamhealth;
  ui::Label label_player_lagopos, label_rendering_ambientonly;
  ui::TextBox player_lagopos, rendering_ambientonly;
  // Tab 0, middle column (player_hud is the window's own: X-Battle's is editable).
  ui::Label label_player_ammobar, label_player_ammovisible, label_player_hud, label_player_weaponhighlight,
      label_player_weaponswitch, label_player_weaponvisible, label_player_drawtimer;
  ui::DropDown player_ammobar, player_ammovisible, player_weaponhighlight, player_weaponswitch,
      player_weaponvisible, player_drawtimer;
  ui::CheckBox player_editmaplocations, game_jpeg;
  ui::Frame frame_client_overlay;
  ui::Label label_player_teamoverlay, label_player_overlayalpha;
  ui::DropDown player_teamoverlay;
  ui::TextBox player_overlayalpha;
  ui::CheckBox player_drawself;
  // Tab 0, right column.
  ui::Frame frame_brightskins;
  ui::Label label_player_enemylegs, label_player_enemyarms, label_player_enemytorso, Label1,
      label_player_teamlegs, label_player_teamarms, label_player_teamtorso, label_player_teamintensity;
  ui::TextBox player_enemylegs, player_enemyarms, player_enemytorso, player_enemyintensity, player_teamlegs,
      player_teamarms, player_teamtorso, player_teamintensity;
  ui::Frame frame_forceteamcolors;
  ui::Frame frame_player_autoaction;
  ui::Controls<ui::CheckBox> player_autoaction;

  // Tab 1 "Client 2".
  ui::Frame frame_game_skipfx;
  ui::Controls<ui::CheckBox> game_skipfx;
  ui::Label game_skipfx_total;  // hidden: the bit sum of the ticked boxes
  ui::Frame frame_game_weaponcfgs;
  ui::CheckBox game_weaponcfgs;
  ui::Label Label2;
  ui::Controls<ui::Label> label_game_weaponcfg;
  ui::Controls<ui::TextBox> game_weaponcfg_fov, game_weaponcfg_sens, game_weaponcfg_showgun;
  ui::Controls<ui::DropDown> game_weaponcfg_xhaircustomfile;
  ui::Controls<ui::ComboBox> game_weaponcfg_xhairsize;
  ui::Controls<ui::TextBox> game_weaponcfg_xhaircolor;

  // Tab 3 "Server": the frames both windows have.
  ui::Frame frame_server_timeout, frame_server_overtime, frame_server_autoaction;
  ui::Controls<ui::CheckBox> server_autoaction;

  void item_default_Click() override;
  void game_skipfx_Click(int index);
  // Only member 10, "ScoreBot Support", acts: it shades the "ScoreBot Refresh" field.
  void server_chkb_Click(int index);

 protected:
  // What the window passes in beyond the shell.
  struct Shape {
    const char* name;
    const char* caption;
    std::vector<ModeItem> mode_items;
    binds::BindsWindow binds_window;
    binding::Win win;
    std::span<const binding::Row> rows;  // the binding table holding the window's rows
    int client_section;
    int server_section;
  };
  explicit BattleWindow(App& app, const Shape& shape);

  // The differences of tab 0: the window's own controls, and X-Battle's extra rows (no arrays in
  // the GTR window).
  struct ClientTab {
    ui::ItemList& player_hud;
    std::span<const char* const> hud_items;
    const char* hud_tip;
    ui::Controls<ui::CheckBox>& player_teamforcecolors;  // Legs, Arms, Torso [, Rail]
    ui::Controls<ui::CheckBox>& client_chkb;             // X-Battle 8; GTR only "Gimmik Mod"
    const char* gimmick_caption;
    const char* gimmick_tip;
    ui::NamedArray<ui::DropDown> client_cmbb = {};  // X-Battle: "Rail Colors", "Alt Enemy Sounds"
    ui::NamedArray<ui::TextBox> client_tb = {};     // X-Battle: stats password, enemy and team rail colours
    ui::NamedArray<ui::Label> label_client = {};
  };
  void build_client_tab(const ClientTab& tab);
  // Tab 1: the "Skip World Effects" frame at the top of the left column, which continues below it
  // (the returned column), and the weapon grid with its column titles and mouse accel fields
  // (none in the GTR window).
  ui::Rows build_client2_tab(ui::NamedArray<ui::Label> titles, ui::NamedArray<ui::TextBox> maccel);
  // The frames "Timeouts" and "Overtime" in a column of the server tab.
  struct OvertimeFields {
    int timeout_count, timeout_length;    // server_tb members
    int timeout_labels;                   // label_server of "Count", then "Length"
    int overtime_type;                    // server_cmbb member
    int overtime_count, overtime_length;  // server_tb members
    int overtime_labels;                  // label_server of "Type", "Count", "Length"
  };
  void build_timeouts_overtime(ui::Rows& column, ui::NamedArray<ui::TextBox> server_tb,
                               ui::NamedArray<ui::Label> label_server, ui::NamedArray<ui::DropDown> server_cmbb,
                               const OvertimeFields& f);
  void build_force_autoaction(ui::Rows& column);
  // Tab 3's columns both windows have, left to right, each to be continued with the window's own
  // frames before the next is built. Left:
  // the four check boxes both have, the window's own rows, "Alt Min Respawn Limit", "Max Respawn
  // Time", "ScoreBot Support" and "ScoreBot Refresh"; middle: the window's lists, "Ref Password",
  // "Timeouts" and "Overtime"; right: "Force Autoaction".
  struct ServerTab {
    ui::Controls<ui::CheckBox>& server_chkb;
    ui::Controls<ui::TextBox>& server_tb;
    ui::Controls<ui::Label>& label_server;
    ui::Controls<ui::DropDown>& server_cmbb;
    std::span<const ui::RowSpec> left;  // below the shared check boxes
    int respawn;                        // label_server and server_tb of "Max Respawn Time"; the next: "ScoreBot Refresh"
    std::span<const ui::RowSpec> middle;  // above "Ref Password"
    int refpass_label, refpass_tb;
    OvertimeFields overtime;
  };
  ui::Rows build_server_left(const ServerTab& tab);
  ui::Rows build_server_middle(const ServerTab& tab);
  ui::Rows build_server_right();
  // After every tab is built: the reactions, the hover help and the text alignment.
  void finish(ui::Controls<ui::CheckBox>& server_chkb, ui::TextBox& scorebot_refresh,
              std::span<ui::Frame* const> reset_frames, std::span<ui::TextBox* const> left_aligned);

  void Form_Load() override;

 private:
  int client_section_, server_section_;
  binding::Win win_;
  std::span<const binding::Row> rows_;
  ui::Controls<ui::CheckBox>* server_chkb_ = nullptr;
  ui::TextBox* scorebot_refresh_ = nullptr;
};

}  // namespace vh
