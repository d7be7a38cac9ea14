#include "configfiles/import_dialog.h"

#include "app/app.h"
#include "common/text.h"
#include "configfiles/config_reader.h"
#include "platform/drives.h"
#include "ui/layout_rows.h"

namespace vh {

namespace {

// The folder list on the left half, the file list on the right half of the same height.
constexpr int kListTop = 780;
constexpr int kListHeight = 2250;
constexpr int kListWidth = 2955;
constexpr int kFileLeft = 120 + kListWidth + 120;

}  // namespace

Import::Import(App& app) : FileDialog(app, file_dialogs::kImport) {
  // The file list follows the folder list in Tab order, before the name box and the buttons.
  place_pattern(120, kListHeight, kFileLeft - 180, [this] {
    dir.set_position(120, kListTop, kListWidth, kListHeight);
    ui::place(*this, nullptr, {VH_NAMED(file), nullptr, nullptr, kFileLeft, kListTop, kListWidth, kListHeight});
  });
  accepts_drops = true;
  cancel.is_cancel = true;
  config_filename.set_spoken_name("Config Filename");  // no label stands beside it
  file.set_drive_table(app.drives());
  file.set_pattern("*.cfg");
  file.set_path(dir.path());

  const int top = bottom();
  ui::place(*this, nullptr, {VH_NAMED(frame_import_modes), "Mod Selection", nullptr, 120, top, 3600, 1215});
  for (int i = 0; i < 5; ++i)
    ui::place(*this, &frame_import_modes, {VH_NAMED_AT(import_modes, i), kModeBits[i].caption, nullptr, i < 3 ? 120 : 1860, 270 + 300 * (i % 3), 1620, 255});
  ui::place(*this, nullptr, {
      {VH_NAMED(import_servervars), "Include Server CVars", nullptr, 3840, top + 90, 2310, 255},
      {VH_NAMED(import_binds), "Import Binds", nullptr, 3840, top + 450, 2310, 255},
      {VH_NAMED(import_merge), "Merge with current cfg", nullptr, 3840, top + 810, 2310, 255},
  });
  for (ui::CheckBox& box : import_modes) box.set_value(1);
  for (ui::CheckBox* box : {&import_servervars, &import_binds}) box->set_value(1);

  dir.on_change = [this] { dir_Change(); };
  dir.on_opened_again = [this] { dir_Change(); };
  file.on_click = [this] { file_Click(); };
  file.on_dbl_click = [this] { file_DblClick(); };
  go.on_click = [this] { go_Click(); };
}

void Import::Form_Load() {
  // A drop handler has set the lists already.
  if (!app().options().drop_import) start_folder();
}

void Import::Form_OLEDragDrop(const std::vector<std::string>& files) {
  if (!files.empty()) show_folder_of(files.front());
}

int Import::mode_mask() const { return mode_mask_of(import_modes, import_servervars.value() != 0); }

void Import::show_folder_of(const std::string& path) {
  const std::string target = platform::drive_of_place(app().drives(), path);
  drive.set_drive(path);
  if (target.empty() || drive.drive() != target) return;  // refused by the drive check
  if (dir.set_path(folder_of_path(path))) return;
  // A file name without a dot, or a path that is gone: the folder above its last part.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || !dir.set_path(slash == 0 ? "/" : path.substr(0, slash)))
    drive.set_drive(dir.path());
}

void Import::dir_Change() {
  FileDialog::dir_Change();
  file.set_path(dir.path());
}

void Import::file_Click() {
  const std::string& name = file.filename();
  config_filename.set_text(name.size() > 4 ? name.substr(0, name.size() - 4) : std::string());
}

void Import::go_Click() {
  if (file.list_index() < 0) {
    host().message_box({"Choose a config file to import.", "Import Config", ui::Icon::Exclamation, ui::Buttons::Ok});
    return;
  }
  const std::string path = ui::join_path(file.path(), file.filename());
  const ImportResult result =
      config_import(app(), path, mode_mask(), import_binds.value() != 0, import_merge.value() != 0);
  if (!result.ok) {
    host().message_box(path_message("The file " + path + " could not be read: " + result.error + ".", "Error",
                                    ui::Icon::Critical, ui::Buttons::Ok));
    return;
  }
  close();
}

}  // namespace vh
