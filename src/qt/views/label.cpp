// Labels and lines.
#include "qt/views/label.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "qt/accessibility.h"
#include "qt/text.h"

namespace vh::qt {

// Plain text keeps a caption that looks like markup from being read as rich text.
QWidget* LabelWidgetView::create(ui::Control& control, QWidget* parent, Item& /*item*/) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(false);  // what lies below shows through
  label->setAttribute(Qt::WA_NoSystemBackground);
  host_.watch(label, control, true);
  return label;
}

namespace {

class LabelView : public LabelWidgetView {
 public:
  using LabelWidgetView::LabelWidgetView;

  QWidget* create(ui::Control& control, QWidget* parent, Item& item) override {
    QWidget* label = LabelWidgetView::create(control, parent, item);
    // A label that names other controls gets an empty list of guarded widget pointers; each
    // QPointer in it becomes null if its widget is deleted.
    if (names_others(control)) label->setProperty(kLabelForProperty, QVariant::fromValue(QList<QPointer<QWidget>>()));
    return label;
  }

  void apply(Item& item) override {
    ui::Control& control = *item.control;
    auto* label = static_cast<QLabel*>(item.widget);
    const QString text = display_text(control.caption());
    if (label->text() != text) label->setText(text);
    // Word wrap is on only when the control has a positive layout width; with a width of 0 the
    // caption stays on one line.
    label->setWordWrap(control.layout().width > 0);
    // Only the horizontal alignment comes from the control; the vertical stays at the top, as
    // create set it.
    label->setAlignment(horizontal(control.alignment()) | Qt::AlignTop);
  }

  bool double_click(ui::Control& control) override {
    // A double-click on the label is passed to the model's control.
    control.dbl_click();
    return true;
  }
};

class LineView : public ControlView {
 public:
  using ControlView::ControlView;

  QWidget* create(ui::Control& /*control*/, QWidget* parent, Item& /*item*/) override {
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    return line;
  }

  void apply(Item& item) override {
    const bool light = static_cast<ui::Line&>(*item.control).shade() == ui::Line::Shade::Light;
    QPalette palette = item.widget->palette();
    // The colour comes from the application palette for this widget, Light or Dark by shade, and
    // fills the widget because create turned on auto-fill.
    palette.setColor(QPalette::Window, QApplication::palette(item.widget).color(light ? QPalette::Light : QPalette::Dark));
    item.widget->setPalette(palette);
  }

  bool has_text() const override { return false; }
};

}  // namespace

std::unique_ptr<ControlView> make_label_view(ViewHost& host) { return std::make_unique<LabelView>(host); }
std::unique_ptr<ControlView> make_line_view(ViewHost& host) { return std::make_unique<LineView>(host); }

}  // namespace vh::qt
