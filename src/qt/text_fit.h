#pragma once
// Texts drawn in full at the sizes the windows give their controls. Those sizes are in twips for
// 8-point faces of narrow metrics; where the font shown runs wider, a narrower face of it or a
// slightly smaller size stands in, and a list that still cannot show an item in its closed box
// names the chosen item in its tool tip; its popup opens as wide as its longest item.
#include <QFont>
#include <QString>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace vh::qt {

bool fits(const QLabel& label);
bool fits(const QAbstractButton& button);
bool fits(const QGroupBox& group);
// The item's text in the closed box, and in its popup.
bool fits_closed(const QComboBox& combo, const QString& text);
bool fits_popup(const QComboBox& combo, const QString& text);

// Makes the popup list of a fixed list at least as wide as its widest item; run as it opens.
void size_popup(QComboBox& combo);

// The narrower face of like design that stands in first, empty where none is installed.
QString narrow_face();

// Gives the widget the first of base, a narrower face at base's size, or a smaller size of
// either that shows its text in full; tool_tip is the control's own, to which a list adds its
// chosen item when no font shows that in the closed box.
void fit_text(QWidget& widget, const QFont& base, const QString& tool_tip);

}  // namespace vh::qt
