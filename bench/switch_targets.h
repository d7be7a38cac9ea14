#pragma once
// The windows the first-switch benchmark switches to, by the client window's menu items.
namespace vh::bench {

struct SwitchTarget {
  const char* label;
  const char* menu_text;
};

inline constexpr SwitchTarget kSwitchTargets[] = {
    {"Server", "&Server Mode"}, {"Q4MAX", "Q4&MAX Mode"}, {"X-Battle", "&X-Battle Mode"},
    {"GTR", "&GTR Mode"},       {"RA4", "&RA4 Mode"},
};

}  // namespace vh::bench
