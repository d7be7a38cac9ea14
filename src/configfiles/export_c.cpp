#include "configfiles/export_c.h"

#include "app/app.h"
#include "configfiles/config_writer.h"
#include "platform/version.h"

namespace vh {

namespace {

constexpr const char* kSetWords[] = {"", "set", "seta"};

// The base config name stands unquoted after "exec": a blank, control character, ';' or double
// quote would split it or the line.
bool fits_exec_line(std::string_view name) {
  for (const char ch : name)
    if (static_cast<unsigned char>(ch) <= ' ' || ch == ';' || ch == '"') return false;
  return true;
}

}  // namespace

ExportC::ExportC(App& app) : FileDialog(app, file_dialogs::kExportC) {
  label_name.setup(*this, "label_name");
  label_name.set_caption("Config Name (optional):");
  label_name.set_position(120, 150, 1980, 255);
  config_name.setup(*this, "config_name");
  config_name.set_tool_tip("Enter a friendly name for the config here");
  config_name.set_position(2160, 120, 3855, 315);
  place_pattern(555, 2250, 1500);

  const int top = bottom();
  frame_modes.setup(*this, "frame_modes");
  frame_modes.set_caption("Mod Selection");
  frame_modes.set_tool_tip("Select the mods to include in this config");
  frame_modes.set_position(120, top, 1935, 1815);
  ui::setup_array(modes, *this, "modes", &frame_modes);
  for (int i = 0; i < 5; ++i) {
    auto& box = modes[static_cast<size_t>(i)];
    box.set_caption(kModeBits[i].caption);
    box.set_position(120, 270 + 300 * i, 1695, 255);
  }
  modes[0].set_value(1);

  servervars.setup(*this, "servervars");
  servervars.set_caption("Include Server CVars");
  servervars.set_tool_tip("for clients who use listen servers");
  servervars.set_position(2175, top + 60, 2055, 255);
  cvarreset.setup(*this, "cvarreset");
  cvarreset.set_caption("cvar_restart First");
  cvarreset.set_tool_tip("Perform a CVar Restart at the very start of this config");
  cvarreset.set_position(2175, top + 420, 2055, 255);
  ui::setup_array(types, *this, "types");
  const char* type_captions[] = {"Full Config", "Autoexec Only"};
  const char* type_tips[] = {"Normal, full config", "Only include CVars that are not archived by Q4"};
  for (size_t i = 0; i < types.size(); ++i) {
    types[i].set_caption(type_captions[i]);
    types[i].set_tool_tip(type_tips[i]);
    types[i].set_group(1);
    types[i].set_position(2175, top + 780 + 360 * static_cast<int>(i), 2055, 255);
  }
  types[0].set_value(true);

  execcfg.setup(*this, "execcfg");
  execcfg.set_caption("Exec Base Cfg");
  execcfg.set_tool_tip("execute another config at the start of this config");
  execcfg.set_position(4335, top + 60, 1680, 255);
  execcfgfile.setup(*this, "execcfgfile");
  execcfgfile.set_enabled(false);
  execcfgfile.set_back_color(ui::BackColor::ButtonFace);
  execcfgfile.set_position(4335, top + 375, 1680, 315);
  label_setword.setup(*this, "label_setword");
  label_setword.set_caption("Set Command");
  label_setword.set_position(4335, top + 810, 1680, 255);
  setword.setup(*this, "setword");
  for (const char* word : kSetWords) setword.add_item(word);
  setword.set_position(4335, top + 1095, 1680, 315);

  execcfg.on_click = [this] { execcfg_Click(); };
  go.on_click = [this] { go_Click(); };
}

void ExportC::Form_Load() {
  app().options().restart_first = false;
  setword.set_list_index(1);
  start_folder();
}

int ExportC::mode_mask() const { return mode_mask_of(modes, servervars.value() != 0); }

void ExportC::execcfg_Click() {
  const bool ticked = execcfg.value() != 0;
  execcfgfile.set_enabled(ticked);
  execcfgfile.set_back_color(ticked ? ui::BackColor::Window : ui::BackColor::ButtonFace);
}

void ExportC::go_Click() {
  if (!free_space_check()) return;
  // A full config writes both names into commands: refuse what would change those commands.
  const bool full = types[0].value();
  const char* refusal = nullptr;
  if (full && execcfg.value() != 0 && !fits_exec_line(execcfgfile.text()))
    refusal = "The base config name cannot contain blanks, \";\" or double quotes.";
  else if (full && config_name.text().find('"') != std::string::npos)
    refusal = "The config name cannot contain double quotes.";
  if (refusal) {
    host().message_box({refusal, "Save Client Config", ui::Icon::Exclamation, ui::Buttons::Ok});
    return;
  }
  const int mask = mode_mask();
  SharedOptions& options = app().options();
  options.restart_first = cvarreset.value() != 0;
  options.base_cfg = execcfg.value() != 0 ? execcfgfile.text() : std::string();
  options.set_command = setword.text();
  const std::string path = target_path();
  if (!overwrite_question()) return;
  const std::string title(platform::app_title);
  if (full) {
    if (report_write(path, config_generate(app(), path, mask, config_name.text())))
      success_message("Config generated successfully.", title);
  } else {
    if (report_write(path, autoexec_generate(app(), path, mask)))
      success_message("Autoexec generated successfully.", title);
  }
}

}  // namespace vh
