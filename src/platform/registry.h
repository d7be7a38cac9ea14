#pragma once
// Read-only access to HKEY_LOCAL_MACHINE as a Wine prefix keeps it (the text file system.reg),
// where the Windows version of the game records its install folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace vh::platform {

// Looks up an environment variable; nullopt when it is not set.
using EnvGetter = std::function<std::optional<std::string>(const std::string& name)>;

// The environment of the running process.
EnvGetter process_environment();

// Value types as the registry numbers them.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

// The largest system.reg read: a prefix with much installed keeps some tens of MiB.
inline constexpr off_t kMaxRegistryFileSize = 64 << 20;

// Size of the buffer a value is read into; longer data cannot be read.
inline constexpr std::size_t kRegReadBufferSize = 1024;

struct RegistryValue {
  std::uint32_t type = 0;
  // The data as stored: string types as UTF-16LE with the zeros they are stored with.
  // A query hands string data back in Windows-1252 (characters the code page lacks become '?').
  std::string data;
};

// How a string value is handed back: in the code page, as the "A" query does, or as UTF-8 with
// every character it holds (for paths). Either way the read buffer counts code page bytes.
enum class RegText { CodePage, Utf8 };

// Reads a value under HKEY_LOCAL_MACHINE of the prefix. False (text "") when the key or value
// is missing, the data does not fit the read buffer or system.reg is larger than
// kMaxRegistryFileSize. Otherwise true, and: a string (REG_SZ)
// gives its text less one terminating zero; a number (REG_DWORD) gives its decimal text,
// signed 32-bit; any other type leaves text as passed. A key under SOFTWARE that the prefix
// lacks is looked for in the 32-bit view (SOFTWARE\Wow6432Node) as a 32-bit program sees it.
bool reg_read_string(const std::string& wine_prefix, std::string_view key_path,
                     std::string_view value_name, std::string& text, RegText form = RegText::CodePage);

// HKEY_LOCAL_MACHINE "SOFTWARE\Id\Quake 4" "InstallPath" as stored (a Windows path), or ""
// when it is missing, unreadable or neither a string nor a number.
std::string read_install_path_value(const std::string& wine_prefix, RegText form = RegText::CodePage);

// Turns "X:\folder\..." (UTF-8) into the Unix path of the prefix's dosdevices link for drive X
// (letter case ignored), backslashes becoming "/"; nothing else is added or removed. "" when
// the prefix has no such drive. A text that does not start with a drive letter and a colon
// comes back unchanged.
std::string wine_path_to_unix(const std::string& wine_prefix, std::string_view windows_path);

}  // namespace vh::platform
