// The client window's reactions: shading, the custom resolution fields, the name preview, the
// crosshair preview, the user variables, the quality presets and the hover help.
#include <array>
#include <string>

#include "app/app.h"
#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "windows/status_bars.h"
#include "common/text.h"
#include "configfiles/config_format.h"
#include "windows/client_crosshair.h"
#include "windows/main_window.h"

namespace vh {

namespace {

// Window colour while the governing box is ticked, button face otherwise; never disabled.
void shade(ui::Control& field, const ui::CheckBox& governor) {
  field.set_back_color(governor.value() == 1 ? ui::BackColor::Window : ui::BackColor::ButtonFace);
}

// The quality presets, one row per control in the order they are set. The control's kind says
// what a value is: a list position for a drop-down list, 1 (ticked) or 0 (clear) for a check
// box, the text itself for a text box or editable list.
struct PresetRow {
  const char* control;
  int index;
  std::array<const char*, 4> values;  // 0 Low, 1 Medium, 2 High, 3 Ultra
};
constexpr PresetRow kPresetRows[] = {
    {"graphics_rendering_mode", -1, {"4", "4", "5", "6"}},                    // r_mode
    {"graphics_rendering_tb", 0, {"0.33", "0.66", "1", "1.2"}},               // bse_scale
    {"graphics_image_anisotropy", -1, {"0", "0", "2", "3"}},                  // image_anisotropy
    {"graphics_image_downsize", -1, {"1", "0", "0", "0"}},                    // image_downSize
    {"graphics_image_downsizelimit", -1, {"256", "256", "256", "256"}},       // image_downSizeLimit
    {"graphics_image_downsizebump", -1, {"1", "0", "0", "0"}},                // image_downSizeBump
    {"graphics_image_downsizebumplimit", -1, {"256", "256", "256", "256"}},   // image_downSizeBumpLimit
    {"graphics_image_downsizespecular", -1, {"1", "0", "0", "0"}},            // image_downSizeSpecular
    {"graphics_image_downsizespeclimit", -1, {"64", "64", "64", "256"}},      // image_downSizeSpecularLimit
    {"graphics_image_ignorehq", -1, {"1", "1", "1", "0"}},                    // image_ignoreHighQuality
    {"graphics_image_compression", -1, {"1", "1", "1", "0"}},                 // image_useCompression
    {"graphics_image_normalcompression", -1, {"2", "2", "2", "0"}},           // image_useNormalCompression
    {"graphics_image_precompressed", -1, {"1", "1", "1", "0"}},               // image_usePreCompressedTextures
    {"graphics_rendering_skipnewambient", -1, {"1", "1", "0", "0"}},          // r_skipNewAmbient
    {"graphics_rendering_chkb", 1, {"1", "1", "1", "0"}},                     // r_forceLoadImages
    {"game_tb", 0, {"0", "0", "1", "2"}},                                     // g_brassTime
    {"sound_tb", 9, {"1", "1", "1", "0"}},                                    // s_maxSoundsPerShader
    {"misc_chkb", 1, {"1", "1", "1", "1"}},                                   // com_purgeAll
};

}  // namespace

void Main::attach_handlers() {
  go_player_bob.on_click = [this] { go_player_bob_Click(); };
  for (int i = 0; i < static_cast<int>(player_tb.size()); ++i)
    player_tb[static_cast<size_t>(i)].on_change = [this, i] { player_tb_Change(i); };
  connection_socks_chkb[0].on_click = [this] { connection_socks_chkb_Click(0); };
  graphics_image_usecache.on_click = [this] { graphics_image_usecache_Click(); };
  graphics_image_downsize.on_click = [this] { graphics_image_downsize_Click(); };
  graphics_image_downsizebump.on_click = [this] { graphics_image_downsizebump_Click(); };
  graphics_image_downsizespecular.on_click = [this] { graphics_image_downsizespecular_Click(); };
  graphics_rendering_mode.on_click = [this] { graphics_rendering_mode_Click(); };
  for (int i = 0; i < static_cast<int>(game_chkb.size()); ++i)
    game_chkb[static_cast<size_t>(i)].on_click = [this, i] { game_chkb_Click(i); };
  for (int i = 0; i < static_cast<int>(game_cmbb.size()); ++i) {
    game_cmbb[static_cast<size_t>(i)].on_change = [this, i] { game_cmbb_Change(i); };
    game_cmbb[static_cast<size_t>(i)].on_click = [this, i] { game_cmbb_Click(i); };
  }
  game_cmbb_2.on_click = [this] { game_cmbb_Click(2); };
  for (int i = 0; i < static_cast<int>(game_tb.size()); ++i)
    game_tb[static_cast<size_t>(i)].on_change = [this, i] { game_tb_Change(i); };
  for (int i = 0; i < static_cast<int>(uv_button.size()); ++i)
    uv_button[static_cast<size_t>(i)].on_click = [this, i] { uv_button_Click(i); };
}

void Main::player_tb_Change(int index) {
  if (index != 0) return;
  const std::string& name = player_tb[0].text();
  const std::string stripped = strip_color_codes(name);
  label_player_name.set_caption(stripped != name ? stripped : "");
}

void Main::connection_socks_chkb_Click(int index) {
  if (index != 0) return;
  for (ui::TextBox& box : connection_socks_tb) shade(box, connection_socks_chkb[0]);
}

void Main::graphics_image_usecache_Click() {
  shade(graphics_image_cachemax, graphics_image_usecache);
  shade(graphics_image_cachemin, graphics_image_usecache);
}

void Main::graphics_image_downsize_Click() { shade(graphics_image_downsizelimit, graphics_image_downsize); }

void Main::graphics_image_downsizebump_Click() {
  shade(graphics_image_downsizebumplimit, graphics_image_downsizebump);
}

void Main::graphics_image_downsizespecular_Click() {
  shade(graphics_image_downsizespeclimit, graphics_image_downsizespecular);
}

void Main::graphics_rendering_mode_Click() {
  const bool custom = graphics_rendering_mode.list_index() == 0;
  graphics_rendering_custwidth.set_visible(custom);
  label_graphics_rendering_x.set_visible(custom);
  graphics_rendering_custheight.set_visible(custom);
}

void Main::show_crosshair_preview() {
  for (ui::Picture& picture : game_xhair_image) picture.set_visible(false);
  const int k = game_cmbb[0].list_index();
  if (game_chkb[9].value() == 1 && k >= 0 && k < kCrosshairCount) game_xhair_image[static_cast<size_t>(k)].set_visible(true);
}

void Main::game_chkb_Click(int index) {
  if (index != 9) return;
  shade(game_cmbb[0], game_chkb[9]);
  show_crosshair_preview();
  q4max_mirror_crosshair(true);
}

void Main::game_cmbb_Change(int index) {
  if (index == 0) {
    // A path typed in any letter case selects its list entry, whose text is lower case.
    const std::string typed = to_lower_ascii(game_cmbb[0].text());
    for (int k = 0; k < kCrosshairCount; ++k) {
      if (typed == kCrosshairPaths[static_cast<size_t>(k)]) {
        game_cmbb[0].set_list_index(k);
        break;
      }
    }
    q4max_mirror_crosshair(false);
    show_crosshair_preview();
  } else if (index == 1) {
    q4max_mirror_size();
  }
}

void Main::game_cmbb_Click(int index) {
  if (index == 0) {
    show_crosshair_preview();
    q4max_mirror_crosshair(false);
  } else if (index == 1) {
    q4max_mirror_size();
  }
}

void Main::game_tb_Change(int index) {
  if (index == 2) q4max_mirror_color();
}

void Main::uv_button_Click(int index) {
  if (index == 0) {
    // The emptiness test is on the text as typed: a name of blanks alone passes.
    if (uv_var[0].text().empty()) return;
    std::string name = user_variable_name(trim_blanks(uv_var[0].text()));
    const std::string prefix = name.substr(0, 3);
    if (!iequals(prefix, "ua_")) name = "ua_" + name;
    else if (prefix != "ua_") name.replace(0, 3, "ua_");
    // The name stands bare in the config: refused, with both boxes as typed, where the game
    // would read another name from it.
    const std::string refusal = bare_name_refusal("user variable name", name);
    if (!refusal.empty()) {
      host().message_box({refusal, caption(), ui::Icon::Exclamation, ui::Buttons::Ok});
      return;
    }
    uv_var[0].set_text(name);
    uv_var[1].set_text(replace_char(uv_var[1].text(), "\"", ""));
    uv_list.add_item(uv_var[0].text() + " \"" + uv_var[1].text() + "\"");
  } else if (index == 1) {
    const int selected = uv_list.list_index();
    if (selected < 0) return;
    uv_list.remove_item(selected);
    uv_list.set_list_index(selected == uv_list.list_count() ? selected - 1 : selected);
  }
}

void Main::execMachineSpec(int preset) {
  if (preset < 0 || preset > 3) return;
  for (const PresetRow& row : kPresetRows) {
    ui::Control* control = find(row.control, row.index);
    const std::string value = row.values[static_cast<size_t>(preset)];
    switch (control->kind()) {
      case ui::Kind::DropDown:
        static_cast<ui::DropDown*>(control)->set_list_index(std::stoi(value));
        break;
      case ui::Kind::CheckBox:
        static_cast<ui::CheckBox*>(control)->set_value(std::stoi(value));
        break;
      case ui::Kind::ComboBox:
        static_cast<ui::ComboBox*>(control)->set_text(value);
        break;
      case ui::Kind::TextBox:
        static_cast<ui::TextBox*>(control)->set_text(value);
        break;
      default:
        break;
    }
  }
}

void Main::attach_hover_help() {
  // "Gun Pitch/Roll/Yaw" and "Gun Offset X/Y/Z" each name three fields and show none.
  const ui::Control* const silent[] = {&label_game[3], &label_game[4]};
  attach_bound_hover(*this, app(), binding::client_rows(), binding::Win::Main, silent);
  // Frames (but "Binds", "Voice Chat" and "User-Defined Variables") and the tab strip put the
  // captions back into every settings window's bars.
  ui::Frame* const resets[] = {&frame_input_mouse,        &frame_input_keys,   &frame_socks,
                               &frame_connection_http,    &frame_connection_proxy, &frame_game_xhair,
                               &frame_graphics_image,     &frame_graphics_rendering, &frame_misc_console,
                               &frame_misc_windows,       &frame_misc_avidemo};
  attach_hover_resets(*this, resets);
}

void Main::centre_numeric_boxes() {
  // A text box is numeric when its entry takes numbers.
  for (const binding::Row& row : binding::client_rows()) {
    if (row.window != binding::Win::Main || row.kind != binding::Kind::Text) continue;
    const int type = catalogue().import_type(row.section, row.index);
    if (type != kFloat && type != kInteger) continue;
    if (ui::Control* box = find(row.control, row.first)) box->set_alignment(ui::Align::Center);
  }
  label_player_name.set_alignment(ui::Align::Right);
}

}  // namespace vh
