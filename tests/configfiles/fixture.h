#pragma once
// A running program on a fake drive table, with a temporary folder for the files it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/drives.h"
#include "support/fake_drive_table.h"
#include "support/golden.h"
#include "support/scripted_host.h"

namespace vh::test {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "configfiles-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    tmp = std::filesystem::canonical(tmpl).string();
    drives.add("/", "/");
    drives.add(tmp, "temp");
  }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(tmp);
  }

  // Starts the program; the registry is that of the Wine prefix tmp/wine.
  void start() {
    app = std::make_unique<App>(host, Environment{&drives, tmp + "/wine"});
    app->start();
  }

  std::string tmp;
  platform::FakeDriveTable drives;
  ScriptedHost host;
  std::unique_ptr<App> app;
};

}  // namespace vh::test
