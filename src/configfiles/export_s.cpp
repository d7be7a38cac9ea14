/*
 * Runs the "Save Server Config" dialog: one of five options picks the base game or one mod, and
 * kServerModes maps that option to the mode mask and the fs_game name used in the server config's
 * command line. go_Click checks the drive, stores the cvar_restart choice and fs_game in the
 * shared options, asks before overwriting, writes through config_generate with no config name and
 * closes only after a successful write.
 */
#include "configfiles/export_s.h"

#include "app/app.h"
#include "catalogue/sections.h"
#include "configfiles/config_writer.h"
#include "platform/version.h"
#include "ui/layout_rows.h"

namespace vh {

namespace {

// What each option of modes gives.
struct ServerMode {
  const char* caption;
  int mode_mask;
  const char* server_fs_game;
};
constexpr ServerMode kServerModes[5] = {
    {"Q4Base Only", mask::kServer, ""},
    {"Q4Max", mask::kServer | mask::kQ4maxServer, "q4max"},
    {"X-Battle", mask::kServer | mask::kXBattleServer, "battle"},
    {"GTR", mask::kServer | mask::kGTRServer, "gtr"},
    {"RA4", mask::kServer | mask::kRA4Server, "arena"},
};

// Falls back to 0, Q4Base Only, when no option is set.
int selected(const ui::Controls<ui::OptionButton>& modes) {
  for (size_t i = 0; i < modes.size(); ++i)
    if (modes[i].value()) return static_cast<int>(i);
  return 0;
}

}  // namespace

ExportS::ExportS(App& app) : FileDialog(app, file_dialogs::kExportS, 120, 2250, 2640) {
  const int top = bottom();
  ui::place(*this, nullptr, {VH_NAMED(frame_modes), "Mod Selection", "Select which mod this server will be running", 120, top, 3600, 1215});
  for (int i = 0; i < 5; ++i)
    ui::place(*this, &frame_modes, {VH_NAMED_AT(modes, i), kServerModes[i].caption, nullptr, i < 3 ? 120 : 1860, 270 + 300 * (i % 3), 1620, 255});
  for (ui::OptionButton& option : modes) option.set_group(1);
  modes[0].set_value(true);

  ui::place(*this, nullptr, {VH_NAMED(cvarreset), "cvar_restart First", "Perform a CVar Restart at the very start of this config", 3840, top + 90, 2310, 255});

  go.on_click = [this] { go_Click(); };
}

void ExportS::Form_Load() {
  app().options().restart_first = false;
  // Cleared on load so the command line holds no mod until one is chosen.
  app().options().server_fs_game.clear();
  start_folder();
}

int ExportS::mode_mask() const { return kServerModes[selected(modes)].mode_mask; }

void ExportS::go_Click() {
  if (!free_space_check()) return;
  const ServerMode& mode = kServerModes[selected(modes)];
  SharedOptions& options = app().options();
  options.restart_first = cvarreset.value() != 0;
  options.server_fs_game = mode.server_fs_game;
  const std::string path = target_path();
  if (!overwrite_question()) return;
  if (!report_write(path, config_generate(app(), path, mode.mode_mask, ""))) return;
  success_message("Config generated successfully.", std::string(platform::app_title));
  close();
}

}  // namespace vh
