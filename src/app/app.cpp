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

App::App(ui::Host& host, Environment environment)
    : host_(host), drives_(environment.drives), about_([this] { return create<About>(); }),
      export_c_([this] { return create<ExportC>(); }),
      export_s_([this] { return create<ExportS>(); }),
      import_([this] { return create<Import>(); }),
      mapcycle_([this] { return create<Mapcycle>(); }),
      pb_config_([this] { return create<PBConfig>(); }),
      mode_cfg_([this] { return create<ModeCfg>(); }) {
  if (!drives_) {
    own_drives_ = std::make_unique<platform::SystemDriveTable>();
    drives_ = own_drives_.get();
  }
  wine_prefix_ = environment.wine_prefix ? *environment.wine_prefix
                                         : platform::default_wine_prefix(platform::process_environment());
  for (int section : kSections)
    if (section != 12)
      options_.cvar_values[static_cast<size_t>(section)].assign(static_cast<size_t>(catalogue().count(section)) + 1, "");
}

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

About& App::about() { return about_.get(); }

ExportC& App::export_c() { return export_c_.get(); }

ExportS& App::export_s() { return export_s_.get(); }

Import& App::import_dialog() { return import_.get(); }

Mapcycle& App::mapcycle() { return mapcycle_.get(); }

PBConfig& App::pb_config() { return pb_config_.get(); }

ModeCfg& App::mode_cfg() { return mode_cfg_.get(); }

binding::Binder& App::binder() {
  if (!binder_) binder_ = std::make_unique<binding::Binder>(*this);
  return *binder_;
}

void App::cvar_apply(int section, int index, const std::string& value) { binder().cvar_apply(section, index, value); }

SettingsWindow& App::settings_window(WindowId id) {
  switch (id) {
    case WindowId::Server: return server();
    case WindowId::Q4MAX: return q4max();
    case WindowId::XBattle: return xbattle();
    case WindowId::GTR: return gtr();
    case WindowId::RA4: return ra4();
    case WindowId::Main:
    case WindowId::Bob: break;
  }
  return main();
}

ui::Form& App::form(WindowId id) {
  if (id == WindowId::Bob) return bob();
  return settings_window(id);
}

std::vector<ui::Form*> App::mode_windows() { return {&server(), &q4max(), &xbattle(), &gtr(), &ra4()}; }

void App::gather_values(int mode_mask) { binder().gather_values(mode_mask); }

std::string App::get_install_path() const { return vh::get_install_path(wine_prefix_); }

void App::start() {
  main_ = create<Main>();
  main_->load();
  binder().drop_typed_quotes();
  main_->show();
}

void App::create_hidden_windows() {
  bob_ = create<Bob>();
  bob_->load();
  server_ = create<Server>();
  server_->load();
  q4max_ = create<Q4MAX>();
  q4max_->load();
  xbattle_ = create<XBattle>();
  xbattle_->load();
  ra4_ = create<RA4>();
  ra4_->load();
  gtr_ = create<GTR>();
  gtr_->load();
}

void App::close_all_but_main() {
  gtr_->close();
  ra4_->close();
  xbattle_->close();
  q4max_->close();
  server_->close();
  bob_->close();
  host_.end_program();
}

}  // namespace vh
