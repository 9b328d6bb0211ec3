#pragma once

#include "host/sketch/Sketch.h"

namespace model {

class Element;
class Sketch;

// What a sketch asks of its constraints. It learns what has changed from Sketch::changed.
class SketchSolver {
 public:
  virtual ~SketchSolver() = default;

  // The next solve takes the element in, changed or not.
  virtual void Include(Element& element) = 0;
  // The degrees of freedom that the constraints leave to the whole sketch.
  virtual int GetFreedoms() = 0;
  // These three as ZAXISketch describes them.
  virtual bool Solve() = 0;
  virtual ZAXSolvingStatus GetStatus() = 0;
  // The elements are the sketch's own, and the radii are positive.
  virtual bool Transform(const std::vector<ZAXElementMove>& moves) = 0;
};

// Called once, when the sketch holds nothing but its axis system.
std::unique_ptr<SketchSolver> MakeSketchSolver(Sketch& sketch);

}  // namespace model
