/*
 * App builds every window and dialog and holds the options they share. The constructor only
 * registers factories: the dialogs come from create_dialog through OnDemand on first use, and the
 * hidden windows come from open_hidden_, which maps each id to its own member. start() opens the
 * client window through open_window, which notes the window in forms_ and, for settings windows,
 * in settings_, then runs its load. The destructor calls close_down on each window that was
 * created.
 */
#include "app/app.h"

#include "binding/binding.h"
#include "catalogue/catalogue.h"
#include "common/install_path.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "platform/registry.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "windows/about.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_config.h"
#include "windows/mode_windows.h"

namespace vh {

// The dialog factories capture this but run only when a dialog is first asked for, by which time
// the App is fully built.
App::App(ui::Host& host, Environment environment)
    : host_(host), drives_(environment.drives), about_([this] { return create_dialog<About>(); }),
      export_c_([this] { return create_dialog<ExportC>(); }),
      export_s_([this] { return create_dialog<ExportS>(); }),
      import_([this] { return create_dialog<Import>(); }),
      mapcycle_([this] { return create_dialog<Mapcycle>(); }),
      pb_config_([this] { return create_dialog<PBConfig>(); }),
      mode_cfg_([this] { return create_dialog<ModeCfg>(); }) {
  // Main returns without creating anything, since start() opens it.
  open_hidden_ = [this](WindowId id) {
    switch (id) {
      case WindowId::Bob: return open_window(bob_, id);
      case WindowId::Server: return open_window(server_, id);
      case WindowId::Q4MAX: return open_window(q4max_, id);
      case WindowId::XBattle: return open_window(xbattle_, id);
      case WindowId::RA4: return open_window(ra4_, id);
      case WindowId::GTR: return open_window(gtr_, id);
      case WindowId::Main: return;
    }
  };
  // With no drive table given, App makes and owns a system one, so drives_ always points
  // somewhere.
  if (!drives_) {
    own_drives_ = std::make_unique<platform::SystemDriveTable>();
    drives_ = own_drives_.get();
  }
  install_places_ = {environment.wine_prefix, environment.home, environment.native_install};
  // Each section except 12 gets count + 1 empty values, so index count is in range: a section of
  // 40 entries gets 41 slots.
  for (int section : kSections)
    if (section != 12)
      options_.cvar_values[static_cast<size_t>(section)].assign(static_cast<size_t>(catalogue().count(section)) + 1, "");
}

Environment Environment::of_process() {
  const InstallPlaces places = install_places(platform::process_environment());
  return {nullptr, places.wine_prefix, places.home, places.native_install};
}

// Windows that were never created are still null and are skipped.
App::~App() {
  for (ui::Form* form : std::initializer_list<ui::Form*>{main_.get(), gtr_.get(), ra4_.get(), xbattle_.get(),
                                                          q4max_.get(), server_.get(), bob_.get()})
    if (form) form->close_down();
}

template <class F>
std::unique_ptr<F> App::create() {
  auto form = std::make_unique<F>(*this);
  host_.form_created(*form);
  return form;
}

template <class F>
typename OnDemand<F>::Made App::create_dialog() {
  std::unique_ptr<F> dialog = create<F>();
  F* own = dialog.get();
  return {std::move(dialog), own};
}

template <class F>
void App::open_window(std::unique_ptr<F>& window, WindowId id) {
  window = create<F>();
  forms_[static_cast<size_t>(id)] = window.get();
  // Opening Main also fills Bob's slot, so settings_window(Bob) gives the client window.
  if constexpr (std::is_base_of_v<SettingsWindow, F>) {
    settings_[static_cast<size_t>(id)] = window.get();
    if (id == WindowId::Main) settings_[static_cast<size_t>(WindowId::Bob)] = window.get();
  }
  window->load();
}

std::vector<ui::Form*> App::mode_windows() { return {&server(), &q4max(), &xbattle(), &gtr(), &ra4()}; }

// server() dereferences server_, so the client window's load must have created the Server window
// before check_pb_rows runs.
void App::start() {
  open_window(main_, WindowId::Main);
  binder().drop_typed_quotes();
  check_pb_rows(server());
  main_->show();
}

}  // namespace vh
