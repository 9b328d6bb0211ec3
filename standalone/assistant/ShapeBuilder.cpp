/*
 * Adds a shape's curves, points and constraints to the active sketch and records what was made. A
 * curve goes in first, and its ends are swapped for existing points that grip points were given
 * on. Constraints follow, and a bare builder skips them. The helpers at the top decide when a
 * constraint needs a diagnosis and delete it if it is one too many.
 */
#include "host/constraint.h"
#include "host/constraint/Enabled.h"
#include "host/sketch/Services.h"
#include "standalone/assistant/Shape.h"

bool IsTied(const ZAXI2DPoint_var& point) {
  if (!point) return false;
  const auto dependants = point->GetDependants();
  // No dependants means free, and two or more mean tied. With exactly one, the point is still free
  // if that is a curve on which nothing else depends.
  if (dependants.Size() != 1) return !dependants.empty();
  const auto curve = dependants.front().As<ZAXI2DCurve>();
  return !curve || !curve->GetDependants().empty();
}

ZAXI2DConstraint_var UnlessOverDefining(const ZAXI2DConstraint_var& constraint) {
  // What no solve can place is not over-defined, and to find that out again would take a failing solve.
  if (!constraint || IsOnUnsolved(constraint) ||
      constraint.As<ZAXI2DCstDiagnostic>()->GetDiagnostic() != ZAXElementStatus::OverDefined) {
    return constraint;
  }
  ZAXSkmRestrictedServices::Delete(constraint);
  return nullptr;
}

ShapeBuilder::ShapeBuilder(const ZAXSktAssistantShape& shape, bool isBare)
    : _shape(shape), _isBare(isBare), _sketch(ZAXSktEditorToolbox::GetActiveSketch()) {}

void ShapeBuilder::AddCurve(const ZAXI2DCurve_var& curve) {
  if (!curve) return;
  Keep(curve);
  if (_shape._eltType != EltType::Standard) curve->SetEltType(_shape._eltType);
  if (const auto start = curve->GetStartPoint()) {
    const auto shared = FindSharedPoint(start->GetPosition());
    // A shared point was in the sketch before and is not recorded. When there is none, or the swap
    // does not succeed, the curve keeps its own end, which counts as created.
    if (!shared || !curve->SetStartPoint(shared)) Keep(start);
  }
  if (const auto end = curve->GetEndPoint()) {
    const auto shared = FindSharedPoint(end->GetPosition());
    if (!shared || !curve->SetEndPoint(shared)) Keep(end);
  }
}

ZAXI2DPoint_var ShapeBuilder::FindSharedPoint(ZAXMathPoint2D position) const {
  if (_isBare) return nullptr;
  for (const auto& [grip, data] : _shape._grips) {
    const auto point = _shape.GetSharedPoint(grip);
    if (point && Coincide(point->GetPosition(), position)) return point;
  }
  return nullptr;
}

ZAXI2DPoint_var ShapeBuilder::PointAt(int grip) {
  const ZAXSktGripData& data = _shape._grips.at(grip);
  if (auto shared = FindSharedPoint(data.position)) return shared;
  // An existing point is used even if this flag is off; the flag matters just for making a new
  // one.
  if (!data.becomesPoint) return nullptr;
  const auto point = _sketch->CreatePoint(data.position);
  Keep(point);
  return point;
}

void ShapeBuilder::Center(const ZAXI2DCenteredCurve_var& curve, int grip) {
  if (!curve) return;
  if (const auto center = PointAt(grip)) curve->SetCenterPoint(center);
}

// A snap without a parent, such as a horizontal alignment, has nothing that could hold the point
// and does not count.
bool ShapeBuilder::IsHeld(int grip) const {
  return _shape.GetSharedPoint(grip) || std::ranges::any_of(_shape._snaps, [&](const ZAXSktConstraint& snap) {
           return snap.parent && snap.access == ZAXSktAccess::Point && Coincide(snap.position, _shape.At(grip));
         });
}

bool ShapeBuilder::SpansSharedPoints() const {
  return std::ranges::count_if(_shape._grips, [](const auto& grip) { return !grip.second.point.IsNull(); }) > 1;
}

void ShapeBuilder::Constrain(Cst type, const ZAXCstElement& first, const ZAXCstElement& second) {
  if (!_isBare) Keep(ConstrainIfEnabled(type, first, second));
}

void ShapeBuilder::Impose(Cst type, const ZAXCstElement& first, const ZAXCstElement& second) {
  if (_isBare) return;
  const auto constraint = ConstrainIfEnabled(type, first, second);
  // Between two or more existing points the distance may be settled already, so there the
  // constraint is diagnosed. Elsewhere that cost is saved.
  Keep(SpansSharedPoints() ? UnlessOverDefining(constraint) : constraint);
}

void ShapeBuilder::DimensionIfTyped(const ZAXISktParameter& parameter, Cst type, const ZAXCstElement& first,
                                    const ZAXCstElement& second) {
  if (parameter.IsTyped()) Impose(type, first, second);
}

bool ShapeBuilder::MakesDimensions() const { return !_isBare && AreDimensionsEnabled(); }

void ShapeBuilder::Keep(const ZAXBaseUnknown_var& made) {
  // Neighbouring curves may report the same end point, which is listed once.
  if (made) _created.AppendUnique(made);
}
