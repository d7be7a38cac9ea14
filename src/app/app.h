#pragma once
// App owns every form and the shared options; it runs the start-up and the program end.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/options.h"
#include "binding/binding.h"
#include "catalogue/sections.h"
#include "common/install_path.h"
#include "platform/drives.h"
#include "ui/form.h"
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

// A dialog created by its first use and discarded when it closes; the next use creates it anew.
// make gives the new dialog both as the form it owns and as its own class, so that the dialog's
// class need not be complete where it is asked for.
template <class F>
class OnDemand {
 public:
  using Made = std::pair<std::unique_ptr<ui::Form>, F*>;
  explicit OnDemand(std::function<Made()> make) : make_(std::move(make)) {}
  F& get() {
    if (!form_ || form_->closed()) {
      retired_ = std::move(form_);  // a closed dialog may still be on the call stack
      Made made = make_();
      form_ = std::move(made.first);
      dialog_ = made.second;
      form_->load();
    }
    return *dialog_;
  }
  bool exists() const { return form_ && !form_->closed(); }

 private:
  std::function<Made()> make_;
  std::unique_ptr<ui::Form> form_;
  F* dialog_ = nullptr;
  std::unique_ptr<ui::Form> retired_;
};

// What the program finds on the machine; tests put their own in place.
struct Environment {
  const platform::DriveTable* drives = nullptr;  // null: the system's mount table
  // Where the game's install folder is looked for (InstallPlaces); "" looks nowhere.
  std::string wine_prefix;     // $WINEPREFIX
  std::string home;            // $HOME
  std::string native_install;  // the native port's install folder
  // The running program's: the system's mount table and the places of its environment.
  static Environment of_process();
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
  // The game's install folder where the player's launcher keeps it, or "".
  std::string get_install_path() const { return install_search_.find(install_places_); }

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
  ui::Form& form(WindowId id) { return *forms_[static_cast<size_t>(id)]; }
  SettingsWindow& settings_window(WindowId id) { return *settings_[static_cast<size_t>(id)]; }
  About& about() { return about_.get(); }
  ExportC& export_c() { return export_c_.get(); }        // "Save Client Config"
  ExportS& export_s() { return export_s_.get(); }        // "Save Server Config"
  Import& import_dialog() { return import_.get(); }      // "Import Config"
  Mapcycle& mapcycle() { return mapcycle_.get(); }       // "Save Mapcycle Script"
  PBConfig& pb_config() { return pb_config_.get(); }     // "Save PB Server Config"
  ModeCfg& mode_cfg() { return mode_cfg_.get(); }        // "Save Mode Config"

  // The binding of catalogue entries to controls, resolved once the windows exist.
  binding::Binder& binder() {
    if (!binder_) binder_ = std::make_unique<binding::Binder>(*this);
    return *binder_;
  }
  void cvar_apply(int section, int index, const std::string& value) { binder().cvar_apply(section, index, value); }
  void cvar_apply_shared(CvarAddress first, std::span<const CvarAddress> entries, const std::string& value) {
    binder().cvar_apply_shared(first, entries, value);
  }
  void gather_values(int mode_mask) { binder().gather_values(mode_mask); }

  // Start-up step 2: the other settings windows and Bob, created hidden, each loaded in turn.
  void create_hidden_windows() {
    for (WindowId id : kHiddenWindows) open_hidden_(id);
  }
  // Program end, run by the client window's unload: the hidden windows close, the last first.
  void close_all_but_main() {
    for (size_t i = std::size(kHiddenWindows); i-- > 0;) form(kHiddenWindows[i]).close();
    host_.end_program();
  }

 private:
  static constexpr WindowId kHiddenWindows[] = {WindowId::Bob,     WindowId::Server, WindowId::Q4MAX,
                                                WindowId::XBattle, WindowId::RA4,    WindowId::GTR};
  template <class F>
  std::unique_ptr<F> create();
  template <class F>
  typename OnDemand<F>::Made create_dialog();
  // Creates a settings window or Bob, notes it under its id and runs its load.
  template <class F>
  void open_window(std::unique_ptr<F>& window, WindowId id);

  ui::Host& host_;
  std::unique_ptr<platform::DriveTable> own_drives_;
  const platform::DriveTable* drives_;
  InstallPlaces install_places_;
  mutable InstallFolderSearch install_search_;
  SharedOptions options_;
  std::unique_ptr<Bob> bob_;
  std::unique_ptr<Server> server_;
  std::unique_ptr<Q4MAX> q4max_;
  std::unique_ptr<XBattle> xbattle_;
  std::unique_ptr<RA4> ra4_;
  std::unique_ptr<GTR> gtr_;
  std::unique_ptr<Main> main_;
  std::array<ui::Form*, 7> forms_{};  // by WindowId, as each window is created
  std::array<SettingsWindow*, 7> settings_{};  // by WindowId; Bob's is the client window
  std::function<void(WindowId)> open_hidden_;  // creates and loads a hidden window by its id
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
