#pragma once
// Status-bar help: one catalogue entry shown in the bars of the window that owns its section.
#include <string>

namespace vh {

class App;

// Shows entry (section, index) in its owning window's bars: StatusBar1 panels 1 to 5 the
// trimmed name, the trimmed default, the type name, the trimmed range and the flag codes;
// StatusBar2 the trimmed description. Section 1 from index 15 up fills the client window's bars,
// then the server window's. A section without entries (0, 17, 18, negative, above 23) puts the
// captions back into the bars of all six settings windows, hidden ones included. An index
// outside its section's entries leaves every bar unchanged.
void show_cvar_info(App& app, int section, int index);

// The entry's help in words: its trimmed description, then "Default: ..." and "Range: ..." where
// the entry has them; "" for an address without an entry.
std::string help_in_words(int section, int index);

namespace ui {
class Control;
}
// Gives a control the user edits (not a label or container) the entry's help in words.
void describe(ui::Control& control, int section, int index);

// "String", "Floating-Point", "Integer", "Boolean" for 1 to 4; "" for any other code.
std::string type_name(int data_type);

// The two-letter codes of the set flag bits in ascending bit order ("UI AR"); "" for 0.
std::string flags_text(int flags);

}  // namespace vh
