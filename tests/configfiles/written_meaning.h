#pragma once
// What the game sets from each kind of written config, against what the windows show: every
// cvar the file sets is set once, to the value of the window the file takes it from: of the
// entries of its name that the file writes, the one the lookup under the file's mask reaches
// first (the file writes its sections in that order).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/sections.h"
#include "configfiles/config_writer.h"
#include "support/game_console.h"

namespace vh::test {

struct WrittenKind {
  const char* what;
  int mask;
  bool autoexec = false;
};

// Every kind of file the two save dialogs write, with every window each can hold.
inline constexpr WrittenKind kWrittenKinds[] = {
    {"full client config", 2048 + 512 + 128 + 8 + 2},
    {"client config with server cvars", 4047},
    {"server config", 1024},
    {"Q4MAX server config", 1024 + 256},
    {"X-Battle server config", 1024 + 64},
    {"RA4 server config", 1024 + 4},
    {"GTR server config", 1024 + 1},
    {"autoexec", 2048 + 512 + 128 + 8 + 2, true},
    {"autoexec with server cvars", 4047, true},
};

inline bool is_catalogue_cvar(std::string_view name) { return !cvar_entries(name).empty(); }

// The file of this kind written from the windows, run by the game's console.
inline GameConsole run_written(App& app, const WrittenKind& kind) {
  platform::TextFileWriter file;
  const Gather gather = [&app](int mask) { app.gather_values(mask); };
  if (kind.autoexec)
    write_autoexec(app, file, kind.mask, gather);
  else
    write_config(app, file, "/cfg/written.cfg", kind.mask, "", gather);
  GameConsole game(is_catalogue_cvar);
  for (const std::string& line : file.lines()) game.run(line);
  return game;
}

// The entry a file of this kind takes a cvar from: the first of the name's entries in its
// selected sections (an autoexec leaves out those the game archives itself).
inline CvarAddress written_place(std::string_view name, const WrittenKind& kind) {
  const CvarAddress found = find_cvar(name, kind.mask);
  for (const CvarAddress& at : cvar_entries(name)) {
    if ((section_of(at.section)->bit & kind.mask) == 0 && at != found) continue;
    if (kind.autoexec && catalogue().entry(at.section, at.index).flags >= kAR) continue;
    return at;
  }
  return {};
}

// The value the window the file takes a cvar from shows, as the writer gathered it.
inline const std::string& window_value(App& app, std::string_view name, const WrittenKind& kind) {
  const CvarAddress at = written_place(name, kind);
  return app.options().cvar_values[static_cast<size_t>(at.section)][static_cast<size_t>(at.index)];
}

// Writes the file and checks each catalogue cvar it sets; returns what the game holds.
inline GameConsole expect_written_as_shown(App& app, const WrittenKind& kind, const std::string& where) {
  GameConsole game = run_written(app, kind);
  for (const auto& [name, cvar] : game.cvars()) {
    if (find_cvar(name, kind.mask).section == 0) continue;  // a user variable
    EXPECT_EQ(cvar.sets, 1) << where << ", " << kind.what << ": " << name << " is set " << cvar.sets << " times";
    EXPECT_EQ(cvar.value, window_value(app, name, kind)) << where << ", " << kind.what << ": " << name;
  }
  return game;
}

}  // namespace vh::test
