#include "binding/binding.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "app/app.h"
#include "catalogue/catalogue.h"
#include "common/text.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace vh::binding {

namespace {

constexpr int kMaxSection = kMaxSectionId;

std::string decimal(long long n) { return std::to_string(n); }

// The whole number a value text stands for (0 for a text that is no number).
long long whole(const std::string& value) {
  const auto n = numeric_value(value);
  if (!n || !std::isfinite(*n)) return 0;
  if (*n > 1e15) return static_cast<long long>(1e15);
  if (*n < -1e15) return static_cast<long long>(-1e15);
  return static_cast<long long>(round_half_even(*n));
}

int clamp_position(long long position, int count) {
  if (count <= 0) return -1;
  if (position < 0) return 0;
  if (position >= count) return count - 1;
  return static_cast<int>(position);
}

double number_or_zero(const std::string& text) { return numeric_value(text).value_or(0); }

const Params kNoParams{};

const Params& params_of(const Row& row) { return row.params ? *row.params : kNoParams; }

int weight_of(const Params& p, int i) {
  return p.weights.empty() ? (1 << i) : p.weights[static_cast<size_t>(i)];
}

// The state a check box takes for a value: 0, 1 or 2.
int check_state(const std::string& value) {
  const long long n = whole(value);
  return n < 0 ? 0 : (n > 2 ? 2 : static_cast<int>(n));
}

// What a value sets in a group row's boxes: the boxes it ticks, in the order they are ticked
// (each box at first as cleared), and for a word list the words no box stands for.
struct GroupValue {
  std::vector<int> ticked;
  std::string others;
};

GroupValue group_value(const Row& r, const std::string& value) {
  const Params& p = params_of(r);
  GroupValue group;
  if (r.kind == Kind::BitSum) {
    long long rest = whole(value);
    // A modulo keeps the low bits of any whole number, read exactly up to 64 bits.
    if (p.modulo > 0 && to_whole_number(value, rest) && rest >= p.modulo) rest %= p.modulo;
    for (int i = p.group_size - 1; i >= 0; --i) {
      const int w = weight_of(p, i);
      if (rest >= w) {
        group.ticked.push_back(i);
        rest -= w;
      }
    }
    return group;
  }
  size_t pos = 0;
  while (pos < value.size()) {
    const size_t end = std::min(value.find(' ', pos), value.size());
    const std::string word = value.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    bool matched = false;
    for (int i = 0; i < p.group_size && !matched; ++i) {
      if (iequals(word, p.words[static_cast<size_t>(i)])) {
        group.ticked.push_back(i);
        matched = true;
      }
    }
    if (!matched) group.others += (group.others.empty() ? "" : " ") + word;
  }
  return group;
}

// Sets a row's own control (of a kind with one control) to a value.
void set_control(ui::Control& control, const Row& r, const std::string& value);


}  // namespace

bool to_whole_number(const std::string& value, long long& result) {
  // A plain whole number is read exactly, so no digit is lost to floating point.
  const std::string t = trim_blanks(value);
  std::string_view body = t;
  const bool negative = !body.empty() && body.front() == '-';
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  if (!body.empty() && body.find_first_not_of("0123456789") == std::string_view::npos) {
    std::string plain(negative ? "-" : "");
    plain.append(body);
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    return ec == std::errc() && end == plain.data() + plain.size();
  }
  const auto number = numeric_value(value);
  if (!number) return false;
  const double r = round_half_even(*number);
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return false;
  result = static_cast<long long>(r);
  return true;
}

std::string cvar_validate(int section, int index, std::string value) {
  const Catalogue& cat = catalogue();
  if (index < 1 || index > cat.count(section)) return value;
  const std::string& fallback = cat.entry(section, index).default_value;
  long long n = 0;
  switch (cat.import_type(section, index)) {
    case kFloat:
      return is_numeric(value) ? value : fallback;
    case kInteger:
      // Any whole number a 64-bit integer holds is kept (ports up to 65535 survive).
      return to_whole_number(value, n) ? decimal(n) : fallback;
    case kBoolean:
      return to_whole_number(value, n) ? (n >= 1 ? "1" : "0") : fallback;
    default:
      return value;
  }
}

int forward_index(const Row& r, const Entry& f) {
  return catalogue().index_of(f.section, f.name ? f.name : r.cvar);
}

int keyword_position(std::span<const KeywordPosition> words, const std::string& value, int no_match) {
  const std::string upper = to_upper_ascii(value);
  for (const KeywordPosition& k : words)
    if (upper == k.word) return k.position;
  return no_match;
}

std::vector<Row> resolve_rows(std::span<const Row> table) {
  std::vector<Row> rows(table.begin(), table.end());
  for (Row& r : rows) {
    r.index = static_cast<int16_t>(catalogue().index_of(r.section, r.cvar ? r.cvar : ""));
    const auto fault = [&](const std::string& what) {
      throw std::logic_error("binding row " + std::to_string(r.section) + " \"" + (r.cvar ? r.cvar : "") + "\": " + what);
    };
    if (r.index == 0) fault("no such entry in its section");
    for (const Entry& f : params_of(r).forwards)
      if (forward_index(r, f) == 0) fault("its forward names no entry of section " + std::to_string(f.section));
  }
  return rows;
}

void check_bound_once(std::span<const Row* const> rows) {
  std::map<std::tuple<Win, std::string, int>, const Row*> bound;
  for (const Row* r : rows) {
    if (!r->control || !*r->control || r->kind == Kind::Custom || r->kind == Kind::WeaponConfig) continue;
    const Params& p = params_of(*r);
    const int count = r->kind == Kind::BitSum || r->kind == Kind::WordList ? p.group_size : 1;
    for (int i = 0; i < count; ++i) {
      const int index = r->first < 0 ? -1 : r->first + i;
      const auto [at, fresh] = bound.try_emplace({r->window, r->control, index}, r);
      if (fresh) continue;
      const Row& other = *at->second;
      throw std::logic_error("binding row " + std::to_string(r->section) + " \"" + r->cvar + "\": its control " +
                             r->control + (index < 0 ? "" : "(" + std::to_string(index) + ")") +
                             " is bound by binding row " + std::to_string(other.section) + " \"" + other.cvar +
                             "\" too");
    }
  }
}

Binder::Binder(App& app)
    : app_(app), rows_(kMaxSection + 1), forwards_(kMaxSection + 1), controls_(kMaxSection + 1) {
  std::vector<const Row*> all;
  for (auto table : {client_rows(), server_rows(), q4max_rows(), xbattle_rows(), ra4_gtr_rows()})
    for (const Row& r : table) all.push_back(&r);
  check_bound_once(all);
  for (auto table : {client_rows(), server_rows(), q4max_rows(), xbattle_rows(), ra4_gtr_rows()}) {
    for (const Row& r : table) {
      if (r.section < 1 || r.section > kMaxSection || r.index < 1) continue;
      auto& section = rows_[static_cast<size_t>(r.section)];
      auto& controls = controls_[static_cast<size_t>(r.section)];
      auto& forwards = forwards_[static_cast<size_t>(r.section)];
      if (section.size() <= static_cast<size_t>(r.index)) {
        section.resize(static_cast<size_t>(r.index) + 1, nullptr);
        controls.resize(static_cast<size_t>(r.index) + 1, nullptr);
        forwards.resize(static_cast<size_t>(r.index) + 1);
      }
      section[static_cast<size_t>(r.index)] = &r;
      for (const Entry& f : params_of(r).forwards)
        forwards[static_cast<size_t>(r.index)].push_back({f.section, forward_index(r, f)});
      controls[static_cast<size_t>(r.index)] =
          r.control && *r.control ? app_.form(r.window).find(r.control, r.first) : nullptr;
      check_row(app_, r);
    }
  }
}

namespace {

// The kind of control each kind of row reads and sets (Custom and WeaponConfig name their own).
ui::Kind control_kind(Kind kind) {
  switch (kind) {
    case Kind::Text:
      return ui::Kind::TextBox;
    case Kind::ComboText:
      return ui::Kind::ComboBox;
    case Kind::ListPosition:
    case Kind::ValueList:
    case Kind::PowerOfTwo:
    case Kind::Keyword:
      return ui::Kind::DropDown;
    default:
      return ui::Kind::CheckBox;
  }
}

}  // namespace

namespace {

// A list a position of which stands for its entry's value holds an item for each value of the
// entry's range: a value past the last item would be taken as the last.
void check_items(const ui::ItemList& list, const std::string& name, const Row& r) {
  const int index = catalogue().index_of(r.section, r.cvar);
  if (index == 0) return;
  const cvar_info& entry = catalogue().entry(r.section, index);
  const RangeSpec& range = entry.range_spec;
  if (range.kind != RangeKind::Bounds && range.kind != RangeKind::Choices) return;
  const int needed = static_cast<int>(range.high) - params_of(r).offset + 1;
  if (list.list_count() < needed)
    throw std::logic_error(name + " holds " + std::to_string(list.list_count()) + " items, fewer than the " +
                           std::to_string(needed) + " its entry's range " + entry.range + " needs");
}

}  // namespace

void check_row(App& app, const Row& r) {
  const Params& p = params_of(r);
  ui::Form& window = app.form(r.window);
  try {
    switch (r.kind) {
      case Kind::Custom:
        // A gather hook only reads its controls: running it once finds any it cannot reach.
        if (p.gather_hook) p.gather_hook(app);
        break;
      case Kind::WeaponConfig:
        weapon_config_controls(window, r.first, p.fields);
        break;
      default: {
        if (!r.control || !*r.control) throw std::logic_error("no control named");
        const int count = r.kind == Kind::BitSum || r.kind == Kind::WordList ? p.group_size : 1;
        if (count < 1) throw std::logic_error("a group of no check boxes");
        for (int i = 0; i < count; ++i) {
          const int index = r.first < 0 ? -1 : r.first + i;
          const ui::Control* c = window.find(r.control, index);
          const std::string name = std::string(r.control) + (index < 0 ? "" : "(" + std::to_string(index) + ")");
          if (!c) throw std::logic_error(window.name() + " has no control " + name);
          if (c->kind() != control_kind(r.kind)) throw std::logic_error(window.name() + "'s " + name + " is not of the row's kind");
          if (r.kind == Kind::ListPosition) check_items(*static_cast<const ui::ItemList*>(c), window.name() + "'s " + name, r);
        }
        break;
      }
    }
    if (p.text_box) window.get<ui::TextBox>(p.text_box);
    if (p.total_label) window.get<ui::Label>(p.total_label);
    if (p.word_list) window.get<ui::ItemList>(p.word_list);
  } catch (const std::logic_error& e) {
    throw std::logic_error("binding row " + std::to_string(r.section) + " \"" + r.cvar + "\": " + e.what());
  }
}

const Row* Binder::row(int section, int index) const {
  if (section < 1 || section > kMaxSection || index < 1) return nullptr;
  const auto& rows = rows_[static_cast<size_t>(section)];
  return static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)] : nullptr;
}

ui::Control* Binder::control(const Row& r, int offset) const {
  if (offset == 0) return controls_[static_cast<size_t>(r.section)][static_cast<size_t>(r.index)];
  return app_.form(r.window).find(r.control, r.first + offset);
}

void Binder::drop_typed_quotes() const {
  const auto drop_quotes = [](ui::Control* c) {
    if (!c) return;
    if (c->kind() == ui::Kind::TextBox) static_cast<ui::TextBox*>(c)->set_dropped("\"");
    if (c->kind() == ui::Kind::ComboBox) static_cast<ui::ComboBox*>(c)->set_dropped("\"");
  };
  for (const auto& section : rows_) {
    for (const Row* r : section) {
      if (!r) continue;
      const Params& p = params_of(*r);
      ui::Form& window = app_.form(r->window);
      if (r->kind == Kind::WeaponConfig) {
        for (ui::Control* c : weapon_config_controls(window, r->first, p.fields)) drop_quotes(c);
        continue;
      }
      for (int i = 0; i < std::max(p.group_size, 1); ++i) drop_quotes(control(*r, i));
      if (p.text_box) drop_quotes(window.find(p.text_box));
    }
  }
}

void Binder::gather_values(int mode_mask) {
  const int selected = selected_bits(mode_mask);
  for (const Section& section : kSectionTable)
    if ((section.bit & selected) != 0) gather_section(section.id);
}

void Binder::gather_section(int section) {
  auto& values = app_.options().cvar_values[static_cast<size_t>(section)];
  const int count = catalogue().count(section);
  values.resize(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) {
    const Row* r = row(section, i);
    if (r) values[static_cast<size_t>(i)] = gather(*r);
  }
}

std::string Binder::gather(const Row& r) const {
  const Params& p = params_of(r);
  ui::Control* c = control(r);
  switch (r.kind) {
    case Kind::Custom:
      return p.gather_hook ? p.gather_hook(app_) : std::string();
    case Kind::WeaponConfig:
      return gather_weapon_config(app_.form(r.window), r.first, p.fields);
    case Kind::BitSum: {
      if (p.total_label) {
        ui::Control* total = app_.form(r.window).find(p.total_label);
        return total ? total->caption() : std::string();
      }
      int sum = 0;
      for (int i = 0; i < p.group_size; ++i) {
        auto* box = static_cast<ui::CheckBox*>(control(r, i));
        if (box && box->value() != 0) sum += weight_of(p, i);
      }
      return decimal(sum);
    }
    case Kind::WordList: {
      std::string words;
      for (int i = 0; i < p.group_size; ++i) {
        auto* box = static_cast<ui::CheckBox*>(control(r, i));
        if (box && box->value() != 0) words += std::string(p.words[static_cast<size_t>(i)]) + " ";
      }
      if (p.text_box) {
        if (auto* box = static_cast<ui::TextBox*>(app_.form(r.window).find(p.text_box))) words += box->text();
      }
      return trim_blanks(words);
    }
    default:
      break;
  }
  if (!c) return {};
  switch (r.kind) {
    case Kind::Text:
      return static_cast<ui::TextBox*>(c)->text();
    case Kind::Check:
      return decimal(static_cast<ui::CheckBox*>(c)->value());
    case Kind::ComboText:
      return static_cast<ui::ComboBox*>(c)->text();
    case Kind::ListPosition:
      return decimal(static_cast<ui::DropDown*>(c)->list_index() + p.offset);
    case Kind::ValueList: {
      const int pos = static_cast<ui::DropDown*>(c)->list_index();
      return pos >= 0 && pos < static_cast<int>(p.values.size()) ? p.values[static_cast<size_t>(pos)] : "";
    }
    case Kind::PowerOfTwo: {
      const int pos = static_cast<ui::DropDown*>(c)->list_index();
      return decimal(pos < 0 ? 0 : 1LL << pos);
    }
    case Kind::Keyword: {
      auto* list = static_cast<ui::DropDown*>(c);
      if (p.word_list) {
        auto* words = static_cast<ui::ItemList*>(app_.form(r.window).find(p.word_list));
        return words ? words->item(list->list_index()) : std::string();
      }
      if (!p.words.empty()) {
        const int pos = list->list_index();
        return pos >= 0 && pos < static_cast<int>(p.words.size()) ? p.words[static_cast<size_t>(pos)] : "";
      }
      return list->text();
    }
    default:
      return {};
  }
}

void Binder::cvar_apply_shared(CvarAddress first, std::span<const CvarAddress> entries, const std::string& value) {
  reached_.clear();
  recording_ = true;
  cvar_apply(first.section, first.index, value);
  for (const CvarAddress& entry : entries)
    if (std::find(reached_.begin(), reached_.end(), entry) == reached_.end()) cvar_apply(entry.section, entry.index, value);
  recording_ = false;
}

void Binder::cvar_apply(int section, int index, const std::string& value_in) {
  if (recording_) reached_.push_back({section, index});
  const std::string value = cvar_validate(section, index, value_in);
  const Row* r = row(section, index);
  if (!r) return;
  const Params& p = params_of(*r);
  const auto& forwards = forwards_[static_cast<size_t>(section)][static_cast<size_t>(index)];
  if (p.forward_first)
    for (const Address& f : forwards) cvar_apply(f.section, f.index, value);
  if (p.apply) apply(*r, value);
  if (p.after_apply) p.after_apply(app_);
  if (!p.forward_first)
    for (const Address& f : forwards) cvar_apply(f.section, f.index, value);
}

void Binder::apply(const Row& r, const std::string& value) {
  const Params& p = params_of(r);
  switch (r.kind) {
    case Kind::Custom:
      if (p.apply_hook) p.apply_hook(app_, value);
      return;
    case Kind::WeaponConfig:
      apply_weapon_config(app_.form(r.window), r.first, p.fields, value);
      return;
    case Kind::BitSum:
    case Kind::WordList: {
      for (int i = 0; i < p.group_size; ++i)
        if (auto* box = static_cast<ui::CheckBox*>(control(r, i))) box->set_value(0);
      const GroupValue group = group_value(r, value);
      for (int i : group.ticked)
        if (auto* box = static_cast<ui::CheckBox*>(control(r, i))) box->set_value(1);
      if (p.text_box) {
        if (auto* box = static_cast<ui::TextBox*>(app_.form(r.window).find(p.text_box))) box->assign_text(group.others);
      }
      return;
    }
    default:
      break;
  }
  if (ui::Control* c = control(r)) set_control(*c, r, value);
}

namespace {

// Where a list row's value puts its list: a position, or kKeep where it leaves the list alone.
constexpr int kKeep = -2;

int list_position(const Row& r, const ui::ItemList& list, const std::string& value) {
  const Params& p = params_of(r);
  switch (r.kind) {
    case Kind::ListPosition:
      return clamp_position(whole(value) - p.offset, list.list_count());
    case Kind::ValueList: {
      const double v = number_or_zero(value);
      int chosen = 0;
      for (size_t i = 0; i < p.values.size(); ++i)
        if (number_or_zero(p.values[i]) <= v) chosen = static_cast<int>(i);
      return clamp_position(chosen, list.list_count());
    }
    case Kind::PowerOfTwo: {
      const double v = number_or_zero(value);
      long long position = 0;
      if (v > 16) position = list.list_count() - 1;
      else if (v >= 1) position = std::llround(std::log2(v));
      return clamp_position(position, list.list_count());
    }
    case Kind::Keyword: {
      if (!p.positions.empty()) return keyword_position(p.positions, value, p.no_match_position);
      const auto count = p.words.empty() ? list.list_count() : static_cast<int>(p.words.size());
      for (int i = 0; i < count; ++i) {
        const std::string word = p.words.empty() ? list.item(i) : p.words[static_cast<size_t>(i)];
        if (p.ignore_case ? iequals(word, value) : word == value) return i;
      }
      switch (p.no_match) {
        case NoMatch::First: return 0;
        case NoMatch::Last: return list.list_count() - 1;
        case NoMatch::Nothing: return -1;
        case NoMatch::Keep: return kKeep;
      }
      return kKeep;
    }
    default:
      return kKeep;
  }
}

bool is_list_kind(Kind kind) {
  return kind == Kind::ListPosition || kind == Kind::ValueList || kind == Kind::PowerOfTwo || kind == Kind::Keyword;
}

void set_control(ui::Control& control, const Row& r, const std::string& value) {
  const Params& p = params_of(r);
  ui::Control* c = &control;
  switch (r.kind) {
    case Kind::Text:
      static_cast<ui::TextBox*>(c)->assign_text(p.upper_case ? to_upper_ascii(value) : value);
      return;
    case Kind::Check:
      static_cast<ui::CheckBox*>(c)->set_value(check_state(value));
      return;
    case Kind::ComboText:
      static_cast<ui::ComboBox*>(c)->assign_text(value);
      return;
    default:
      if (is_list_kind(r.kind)) {
        auto* list = static_cast<ui::DropDown*>(c);
        const int position = list_position(r, *list, value);
        if (position != kKeep) list->set_list_index(position);
      }
      return;
  }
}

// A control by its name and index.
struct Key {
  std::string_view name;
  int index;
  bool operator<(const Key& other) const { return name != other.name ? name < other.name : index < other.index; }
};

// Runs f on every row of the window that names a control.
template <class F>
void each_row_of(Win window, F f) {
  for (auto table : {client_rows(), server_rows(), q4max_rows(), xbattle_rows(), ra4_gtr_rows()})
    for (const Row& r : table)
      if (r.window == window && r.control) f(r);
}

// The entry's default as the row applies it.
std::string default_of(const Row& r) {
  return cvar_validate(r.section, r.index, catalogue().entry(r.section, r.index).default_value);
}

}  // namespace

std::function<bool(ui::Control&)> start_values(Win window) {
  // Each control a row of the window reads as a text box or a check box, with its place in the
  // row's group (0 for a single control, the word list's text box after the boxes).
  struct Place {
    const Row* row;
    int member;
  };
  auto places = std::make_shared<std::map<Key, Place>>();
  each_row_of(window, [&](const Row& r) {
    const Params& p = params_of(r);
    switch (r.kind) {
      case Kind::Text:
      case Kind::Check:
        places->emplace(Key{r.control, r.first}, Place{&r, 0});
        break;
      case Kind::BitSum:
      case Kind::WordList:
        for (int i = 0; i < p.group_size; ++i)
          places->emplace(Key{r.control, r.first < 0 ? -1 : r.first + i}, Place{&r, i});
        if (p.text_box) places->emplace(Key{p.text_box, -1}, Place{&r, p.group_size});
        break;
      default:
        break;
    }
  });
  return [places](ui::Control& control) {
    const auto found = places->find(Key{control.name(), control.index()});
    if (found == places->end()) return false;
    const Row& r = *found->second.row;
    const int member = found->second.member;
    // A control of another kind than its row reads is left to the binder's check to name.
    const bool single = r.kind == Kind::Text || r.kind == Kind::Check;
    const bool others = !single && member == params_of(r).group_size;  // the word list's text box
    const bool text_box = r.kind == Kind::Text || others;
    if (control.kind() != (text_box ? ui::Kind::TextBox : ui::Kind::CheckBox)) return false;
    const std::string value = default_of(r);
    if (single) {
      set_control(control, r, value);
      return true;
    }
    const GroupValue group = group_value(r, value);
    if (others) {
      static_cast<ui::TextBox&>(control).assign_text(group.others);
    } else {
      const bool ticked = std::find(group.ticked.begin(), group.ticked.end(), member) != group.ticked.end();
      static_cast<ui::CheckBox&>(control).set_value(ticked ? 1 : 0);
    }
    return true;
  };
}

std::function<int(const ui::ItemList&)> start_positions(Win window) {
  auto lists = std::make_shared<std::map<Key, const Row*>>();
  each_row_of(window, [&](const Row& r) {
    if (is_list_kind(r.kind) || r.kind == Kind::ComboText) lists->emplace(Key{r.control, r.first}, &r);
  });
  return [lists](const ui::ItemList& list) {
    const auto found = lists->find(Key{list.name(), list.index()});
    if (found == lists->end()) return -1;
    const Row& r = *found->second;
    const std::string value = default_of(r);
    // A list of another kind than its row reads is left to the binder's check to name.
    if (list.kind() != control_kind(r.kind)) return -1;
    // A combo box starts on the item its text would choose.
    if (r.kind == Kind::ComboText) {
      const auto& items = list.items();
      const auto item = std::find(items.begin(), items.end(), value);
      return item == items.end() ? -1 : static_cast<int>(item - items.begin());
    }
    const int position = list_position(r, list, value);
    return position == kKeep ? -1 : position;
  };
}

void start_from_defaults(ui::Form& form, Win window) {
  form.start_value = start_values(window);
  form.start_position = start_positions(window);
}

}  // namespace vh::binding
