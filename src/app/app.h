#pragma once
// App owns every form and the shared options; it runs the start-up and the program end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "catalogue/sections.h"
#include "platform/drives.h"
#include "ui/host.h"

namespace vh {

class Main;
class Server;
class Q4MAX;
class XBattle;
class GTR;
class RA4;
class Bob;
class SettingsWindow;
class About;
class ExportC;
class ExportS;
class Import;
class Mapcycle;
class PBConfig;
class ModeCfg;
namespace binding {
class Binder;
}

// A dialog created by its first use and discarded when it closes; the next use creates it anew.
template <class F>
class OnDemand {
 public:
  explicit OnDemand(std::function<std::unique_ptr<F>()> make) : make_(std::move(make)) {}
  F& get() {
    if (!form_ || form_->closed()) {
      retired_ = std::move(form_);  // a closed dialog may still be on the call stack
      form_ = make_();
      form_->load();
    }
    return *form_;
  }
  bool exists() const { return form_ && !form_->closed(); }

 private:
  std::function<std::unique_ptr<F>()> make_;
  std::unique_ptr<F> form_;
  std::unique_ptr<F> retired_;
};

// What the program finds on the machine; tests put their own in place.
struct Environment {
  const platform::DriveTable* drives = nullptr;  // null: the system's mount table
  std::optional<std::string> wine_prefix;       // unset: the default Wine prefix
};

class App {
 public:
  explicit App(ui::Host& host, Environment environment = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Creates the client window, runs its load (the whole start-up) and shows it.
  void start();

  ui::Host& host() const { return host_; }
  SharedOptions& options() { return options_; }
  const platform::DriveTable& drives() const { return *drives_; }
  // The game's install folder from the registry (in the code page), or "".
  std::string get_install_path() const;

  Main& main() { return *main_; }
  Server& server() { return *server_; }
  Q4MAX& q4max() { return *q4max_; }
  XBattle& xbattle() { return *xbattle_; }
  GTR& gtr() { return *gtr_; }
  RA4& ra4() { return *ra4_; }
  Bob& bob() { return *bob_; }
  // The windows the client window's Modes menu switches to, in its order.
  std::vector<ui::Form*> mode_windows();
  // A window by its id; settings_window gives the client window for Bob.
  ui::Form& form(WindowId id);
  SettingsWindow& settings_window(WindowId id);
  About& about();
  ExportC& export_c();  // "Save Client Config"
  ExportS& export_s();  // "Save Server Config"
  Import& import_dialog();  // "Import Config"
  Mapcycle& mapcycle();     // "Save Mapcycle Script"
  PBConfig& pb_config();    // "Save PB Server Config"
  ModeCfg& mode_cfg();      // "Save Mode Config"

  // The binding of catalogue entries to controls, resolved once the windows exist.
  binding::Binder& binder();
  void cvar_apply(int section, int index, const std::string& value);
  void gather_values(int mode_mask);

  // Start-up step 2: the other settings windows and Bob, created hidden, each loaded in turn.
  void create_hidden_windows();
  // Program end, run by the client window's unload.
  void close_all_but_main();

 private:
  template <class F>
  std::unique_ptr<F> create();

  ui::Host& host_;
  std::unique_ptr<platform::DriveTable> own_drives_;
  const platform::DriveTable* drives_;
  std::string wine_prefix_;
  SharedOptions options_;
  std::unique_ptr<Bob> bob_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<Q4MAX> q4max_;
  std::unique_ptr<XBattle> xbattle_;
  std::unique_ptr<RA4> ra4_;
  std::unique_ptr<GTR> gtr_;
  std::unique_ptr<Main> main_;
  OnDemand<About> about_;
  OnDemand<ExportC> export_c_;
  OnDemand<ExportS> export_s_;
  OnDemand<Import> import_;
  OnDemand<Mapcycle> mapcycle_;
  OnDemand<PBConfig> pb_config_;
  OnDemand<ModeCfg> mode_cfg_;
  std::unique_ptr<binding::Binder> binder_;
};

}  // namespace vh
