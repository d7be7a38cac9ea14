#pragma once
// The catalogue's sections: the window that edits each, the mode_mask bits that select it, and
// the preset its entries start from.
#include <cstdint>
#include <span>

namespace vh {

// The windows that edit catalogue entries; Bob edits the view-bob entries of the player section.
enum class WindowId { Main, Bob, Server, Q4MAX, XBattle, GTR, RA4 };

// The six settings windows, in the order their status bars are reset.
inline constexpr WindowId kSettingsWindows[] = {WindowId::Main,    WindowId::Server, WindowId::Q4MAX,
                                                WindowId::XBattle, WindowId::RA4,    WindowId::GTR};

// The bits of a mode_mask; 32 and 16 are not used.
namespace mask {
inline constexpr int kClient = 2048;
inline constexpr int kServer = 1024;
inline constexpr int kQ4maxClient = 512;
inline constexpr int kQ4maxServer = 256;
inline constexpr int kXBattleClient = 128;
inline constexpr int kXBattleServer = 64;
inline constexpr int kRA4Client = 8;
inline constexpr int kRA4Server = 4;
inline constexpr int kGTRClient = 2;
inline constexpr int kGTRServer = 1;
}  // namespace mask

struct Section {
  int16_t id;
  WindowId window;   // whose status bars show its entries
  int bit;           // gathered (and written) when the mask holds this bit; 0: never gathered
  int search_mask;   // find_cvar searches it when the mask shares a bit with this
  const char* range;        // preset of the entries without a range of their own
  const char* mod_name;
  const char* mod_version;  // preset of the entries without a version of their own
};

inline constexpr Section kSectionTable[] = {
    {1, WindowId::Main, mask::kClient, mask::kClient, "", "q4base", "1.0.0.0"},
    {2, WindowId::Main, mask::kClient, mask::kClient, "", "q4base", "1.0.0.0"},
    {3, WindowId::Main, mask::kClient, mask::kClient, "", "q4base", "1.0.0.0"},
    {4, WindowId::Main, mask::kClient, mask::kClient, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {5, WindowId::Main, mask::kClient, mask::kClient, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {6, WindowId::Main, mask::kClient, mask::kClient, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {7, WindowId::Main, mask::kClient, mask::kClient, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {8, WindowId::Main, mask::kClient, mask::kClient, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {9, WindowId::Server, mask::kServer, mask::kServer, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {10, WindowId::Server, mask::kServer, mask::kServer, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {11, WindowId::Server, mask::kServer, mask::kServer, "[ 0 | 1 ]", "q4base", "1.0.0.0"},
    {12, WindowId::Server, 0, mask::kServer, "[ 0 | 1 ]", "pb", ""},  // written by the PunkBuster config
    {13, WindowId::Q4MAX, mask::kQ4maxClient, mask::kQ4maxClient, "[ 0 | 1 ]", "q4max", "0.71"},
    {14, WindowId::Q4MAX, mask::kQ4maxServer, mask::kQ4maxServer, "[ 0 | 1 ]", "q4max", "0.71"},
    {15, WindowId::XBattle, mask::kXBattleClient, mask::kXBattleClient, "[ 0 | 1 ]", "battle", "v0.12a"},
    {16, WindowId::XBattle, mask::kXBattleServer, mask::kXBattleServer, "[ 0 | 1 ]", "battle", "v0.12a"},
    // The Q4MAX mode config keys, gathered with the Q4MAX server side.
    {19, WindowId::Q4MAX, mask::kQ4maxServer, mask::kQ4maxClient | mask::kQ4maxServer, "[ 0 | 1 ]", "q4max",
     "0.71"},
    {20, WindowId::RA4, mask::kRA4Client, mask::kRA4Client, "[ 0 | 1 ]", "arena", "v0.5 Beta 1"},
    {21, WindowId::RA4, mask::kRA4Server, mask::kRA4Server, "[ 0 | 1 ]", "arena", "0.5 Beta 1"},
    {22, WindowId::GTR, mask::kGTRClient, mask::kGTRClient, "[ 0 | 1 ]", "gtr", "v0.12k"},
    {23, WindowId::GTR, mask::kGTRServer, mask::kGTRServer, "[ 0 | 1 ]", "gtr", "v0.12k"},
};

inline constexpr int kMaxSectionId = 23;

// The row of a section; null for 0, 17, 18 and numbers outside 1..23.
constexpr const Section* section_of(int id) {
  for (const Section& s : kSectionTable)
    if (s.id == id) return &s;
  return nullptr;
}

// The bits a mask selects, read from the highest down as the writers read them: a mask beyond
// the twelve bits selects the client bit and carries on below it.
constexpr int selected_bits(int mode_mask) {
  int selected = 0;
  int m = mode_mask;
  if (m < 0) return 0;
  for (int bit : {mask::kClient, mask::kServer, mask::kQ4maxClient, mask::kQ4maxServer, mask::kXBattleClient,
                  mask::kXBattleServer, 32, 16, mask::kRA4Client, mask::kRA4Server, mask::kGTRClient,
                  mask::kGTRServer}) {
    if (m < bit) continue;
    m -= bit;
    selected |= bit;
  }
  return selected;
}

}  // namespace vh
