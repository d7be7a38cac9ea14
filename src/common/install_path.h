#pragma once
#include <string>
#include <string_view>

#include "platform/mount_watch.h"
#include "platform/registry.h"

namespace vh {

// Where the launchers Linux players run the game through keep it.
struct InstallPlaces {
  std::string wine_prefix;     // $WINEPREFIX; "" when it is not set
  std::string home;            // $HOME; "" when it is not set
  std::string native_install;  // the native port's install folder; "" for none
};

// Where the native port installs itself.
inline constexpr std::string_view kNativeInstall = "/usr/local/games/quake4";

// The places of an environment: $WINEPREFIX and $HOME as set (empty counts as not set; a
// home's trailing "/" dropped) and kNativeInstall.
InstallPlaces install_places(const platform::EnvGetter& env);

// The game's install folder, as a Unix path in the file system's bytes (links left as they
// stand); "" when there is none. The first existing folder of, in this order:
//  1. "InstallPath" under HKEY_LOCAL_MACHINE "SOFTWARE\Id\Quake 4" of $WINEPREFIX;
//  2. Steam (app 2210): under each Steam root, the libraries its steamapps/libraryfolders.vdf
//     names and the root itself; in the library holding steamapps/appmanifest_2210.acf, the
//     value in its Proton prefix (steamapps/compatdata/2210/pfx), else
//     steamapps/common/<the manifest's installdir>;
//  3. the value in ~/.wine, then in the prefixes of Bottles, Lutris and Heroic;
//  4. the native port: ~/.quake4, else its install folder.
// Files are only read; a malformed or oversized one is passed over.
std::string get_install_path(const InstallPlaces& places);
// The same, with every path told to touch before it is looked at (and the place its links lead
// to); a path touch leaves alone is passed over as one that does not exist.
std::string get_install_path(const InstallPlaces& places, platform::Touch& touch);

// get_install_path run in a MountWatch helper: a place on a mount that does not answer within
// about a second is passed over like an absent one and the search goes on; later searches pass
// that mount over at once until it has answered.
class InstallFolderSearch {
 public:
  InstallFolderSearch();
  // "" also when the helper cannot run.
  std::string find(const InstallPlaces& places);

 private:
  platform::MountWatch watch_;
};

// "InstallPath" of one Wine prefix, turned into a Unix path through its dosdevices (UTF-8,
// every character the value holds); "" when there is none. A value that is not a drive path (a
// number, for one) is passed on as read. Whether the folder exists is not asked.
std::string prefix_install_path(const std::string& wine_prefix);

}  // namespace vh
