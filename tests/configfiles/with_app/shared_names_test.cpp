// The cvars two or more sections share (the client and the server window's misc settings, the
// mods' twins): a value read reaches every window that holds the name, and every kind of file
// sets the name once, to the value of the window the file is saved from.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalogue/lookup.h"
#include "configfiles/config_reader.h"
#include "configfiles/fixture.h"
#include "configfiles/written_meaning.h"
#include "server/server_window.h"
#include "windows/main_window.h"

namespace vh {
namespace {

struct SharedValue {
  const char* name;
  const char* value;  // read from the file; every default differs
};

// Names of the client and server misc settings, and mod twins: of Q4MAX and X-Battle (client
// and server), of X-Battle and GTR (client and server), and of all three.
const SharedValue kShared[] = {
    {"com_purgeAll", "1"},   {"com_logMPStats", "1"},  {"win_allowMultipleInstances", "1"},
    {"r_useSMP", "1"},       {"s_ambient", "0"},       {"vote_allow_kick", "0"},
    {"cl_blood", "0"},       {"si_freeModels", "1"},   {"hud_lagometerPosition", "20 300"},
};

// How the Import dialog opens a file: its default boxes (every game, server cvars and binds
// ticked), every box ticked (merging too), Q4Base alone, and GTR alone with server cvars (whose
// twins forward to no other window).
struct ImportBoxes {
  const char* what;
  int mask;
  bool merge;
};
const ImportBoxes kImports[] = {
    {"default boxes", 4047, false},
    {"all boxes", 4047, true},
    {"Q4Base alone", 2048, false},
    {"GTR alone", 2 + 1, false},
};

class SharedNames : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
  }

  void read(const std::string& path, const ImportBoxes& boxes) {
    ASSERT_TRUE(config_import(*app, path, boxes.mask, true, boxes.merge).ok);
  }

  std::string fixture() {
    const std::string path = tmp + "/shared.cfg";
    std::ofstream file(path, std::ios::binary);
    for (const SharedValue& v : kShared) file << "seta " << v.name << " \"" << v.value << "\"\r\n";
    return path;
  }

  // What every entry of the name holds, in search order.
  std::vector<std::string> every_window(const char* name) {
    app->gather_values(4095);
    std::vector<std::string> values;
    for (const CvarAddress& at : cvar_entries(name))
      values.push_back(app->options().cvar_values[static_cast<size_t>(at.section)][static_cast<size_t>(at.index)]);
    return values;
  }

  std::vector<std::string> written(int mask) {
    platform::TextFileWriter file;
    write_config(*app, file, tmp + "/out.cfg", mask, "", [this](int m) { app->gather_values(m); });
    return file.lines();
  }
};

TEST_F(SharedNames, AValueReadReachesEveryWindowAndEachFileSetsItOnce) {
  const std::string path = fixture();
  for (const ImportBoxes& boxes : kImports) {
    SCOPED_TRACE(boxes.what);
    start();
    read(path, boxes);
    // A name that no window the boxes select holds is not read.
    std::vector<SharedValue> read_values;
    for (const SharedValue& v : kShared)
      if (find_cvar(v.name, boxes.mask).section != 0) read_values.push_back(v);
    ASSERT_GE(read_values.size(), 3u);
    for (const SharedValue& v : read_values) {
      const std::vector<std::string> values = every_window(v.name);
      ASSERT_GT(values.size(), 1u) << v.name;
      EXPECT_EQ(values, std::vector<std::string>(values.size(), v.value)) << v.name;
    }
    for (const test::WrittenKind& kind : test::kWrittenKinds) {
      const test::GameConsole game = test::expect_written_as_shown(*app, kind, boxes.what);
      for (const SharedValue& v : read_values)
        if (const std::string* set = game.value(v.name)) EXPECT_EQ(*set, v.value) << kind.what << ": " << v.name;
    }
  }
}

// Where the windows differ, the client window's value goes into a client config with server
// cvars and into an autoexec, the server window's into a server config.
TEST_F(SharedNames, TheWindowTheFileIsSavedFromGivesTheValue) {
  read(fixture(), kImports[0]);
  Server& server = app->server();
  server.misc_chkb[1].set_value(0);  // com_logMPStats
  server.misc_chkb[2].set_value(0);  // com_purgeAll
  EXPECT_EQ(app->main().misc_chkb[1].value(), 1);
  EXPECT_EQ(app->main().misc_chkb[2].value(), 1);
  for (const test::WrittenKind& kind : test::kWrittenKinds) {
    const test::GameConsole game = test::expect_written_as_shown(*app, kind, "edited");
    const bool server_config = kind.mask < 2048;
    const std::string meant = server_config ? "0" : "1";
    ASSERT_NE(game.value("com_logMPStats"), nullptr) << kind.what;
    EXPECT_EQ(*game.value("com_logMPStats"), meant) << kind.what;
    // The game archives com_purgeAll itself: an autoexec leaves it out.
    if (kind.autoexec) {
      EXPECT_EQ(game.value("com_purgeAll"), nullptr) << kind.what;
    } else {
      ASSERT_NE(game.value("com_purgeAll"), nullptr) << kind.what;
      EXPECT_EQ(*game.value("com_purgeAll"), meant) << kind.what;
    }
  }
}

// The program's own files open into the windows that wrote them: saved again, they are the same.
TEST_F(SharedNames, TheProgramsOwnFilesReadBackUnchanged) {
  read(fixture(), kImports[0]);
  for (const int mask : {4047, 1024, 1024 + 64, 1024 + 1}) {
    SCOPED_TRACE(mask);
    const std::vector<std::string> first = written(mask);
    platform::TextFileWriter file;
    for (const std::string& line : first) file.writeline(line);
    ASSERT_TRUE(file.commit(tmp + "/again.cfg").ok);
    for (const ImportBoxes& boxes : {kImports[0], kImports[1]}) {
      SCOPED_TRACE(boxes.what);
      read(tmp + "/again.cfg", boxes);
      EXPECT_EQ(written(mask), first);
    }
  }
}

}  // namespace
}  // namespace vh
