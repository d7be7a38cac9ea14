// Pictures and image stacks: a label showing one image of the host's.
#include <QLabel>

#include "qt/views/label.h"

namespace vh::qt {

namespace {

class PictureView : public LabelWidgetView {
 public:
  using LabelWidgetView::LabelWidgetView;

  void apply(Item& item) override {
    const std::string& name = static_cast<ui::Picture&>(*item.control).image();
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
