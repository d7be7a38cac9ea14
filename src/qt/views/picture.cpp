// Pictures and image stacks: a label showing one image of the host's.
#include <QLabel>

#include "qt/views/label.h"

namespace vh::qt {

namespace {

class PictureView : public LabelWidgetView {
 public:
  using LabelWidgetView::LabelWidgetView;

  void apply(Item& item) override {
    ui::Control& control = *item.control;
    std::string name;
    if (control.kind() == ui::Kind::Picture) {
      name = static_cast<ui::Picture&>(control).image();
    } else {
      const auto& stack = static_cast<ui::ImageStack&>(control);
      if (stack.shown() >= 0) name = stack.images()[static_cast<size_t>(stack.shown())];
    }
    if (name != item.image || item.image.empty()) {
      static_cast<QLabel*>(item.widget)->setPixmap(host_.pixmap(name));
      item.image = name;
    }
  }

  bool has_text() const override { return false; }
};

}  // namespace

std::unique_ptr<ControlView> make_picture_view(ViewHost& host) { return std::make_unique<PictureView>(host); }

}  // namespace vh::qt
