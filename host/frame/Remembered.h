#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// Tells apart the editors, also one that takes the place of another which is gone; 0 while none is open.
std::uint64_t ZAXCurrentEditorSerial();

// What a command keeps from one run to the next, such as a mode, a radius or a toggle, for the user of the open
// editor. A new editor starts from the initial value again, so that what one document, test or script chose never
// reaches the next:
//
//   static inline ZAXRemembered<bool> _lastFreeHand{false};
//   if (*_lastFreeHand) ...;  _lastFreeHand = true;
template <class T>
class ZAXRemembered {
 public:
  ZAXRemembered() : ZAXRemembered(T{}) {}
  explicit ZAXRemembered(T initial) : _initial([initial] { return initial; }) {}
  // For a value that depends on what is set when the editor opens, such as the host's switches.
  template <std::invocable Initial>
  explicit ZAXRemembered(Initial initial) : _initial(std::move(initial)) {}
  // Kept in one place: a moved-from one would have no initial value left for the next editor.
  ZAXRemembered(const ZAXRemembered&) = delete;
  ZAXRemembered& operator=(const ZAXRemembered&) = delete;

  T& operator*() {
    const std::uint64_t serial = ZAXCurrentEditorSerial();
    if (!_value || serial != _serial) {
      _value = _initial();
      _serial = serial;
    }
    return *_value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  ZAXRemembered& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  std::function<T()> _initial;
  std::optional<T> _value;
  std::uint64_t _serial = 0;
};
