#pragma once
// The views whose widget is a label, for text or an image.
#include "qt/views/view.h"

namespace vh::qt {

class LabelWidgetView : public ControlView {
 public:
  using ControlView::ControlView;

  // Plain text from the top left; what lies below shows through.
  QWidget* create(ui::Control& control, QWidget* parent, Item& item) override;
  Hover hover() const override { return Hover::Always; }
};

}  // namespace vh::qt
