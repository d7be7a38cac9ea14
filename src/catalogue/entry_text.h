#pragma once
// The texts of a catalogue entry as the status bars and the help in words show them.
#include <array>
#include <optional>
#include <string>

namespace vh {

// The six texts of an entry in the order the bars are written: StatusBar1 panels 1 and 2,
// StatusBar2 panel 1, StatusBar1 panels 3, 4 and 5: the trimmed name, the trimmed default, the
// trimmed description, the type name, the trimmed range and the flag codes. None for an address
// without an entry.
using PanelTexts = std::array<std::string, 6>;
std::optional<PanelTexts> panel_texts(int section, int index);

// The entry's help in words: its trimmed description, then "Default: ..." and "Range: ..." where
// the entry has them; "" for an address without an entry.
std::string help_in_words(int section, int index);

// "String", "Floating-Point", "Integer", "Boolean" for 1 to 4; "" for any other code.
std::string type_name(int data_type);

// The two-letter codes of the set flag bits in ascending bit order ("UI AR"); "" for 0.
std::string flags_text(int flags);

}  // namespace vh
