#pragma once
// A started program with its server window, and what a bound server control shows.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "binding/binding.h"
#include "server/server_window.h"
#include "support/scripted_host.h"

namespace vh::test {

struct ServerTest : ::testing::Test {
  ScriptedHost host;
  App app{host};
  Server* server = nullptr;

  void SetUp() override {
    app.start();
    server = &app.server();
  }

  ui::Control* bound(int section, int index, int member = 0) {
    const binding::Row* row = app.binder().row(section, index);
    return row ? app.binder().control(*row, member) : nullptr;
  }

  // The value the entry's control shows, written the way gather writes it (section 12 too).
  std::string shown(int section, int index) {
    const binding::Row* row = app.binder().row(section, index);
    if (!row) return "<no row>";
    ui::Control* c = app.binder().control(*row);
    if (!c) return "<no control>";
    switch (row->kind) {
      case binding::Kind::Text: return static_cast<ui::TextBox*>(c)->text();
      case binding::Kind::Check: return std::to_string(static_cast<ui::CheckBox*>(c)->value());
      case binding::Kind::ComboText: return static_cast<ui::ComboBox*>(c)->text();
      case binding::Kind::ListPosition: return std::to_string(static_cast<ui::DropDown*>(c)->list_index());
      case binding::Kind::BitSum: {
        int sum = 0;
        for (int i = 0; i < row->params->group_size; ++i)
          if (static_cast<ui::CheckBox*>(app.binder().control(*row, i))->value() != 0) sum += 1 << i;
        return std::to_string(sum);
      }
      default: return "<kind>";
    }
  }

  std::string bar(int panel) const { return server->StatusBar1.panel(panel).text; }
  std::string description() const { return server->StatusBar2.panel(1).text; }
};

}  // namespace vh::test
