/*
 * Connects controls to status-bar help taken from the catalogue. hover() chooses the event that
 * shows an entry (mouse move for boxes, labels and frames, focus for lists), and describe() gives
 * editable controls the entry's help in words. show_cvar_info writes an entry's six texts into the
 * bars of the window that owns its section. attach_bound_hover walks one window's binding rows,
 * attach_hover_shows adds entries looked up by cvar name, and attach_hover_resets makes frames and
 * tab areas call show_cvar_info(0, 0) to put the captions back.
 */
#include "windows/status_bars.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "catalogue/entry_text.h"
#include "catalogue/sections.h"
#include "server/server_window.h"
#include "ui/control.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"
#include "windows/settings_window.h"

namespace vh {

namespace {

// Text and check boxes show their entry on mouse move, lists when they get the focus.
void hover(ui::Control& control, const std::function<void()>& show) {
  // Any other kind of control gets no handler and shows nothing.
  switch (control.kind()) {
    case ui::Kind::TextBox:
    case ui::Kind::CheckBox:
    case ui::Kind::Label:
    case ui::Kind::Frame:
      control.on_mouse_move = show;
      break;
    case ui::Kind::DropDown:
    case ui::Kind::ComboBox:
      control.on_got_focus = show;
      break;
    default:
      break;
  }
}

// In the order write_bars reads them: texts[2] is the description, which goes to StatusBar2.
const PanelTexts kCaptions = {"Variable", "Default Value", "Description", "Type", "Range", "Flags"};

// StatusBar1's panels are numbered from 1: variable and default in 1 and 2, type, range and flags
// in 3 to 5, and the description in StatusBar2.
void write_bars(SettingsWindow& window, const PanelTexts& texts) {
  window.StatusBar1.set_text(1, texts[0]);
  window.StatusBar1.set_text(2, texts[1]);
  window.StatusBar2.set_text(1, texts[2]);
  window.StatusBar1.set_text(3, texts[3]);
  window.StatusBar1.set_text(4, texts[4]);
  window.StatusBar1.set_text(5, texts[5]);
}

}  // namespace

void show_cvar_info(App& app, int section, int index) {
  const Section* owner = section_of(section);
  // A section with no owning window is the reset signal: every settings window gets the captions
  // back.
  if (!owner) {
    for (WindowId each : kSettingsWindows) write_bars(app.settings_window(each), kCaptions);
    return;
  }
  const std::optional<PanelTexts> texts = panel_texts(section, index);
  // An index with no entry changes nothing, leaving whatever the bars last showed.
  if (!texts) return;
  write_bars(app.settings_window(owner->window), *texts);
  // Entries with the server-bars trait are also copied into the server window's bars.
  if (has_trait(section, index, kGroupServerBars)) write_bars(app.server(), *texts);
}

void describe(ui::Control& control, int section, int index) {
  switch (control.kind()) {
    case ui::Kind::Label:
    case ui::Kind::Frame:
    case ui::Kind::TabPage:
    case ui::Kind::TabStrip:
      return;
    default:
      // The help text is built when asked for, from the section and index captured by value.
      control.set_help_source([section, index] { return help_in_words(section, index); });
  }
}

void attach_bound_hover(ui::Form& window, App& app, std::span<const binding::Row> rows, binding::Win win,
                        std::span<const ui::Control* const> silent_labels, GroupBoxes group_boxes) {
  for (const binding::Row& row : rows) {
    if (row.window != win) continue;
    const int section = row.section, index = row.index;
    // The handler holds app by reference, so App must outlive these controls.
    const std::function<void()> show = [&app, section, index] { show_cvar_info(app, section, index); };
    ui::Control* control = window.find(row.control, row.first);
    // A row whose control is not on this window is skipped without error.
    if (!control) continue;
    switch (row.kind) {
      case binding::Kind::BitSum:
        // The boxes stay silent under the mouse; the frame around them stands for the whole group.
        // A box taking the keyboard focus shows the group, which describes each box, unless the
        // window keeps the boxes quiet.
        if (ui::Container* frame = control->parent()) {
          hover(*frame, show);
          if (group_boxes == GroupBoxes::Quiet) break;
          for (ui::Control* box : frame->children()) {
            // Only frame children sharing the bound control's name, that is the same control
            // array, get focus help; other controls in the frame keep theirs.
            if (box->name() != control->name()) continue;
            box->on_got_focus = show;
            describe(*box, section, index);
          }
        }
        break;
      case binding::Kind::WeaponConfig:
        for (ui::Control* field : binding::weapon_config_controls(window, row.first, row.params->fields))
          hover(*field, show), describe(*field, section, index);
        // The row label is looked up by name with the row's first index, and skipped if absent.
        if (ui::Control* label = window.find("label_game_weaponcfg", row.first)) hover(*label, show);
        break;
      default:
        hover(*control, show);
        describe(*control, section, index);
        // A label listed in silent_labels keeps whatever hover it already has.
        if (ui::Control* label = control->label();
            label && std::find(silent_labels.begin(), silent_labels.end(), label) == silent_labels.end())
          hover(*label, show);
        break;
    }
  }
}

void attach_hover_shows(App& app, std::span<const HoverShows> shows) {
  for (const HoverShows& each : shows) {
    const int section = each.section, index = catalogue().index_of(section, each.cvar);
    // index_of returns 0 for a name it lacks; this is treated as a layout error and throws, naming
    // the control and the section.
    if (index == 0)
      throw std::logic_error("hover help of " + each.control->full_name() + ": section " + std::to_string(section) +
                             " holds no " + each.cvar);
    hover(*each.control, [&app, section, index] { show_cvar_info(app, section, index); });
    describe(*each.control, section, index);
  }
}

void attach_hover_resets(SettingsWindow& window, std::span<ui::Frame* const> frames,
                         std::span<ui::TabStrip* const> inner_strips) {
  App& app = window.app();
  // Section 0 has no owner, so show_cvar_info puts the captions back in every settings window.
  auto reset = [&app] { show_cvar_info(app, 0, 0); };
  for (ui::Frame* frame : frames) frame->on_mouse_move = reset;
  // Each handler is a copy of reset, so nothing refers to this local lambda once the function
  // returns.
  auto reset_strip = [&reset](ui::TabStrip& strip) {
    strip.on_mouse_move = reset;
    for (int i = 0; i < strip.tab_count(); ++i) strip.page(i).on_mouse_move = reset;
  };
  reset_strip(window.tabstrip);
  for (ui::TabStrip* strip : inner_strips) reset_strip(*strip);
}

}  // namespace vh
