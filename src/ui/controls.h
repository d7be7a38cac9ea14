#pragma once
// Control arrays that take their size from their window's layout. A member is made the first
// time its index is reached while the window is built and keeps its address from then on; the
// members iterate in index order. The build ends with the form's load: from then on a member never
// made is refused, and so is one made but never set up, or an index below the highest that nothing
// reached. A refusal stops the program naming the member as it is spelt ("misc_tb[7]").
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "ui/control.h"

namespace vh::ui {

// What every control array has, whatever its members' type.
class ControlArray {
 public:
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // One past the highest index reached.
  std::size_t size() const { return size_; }

 protected:
  // Makes a control of the array's type in place.
  using Make = Control* (*)(void* place);
  ControlArray(Make make, std::size_t member_size) : make_(make), member_size_(member_size) {}
  ~ControlArray();
  // The member at index: made while the build lasts, refused after it.
  Control& reach(std::ptrdiff_t index) {
    if (Control* m = index >= 0 ? member(static_cast<std::size_t>(index)) : nullptr) return *m;
    return make_member(index);
  }
  // The member at index, which must exist.
  Control& existing(std::ptrdiff_t index) const {
    if (Control* m = index >= 0 ? member(static_cast<std::size_t>(index)) : nullptr) return *m;
    refuse(index, "is never laid out");
  }
  // The member at index; null where none is made.
  Control* member(std::size_t index) const {
    const Place p = place_of(index);
    return p.block < kBlocks && blocks_[p.block] ? made(p.block)[p.slot] : nullptr;
  }

 private:
  friend class Control;
  friend class Form;
  // The members stand in blocks allocated as the array grows, none moving: block b holds
  // kFirstBlock * 2^b members from index kFirstBlock * (2^b - 1) on, after a table of which of
  // them are made. Most arrays take one allocation.
  static constexpr std::size_t kFirstBlock = 4;
  static constexpr std::size_t kBlocks = 16;
  struct Place {
    std::size_t block, slot;
  };
  static Place place_of(std::size_t index) {
    const auto block = static_cast<std::size_t>(std::bit_width(index / kFirstBlock + 1)) - 1;
    return {block, index - kFirstBlock * ((std::size_t{1} << block) - 1)};
  }
  Control** made(std::size_t block) const { return reinterpret_cast<Control**>(blocks_[block].get()); }
  Control& make_member(std::ptrdiff_t index);
  // "misc_tb[7]", the member as its array's laid-out members are named.
  std::string spelling(std::ptrdiff_t index) const;
  // A member was set up on form: the form checks the array when its build ends.
  void joined(Form& form);
  // The form's build ended: every member below the highest must have been set up.
  void end_build();
  [[noreturn]] void refuse(std::ptrdiff_t index, const char* why) const;

  Make make_;
  std::size_t member_size_;
  std::size_t size_ = 0;
  std::array<std::unique_ptr<std::byte[]>, kBlocks> blocks_;
  Form* form_ = nullptr;
  bool built_ = false;
};

template <class T>
class Controls : public ControlArray {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  Controls() : ControlArray([](void* place) -> Control* { return new (place) T; }, sizeof(T)) {}

  template <std::integral I>
  T& operator[](I index) {
    return static_cast<T&>(reach(static_cast<std::ptrdiff_t>(index)));
  }
  template <std::integral I>
  const T& operator[](I index) const {
    return static_cast<const T&>(existing(static_cast<std::ptrdiff_t>(index)));
  }

  // The members made so far, in index order.
  template <class U>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<U>;
    using difference_type = std::ptrdiff_t;
    using pointer = U*;
    using reference = U&;
    Iterator() = default;
    Iterator(const Controls* array, std::size_t at) : array_(array), at_(at) { skip(); }
    U& operator*() const { return static_cast<U&>(*array_->member(at_)); }
    U* operator->() const { return &**this; }
    Iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void skip() {
      while (at_ < array_->size() && !array_->member(at_)) ++at_;
    }
    const Controls* array_ = nullptr;
    std::size_t at_ = 0;
  };
  Iterator<T> begin() { return {this, 0}; }
  Iterator<T> end() { return {this, size()}; }
  Iterator<const T> begin() const { return {this, 0}; }
  Iterator<const T> end() const { return {this, size()}; }
};

}  // namespace vh::ui
