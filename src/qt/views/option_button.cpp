// Option buttons: the model sets the state and does the grouping.
#include <QKeyEvent>
#include <algorithm>

#include "qt/accessibility.h"
#include "qt/text.h"
#include "qt/views/view.h"
#include "qt/widgets.h"
#include "ui/form.h"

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

  // The arrow keys move to the option button before or after in the group and choose it, as in
  // a radio group; at either end of the group they move on as before.
  bool key(ui::Control& control, QObject* /*watched*/, QKeyEvent* event) override {
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    int step = 0;
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right) step = 1;
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left) step = -1;
    if (step == 0 || !control.form()) return false;
    const int group = static_cast<ui::OptionButton&>(control).group();
    const std::vector<ui::Control*>& controls = control.form()->controls();
    auto at = std::find(controls.begin(), controls.end(), &control);
    if (at == controls.end()) return false;
    for (auto i = at - controls.begin() + step; i >= 0 && i < static_cast<std::ptrdiff_t>(controls.size()); i += step) {
      ui::Control& other = *controls[static_cast<size_t>(i)];
      if (other.kind() != ui::Kind::OptionButton || static_cast<ui::OptionButton&>(other).group() != group) continue;
      QWidget* widget = host_.item_of(other).widget;
      if (!widget || !widget->isVisible() || !widget->isEnabled()) continue;
      // Chosen first, so that the focus arrives at a set button.
      auto& option = static_cast<ui::OptionButton&>(other);
      if (!option.value()) {
        option.user_click();
        host_.after_user(option);
        if (!host_.alive()) return true;
        widget = host_.item_of(option).widget;  // the window may have been made anew
      }
      if (widget) widget->setFocus(Qt::TabFocusReason);
      return true;
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<ControlView> make_option_button_view(ViewHost& host) {
  return std::make_unique<OptionButtonView>(host);
}

}  // namespace vh::qt
