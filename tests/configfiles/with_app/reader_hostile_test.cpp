// Files no config writer would produce: the reader reads them to the end and keeps what fits.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "catalogue/lookup.h"
#include "configfiles/config_reader.h"
#include "configfiles/fixture.h"
#include "server/server_window.h"
#include "support/game_console.h"
#include "windows/main_window.h"

namespace vh {
namespace {

class ReaderHostile : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
  }

  void read(const std::string& bytes, bool merge = false) {
    const std::string path = tmp + "/in.cfg";
    std::ofstream(path, std::ios::binary) << bytes;
    const ImportResult result = config_import(*app, path, 4047, true, merge);
    ASSERT_TRUE(result.ok) << result.error;
  }

  std::string r_mode() {
    app->gather_values(2048);
    return app->options().cvar_values[6][static_cast<size_t>(find_cvar("r_mode", 2048).index)];
  }
};

TEST_F(ReaderHostile, ABinaryFileIsReadToTheEnd) {
  std::string bytes;
  std::uint32_t state = 12345;
  for (int i = 0; i < 1 << 16; ++i) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>(state >> 24 ? state >> 24 : 1);  // a NUL would end the script
  }
  read(bytes + "\nseta r_mode 7\n");
  EXPECT_EQ(r_mode(), "7");
}

// A file saved as UTF-16 (Notepad's "Unicode") holds a NUL after its first character: nothing of
// it is read, and the game, which reads a script up to its first NUL, runs nothing of it either.
TEST_F(ReaderHostile, AUtf16FileReadsAsNothing) {
  std::string bytes = "\xFF\xFE";
  for (const char c : std::string("seta r_mode \"7\"\r\nbind k \"x\"\r\n")) bytes.append({c, '\0'});
  read(bytes);
  EXPECT_EQ(r_mode(), "3");
  EXPECT_EQ(app->main().binds.binds_list.list_count(), 0);
  EXPECT_TRUE(test::game_commands(bytes.c_str()).empty());
}

TEST_F(ReaderHostile, ALineOfAMillionCharactersIsKeptWhole) {
  const std::string long_text(1'000'000, 'x');
  read("seta ua_long \"" + long_text + "\"\nPB_SV_Task " + long_text + "\n" + std::string(1'000'000, '"') + "\n" +
       std::string(1'000'000, ' ') + "r_mode 6\n");
  ASSERT_EQ(app->main().uv_list.list_count(), 1);
  EXPECT_EQ(app->main().uv_list.item(0), "ua_long \"" + long_text + "\"");
  ASSERT_EQ(app->server().lists.pb_stuff_list[1].list_count(), 1);
  EXPECT_EQ(app->server().lists.pb_stuff_list[1].item(0), long_text);
  EXPECT_EQ(r_mode(), "6");
}

TEST_F(ReaderHostile, AHundredThousandLinesAreAllRead) {
  std::string bytes;
  for (int i = 0; i < 100'000; ++i) bytes += "seta r_mode \"" + std::to_string(i % 9) + "\"\r\n";
  bytes += "bind k \"last\"";
  read(bytes);
  EXPECT_EQ(r_mode(), std::to_string(99'999 % 9));
  EXPECT_EQ(app->main().binds.binds_list.items(), std::vector<std::string>{"bind \"k\" \"last\""});
}

TEST_F(ReaderHostile, BytesAbove127StayAsTheyAre) {
  read("seta si_name \"Caf\xE9 \x81\x9D\xFF\"\nbind \xC4 \"say \xE4\"\nPB_SV_BadName \xA0\xB0 10\n");
  EXPECT_EQ(app->server().server_tb[3].text(), "Caf\xE9 \x81\x9D\xFF");
  EXPECT_EQ(app->main().binds.binds_list.items(), std::vector<std::string>{"bind \"\xC4\" \"say \xE4\""});
  EXPECT_EQ(app->server().lists.pb_stuff_list[3].items(), std::vector<std::string>{"\xA0\xB0 10"});
}

}  // namespace
}  // namespace vh
