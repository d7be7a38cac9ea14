#include "configfiles/file_dialog.h"

#include "app/app.h"
#include "platform/drives.h"
#include "ui/layout_rows.h"

namespace vh {

namespace {
constexpr int kMargin = 120;
constexpr int kRow = 315;        // height of a box or list row
constexpr int kLabel = 255;      // height of a one-line label
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;
constexpr int kExtensionWidth = 900;
}  // namespace

FileDialog::FileDialog(App& app, const FileDialogLook& look) : ui::Form(app.host(), look.form), app_(app), look_(look) {
  set_caption(look.caption);
  set_size(look.width, look.height);
  has_close_box = false;
  min_box = false;
}

void FileDialog::place_pattern(int top, int folder_height, int name_label_width,
                               const std::function<void()>& beside_folders) {
  const FileDialogLook& look = look_;
  const int width = look.width - 3 * kMargin;

  // The lists and the name box are named as each dialog's look says.
  const int name_top = top + 660 + folder_height + 120;
  const int box_left = kMargin + name_label_width + 60;
  const int buttons_top = name_top + kRow + 120;
  ui::place(*this, nullptr, {
      {VH_NAMED(label_location), look.location_text, nullptr, kMargin, top, width, kLabel},
      {ui::Named{drive, look.drive_list, -1}, nullptr, nullptr, kMargin, top + 285, width, kRow},
      {ui::Named{dir, look.folder_list, -1}, nullptr, nullptr, kMargin, top + 660, width, folder_height},
  });
  if (beside_folders) beside_folders();
  if (look.name_label)
    ui::place(*this, nullptr, {ui::Named{name_label, look.name_label, -1}, look.name_label_text, nullptr, kMargin,
                               name_top + 30, name_label_width, kLabel});
  ui::place(*this, nullptr, {
      {ui::Named{name_box, look.name_box, -1}, nullptr, nullptr, box_left, name_top,
       width - name_label_width - 60 - kExtensionWidth - 60, kRow},
      {VH_NAMED(label_extension), look.extension, nullptr, kMargin + width - kExtensionWidth, name_top + 30,
       kExtensionWidth, kLabel},
      {VH_NAMED(go), look.go_caption, nullptr, box_left, buttons_top, kButtonWidth, kButtonHeight},
      {VH_NAMED(cancel), look.cancel_caption, nullptr, box_left + kButtonWidth + 120, buttons_top, kButtonWidth,
       kButtonHeight},
  });
  name_box.set_holds_path(true);
  name_box.set_text(look.name_box_text);
  bottom_ = buttons_top + kButtonHeight + 120;

  // The lists start on the working folder and its drive.
  drive.set_drive_table(app_.drives());
  dir.set_drive_table(app_.drives());
  const std::string here = platform::current_folder();
  if (!dir.set_path(here)) dir.set_path("/");
  drive.set_drive(dir.path());
  note_folder();
  drive.on_change = [this] { drive_Change(); };
  dir.on_change = [this] { dir_Change(); };
  // The folder's drive chosen again, or the folder opened again, is a new choice of the folder:
  // on the medium that is there now (a stick back under another device).
  drive.on_chosen_again = [this] {
    if (drive.drive() == folder_drive_ && drive.ready()) note_folder();
  };
  dir.on_opened_again = [this] { dir_Change(); };
  cancel.on_click = [this] { cancel_Click(); };
}

namespace {
// The mount point of the drive holding the place a path names.
std::string drive_of(const App& app, const std::string& path) { return platform::drive_of_place(app.drives(), path); }

// The folder a file at a real place is written into, or the nearest one above it that exists;
// the write itself fails when a folder on the way is missing.
std::string folder_above(const platform::DriveTable& table, std::string place) {
  do {
    const auto slash = place.rfind('/');
    if (slash == std::string::npos) return {};
    place.erase(slash == 0 ? 1 : slash);
  } while (place != "/" && !table.folder_exists(place));
  return place;
}
}  // namespace

ui::Message path_message(std::string text, std::string title, ui::Icon icon, ui::Buttons buttons, int default_button) {
  ui::Message message{std::move(text), std::move(title), icon, buttons, default_button};
  message.utf8 = true;
  return message;
}

int mode_mask_of(const ui::Controls<ui::CheckBox>& boxes, bool with_server) {
  int mask = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].value() == 0) continue;
    mask += kModeBits[i].client_bit;
    if (with_server) mask += kModeBits[i].server_bit;
  }
  return mask;
}

void FileDialog::drive_Change() {
  if (!drive.ready()) {
    host().message_box({"Drive not ready", "Error", ui::Icon::Critical, ui::Buttons::Ok});
    drive.set_drive(dir.path());
    return;
  }
  if (drive_of(app_, dir.path()) == drive.drive()) return;
  if (!dir.set_path(drive.drive())) drive.set_drive(dir.path());
}

void FileDialog::dir_Change() {
  note_folder();
  drive.set_drive(dir.path());
}

void FileDialog::note_folder() {
  folder_drive_ = drive_of(app_, dir.path());
  folder_device_ = app_.drives().device_of(dir.path());
}

void FileDialog::start_folder() {
  const std::string install = app_.get_install_path();
  // An install folder that does not exist leaves both lists on the working folder.
  if (install.empty() || !app_.drives().folder_exists(install)) return;
  drive.set_drive(install);
  // A drive that was refused leaves the folder where it is.
  if (drive.drive() == drive_of(app_, install)) dir.set_path(install);
}

bool FileDialog::free_space_check() {
  // The mount table is read anew: an unplugged drive leaves its empty mount point folder on the
  // drive above, which must not take the file.
  const std::string& folder = dir.path();
  const platform::DriveTable& table = app_.drives();
  const bool on_its_drive = !folder_drive_.empty() && drive_of(app_, folder) == folder_drive_ &&
                            table.is_ready(folder_drive_) && table.device_of(folder) == folder_device_;
  // The file lands where the folder's links, the name's ".." and a link in the file's place
  // lead, which may be another drive's empty mount point.
  const std::string place = folder_above(table, table.real_place(target_path()));
  const std::string place_drive = platform::drive_of_path(table, place);
  const bool place_ready = place_drive == folder_drive_ || table.is_ready(place_drive);
  // The space is asked of the file system the file lands on, whatever kind it is.
  if (on_its_drive && place_ready && table.available_space(place) != 0) return true;
  host().message_box({"This drive cannot be written to, or insufficient space available.", "Error",
                      ui::Icon::Critical, ui::Buttons::Ok});
  drive.set_drive(dir.path());
  return false;
}

std::string FileDialog::target_path() const {
  std::string folder = dir.path();
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/" + name_box.text() + label_extension.caption();
}

bool FileDialog::overwrite_question() {
  if (!app_.drives().file_exists(target_path())) return true;
  const ui::Message question =
      path_message(name_box.text() + label_extension.caption() + " already exists.\r\n\r\nDo you wish to overwrite?",
                   "Overwrite Existing File?", ui::Icon::None, ui::Buttons::YesNo, 1);
  // The drive may have gone while the question was open.
  return host().message_box(question) == ui::Answer::Yes && free_space_check();
}

bool FileDialog::report_write(const std::string& path, const platform::WriteResult& result) {
  if (result.ok) return true;
  host().message_box(path_message("The file " + path + " could not be written: " + result.error + ".", "Error",
                                  ui::Icon::Critical, ui::Buttons::Ok));
  return false;
}

void FileDialog::success_message(const std::string& text, const std::string& title) {
  host().message_box({text, title, ui::Icon::Information, ui::Buttons::Ok});
}

}  // namespace vh
