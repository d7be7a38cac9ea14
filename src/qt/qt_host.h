#pragma once
// The window system of the program on Qt Widgets: renders every form as a window and runs
// modal showings, message boxes and the program end.
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/host.h"

class QApplication;
class QEventLoop;

namespace vh::qt {

class FormView;

class QtHost : public ui::Host {
 public:
  // Turns off quitting on the last window closed: the program ends through end_program().
  // Registers the pictures the windows name (see pictures.h).
  explicit QtHost(QApplication& application);
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;
  ~QtHost() override;

  // ui::Host. A form's window is built when the form is first shown.
  void form_created(ui::Form& form) override;
  // Shows the form's window application-modal; returns when the form is hidden or closed.
  void run_modal(ui::Form& form) override;
  ui::Answer message_box(const ui::Message& message) override;
  // Leaves every modal showing and the application's event loop.
  void end_program() override;

  // Images that pictures and image stacks name; an unknown name draws nothing. An image given
  // by its drawing is drawn when first asked for; one drawn at a device pixel ratio is drawn for
  // each ratio asked for (a window on a scaled screen shows it pixel for pixel).
  void register_image(const std::string& name, const QImage& image);
  void register_image(const std::string& name, std::function<QImage()> draw);
  void register_image(const std::string& name, std::function<QImage(qreal ratio)> draw);
  const QImage* image(const std::string& name, qreal ratio = 1) const;

  // The family a window's font names, where it is installed, else its first stand-in installed
  // (asking for a family that is not installed makes the font database sort every font).
  QString font_family(const std::string& name) const;

  // The window of a form; nullptr until the form is first shown and after it closes.
  QWidget* window(const ui::Form& form) const;
  // The widget of a control (a tab page's is its scroll area); nullptr when it has none.
  QWidget* widget(const ui::Control& control) const;

  // Once a window is on screen, builds the windows of these forms (created, not shown yet) while
  // the event loop has nothing else to do, a step at a time: a window built, then painted once
  // off screen. Showing one of them later only shows it.
  void prepare_when_idle(const std::vector<ui::Form*>& forms);
  // Some of those windows are still to be prepared.
  bool preparing() const { return !to_prepare_.empty(); }
  // How often the event loop has waited for events since then.
  unsigned idle_count() const { return idle_count_; }

  // Called by the views.
  void form_hidden(const ui::Form& form);
  void retire(const ui::Form& form);
  void bury(QWidget* window);  // deletes it once no event of it is being handled
  // The window manager's frame of the last window framed: the guess where it does not say first.
  QMargins frame_margins() const { return frame_margins_; }
  void set_frame_margins(QMargins frame) {
    frame_margins_ = frame;
    frame_drawn_ = true;
  }
  // A frame was drawn around a window of the program (or none, without a window manager).
  bool frame_drawn() const { return frame_drawn_; }
  // The frame the window manager drew last around a window whose frame it had estimated before
  // the window was mapped: a later estimate alike stands for it, as an estimate may be wrong
  // (fluxbox 1.3.7 counts a sizing handle the fixed windows do not get). An estimate not seen
  // before stands for itself.
  QMargins drawn_for(QMargins estimate) const;
  void estimate_drawn(QMargins estimate, QMargins drawn);
  // The window a dialog about to be shown belongs to: the modal dialog up, else the active
  // window, else the settings window on screen; nullptr if none.
  QWidget* opener_for(const QWidget* dialog) const;
  // A dialog closed: the window that opened it is active again, its focus where it was, unless
  // another window of the program is or a modal dialog is up. Where the dialog and a message it
  // showed close one right after the other, a window manager may otherwise leave the focus on none.
  static void reactivate(QWidget* opener, const QWidget* dialog);

 private:
  void purge();
  void on_idle();
  void prepare_step();
  void bring_back_modal(quintptr clicked);
  void framed(quintptr native);
  // Every window shows its images anew.
  void refresh_images();
  static void keep_modal_whole(quintptr window);
  static void unshade_soon(QWidget* modal, int tries);

  struct Preparing {
    const ui::Form* form;
    bool built;
  };

  QApplication& application_;
  std::unordered_map<const ui::Form*, std::unique_ptr<FormView>> views_;
  std::vector<std::unique_ptr<FormView>> retired_;
  std::vector<QPointer<QWidget>> buried_;
  std::vector<std::pair<const ui::Form*, QEventLoop*>> modal_loops_;
  mutable std::unordered_map<std::string, QImage> images_;
  struct Drawing {
    std::function<QImage(qreal)> draw;
    std::map<qreal, QImage> drawn;  // by ratio
  };
  mutable std::unordered_map<std::string, std::function<QImage()>> drawings_;
  mutable std::unordered_map<std::string, Drawing> scaled_drawings_;
  mutable std::unordered_map<std::string, QString> families_;
  QMargins frame_margins_;
  bool frame_drawn_ = false;
  std::vector<std::pair<QMargins, QMargins>> drawn_for_estimate_;
  std::deque<Preparing> to_prepare_;
  std::shared_ptr<void> window_watch_;  // clicks, focus and window-manager states of the windows
  std::unique_ptr<QObject> idle_watch_;  // the receiver of the event loop's idle signal
  unsigned idle_count_ = 0;
  bool step_due_ = false;
  bool on_screen_ = false;
  bool ended_ = false;
};

}  // namespace vh::qt
