// libFuzzer target: any bytes as a config script, read into one running program that lives for
// the whole run. The first byte also picks the options: bit 1 imports binds; most inputs merge
// into the settings earlier ones left, one in 32 does not and resets the windows first, as
// an import does. The lists that reading fills are emptied after each input, so that the state
// does not grow from input to input (a growing heap has the leak check scan it every time).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "app/app.h"
#include "configfiles/config_reader.h"
#include "platform/drives.h"
#include "server/server_window.h"
#include "support/fake_drive_table.h"
#include "ui/form.h"
#include "windows/main_window.h"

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
  int fd = -1;  // the input, as a file in memory
  std::string path;
  Program() {
    drives.add("/", "/");
    fd = ::memfd_create("reader-fuzz.cfg", MFD_CLOEXEC);
    if (fd < 0) ::abort();
    path = "/proc/self/fd/" + std::to_string(fd);
    app = std::make_unique<vh::App>(host, vh::Environment{&drives, std::string("/nonexistent")});
    app->start();
  }
  void empty_lists() {
    app->main().binds.binds_list.clear();
    app->main().uv_list.clear();
    for (auto& list : app->server().lists.pb_stuff_list) list.clear();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Program program;
  if (::ftruncate(program.fd, 0) != 0 ||
      (size > 0 && ::pwrite(program.fd, data, size, 0) != static_cast<ssize_t>(size)))
    ::abort();
  const std::uint8_t options = size > 0 ? data[0] : 0;
  const bool binds = (options & 2) != 0;
  const bool merge = (options & 0x7C) != 0;
  if (!vh::config_import(*program.app, program.path, 4047, binds, merge).ok) ::abort();
  program.empty_lists();
  return 0;
}
