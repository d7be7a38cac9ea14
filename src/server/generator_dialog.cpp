/*
 * Backs the dialogs that save one generated file: each load re-arms the one-time emptying of the
 * name box, and generate runs the free-space check, the overwrite question, the write and its
 * report in order, stopping at the first refusal.
 */
#include "server/generator_dialog.h"

namespace vh {

GeneratorDialog::GeneratorDialog(App& app, const FileDialogLook& look) : FileDialog(app, look, 120, 2250, 2640) {
  name_box.on_click = [this] { name_Click(); };
}

void GeneratorDialog::Form_Load() {
  name_cleared = false;
  start_folder();
}

void GeneratorDialog::name_Click() {
  if (name_cleared) return;
  name_box.set_text("");
  name_cleared = true;
}

bool GeneratorDialog::generate(const Write& write, const std::string& message, const std::string& title) {
  if (!free_space_check()) return false;
  const std::string path = target_path();
  if (!overwrite_question()) return false;
  if (!report_write(path, write(path))) return false;
  success_message(message, title);
  return true;
}

}  // namespace vh
