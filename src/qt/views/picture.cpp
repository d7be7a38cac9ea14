// Pictures and image stacks: a label showing one image of the host's.
#include <QLabel>

#include "qt/views/view.h"

namespace vh::qt {

namespace {

class PictureView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    return new_label(host_, control, parent);
  }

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

  Hover hover() const override { return Hover::Always; }
};

}  // namespace

std::unique_ptr<ControlView> make_picture_view(ViewHost& host) { return std::make_unique<PictureView>(host); }

}  // namespace vh::qt
