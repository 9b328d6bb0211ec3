#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// A sequence that keeps up to `kInPlace` values within itself, and more on the heap. A sketch holds millions of
// features, most with a few inputs and a user or two, and a heap block for each few costs more than they do.
template <class T, std::size_t kInPlace>
class FewOrMany {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>);

 public:
  FewOrMany() = default;
  FewOrMany(const FewOrMany&) = delete;
  FewOrMany& operator=(const FewOrMany&) = delete;
  ~FewOrMany() {
    if (IsOnHeap()) delete[] _onHeap;
  }

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T* begin() { return Data(); }
  T* end() { return Data() + _size; }
  const T* begin() const { return Data(); }
  const T* end() const { return Data() + _size; }
  T& operator[](std::size_t index) { return Data()[index]; }
  const T& operator[](std::size_t index) const { return Data()[index]; }
  T& back() { return Data()[_size - 1]; }

  void push_back(const T& value) {
    if (_size == _capacity) Reserve(2 * _capacity);
    Data()[_size++] = value;
  }
  void pop_back() { --_size; }
  // New values are value-initialized.
  void resize(std::size_t size) {
    if (size > _capacity) Reserve(std::max<std::size_t>(size, 2 * _capacity));
    std::fill(Data() + std::min<std::size_t>(_size, size), Data() + size, T{});
    _size = static_cast<std::uint32_t>(size);
  }

 private:
  bool IsOnHeap() const { return _capacity > kInPlace; }
  T* Data() { return IsOnHeap() ? _onHeap : _inPlace; }
  const T* Data() const { return IsOnHeap() ? _onHeap : _inPlace; }
  void Reserve(std::size_t capacity) {
    T* const onHeap = new T[capacity];
    std::copy(Data(), Data() + _size, onHeap);
    if (IsOnHeap()) delete[] _onHeap;
    _onHeap = onHeap;
    _capacity = static_cast<std::uint32_t>(capacity);
  }

  union {
    T _inPlace[kInPlace];
    T* _onHeap;
  };
  std::uint32_t _size = 0;
  std::uint32_t _capacity = kInPlace;
};
