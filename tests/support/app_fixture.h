#pragma once
// A started program on a scripted host.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "support/scripted_host.h"

namespace vh::test {

struct AppTest : ::testing::Test {
  ScriptedHost host;
  App app{host};
  void SetUp() override { app.start(); }

  // The value the last gather left for entry (section, index).
  const std::string& gathered(int section, int index) {
    return app.options().cvar_values[static_cast<size_t>(section)][static_cast<size_t>(index)];
  }
};

}  // namespace vh::test
