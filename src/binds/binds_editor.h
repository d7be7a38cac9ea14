#pragma once
// The key bindings editor; the client window and the four mod windows each carry one.
#include "binds/bind_commands.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace vh::binds {

class BindsEditor {
 public:
  // Creates the editor's frame on the given tab page of the form, with its controls and handlers.
  void setup(ui::Form& form, ui::Container& page, BindsWindow window);

  ui::Frame frame;  // frame_input_binds in the client window, frame_binds elsewhere
  ui::Controls<ui::Label> label_binds;
  ui::ComboBox binds_key;
  ui::DropDown binds_commands_preset2;  // descriptions
  ui::ComboBox binds_commands_preset;   // hidden: the commands, parallel to the descriptions
  ui::TextBox binds_command;
  ui::Button binds_add;
  ui::Button binds_delete;
  ui::Button binds_clear;  // client window only
  ui::ListBox binds_list;
  bool command_typed = false;

  void fill_binds_keys();
  void fill_binds_commands();
  void fill_binds_descriptions();
  void binds_add_Click();
  void binds_delete_Click();
  void binds_clear_Click();  // client window
  void reset();              // the mod windows' "Load Mode Defaults" step
  // One typed character (Backspace and Enter included), before it reaches the box; never swallowed.
  void binds_command_KeyPress(int& key_ascii);
  // Runs on every set of the description list's position, by the user or by code.
  void binds_commands_preset2_Click();

 private:
  BindsWindow window_ = BindsWindow::Main;
};

}  // namespace vh::binds
