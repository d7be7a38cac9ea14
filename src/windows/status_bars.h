#pragma once
// Status-bar help: one catalogue entry shown in the bars of the window that owns its section.
#include <span>
#include <string>

#include "binding/binding.h"

namespace vh {

class App;
class SettingsWindow;
namespace ui {
class Control;
class Form;
class Frame;
class TabStrip;
}

// Shows entry (section, index) in its owning window's bars (the texts of panel_texts). A view-bob or
// forced-model entry fills the client window's bars, then the server window's. A section without
// entries (0, 17, 18, negative, above 23) puts the captions back into the bars of all six
// settings windows, hidden ones included. An index outside its section's entries leaves every
// bar unchanged.
void show_cvar_info(App& app, int section, int index);

// Gives a control the user edits (not a label or container) the entry's help in words.
void describe(ui::Control& control, int section, int index);

// What the boxes of a bit-sum group do when they take the keyboard focus.
enum class GroupBoxes {
  ShowGroup,  // show the group's entry, and tell its help
  Quiet,      // nothing: the boxes keep the help they have
};

// The entry (section, index) shown by the controls of the given rows when hovered: text and
// check boxes and the labels naming them (but silent_labels) on mouse move, lists on focus; a
// bit-sum group's boxes show nothing under the mouse while the frame around them shows the
// group's entry; a weapon grid row shows its entry on every field and on its row label.
void attach_bound_hover(ui::Form& window, App& app, std::span<const binding::Row> rows, binding::Win win,
                        std::span<const ui::Control* const> silent_labels = {},
                        GroupBoxes group_boxes = GroupBoxes::ShowGroup);

// A control that shows an entry its binding row does not give it.
struct HoverShows {
  ui::Control* control;
  int section;
  const char* cvar;
};

// Attaches each control's entry as attach_bound_hover does, after it (a label named here shows
// this entry whatever control it names).
void attach_hover_shows(App& app, std::span<const HoverShows> shows);

// Frames and the tab strips (the window's and inner_strips, with their pages' empty area) that
// put the captions back.
void attach_hover_resets(SettingsWindow& window, std::span<ui::Frame* const> frames,
                         std::span<ui::TabStrip* const> inner_strips = {});

}  // namespace vh
