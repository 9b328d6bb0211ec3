// The solids as the user sees them in the viewer.
#pragma once

#include "host/sketch/Services.h"
#include "standalone/part/Solid.h"

namespace model {

struct SolidView {
  // That of the current window.
  static SolidView Current();

  // What a line of sight meets, the best first: vertices and edges within reach that nothing hides, then the faces
  // from the front to the back. Nothing in low light.
  ZAXPathList Pick(const ZAXMathLine& sight, double reach) const;

  bool operator==(const SolidView&) const = default;

  std::vector<Handle<Solid>> solids;  // None while the background is off.
  bool lowLight = false;
  // What lies between this plane and the eye is cut away.
  std::optional<ZAXMathPlane> clipping;
};

}  // namespace model
