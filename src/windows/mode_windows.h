#pragma once
// The four mod windows.
#include "windows/mode_window.h"

namespace vh {

class Q4MAX : public ModeWindow {
 public:
  explicit Q4MAX(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

class XBattle : public ModeWindow {
 public:
  explicit XBattle(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

class GTR : public ModeWindow {
 public:
  explicit GTR(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

class RA4 : public ModeWindow {
 public:
  explicit RA4(App& app);
  void item_default_Click() override;

 protected:
  void Form_Load() override;
};

}  // namespace vh
