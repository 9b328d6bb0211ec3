#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

// How much longer something takes on a large case than on a small one. Unlike a time, that holds on any machine.
struct Scale {
  const char* counted;
  int small;
  int large;
  std::optional<double> greatestRatio;
};

// What a change touches is all that it may cost.
inline constexpr Scale kAmongLines{"lines", 400, 40'000, 3};
// Ten times the work.
constexpr Scale InProportion(const char* counted, int small) { return {counted, small, 10 * small, 15}; }
constexpr Scale WithoutLimit(Scale scale) { return {scale.counted, scale.small, scale.large, std::nullopt}; }

// A row of the table. The function finds the size of its case in `state.range()`.
benchmark::internal::Benchmark* Compare(const char* name, void (*function)(benchmark::State&), Scale scale);

// A time counts for nothing unless the work was done.
inline void Check(benchmark::State& state, bool isDone, const char* otherwise) {
  if (!isDone) state.SetLabel(otherwise);
}

// Does what is not to be timed, for work that a user does once and that takes much memory. That must come fresh from
// the system each time, or the small case alone would find it ready.
void Prepare(benchmark::State& state, const std::function<void()>& untimed);

#define COMPARE(function, scale) [[maybe_unused]] const auto* const k##function = Compare(#function, function, scale)
