// Option buttons: the model sets the state and does the grouping.
#include "qt/accessibility.h"
#include "qt/text.h"
#include "qt/views/view.h"
#include "qt/widgets.h"

namespace vh::qt {

namespace {

class OptionButtonView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    auto& option = static_cast<ui::OptionButton&>(control);
    auto* button = new ModelRadioButton(parent);
    button->setProperty(kOptionProperty, true);  // before anything asks for its interface
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setAutoExclusive(false);
    QObject::connect(button, &QAbstractButton::clicked, button, [this, &option] {
      if (!host_.alive()) return;
      option.user_click();
      host_.after_user(option);
    });
    QObject::connect(button, &QAbstractButton::toggled, button, [this, &option](bool checked) {
      if (!host_.alive() || checked == option.value()) return;
      if (checked) option.user_click();  // turning the set one off changes nothing
      host_.after_user(option);
    });
    host_.watch(button, control, true);
    return button;
  }

  void apply(Item& item) override {
    ui::Control& control = *item.control;
    auto* button = static_cast<QRadioButton*>(item.widget);
    const QString text = from_cp1252(control.caption());
    if (button->text() != text) button->setText(text);
    button->setChecked(static_cast<ui::OptionButton&>(control).value());
  }

  Hover hover() const override { return Hover::Always; }
};

}  // namespace

std::unique_ptr<ControlView> make_option_button_view(ViewHost& host) {
  return std::make_unique<OptionButtonView>(host);
}

}  // namespace vh::qt
