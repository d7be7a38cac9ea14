#include "binds/binds_editor.h"

#include <string>

#include "binds/key_names.h"
#include "common/text.h"
#include "ui/layout_rows.h"

namespace vh::binds {

namespace {

struct FrameSpec {
  const char* name;
  const char* caption;
};

// One row per window, in the order of BindsWindow.
constexpr FrameSpec kFrames[] = {
    {"frame_input_binds", "Binds"},
    {"frame_binds", "Q4MAX Binds"},
    {"frame_binds", "X-Battle Binds"},
    {"frame_binds", "GTR Binds"},
    {"frame_binds", "Rocket Arena 4 Binds"},
};

void place(ui::Control& control, BindsWindow window, BindsControl which) {
  if (auto p = binds_place(window, which)) control.set_position(p->left, p->top, p->width, p->height);
}

}  // namespace

void BindsEditor::setup(ui::Form& form, ui::Container& page, BindsWindow window) {
  window_ = window;
  const bool is_main = window == BindsWindow::Main;
  const FrameSpec& spec = kFrames[static_cast<int>(window)];

  frame.setup(form, spec.name, -1, &page);
  frame.set_caption(spec.caption);
  place(frame, window, BindsControl::frame);

  VH_NAMED(label_binds[0]).setup(form, &frame);
  VH_NAMED(label_binds[1]).setup(form, &frame);
  label_binds[0].set_caption("Key");
  place(label_binds[0], window, BindsControl::label_binds_0);
  label_binds[1].set_caption("Command");
  place(label_binds[1], window, BindsControl::label_binds_1);

  VH_NAMED(binds_key).setup(form, &frame);
  place(binds_key, window, BindsControl::binds_key);

  VH_NAMED(binds_commands_preset2).setup(form, &frame);
  place(binds_commands_preset2, window, BindsControl::binds_commands_preset2);
  // Code that sets the position, even to the one already chosen, runs the rule like a user's choice.
  binds_commands_preset2.click_on_every_set = true;
  binds_commands_preset2.on_click = [this] { binds_commands_preset2_Click(); };

  // Never shown; it only pairs a command with each description, and stands under them.
  VH_NAMED(binds_commands_preset).setup(form, &frame);
  place(binds_commands_preset, window, BindsControl::binds_commands_preset2);
  binds_commands_preset.set_visible(false);
  binds_commands_preset.set_spoken_name("Preset Commands");

  VH_NAMED(binds_command).setup(form, &frame);
  place(binds_command, window, BindsControl::binds_command);
  binds_command.on_key_press = [this](int& key_ascii) { binds_command_KeyPress(key_ascii); };

  VH_NAMED(binds_add).setup(form, &frame);
  binds_add.set_caption("Add Bind");
  place(binds_add, window, BindsControl::binds_add);
  binds_add.on_click = [this] { binds_add_Click(); };

  VH_NAMED(binds_delete).setup(form, &frame);
  binds_delete.set_caption("Delete Bind");
  place(binds_delete, window, BindsControl::binds_delete);
  binds_delete.on_click = [this] { binds_delete_Click(); };

  if (is_main) {
    VH_NAMED(binds_clear).setup(form, &frame);
    binds_clear.set_caption("Clear All");
    place(binds_clear, window, BindsControl::binds_clear);
    binds_clear.on_click = [this] { binds_clear_Click(); };
  }

  VH_NAMED(binds_list).setup(form, &frame);
  place(binds_list, window, BindsControl::binds_list);

  ui::set_help_words({
      {binds_key, "The key of the new bind: a key name chosen or typed. \"Add Bind\" binds it, its blanks made \"_\"."},
      {binds_commands_preset2, "The command of the new bind by what it does: the one chosen goes into the box below; "
                               "\"Other...\" leaves it to be typed."},
      {binds_command, "The command the key of the new bind runs: typed, or the one the list above describes. "
                      "\"Add Bind\" binds it to the key."},
      {binds_add, "Adds the bind of the key and the command above to the list."},
      {binds_delete, "Removes the bind chosen in the list."},
      {binds_list, "The binds the config sets, one a line, in the order they were added."},
  });
  if (is_main) ui::set_help_words({{binds_clear, "Empties the list and puts back the three default binds."}});
  // The client window's list starts with its default binds; the others start empty.
  if (is_main)
    for (const char* line : main_default_binds) binds_list.add_item(line);
}

void BindsEditor::fill_binds_keys() {
  binds_key.clear();
  for (const char* name : key_names) binds_key.add_item(name);
}

void BindsEditor::fill_binds_commands() {
  binds_commands_preset.clear();
  for (std::string& command : binds_commands_items(window_)) binds_commands_preset.add_item(std::move(command));
}

void BindsEditor::fill_binds_descriptions() {
  binds_commands_preset2.clear();
  for (std::string& description : binds_descriptions_items(window_))
    binds_commands_preset2.add_item(std::move(description));
}

void BindsEditor::binds_add_Click() {
  // Blanks are trimmed before the quotes go, so blanks just inside quotes become "_".
  std::string key = trim_blanks(binds_key.text());
  key = replace_char(key, "\"", "");
  key = replace_char(key, "\t", "_");
  key = replace_char(key, " ", "_");
  if (key.empty()) return;
  binds_key.set_text(key);
  binds_command.set_text(replace_char(binds_command.text(), "\"", ""));
  binds_list.add_item("bind " + binds_key.text() + " \"" + binds_command.text() + "\"");
}

void BindsEditor::binds_delete_Click() {
  const int i = binds_list.list_index();
  if (i < 0) return;
  binds_list.remove_item(i);
  binds_list.set_list_index(i == binds_list.list_count() ? i - 1 : i);
}

void BindsEditor::reset() {
  binds_list.clear();
  binds_key.set_list_index(-1);
  binds_commands_preset2.set_list_index(0);
  binds_commands_preset.set_list_index(0);
}

void BindsEditor::binds_clear_Click() {
  reset();
  for (const char* line : main_default_binds) binds_list.add_item(line);
}

void BindsEditor::binds_command_KeyPress(int& /*key_ascii*/) {
  // Typing means a command of the user's own: show "Other..." without touching the box's text.
  if (binds_commands_preset2.list_index() == 0) return;
  command_typed = true;
  binds_commands_preset2.set_list_index(0);  // its rule only clears the flag
  binds_commands_preset.set_list_index(0);
}

void BindsEditor::binds_commands_preset2_Click() {
  if (command_typed) {
    command_typed = false;
    return;
  }
  const int d = binds_commands_preset2.list_index();
  if (d == binds_commands_preset.list_index()) return;
  binds_commands_preset.set_list_index(d);
  binds_command.set_text(binds_commands_preset.item(d));
}

}  // namespace vh::binds
