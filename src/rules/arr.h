// Fixed tables indexed over the ranges the game uses (seats 1..4, cards
// 1..52, rounds 0..7, ...). Every index is checked: reading outside a table is
// an impossible state, reported as an IndexError that the hand cycle turns
// into the internal-error protocol instead of letting it corrupt a record.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

struct IndexError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

template <typename T, int Lo, int Hi>
struct Arr {
  static_assert(Hi >= Lo);
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
  std::array<T, Hi - Lo + 1> v{};

  T& operator[](int i) {
    check(i);
    return v[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator[](int i) const {
    check(i);
    return v[static_cast<std::size_t>(i - Lo)];
  }
  void fill(const T& x) { v.fill(x); }
  auto begin() { return v.begin(); }
  auto end() { return v.end(); }
  auto begin() const { return v.begin(); }
  auto end() const { return v.end(); }
  friend bool operator==(const Arr&, const Arr&) = default;

 private:
  static void check(int i) {
    if (i < Lo || i > Hi) [[unlikely]]
      fail(i);
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void fail(int i) {
    throw IndexError("index " + std::to_string(i) + " outside " + std::to_string(Lo) + ".." +
                     std::to_string(Hi));
  }
};

template <typename T, int RLo, int RHi, int CLo, int CHi>
using Arr2 = Arr<Arr<T, CLo, CHi>, RLo, RHi>;

// Fill every cell of a (possibly nested) table.
template <typename T>
void FillAll(T& cell, const T& value) {
  cell = value;
}
template <typename T, int Lo, int Hi, typename V>
void FillAll(Arr<T, Lo, Hi>& table, const V& value) {
  for (auto& cell : table) FillAll(cell, value);
}
