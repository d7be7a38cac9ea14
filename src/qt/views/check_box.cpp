// Check boxes: the caption left of the box; the model decides the state.
#include "qt/text.h"
#include "qt/views/view.h"
#include "qt/widgets.h"

namespace vh::qt {

namespace {

// The state that shows the model's value (0 clear, 1 ticked, 2 dimmed).
Qt::CheckState state_of(int value) {
  return value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked;
}

bool shows(const QCheckBox& button, int value) { return button.checkState() == state_of(value); }

class CheckBoxView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    auto& box = static_cast<ui::CheckBox&>(control);
    auto* button = new ModelCheckBox(parent);
    button->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
    button->setTristate(false);
    QObject::connect(button, &QAbstractButton::clicked, button, [this, &box] {
      if (!host_.alive()) return;
      box.user_click();
      host_.after_user(box);
    });
    // Toggled without a click (an assistive tool's toggle): the same as the user's click.
    QObject::connect(button, &QAbstractButton::toggled, button, [this, &box, button] {
      if (!host_.alive() || shows(*button, box.value())) return;
      if (button->isEnabled()) box.user_click();
      host_.after_user(box);
    });
    host_.watch(button, control, true);
    return button;
  }

  void apply(Item& item) override {
    ui::Control& control = *item.control;
    auto* button = static_cast<QCheckBox*>(item.widget);
    const QString text = from_cp1252(control.caption());
    if (button->text() != text) button->setText(text);
    const int value = static_cast<ui::CheckBox&>(control).value();
    button->setCheckState(state_of(value));
  }

  Hover hover() const override { return Hover::Always; }
};

}  // namespace

std::unique_ptr<ControlView> make_check_box_view(ViewHost& host) { return std::make_unique<CheckBoxView>(host); }

}  // namespace vh::qt
