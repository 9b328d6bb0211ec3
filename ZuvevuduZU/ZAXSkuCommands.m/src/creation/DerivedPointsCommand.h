#pragma once

#include "host/command.h"
#include "host/constraint.h"
#include "host/sketch.h"

// A command that makes points from elements that the user picks.
class DerivedPointsCommand : public ZAXComBase {
  ZAX_CLASS(DerivedPointsCommand, ZAXComBase)
  using ZAXComBase::ZAXComBase;

 protected:
  using ElementTest = std::function<bool(const ZAXBaseUnknown_var&)>;

  Owned<ZAXPathElementAgent> MakePickAgent(const ZAXString& suffix);
  // Takes all of the preselection, or of a pick, that passes the test.
  Owned<ZAXPathElementAgent> MakeSetAgent(const ZAXString& suffix, ElementTest test);
  // Has the agent take curves, and in the sketch of a part the part's geometry too.
  void AcceptCurvesAndSolids(ZAXPathElementAgent& agent);

  bool IsOwn(const ZAXBaseUnknown_var& element) const { return ZAXSketchDataToolbox::IsOwner(element, GetSketch()); }
  // A curve of the sketch is itself. Anything else is projected, or failing that cut by the sketch's plane, and the
  // first curve of the result serves, as construction. Null, with nothing made, when there is none.
  ZAXI2DCurve_var BringIntoSketch(const ZAXBaseUnknown_var& element) const;

  // Of the sketch's type for new elements.
  ZAXI2DPoint_var CreatePoint(ZAXMathPoint2D position) const;
  static void SelectAlone(const ZAXList<ZAXI2DPoint_var>& points);
};
