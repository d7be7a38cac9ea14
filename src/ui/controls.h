#pragma once
// Control arrays that take their size from their window's layout. A member is made the first
// time its index is reached while the window is built and keeps its address from then on; the
// members iterate in index order. The build ends with the form's load: from then on a member never
// made is refused, and so is one made but never set up, or an index below the highest that nothing
// reached. A refusal stops the program naming the member as it is spelt ("misc_tb[7]").
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace vh::ui {

// What every control array has, whatever its members' type.
class ControlArray {
 public:
  ControlArray() = default;
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // One past the highest index reached.
  std::size_t size() const { return members_.size(); }
  bool empty() const { return members_.empty(); }
  // "misc_tb[7]", the member as its array's laid-out members are named.
  std::string spelling(std::ptrdiff_t index) const;

 protected:
  ~ControlArray();
  // The member at index: made while the build lasts, refused after it.
  Control& reach(std::ptrdiff_t index, std::unique_ptr<Control> (*make)());
  // The member at index, which must exist.
  Control& existing(std::ptrdiff_t index) const;
  Control* member(std::size_t index) const { return members_[index].get(); }

 private:
  friend class Control;
  friend class Form;
  // A member was set up on form: the form checks the array when its build ends.
  void joined(Form& form);
  // The form's build ended: every member below the highest must have been set up.
  void end_build();
  [[noreturn]] void refuse(std::ptrdiff_t index, const char* why) const;

  std::vector<std::unique_ptr<Control>> members_;
  Form* form_ = nullptr;
  bool built_ = false;
};

template <class T>
class Controls : public ControlArray {
 public:
  Controls() = default;
  ~Controls() = default;

  template <std::integral I>
  T& operator[](I index) {
    return static_cast<T&>(reach(static_cast<std::ptrdiff_t>(index), [] { return std::unique_ptr<Control>(new T); }));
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
