#pragma once
// A window system for tests: plays a queue of expected dialogs and message boxes with scripted
// answers, records every message shown, and fails the test on anything unexpected.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "support/messages.h"
#include "ui/form.h"
#include "ui/host.h"

namespace vh::test {

class ScriptedHost : public ui::Host {
 public:
  struct Step {
    std::string form;                          // a modal form's name, or "" for a message box
    std::function<void(ui::Form&)> act;        // what the user does in the modal form
    ui::Answer answer = ui::Answer::Ok;        // a message box's answer
    ui::Message message;                       // the message box expected, whole
    std::function<ui::Message()> expected;     // or what makes it when it shows
  };

  ~ScriptedHost() override {
    for (const auto& step : steps_)
      ADD_FAILURE() << "expected " << (step.form.empty() ? "message box \"" + step.message.text + "\"" : step.form)
                    << " was never shown";
  }

  // The next modal showing must be of this form; act plays the user's part and should hide or
  // close it (a form still open afterwards is closed through its close box).
  void expect_modal(std::string form, std::function<void(ui::Form&)> act) {
    steps_.push_back({std::move(form), std::move(act), ui::Answer::Ok, {}, {}});
  }
  // The next message box must be this one: the same text, title, icon and buttons.
  void expect_message(ui::Message whole, ui::Answer answer = ui::Answer::Ok) {
    steps_.push_back({"", {}, answer, std::move(whole), {}});
  }
  // The same, the message made when the box shows, from what the program holds then.
  void expect_message(std::function<ui::Message()> expected, ui::Answer answer = ui::Answer::Ok) {
    steps_.push_back({"", {}, answer, {}, std::move(expected)});
  }

  void form_created(ui::Form& form) override { created.push_back(form.name()); }

  void run_modal(ui::Form& form) override {
    modal_shown.push_back(form.name());
    if (steps_.empty() || steps_.front().form != form.name()) {
      ADD_FAILURE() << "unexpected modal form " << form.name();
      form.hide();
      return;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.act) step.act(form);
    if (form.visible() && !form.closed()) {
      ADD_FAILURE() << "modal form " << form.name() << " left open by the script";
      form.hide();
    }
  }

  ui::Answer message_box(const ui::Message& message) override {
    messages.push_back(message);
    if (steps_.empty() || !steps_.front().form.empty()) {
      ADD_FAILURE() << "unexpected message box: " << message.title << ": " << message.text;
      return ui::Answer::Cancel;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    const ui::Message want = step.expected ? step.expected() : step.message;
    EXPECT_EQ(message.text, want.text);
    EXPECT_EQ(message.title, want.title) << message.text;
    EXPECT_EQ(message.icon, want.icon) << message.text;
    EXPECT_EQ(message.buttons, want.buttons) << message.text;
    return step.answer;
  }

  void end_program() override { ++ended; }

  bool idle() const { return steps_.empty(); }

  std::vector<std::string> created;
  std::vector<std::string> modal_shown;
  std::vector<ui::Message> messages;
  int ended = 0;

 private:
  std::deque<Step> steps_;
};

}  // namespace vh::test
