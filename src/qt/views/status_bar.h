#pragma once
// A form's status bar: its panels as labels in a row of their own.
#include <vector>

class QLabel;
class QStatusBar;
class QWidget;

namespace vh::ui {
class StatusBar;
}

namespace vh::qt {

struct BarView {
  ui::StatusBar* bar = nullptr;
  QStatusBar* widget = nullptr;
  QWidget* row = nullptr;
  std::vector<QLabel*> panels;
  std::vector<bool> fixed;  // per panel shown: a fixed width
};

BarView make_bar(ui::StatusBar& bar, QWidget* parent);
void sync_bar(BarView& view);

}  // namespace vh::qt
