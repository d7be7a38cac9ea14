#include "qt/text_fit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <optional>
#include <vector>

#include "qt/application_object.h"
#include "qt/text.h"

namespace vh::qt {

namespace {

// Narrow faces of like design, first found wins.
constexpr const char* kNarrowFaces[] = {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial Narrow",
                                        "Nimbus Sans Narrow"};
// Smaller sizes go down this far below the size given, in quarter points.
constexpr double kLeastScale = 0.8;
constexpr double kLeastSize = 6.0;
constexpr double kStep = 0.25;

constexpr int kComboTextMargin = 4;  // the closed box's text keeps off its edit field's edges
constexpr int kGroupTitleMargin = 16;

// What fitting asks of the fonts, kept per application and forgotten when its fonts change:
// the first narrow face installed (each question of the font database costs as much as fitting
// many widgets) and the width of each text measured at each font (many controls show the same
// texts, and each candidate font of each is measured).
class FontFacts : public QObject {
  Q_OBJECT

 public:
  explicit FontFacts(QCoreApplication& application) : QObject(&application) {
    if (auto* gui = qobject_cast<QGuiApplication*>(&application))
      connect(gui, &QGuiApplication::fontDatabaseChanged, this, [this] {
        known_ = false;
        widths_.clear();
      });
  }

  const QString& narrow_family() {
    if (!known_) {
      family_.clear();
      // A face listed under its own name is installed; asking the database resolves aliases
      // first, which costs as much as loading a font.
      const QStringList listed = QFontDatabase::families();
      for (const char* face : kNarrowFaces)
        if (listed.contains(QString::fromLatin1(face), Qt::CaseInsensitive) ||
            QFontDatabase::hasFamily(QString::fromLatin1(face))) {
          family_ = QString::fromLatin1(face);
          break;
        }
      known_ = true;
    }
    return family_;
  }

  int advance(const QFont& font, const QString& text) { return advance(font, font.key(), text); }
  // With the font's key already at hand, for many texts at one font.
  int advance(const QFont& font, const QString& font_key, const QString& text) {
    QString key = font_key;
    key += QChar(0);
    key += text;
    auto it = widths_.constFind(key);
    if (it == widths_.constEnd()) it = widths_.insert(key, QFontMetrics(font).horizontalAdvance(text));
    return *it;
  }

  static FontFacts& of_application() {
    return application_object<FontFacts>(QStringLiteral("vh_font_facts"),
                                         [](QCoreApplication& application) { return new FontFacts(application); });
  }

 private:
  QString family_;
  bool known_ = false;
  QHash<QString, int> widths_;
};

int text_width(const QFont& font, const QString& text) {
  FontFacts& facts = FontFacts::of_application();
  if (!text.contains(u'\n')) return facts.advance(font, text);
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, facts.advance(font, line));
  return widest;
}

QRect button_contents(const QAbstractButton& button, const QFont& font) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.fontMetrics = QFontMetrics(font);
  option.text = button.text();
  option.rect = button.rect();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) element = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) element = QStyle::SE_RadioButtonContents;
  return button.style()->subElementRect(element, &option, &button);
}

QRect combo_field(const QComboBox& combo, const QFont& font) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.fontMetrics = QFontMetrics(font);
  option.editable = combo.isEditable();
  option.rect = combo.rect();
  return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
}

// The tests of the public fits(), at the given font in place of the widget's own.
bool label_fits(const QLabel& label, const QFont& font) {
  return label.text().isEmpty() || text_width(font, label.text()) <= label.contentsRect().width();
}

bool button_fits(const QAbstractButton& button, const QFont& font) {
  return button.text().isEmpty() ||
         text_width(font, strip_mnemonic(button.text())) <= button_contents(button, font).width();
}

bool closed_fits(const QComboBox& combo, const QString& text, const QFont& font) {
  return FontFacts::of_application().advance(font, text) + kComboTextMargin <= combo_field(combo, font).width();
}

int popup_width(const QComboBox& combo, const QString& text) {
  const QAbstractItemView* view = combo.view();
  const int frame = view ? 2 * view->frameWidth() : 0;
  return FontFacts::of_application().advance(view ? view->font() : combo.font(), text) + frame + 2 * kComboTextMargin +
         (view ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
}

// Whether the widget's text would show in full at the font. A label that wraps its words is
// measured with the font set, since its height comes from its own layout of the text. For a list,
// hardest is the item that last failed to fit: it is measured first at the next font.
bool shows_in_full(QWidget& widget, const QFont& font, int& hardest) {
  auto* label = qobject_cast<QLabel*>(&widget);
  if (label && label->wordWrap()) {
    if (widget.font() != font) widget.setFont(font);
    return fits(*label);
  }
  if (label) return label_fits(*label, font);
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button_fits(*button, font);
  if (auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    if (combo->isEditable() || combo->count() == 0) return true;
    // closed_fits() for each item, the field measured once
    FontFacts& facts = FontFacts::of_application();
    const QString key = font.key();
    const int room = combo_field(*combo, font).width() - kComboTextMargin;
    if (hardest >= 0 && hardest < combo->count() && facts.advance(font, key, combo->itemText(hardest)) > room)
      return false;
    for (int i = 0; i < combo->count(); ++i)
      if (i != hardest && facts.advance(font, key, combo->itemText(i)) > room) {
        hardest = i;
        return false;
      }
  }
  return true;
}

// The first font at which the widget shows its text in full, in this order: the base, the narrow
// face, then each smaller size of the base and of the narrow face in turn. A text is no wider in
// the narrow face than in the base at one size, nor at a smaller size than at a larger one, so
// the narrow face's largest fitting size is found by halving, and only the base at that size can
// come before it. Each font made costs more than measuring many texts in it.
std::optional<QFont> first_fitting(QWidget& widget, const QFont& base) {
  int hardest = -1;
  const auto fits_at = [&widget, &hardest](const QFont& font) { return shows_in_full(widget, font, hardest); };
  if (fits_at(base)) return base;
  const QString face = narrow_face();
  const bool have_narrow = !face.isEmpty();
  std::vector<double> sizes = {base.pointSizeF()};  // sizes[0]: the base's own
  if (sizes[0] > 0) {
    const double least = std::max(sizes[0] * kLeastScale, kLeastSize);
    for (double smaller = sizes[0] - kStep; smaller >= least - 1e-9; smaller -= kStep) sizes.push_back(smaller);
  }
  const auto font_at = [&](bool narrow, size_t i) {
    QFont font = base;
    if (narrow) font.setFamilies({face});
    if (i > 0) font.setPointSizeF(sizes[i]);
    return font;
  };
  // The first index from `from` at which fonts of the face fit, or sizes.size().
  const auto first_size = [&](bool narrow, size_t from) {
    size_t low = from, high = sizes.size();
    while (low < high) {
      const size_t middle = low + (high - low) / 2;
      if (fits_at(font_at(narrow, middle))) high = middle;
      else low = middle + 1;
    }
    return low;
  };
  if (!have_narrow) {
    const size_t i = first_size(false, 1);
    return i < sizes.size() ? std::optional<QFont>(font_at(false, i)) : std::nullopt;
  }
  const size_t i = first_size(true, 0);
  if (i == sizes.size()) return std::nullopt;
  if (i > 0 && fits_at(font_at(false, i))) return font_at(false, i);
  return font_at(true, i);
}

}  // namespace

QString narrow_face() { return FontFacts::of_application().narrow_family(); }

bool fits(const QLabel& label) {
  if (label.text().isEmpty()) return true;
  if (label.wordWrap()) {
    // The longest word must fit across, the wrapped lines down.
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };  // ASCII white space
    for (qsizetype at = 0; at < text.size();) {
      if (blank(text[at])) {
        ++at;
        continue;
      }
      qsizetype end = at;
      while (end < text.size() && !blank(text[end])) ++end;
      if (metrics.horizontalAdvance(text.mid(at, end - at)) > label.contentsRect().width()) return false;
      at = end;
    }
    return label.heightForWidth(label.width()) <= label.height();
  }
  return label_fits(label, label.font());
}

bool fits(const QAbstractButton& button) { return button_fits(button, button.font()); }

bool fits(const QGroupBox& group) {
  return group.title().isEmpty() ||
         group.fontMetrics().horizontalAdvance(strip_mnemonic(group.title())) + kGroupTitleMargin <= group.width();
}

bool fits_closed(const QComboBox& combo, const QString& text) { return closed_fits(combo, text, combo.font()); }

bool fits_popup(const QComboBox& combo, const QString& text) {
  const QAbstractItemView* view = combo.view();
  const int shown = std::max(combo.width(), view ? view->minimumWidth() : 0);
  return popup_width(combo, text) <= shown;
}

void size_popup(QComboBox& combo) {
  if (combo.isEditable()) return;
  int widest = 0;
  for (int i = 0; i < combo.count(); ++i) widest = std::max(widest, popup_width(combo, combo.itemText(i)));
  if (combo.view()->minimumWidth() != widest) combo.view()->setMinimumWidth(widest);
}

void fit_text(QWidget& widget, const QFont& base, const QString& tool_tip) {
  // A container's font would reach its children.
  if (widget.width() <= 1 || !(qobject_cast<QLabel*>(&widget) || qobject_cast<QAbstractButton*>(&widget) ||
                               qobject_cast<QComboBox*>(&widget)))
    return;
  // The fonts are tried by their widths; only the one chosen is set.
  const std::optional<QFont> found = first_fitting(widget, base);
  const QFont& chosen = found ? *found : base;  // no stand-in shows it all: keep the given font
  if (widget.font() != chosen) widget.setFont(chosen);
  auto* combo = qobject_cast<QComboBox*>(&widget);
  if (!combo || combo->isEditable()) return;
  QString tip = tool_tip;
  const QString current = combo->currentText();
  if (!current.isEmpty() && !fits_closed(*combo, current)) tip = tip.isEmpty() ? current : tip + u'\n' + current;
  if (combo->toolTip() != tip) combo->setToolTip(tip);
}

}  // namespace vh::qt

#include "text_fit.moc"
