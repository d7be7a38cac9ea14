// Text boxes: a line edit.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/codepage.h"
#include "qt/text.h"
#include "qt/views/view.h"

namespace vh::qt {

namespace {

// Shows the model's text in a line edit and writes the user's edits back; typed characters pass
// through the box's key handler, which may keep, swallow or replace them.
class TextBoxView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& /*item*/) override {
    auto& box = static_cast<ui::TextBox&>(control);
    auto* edit = new QLineEdit(parent);
    // QLineEdit's own default maximum is 32767; this lifts it until apply sets the box's limit.
    edit->setMaxLength(kNoLimit);
    // Every change of the text but the model's own (applied with signals blocked): typing,
    // pasting, or an assistive tool setting it.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this, &box, edit](const QString& text) {
      if (!host_.alive()) return;
      // A refused edit still calls after_user, so the model's unchanged text is shown again.
      if (editable(*edit)) box.set_text(box.holds_path() ? to_path(text) : to_cp1252(text));
      host_.after_user(box);
    });
    host_.watch(edit, control, true);
    return edit;
  }

  void apply(Item& item) override {
    ui::Control& control = *item.control;
    auto& box = static_cast<ui::TextBox&>(control);
    const QString text = box.holds_path() ? from_path(box.text()) : from_cp1252(box.text());
    auto* edit = static_cast<QLineEdit*>(item.widget);
    edit->setEchoMode(box.password() ? QLineEdit::Password : QLineEdit::Normal);
    edit->setMaxLength(box.max_length() > 0 ? box.max_length() : kNoLimit);
    edit->setReadOnly(box.locked());
    edit->setAlignment(horizontal(control.alignment()) | Qt::AlignVCenter);
    // Only a different text is set, since setText moves the cursor to the end.
    if (edit->text() != text) edit->setText(text);
  }

  bool has_base() const override { return true; }
  Hover hover() const override { return Hover::Always; }

  bool press(ui::Control& control, const QMouseEvent& event) override {
    // Only a left click reaches the model; other buttons stay with the widget.
    if (event.button() != Qt::LeftButton) return false;
    static_cast<ui::TextBox&>(control).click();
    return true;
  }

  // One typed character (Backspace 8, Enter 13) goes to the box's key handler first.
  bool key(ui::Control& control, QObject* watched, QKeyEvent* event) override {
    auto& box = static_cast<ui::TextBox&>(control);
    // The replacement event sent below comes back through this filter; without this guard it would
    // go to key_press again.
    if (replacing_key_) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    int ascii = 0;
    if (event->key() == Qt::Key_Backspace) {
      ascii = 8;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      ascii = 13;
    } else {
      const QString text = event->text();
      if (text.size() != 1 || !text[0].isPrint()) return false;
      ascii = platform::unicode_to_cp1252(text[0].unicode());
      if (ascii < 0) return false;  // no byte for it: the box takes it as '?'
    }
    // A result equal to ascii lets the widget take the original key. 0, negatives and values past
    // 255 swallow it. Any other byte is typed instead: 'a' (97) answered with 65 types 'A'.
    const int result = box.key_press(ascii);
    if (!host_.alive()) return true;
    if (result == ascii) return false;
    if (result <= 0 || result > 255) return true;  // swallowed

    int key = Qt::Key_unknown;
    QString text(QChar(static_cast<char16_t>(platform::cp1252_to_unicode(static_cast<unsigned char>(result)))));
    if (result == 8) key = Qt::Key_Backspace;
    if (result == 13) key = Qt::Key_Return;
    // Of the original modifiers only Shift is kept.
    QKeyEvent replacement(QEvent::KeyPress, key, event->modifiers() & Qt::ShiftModifier, text);
    replacing_key_ = true;
    QCoreApplication::sendEvent(watched, &replacement);
    replacing_key_ = false;
    return true;
  }

 private:
  bool replacing_key_ = false;
};

}  // namespace

std::unique_ptr<ControlView> make_text_box_view(ViewHost& host) { return std::make_unique<TextBoxView>(host); }

}  // namespace vh::qt
