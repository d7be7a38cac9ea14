#pragma once
// What assistive technology sees of the windows: the name a sighted user reads for each control,
// the interfaces of the model's combo boxes and of the status-bar panels.
#include <QString>

class QWidget;

#include "ui/control.h"

namespace vh::qt {

// Marks a combo box of the model: its accessible name is its caption, not its value, and an
// assistive tool chooses in it as the user does.
inline constexpr char kModelComboProperty[] = "vh_model_combo";
// Marks an option button of the model: a radio button to assistive tools.
inline constexpr char kOptionProperty[] = "vh_option";
// Marks a status-bar panel: its accessible name is its text, its description its tool tip.
inline constexpr char kPanelProperty[] = "vh_panel";

// Marks a label that names controls it is no buddy of (each box of a row, a box whose own name
// says more than the label, a tab page whose label says what it is for): it is the label of each
// widget added to it by add_label_target, and they are not labelled by it (a screen reader would
// read it in place of their own names).
inline constexpr char kLabelForProperty[] = "vh_label_for";
void add_label_target(QWidget* label, QWidget* target);
// Whether a control names the label as its own but is named otherwise (the label then wants
// the mark, set before anything asks for its interface).
bool names_others(const ui::Control& label);

// Marks a tab page's area: a panel named by its caption, so that a screen reader names the page
// the focus moves into.
inline constexpr char kPageProperty[] = "vh_page";
// Marks a form's window: a frame (a settings window, with menus) or a dialog to assistive tools.
inline constexpr char kFormWindowProperty[] = "vh_form_window";
enum class WindowRole { Frame = 1, Dialog = 2 };

// Tells assistive technology of an entry the user's press added to the list, as a notification
// (the focus stays where it is: the list's selection does not move to it). Only where the focus
// is in the list's window, which it shows in.
void tell_entry_added(QWidget* list, const QString& entry);

// Installs the interfaces of the marked widgets and holds back the events of widgets never shown
// (once; later calls do nothing).
void install_accessible_interfaces();

// While one lives, the focus moves made on the way are held back from assistive technology (a
// page turn hands the focus to the tab row while it hides the page that had it); at the end of
// the outermost the last move is told.
class FocusHold {
 public:
  FocusHold();
  ~FocusHold();
  FocusHold(const FocusHold&) = delete;
  FocusHold& operator=(const FocusHold&) = delete;
};

struct AccessibleNaming {
  QString name;
  const ui::Control* label = nullptr;  // the label beside the control, which names it
};

// The name a sighted user reads for the control: the name its window gave it (its spoken name),
// else its own caption, else its own label, else (a file-system list) what it lists, else for a
// control at a fixed place a label of its container standing left of it in its row or above it,
// else its frame's caption with the unit or label standing close to it. Members of one array named alike
// by their frame or a heading above them are numbered ("CVar 1", "CVar 2").
AccessibleNaming accessible_naming(const ui::Control& control);

}  // namespace vh::qt
