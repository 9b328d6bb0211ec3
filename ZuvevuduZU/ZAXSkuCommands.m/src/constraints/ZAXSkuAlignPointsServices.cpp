#include "constraints/ZAXSkuAlignPointsServices.h"

#include "ZAXSkuCom2DServices.h"

using Services = ZAXSkuAlignPointsServices;

ZAXI2DLine_var Services::CreateHVLine(const ZAXISketch_var& sketch, const ZAXI2DPoint_var& point, Direction direction) {
  if (!sketch || !point) return nullptr;
  const auto along = direction == Direction::Horizontal ? ZAXMathI2D : ZAXMathJ2D;
  const auto line = sketch->CreateUnlimitedLine(point->GetPosition(), along);
  if (line && AreRelationsEnabled()) {
    ZAXSketchFactoryToolbox::CreateConstraint(ConstraintOf(direction), line);
  }
  return line;
}

ZAXI2DLine_var Services::CreateLineThroughPoints(const ZAXISketch_var& sketch, ZAXMathPoint2D first,
                                                 ZAXMathPoint2D second) {
  return sketch ? sketch->CreateUnlimitedLine(first, second - first) : nullptr;
}

Services::Rejection Services::FilterAlignablePoints(Points& points) {
  // The line can go through one point that is held in place, such as the origin or a linked point, but a second one
  // off it would make the sketch inconsistent, and then none of the points would move.
  const auto isHeld = [](const ZAXI2DPoint_var& point) { return !point->IsModifiable(); };
  bool hasHeld = false;
  const auto rejected = std::erase_if(points, [&](const auto& point) {
    if (!point->GetDependants().empty()) return true;
    return isHeld(point) && std::exchange(hasHeld, true);
  });
  // The line starts there, so that it keeps the direction it is given.
  std::ranges::stable_partition(points, isHeld);
  if (points.empty()) return Rejection::Complete;
  return rejected > 0 ? Rejection::Partial : Rejection::None;
}

void Services::DisplayEmptyAlignWarning(Rejection rejection, const ZAXCommand& command) {
  if (rejection == Rejection::None) return;
  const bool contextual = rejection == Rejection::CompleteContextual ||
                          command.GetName() == "ZAXComQOVHorizontalImpl" ||
                          command.GetName() == "ZAXComQOVVerticalImpl";
  const ZAXString complete = contextual ? "CompleteEmptyAlignPointsContextual" : "CompleteEmptyAlignPoints";
  const ZAXString message = rejection == Rejection::Partial ? "PartialEmptyAlignPoints" : complete;
  ZAXSkuCom2DServices::Warn("ZAXCom2DAlignPoints", {"AlignPoints", message});
}

void Services::CreateAlignConstraints(const ZAXISketch_var& sketch, const ZAXI2DLine_var& line, const Points& points,
                                      bool keep, bool deleteLine) {
  ZAXList<ZAXI2DConstraint_var> constraints;
  for (const auto& point : points) {
    constraints.push_back(ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, point, line));
    // One at a time, so that each point goes to the line and the line stays.
    sketch->Solve();
  }
  if (keep) return;
  ZAXSkmRestrictedServices::DeleteAll(constraints);
  if (deleteLine) ZAXSkmRestrictedServices::Delete(line);
}
