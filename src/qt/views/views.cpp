// The view of each kind, and what the views share.
#include <iterator>
#include <utility>

#include "qt/text.h"
#include "qt/views/view.h"

namespace vh::qt {

Qt::Alignment horizontal(ui::Align align) {
  switch (align) {
    case ui::Align::Left: return Qt::AlignLeft;
    case ui::Align::Center: return Qt::AlignHCenter;
    case ui::Align::Right: return Qt::AlignRight;
  }
  // A value outside the three cases falls back to left.
  return Qt::AlignLeft;
}

QStringList shown_items(const std::vector<std::string>& items, size_t from, bool paths) {
  QStringList out;
  // from must not exceed items.size(); from equal to the size gives an empty list.
  out.reserve(static_cast<qsizetype>(items.size() - from));
  for (size_t i = from; i < items.size(); ++i) out.append(paths ? from_path(items[i]) : from_cp1252(items[i]));
  return out;
}

std::vector<std::unique_ptr<ControlView>> make_views(ViewHost& host) {
  using Make = std::unique_ptr<ControlView> (*)(ViewHost&);
  using ui::Kind;
  // Each kind paired with its maker. Views are indexed by the kind's value, and the static_assert
  // ties the table's length to Kind::Line + 1, so a kind added after Line must be added here too.
  static constexpr std::pair<Kind, Make> kViews[] = {
      {Kind::TextBox, make_text_box_view},       {Kind::CheckBox, make_check_box_view},
      {Kind::OptionButton, make_option_button_view}, {Kind::DropDown, make_drop_down_view},
      {Kind::ComboBox, make_combo_box_view},     {Kind::ListBox, make_list_box_view},
      {Kind::Label, make_label_view},            {Kind::Frame, make_frame_view},
      {Kind::TabPage, make_tab_page_view},       {Kind::Button, make_button_view},
      {Kind::Picture, make_picture_view},
      {Kind::TabStrip, make_tab_strip_view},     {Kind::DriveList, make_drive_list_view},
      {Kind::FolderList, make_folder_list_view}, {Kind::FileList, make_file_list_view},
      {Kind::Line, make_line_view},
  };
  static_assert(std::size(kViews) == static_cast<size_t>(Kind::Line) + 1, "one view for every kind");
  std::vector<std::unique_ptr<ControlView>> views(std::size(kViews));
  // at() throws for a kind whose value is past the table's length instead of writing past the
  // vector.
  for (const auto& [kind, make] : kViews) views.at(static_cast<size_t>(kind)) = make(host);
  return views;
}

}  // namespace vh::qt
