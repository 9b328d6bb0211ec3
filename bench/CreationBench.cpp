// Points spread along a curve: ten times the points should take at most fifteen times as long.
#include <sstream>

#include "bench/Playing.h"

namespace {

// From the number of points to the points, at their spacing from one end of an ellipse much longer than wide, where
// the lengths along it are large beside the precision they are measured to.
void SpreadPointsOnAWideEllipse(benchmark::State& state) {
  std::ostringstream out;
  script::Script script(out);
  Play(state, script, {"ellipse 0 0 1000000 300 0"});
  const std::string points = std::to_string(state.range());
  for (auto _ : state) {
    // The command remembers the number, so it starts from one point each time.
    Prepare(state, [&] { Play(state, script, {"start 2DPointsSpaces", "click 1000000 0", "set NbFrame 1"}); });
    Play(state, script, {"set NbFrame " + points});
    Prepare(state, [&] { Play(state, script, {"expect count point " + std::to_string(state.range() + 1), "escape"}); });
  }
}

COMPARE(SpreadPointsOnAWideEllipse, InProportion("points", 100));

}  // namespace
