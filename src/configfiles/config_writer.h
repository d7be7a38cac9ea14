#pragma once
// The config script writer and the autoexec script writer.
#include <functional>
#include <string>
#include <vector>

#include "platform/textfile.h"

namespace vh {

class App;
class Catalogue;

// Copies the values of the windows that a mask selects into cvar_values; the writers call it
// before they read the values (App::gather_values).
using Gather = std::function<void(int mode_mask)>;

// A full config script: a client config for any mask outside 1024..2047, else a server config.
void write_config(App& app, platform::TextFileWriter& file, const std::string& path, int mode_mask,
                  const std::string& config_name, const Gather& gather);
platform::WriteResult config_generate(App& app, const std::string& path, int mode_mask,
                                      const std::string& config_name);

// An autoexec script: the cvars the game does not archive itself (flags below 32).
void write_autoexec(App& app, platform::TextFileWriter& file, int mode_mask, const Gather& gather);
platform::WriteResult autoexec_generate(App& app, const std::string& path, int mode_mask);

// A catalogue block of a script as the writers follow it: its heading ("" for an autoexec block
// without one), its section and the entries it writes where their traits and values let it.
struct PlannedBlock {
  std::string heading;
  int section;
  std::vector<int> entries;
};
// Every catalogue block of a config script (the client part, the server part, the mod blocks) and
// of an autoexec script, in the order the writers write them, for the entries of `cat`.
std::vector<PlannedBlock> config_plan(const Catalogue& cat);
std::vector<PlannedBlock> autoexec_plan(const Catalogue& cat);

}  // namespace vh
