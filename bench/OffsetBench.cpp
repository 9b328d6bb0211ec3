// Offsets that look along the curves that join end to end: ten times the curves should take at most fifteen times as
// long.
#include <cmath>
#include <numbers>
#include <sstream>

#include "bench/Playing.h"

namespace {

// Splines that all start at one place, as copies turned about it leave them. With propagation by points, the pick of
// one looks for all those that meet its ends, and each of them meets all the others there.
void OffsetAtABranchOfSplines(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  const auto splines = static_cast<int>(state.range());
  for (int i = 0; i < splines; ++i) {
    const double angle = 2 * std::numbers::pi * i / splines, c = std::cos(angle), s = std::sin(angle);
    std::ostringstream line;
    line << "spline 0 0 " << 30 * c - 5 * s << ' ' << 30 * s + 5 * c << ' ' << 60 * c + 5 * s << ' ' << 60 * s - 5 * c
         << ' ' << 100 * c << ' ' << 100 * s;
    Play(state, script, {line.str()});
  }
  for (auto _ : state) {
    Prepare(state, [&] { Play(state, script, {"start 2DOffsetContour", "switch Pt_Propagation"}); });
    Play(state, script, {"click 100 0", "move 100 5"});
    Prepare(state, [&] { Play(state, script, {"click 100 5", "expect count offset 1", "undo"}); });
  }
}

COMPARE(OffsetAtABranchOfSplines, InProportion("splines", 100));

}  // namespace
