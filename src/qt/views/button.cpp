// Command buttons.
#include <QPushButton>

#include "qt/text.h"
#include "qt/views/view.h"

namespace vh::qt {

namespace {

class ButtonView : public ControlView {
 public:
  using ControlView::ControlView;

  // Clicks that arrive once the host is no longer alive are ignored; otherwise the model handles
  // the click first, then the host reacts through after_user().
  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    auto& model = static_cast<ui::Button&>(control);
    auto* button = new QPushButton(parent);
    // The fixed policy stops layouts from stretching the button beyond the size it is given.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(button, &QAbstractButton::clicked, button, [this, &model] {
      if (!host_.alive()) return;
      model.click();
      host_.after_user(model);
    });
    return button;
  }

  // Every call sets the caption and both default flags from the model, so the button always
  // mirrors the model's is_default.
  void apply(Item& item) override {
    ui::Control& control = *item.control;
    auto& model = static_cast<ui::Button&>(control);
    auto* button = static_cast<QPushButton*>(item.widget);
    button->setText(from_cp1252(control.caption()));
    button->setAutoDefault(model.is_default);
    button->setDefault(model.is_default);
  }
};

}  // namespace

std::unique_ptr<ControlView> make_button_view(ViewHost& host) { return std::make_unique<ButtonView>(host); }

}  // namespace vh::qt
