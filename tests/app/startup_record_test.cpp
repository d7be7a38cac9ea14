// What start-up does, whole: the reactions it runs, in order, and every control of every window as
// start-up leaves it. A change to how windows are built that keeps their start keeps both files.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "support/golden.h"
#include "support/scripted_host.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace vh {
namespace {

// Records each reaction start-up runs that changes anything, in the order the reactions are
// raised: a handler is wrapped at its form's creation, and counts as run where the form's view
// hook hears a change while it runs. A Click no handler answers, or one that changes nothing,
// is no reaction.
class RecordingHost : public test::ScriptedHost, private ui::FormObserver {
 public:
  void form_created(ui::Form& form) override {
    ScriptedHost::form_created(form);
    forms.push_back(&form);
    form.set_observer(this);
    for (ui::Control* c : form.controls()) {
      const std::string who = form.name() + "." + c->full_name();
      if (auto* list = dynamic_cast<ui::ItemList*>(c)) record(list->on_click, who + " Click");
      if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) record(combo->on_change, who + " Change");
      if (auto* box = dynamic_cast<ui::TextBox*>(c)) record(box->on_change, who + " Change");
      if (auto* box = dynamic_cast<ui::CheckBox*>(c)) record(box->on_click, who + " Click");
      if (auto* option = dynamic_cast<ui::OptionButton*>(c)) record(option->on_click, who + " Click");
    }
  }

  // The reactions that changed something, one a line.
  std::string reactions() const {
    std::string out;
    for (const Reaction& r : reactions_)
      if (r.changed) out += r.what + "\n";
    return out;
  }

  std::vector<ui::Form*> forms;

 private:
  struct Reaction {
    std::string what;
    bool changed = false;
  };

  void record(std::function<void()>& handler, std::string what) {
    if (!handler) return;
    handler = [this, what = std::move(what), own = std::move(handler)] {
      const size_t at = reactions_.size();
      reactions_.push_back({what});
      const long before = changes_;
      own();
      reactions_[at].changed = changes_ != before;
    };
  }

  void control_changed(ui::Control&) override { ++changes_; }
  void form_changed(ui::Form&) override { ++changes_; }
  void status_changed(ui::StatusBar&) override { ++changes_; }
  void form_closed(ui::Form&) override {}

  std::vector<Reaction> reactions_;
  long changes_ = 0;
};

std::string items_of(const ui::ItemList& list) {
  std::string joined;
  for (const std::string& item : list.items()) joined += item + "|";
  if (list.list_count() <= 24) return joined;
  uint64_t hash = 1469598103934665603ull;  // FNV-1a: a long list stands as its count and hash
  for (unsigned char c : joined) hash = (hash ^ c) * 1099511628211ull;
  std::ostringstream out;
  out << list.list_count() << " items #" << std::hex << hash;
  return out.str();
}

std::string state_of(const ui::Control& c) {
  std::ostringstream out;
  const ui::Layout& l = c.layout();
  out << c.full_name() << " kind=" << static_cast<int>(c.kind()) << " at=" << l.x << "," << l.y << "," << l.width
      << "," << l.height << " caption=\"" << c.caption() << "\" tip=\"" << c.tool_tip() << "\""
      << " visible=" << c.visible() << " enabled=" << c.enabled() << " locked=" << c.locked()
      << " back=" << static_cast<int>(c.back_color()) << " fore=" << static_cast<int>(c.fore_color())
      << " align=" << static_cast<int>(c.alignment()) << " font=" << c.font_size();
  if (const auto* box = dynamic_cast<const ui::TextBox*>(&c)) out << " text=\"" << box->text() << "\"";
  if (const auto* box = dynamic_cast<const ui::CheckBox*>(&c)) out << " value=" << box->value();
  if (const auto* option = dynamic_cast<const ui::OptionButton*>(&c)) out << " value=" << option->value();
  if (const auto* list = dynamic_cast<const ui::ItemList*>(&c)) {
    out << " index=" << list->list_index() << " items=" << items_of(*list);
    if (const auto* drop = dynamic_cast<const ui::DropDown*>(&c)) out << " text=\"" << drop->text() << "\"";
    if (const auto* combo = dynamic_cast<const ui::ComboBox*>(&c)) out << " text=\"" << combo->text() << "\"";
  }
  if (const auto* strip = dynamic_cast<const ui::TabStrip*>(&c)) out << " tab=" << strip->tab();
  return out.str();
}

TEST(StartUp, RaisesTheSameReactionsInOrderAndLeavesEveryControlAsBefore) {
  RecordingHost host;
  App app{host};
  app.start();
  test::expect_golden("startup/reactions.txt", host.reactions());
  std::string state;
  for (ui::Form* form : host.forms) {
    state += "[" + form->name() + "]\n";
    for (const ui::Control* c : form->controls()) state += state_of(*c) + "\n";
  }
  test::expect_golden("startup/controls.txt", state);
}

}  // namespace
}  // namespace vh
