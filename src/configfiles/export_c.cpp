/*
 * Runs the "Save Client Config" dialog: the constructor lays out the name, mod, option and
 * set-word controls below the shared file pattern, and go_Click turns them into a full config or
 * an autoexec script. go_Click checks the drive, refuses names a full config cannot carry, copies
 * the chosen options into the shared options the writers read, builds the target path, asks before
 * overwriting and hands the path to config_generate or autoexec_generate. Form_Load clears
 * restart_first and picks "set" each time the dialog loads.
 */
#include "configfiles/export_c.h"

#include "app/app.h"
#include "configfiles/config_format.h"
#include "configfiles/config_writer.h"
#include "platform/version.h"
#include "ui/layout_rows.h"

namespace vh {

namespace {

// The set command choices in list order; Form_Load selects index 1, "set".
constexpr const char* kSetWords[] = {"", "set", "seta"};

}  // namespace

ExportC::ExportC(App& app) : FileDialog(app, file_dialogs::kExportC) {
  ui::place(*this, nullptr, {
      {VH_NAMED(label_name), "Config Name (optional):", nullptr, 120, 150, 1980, 255},
      {VH_NAMED(config_name), nullptr, "Enter a friendly name for the config here", 2160, 120, 3855, 315},
  });
  place_pattern(555, 2250, 1500);

  // bottom() is where place_pattern left off: with top 555 and folder height 2250 the name row is
  // at 3585 and the buttons at 4020, so these controls start at 4515.
  const int top = bottom();
  ui::place(*this, nullptr, {VH_NAMED(frame_modes), "Mod Selection", "Select the mods to include in this config", 120, top, 1935, 1815});
  // Box i sits at 270 + 300 * i, so the five boxes span 270 to 1470 inside the 1815-high frame;
  // the captions come from kModeBits in the order mode_mask_of reads them.
  for (int i = 0; i < 5; ++i)
    ui::place(*this, &frame_modes, {VH_NAMED_AT(modes, i), kModeBits[i].caption, nullptr, 120, 270 + 300 * i, 1695, 255});
  modes[0].set_value(1);

  ui::place(*this, nullptr, {
      {VH_NAMED(servervars), "Include Server CVars", "for clients who use listen servers", 2175, top + 60, 2055, 255},
      {VH_NAMED(cvarreset), "cvar_restart First", "Perform a CVar Restart at the very start of this config", 2175, top + 420, 2055, 255},
      {VH_NAMED(types[0]), "Full Config", "Normal, full config", 2175, top + 780, 2055, 255},
      {VH_NAMED(types[1]), "Autoexec Only", "Only include CVars that are not archived by Q4", 2175, top + 780 + 360, 2055, 255},
  });
  // Group 1 makes the two script types exclusive.
  for (ui::OptionButton& type : types) type.set_group(1);
  types[0].set_value(true);

  ui::place(*this, nullptr, {
      {VH_NAMED(execcfg), "Exec Base Cfg", "execute another config at the start of this config", 4335, top + 60, 1680, 255},
      {VH_NAMED(execcfgfile), nullptr, nullptr, 4335, top + 375, 1680, 315},
      {VH_NAMED(label_setword), "Set Command", nullptr, 4335, top + 810, 1680, 255},
      {VH_NAMED(setword), nullptr, nullptr, 4335, top + 1095, 1680, 315},
  });
  execcfgfile.set_spoken_name("Exec Base Cfg File");  // under the check box that enables it
  execcfgfile.set_enabled(false);
  execcfgfile.set_back_color(ui::BackColor::ButtonFace);
  for (const char* word : kSetWords) setword.add_item(word);

  execcfg.on_click = [this] { execcfg_Click(); };
  go.on_click = [this] { go_Click(); };
}

void ExportC::Form_Load() {
  app().options().restart_first = false;
  setword.set_list_index(1);
  start_folder();
}

// Adds the client bit of each ticked box, and its server bit too when servervars is ticked.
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
  // The base config name stands bare after "exec".
  std::string refusal;
  if (full && execcfg.value() != 0) refusal = bare_name_refusal("base config name", execcfgfile.text());
  if (refusal.empty() && full && config_name.text().find('"') != std::string::npos)
    refusal = "The config name cannot contain double quotes.";
  if (!refusal.empty()) {
    host().message_box({refusal, "Save Client Config", ui::Icon::Exclamation, ui::Buttons::Ok});
    return;
  }
  const int mask = mode_mask();
  SharedOptions& options = app().options();
  options.restart_first = cvarreset.value() != 0;
  options.base_cfg = execcfg.value() != 0 ? execcfgfile.text() : std::string();
  // The text of the chosen set word, which may be the empty first item.
  options.set_command = setword.text();
  const std::string path = target_path();
  if (!overwrite_question()) return;
  const std::string title(platform::app_title);
  // Only a full config takes the friendly name; an autoexec is written without it.
  if (full) {
    if (report_write(path, config_generate(app(), path, mask, config_name.text())))
      success_message("Config generated successfully.", title);
  } else {
    if (report_write(path, autoexec_generate(app(), path, mask)))
      success_message("Autoexec generated successfully.", title);
  }
}

}  // namespace vh
