// Benchmarks that act through input script lines, as the user does.
#pragma once

#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "standalone/script/Script.h"

// Plays the lines; the first that fails labels the run.
inline void Play(benchmark::State& state, script::Script& script, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const script::LineResult result = script.PlayLine(line);
    if (result.outcome != script::Outcome::Passed) state.SetLabel(line + ": " + result.message);
  }
}
