// A file far larger than a config can be, picked in "Import Config": refused from its size
// before it is read, with a message naming it and its size, and no window changed. A save that
// would write more than can be read back is refused at once; a script read ends at a NUL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "catalogue/lookup.h"
#include "configfiles/config_writer.h"
#include "configfiles/export_c.h"
#include "configfiles/import_dialog.h"
#include "support/dialog_fixture.h"
#include "windows/main_window.h"

namespace vh {
namespace {

using Lines = std::vector<std::string>;

class ImportSize : public test::ProgramTest {
 protected:
  std::string r_mode() {
    app->gather_values(2048);
    return app->options().cvar_values[6][static_cast<size_t>(find_cvar("r_mode", 2048).index)];
  }
};

TEST_F(ImportSize, AFileLargerThanAConfigIsRefusedWithNothingChanged) {
  start();
  // Sparse: 3 GB long, nothing on the disk.
  const std::string huge = tmp + "/huge.cfg";
  const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
  ::close(fd);
  app->main().binds.binds_list.add_item("bind x \"mine\"");
  app->main().uv_list.add_item("ua_mine \"1\"");
  app->cvar_apply(6, find_cvar("r_mode", 2048).index, "5");
  const Lines binds = app->main().binds.binds_list.items();

  test::expect_dialog<Import>(host, "Import", [&](Import& f) {
    ASSERT_TRUE(f.dir.set_path(tmp));
    ASSERT_EQ(f.file.items(), Lines{"huge.cfg"});
    f.file.user_choose(0);
    f.go.click();
    EXPECT_TRUE(f.visible()) << "the dialog stays open";
    f.cancel.click();
  });
  host.expect_message(test::messages::not_read(
      huge, "It is 3,221,225,472 bytes long, more than a config can be (at most 67,108,864 bytes)"));
  app->import_dialog().show_modal();
  EXPECT_EQ(r_mode(), "5");
  EXPECT_EQ(app->main().binds.binds_list.items(), binds);
  EXPECT_EQ(app->main().uv_list.items(), Lines{"ua_mine \"1\""});
}

TEST_F(ImportSize, ASaveLargerThanCanBeReadBackIsRefusedAndTheOldFileKept) {
  start();
  // 66 MiB of user variables.
  std::vector<std::string> variables;
  for (int i = 0; i < 66 * 1024; ++i) variables.push_back("ua_v" + std::to_string(i) + " \"" + std::string(1000, 'x') + "\"");
  app->main().uv_list.add_items(std::move(variables));
  const std::string file = tmp + "/big.cfg";
  std::ofstream(file, std::ios::binary) << "seta r_mode \"4\"\r\n";

  test::expect_dialog<ExportC>(host, "ExportC", [&](ExportC& f) {
    ASSERT_TRUE(f.dir.set_path(tmp));
    f.config_filename.set_text("big");
    f.go.click();
    EXPECT_TRUE(f.visible());
    f.cancel.click();
  });
  host.expect_message(test::messages::overwrite("big.cfg"), ui::Answer::Yes);
  // The size told is that of the script the dialog would write, CR LF after each line.
  host.expect_message([&] {
    const ExportC& f = app->export_c();
    platform::TextFileWriter script;
    write_config(*app, script, file, f.mode_mask(), f.config_name.text(), [&](int m) { app->gather_values(m); });
    size_t bytes = 0;
    for (const std::string& line : script.lines()) bytes += line.size() + 2;
    std::string size = std::to_string(bytes);
    for (size_t at = size.size(); at > 3; at -= 3) size.insert(at - 3, ",");
    return test::messages::not_written(
        file, "It would be " + size + " bytes long, more than a config can be (at most 67,108,864 bytes)");
  });
  app->export_c().show_modal();
  EXPECT_EQ(test::read_bytes(file), "seta r_mode \"4\"\r\n");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(tmp)) names.push_back(e.path().filename());
  EXPECT_EQ(names, Lines{"big.cfg"}) << "a temporary file is left";
}

// The game stops reading a script at a NUL byte: so does the import.
TEST_F(ImportSize, NothingAfterANulIsRead) {
  start();
  const std::string file = tmp + "/nul.cfg";
  std::ofstream(file, std::ios::binary) << std::string("seta r_mode \"5\"\r\nr_mo\0de \"4\"\r\nbind x \"late\"\r\n", 36);
  test::expect_dialog<Import>(host, "Import", [&](Import& f) {
    ASSERT_TRUE(f.dir.set_path(tmp));
    f.file.user_choose(0);
    f.go.click();
  });
  app->import_dialog().show_modal();
  EXPECT_EQ(r_mode(), "5");
  EXPECT_TRUE(app->main().binds.binds_list.items().empty());
}

}  // namespace
}  // namespace vh
