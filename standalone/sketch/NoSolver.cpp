// Stands in until the constraint solver is there: nothing is constrained, and nothing can be dragged.
#include "standalone/sketch/SketchSolver.h"

namespace model {

class NoSolver : public SketchSolver {
  void Include(Element&) override {}
  bool Solve() override { return true; }
  ZAXSolvingStatus GetStatus() override { return ZAXSolvingStatus::UnderDefined; }
  int GetFreedoms() override { return 0; }
  bool Transform(const std::vector<ZAXElementMove>&) override { return false; }
};

[[gnu::weak]] std::unique_ptr<SketchSolver> MakeSketchSolver(Sketch&) { return std::make_unique<NoSolver>(); }

}  // namespace model
