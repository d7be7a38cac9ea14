#pragma once
// The look of the server window's rows: text boxes that hold a number show it centred, check
// boxes take a row of the column's pitch.
#include "ui/layout_rows.h"

namespace vh::server_layout {

using ui::kButtonHeight;
using ui::kLabelHeight;
using ui::kListHeight;
using ui::kTextHeight;

inline constexpr ui::RowStyle kServerRows{.centre = ui::RowStyle::Centre::Numbers};

}  // namespace vh::server_layout
