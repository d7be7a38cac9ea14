// libFuzzer target: any bytes as a config script, read into a running program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/app.h"
#include "configfiles/config_reader.h"
#include "platform/drives.h"
#include "ui/form.h"

namespace {

// Answers every dialog and message without showing anything.
class SilentHost : public vh::ui::Host {
 public:
  void form_created(vh::ui::Form&) override {}
  void run_modal(vh::ui::Form& form) override { form.hide(); }
  vh::ui::Answer message_box(const vh::ui::Message&) override { return vh::ui::Answer::Ok; }
  void end_program() override {}
};

struct Program {
  SilentHost host;
  vh::platform::FakeDriveTable drives;
  std::unique_ptr<vh::App> app;
  std::string path;
  Program() {
    drives.add("/", "/");
    char folder[] = "/tmp/reader-fuzz-XXXXXX";
    path = std::string(::mkdtemp(folder)) + "/in.cfg";
    app = std::make_unique<vh::App>(host, vh::Environment{&drives, std::string("/nonexistent")});
    app->start();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Program program;  // one program for the whole run: starting one per input is slow
  std::ofstream(program.path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                         static_cast<std::streamsize>(size));
  const bool merge = size > 0 && (data[0] & 1);
  const bool binds = size > 0 && (data[0] & 2);
  vh::config_import(*program.app, program.path, 4047, binds, merge);
  return 0;
}
