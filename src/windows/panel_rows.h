#pragma once
// The look of the client window's Player, Sound, Misc and User Variables tabs and of the Bob
// dialog: rows 60 twips apart, each as tall as its controls, labels centred on their fields,
// frames with a narrow caption band and inset.
#include "ui/layout_rows.h"

namespace vh {

inline constexpr ui::RowStyle kPanelRows{.text_height = 330, .list_height = 330, .check_height = 285,
                                         .label_height = 195, .button_height = 315, .label_drop = 75,
                                         .gap = 120, .row_gap = 60, .frame_top = 345, .frame_bottom = 45,
                                         .inset = 135};

}  // namespace vh
