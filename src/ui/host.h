#pragma once
// The window system as the program sees it.
#include <string>

namespace vh::ui {

class Form;

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Message {
  std::string text;
  std::string title;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  int default_button = 1;  // 1 = first button
  // Texts in UTF-8 rather than the code page: the message names a file system path.
  bool utf8 = false;
};

class Host {
 public:
  virtual ~Host() = default;
  // A form now exists (its load has not run yet); the view may attach to it.
  virtual void form_created(Form& form) = 0;
  // Runs until the form is hidden or closed.
  virtual void run_modal(Form& form) = 0;
  virtual Answer message_box(const Message& message) = 0;
  virtual void end_program() = 0;
};

}  // namespace vh::ui
