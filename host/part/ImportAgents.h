// The agents that pick geometry of the part for use in the active sketch.
#pragma once

#include "host/part/Featurization.h"
#include "host/part/Shapes.h"

// There is one part, so what is picked never has to be brought over from another.
using ZAXFeatureImportAgent = ZAXFeatureAgent;

enum class ZAXCursor { Default, UpdateCycle };
constexpr ZAXCursor SkuCursorUpdateCycle = ZAXCursor::UpdateCycle;

class ZAXSku2DImportAgent : public ZAXMmuPartAgent {
  ZAX_CLASS(ZAXSku2DImportAgent, ZAXMmuPartAgent)
  using ZAXMmuPartAgent::ZAXMmuPartAgent;

  // The usual types: faces, edges, points, lines, planes and other geometry, but no whole solids.
  void Add3DElementTypes() {
    SetElementType<ZAXIRSur, ZAXIREdge, ZAXPoint, ZAXLine, ZAXPlane, ZAXGeometry, ZAXIMfZeroDimResult,
                   ZAXIMfMonoDimResult, ZAXIMfBiDimResult>();
  }

  // What the pointer looks like after the filter's last refusal.
  void SetNoSelectionCursor(ZAXCursor cursor) { _cursor = cursor; }
  ZAXCursor GetNoSelectionCursor() const { return _cursor; }

 private:
  ZAXCursor _cursor = ZAXCursor::Default;
};

// An agent whose subclass has a say in every path.
class ZAXMmuFilteringPartAgent : public ZAXMmuPartAgent {
  ZAX_CLASS(ZAXMmuFilteringPartAgent, ZAXMmuPartAgent)
  using ZAXMmuPartAgent::ZAXMmuPartAgent;

  // Of all that lies under the pointer, what the plane cuts is tried first.
  void SetPlaneIntersectionOp(const ZAXMathPlane& plane) { _plane = plane; }

 protected:
  // The path to use in place of a candidate.
  virtual ZAXPathElement_var ExtraCheckPath(const ZAXPathElement_var& path) { return path; }
  // The path has become a value.
  virtual void ExtraProcessPath(const ZAXPathElement_var& /*path*/) {}

  ZAXPathElement_var Resolve(const ZAXPathElement_var& path) override { return Super::Resolve(ExtraCheckPath(path)); }
  bool TakePointer(const ZAXPointerEvent& event) override;
  void OnSelected() override;

 private:
  std::optional<ZAXMathPlane> _plane;
};
