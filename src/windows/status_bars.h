#pragma once
// Status-bar help: one catalogue entry shown in the bars of the window that owns its section.
#include <string>

namespace vh {

class App;
namespace ui {
class Control;
}

// Shows entry (section, index) in its owning window's bars (the texts of panel_texts). Section 1
// from index 15 up fills the client window's bars, then the server window's. A section without
// entries (0, 17, 18, negative, above 23) puts the captions back into the bars of all six
// settings windows, hidden ones included. An index outside its section's entries leaves every
// bar unchanged.
void show_cvar_info(App& app, int section, int index);

// Gives a control the user edits (not a label or container) the entry's help in words.
void describe(ui::Control& control, int section, int index);

}  // namespace vh
