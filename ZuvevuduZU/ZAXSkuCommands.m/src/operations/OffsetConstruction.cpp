/*
 * Ties the ends of an offset curve to those of its base with hidden construction lines. Each end
 * is handled on its own: a line is drawn between the two end points and constrained as the kind of
 * link asks. The lines of both ends are then grouped with the curves and with the constraints that
 * already hold the pair.
 */
#include "operations/OffsetConstruction.h"

#include "ZAXComEdit2DOffset.h"
#include "host/constraint.h"
#include "host/sketch.h"

namespace {

using Objects = ZAXListValZAXBaseUnknown_var;

ZAXI2DLine_var Hidden(ZAXI2DLine_var line) {
  line->SetEltType(EltType::Construction);
  ZAXComEdit2DOffset::SetShowMode(line, false);
  return line;
}

// A constraint that cannot be made is passed over, and the line stays without it. One that is made
// is hidden like the lines and grouped with them.
void Constrain(Cst type, const ZAXI2DLine_var& line, const ZAXCstElement& other, const Objects& lines) {
  const auto constraint = ZAXSketchFactoryToolbox::CreateConstraint(type, line, other);
  if (!constraint) return;
  ZAXComEdit2DOffset::SetShowMode(constraint, false);
  ZAXSkmRestrictedServices::SetComplexCstProperty({constraint}, lines);
}

// Answers the lines that it makes; none for ends that do not face each other.
Objects LinkEnd(const ZAXI2DCurve_var& base, const ZAXI2DCurve_var& offset, OffsetLink link, bool atStart) {
  const auto from = atStart ? base->GetStartPoint() : base->GetEndPoint();
  const auto to = atStart ? offset->GetStartPoint() : offset->GetEndPoint();
  // The tangent at the end is turned round, so that at either end the vector points into the
  // curve.
  const auto inwards = atStart ? base->EvalTangent(base->GetRange().start) : -base->EvalTangent(base->GetRange().end);
  // The ends face each other when the step between them has no part along the curve. With `from`
  // at (0, 0) and `inwards` (1, 0), an end at (0, 5) gives 0 and is linked; one at (2, 5) gives 2
  // and is not.
  if (std::abs(Dot(to->GetPosition() - from->GetPosition(), inwards)) > ZAXZuvevuduZUTolerance::GetResolution())
    return {};

  const auto sketch = base->GetSketch();
  const auto line = Hidden(sketch->CreateLineBetween(from, to));
  Objects lines{line};
  switch (link) {
    case OffsetLink::BetweenLines:
      Constrain(Cst::Perpendicular, line, base, lines);
      Constrain(Cst::Perpendicular, line, offset, lines);
      break;
    case OffsetLink::ThroughCenter:
      Constrain(Cst::Coincident, line, base.As<ZAXI2DCircle>()->GetOrCreateCenterPoint(), lines);
      break;
    case OffsetLink::Normal:
      Constrain(Cst::Perpendicular, line, {base, from->GetPosition()}, lines);
      break;
    case OffsetLink::OnTangent: {
      // Runs out of the curve and not back over it, starting at the end point of the base.
      const auto tangent = Hidden(sketch->CreateUnlimitedLine(from->GetPosition(), -inwards));
      tangent->SetStartPoint(from);
      lines.push_back(tangent);
      // Grouped with the tangent line alone, while the perpendicularity below is grouped with both
      // lines.
      Constrain(Cst::Tangent, tangent, {base, from->GetPosition()}, {tangent});
      Constrain(Cst::Perpendicular, line, tangent, lines);
    }
  }
  return lines;
}

}  // namespace

void LinkOffsetEnds(const ZAXI2DCurve_var& base, const ZAXI2DCurve_var& offset, OffsetLink link,
                    const ZAXList<ZAXI2DConstraint_var>& hold) {
  const auto hasEnds = [](const ZAXI2DCurve_var& curve) { return curve->GetStartPoint() && curve->GetEndPoint(); };
  if (!hasEnds(base) || !hasEnds(offset) || base->IsClosed()) return;
  Objects lines = LinkEnd(base, offset, link, true);
  // One end may give no lines while the other does; the grouping below then works with what there
  // is.
  lines.Append(LinkEnd(base, offset, link, false));
  if (lines.empty()) return;

  // A copy, since `lines` is still needed without the constraints for the two calls that follow.
  Objects group = lines;
  group.Append(hold);
  ZAXSkmRestrictedServices::SetComplexCstProperty(hold, group);
  ZAXSkmRestrictedServices::SetComplexCstProperty(lines);
  ZAXSkmRestrictedServices::SetComplexCstProperty({base, offset}, lines);
}
