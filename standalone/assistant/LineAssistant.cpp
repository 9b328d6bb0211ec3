/*
 * Makes a line from a first point and an end, where the end is either a grip or follows from an
 * imposed direction and reach. GetEnd settles that choice, and the completeness test, the draft,
 * the measures and the build all depend on it. For a symmetric line the first point is the middle,
 * and GetStart mirrors the end across it to find the real start. The line type and limit decide
 * which parameters are offered and what Build constrains.
 */
#include "standalone/assistant/Shape.h"

ZAXSktAssistantLine::ZAXSktAssistantLine()
    : _length(AddParameter("Length", ZAXQuantity::Length, kEnd)),
      _angle(AddParameter("Angle", ZAXQuantity::Angle, kEnd)) {}

void ZAXSktAssistantLine::SetLineType(ZAXSktLineType type, ZAXSktLimitType limit) {
  _type = type;
  _limit = limit;
}

// The length is offered only for a limited line, and the angle only when the type does not already
// fix the direction.
ZAXList<ZAXISktParameter_var> ZAXSktAssistantLine::GetParams() {
  ZAXList<ZAXISktParameter_var> parameters;
  if (_limit == ZAXSktLimitType::Limited) parameters.push_back(_length);
  if (!GetFixedDirection()) parameters.push_back(_angle);
  return parameters;
}

std::optional<ZAXMathVector2D> ZAXSktAssistantLine::GetFixedDirection() const {
  if (_type == ZAXSktLineType::Horizontal) return ZAXMathI2D;
  if (_type == ZAXSktLineType::Vertical) return ZAXMathJ2D;
  return std::nullopt;
}

std::optional<ZAXMathVector2D> ZAXSktAssistantLine::GetImposedDirection() const {
  // A horizontal or vertical type comes first, so an angle typed earlier has no say in it.
  if (const auto fixed = GetFixedDirection()) return fixed;
  const auto angle = _angle->GetTypedValue();
  return angle ? std::optional(Polar(1, *angle)) : std::nullopt;
}

// From the first grip point to the end. An unlimited line is content with any.
std::optional<double> ZAXSktAssistantLine::GetImposedReach() const {
  // With the direction known, any point along it defines an unlimited line, so 1 will do. Without
  // one there is no reach either.
  if (_limit == ZAXSktLimitType::Unlimited) return GetImposedDirection() ? std::optional(1.0) : std::nullopt;
  const auto length = _length->GetTypedValue();
  // The first point of a symmetric line is its middle, so a typed length of 10 reaches 5.
  return length && _type == ZAXSktLineType::Symmetric ? *length / 2 : length;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantLine::GetEnd(const Grips& grips) const {
  if (!grips.contains(kStart)) return std::nullopt;
  // A placed end wins over typed values.
  if (grips.contains(kEnd)) return grips.at(kEnd);
  const auto direction = GetImposedDirection();
  const auto reach = GetImposedReach();
  return direction && reach ? std::optional(grips.at(kStart) + *direction * *reach) : std::nullopt;
}

ZAXMathPoint2D ZAXSktAssistantLine::GetStart(ZAXMathPoint2D first, ZAXMathPoint2D end) const {
  // With the middle at (2, 0) and the end at (5, 0), the start is (-1, 0).
  return _type == ZAXSktLineType::Symmetric ? first - (end - first) : first;
}

bool ZAXSktAssistantLine::IsComplete() const { return GetEnd(GetGrips()).has_value(); }

// A line whose direction is imposed snaps to no other.
std::optional<ZAXMathPoint2D> ZAXSktAssistantLine::GetReferencePoint() const {
  return GetImposedDirection() ? std::nullopt : Super::GetReferencePoint();
}

// Without a link, it is the one bent curve that the line starts on.
ZAXBaseUnknown_var ZAXSktAssistantLine::GetLinkElement() const {
  if (!_link.IsNull()) return _link;
  ZAXListValZAXBaseUnknown_var curves;
  if (const auto start = GetSharedPoint(kStart)) curves = start->GetSketch()->GetCurvesAt(start, ZAXIncidence::Ending);
  for (const auto& snap : GetSnaps()) {
    if (snap.type == ZAXSktCstType::OnCurve) curves.push_back(snap.parent);
  }
  // Straight lines are left out, and the result must be unique: with several bent curves there is
  // no telling which is meant, so none is returned.
  std::erase_if(curves, [](const ZAXBaseUnknown_var& curve) { return curve.Is<IDMLine2D>(); });
  return curves.Size() == 1 ? curves.front() : nullptr;
}

std::vector<ZAXSktLocus> ZAXSktAssistantLine::GetLocks(ZAXMathPoint2D) const {
  std::vector<ZAXSktLocus> locks;
  if (GetStep() != kEnd || !Has(kStart)) return locks;
  // Direction gives a line and reach a circle, both based on the first point. Either one leaves
  // the end a freedom; together they fix it.
  if (const auto direction = GetImposedDirection()) locks.push_back(ZAXMathLine2D(At(kStart), *direction));
  if (const auto reach = GetImposedReach()) locks.push_back(ZAXSktCircleData{At(kStart), *reach});
  return locks;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantLine::PlaceByValues(ZAXMathPoint2D) const {
  return GetStep() == kEnd ? GetEnd(GetGrips()) : std::nullopt;
}

bool ZAXSktAssistantLine::Draft(const Grips& grips, ShapeDraft& draft) const {
  const auto end = GetEnd(grips);
  if (!end) return true;
  const ZAXMathPoint2D first = grips.at(kStart);
  // Coinciding points give the line no direction, so such grips are refused, while a missing end
  // above is merely unfinished.
  if (Coincide(first, *end)) return false;
  const auto segment = geometry::Curve::Segment(GetStart(first, *end), *end);
  draft.AddCurve(_limit == ZAXSktLimitType::Limited ? segment : segment.Support());
  return true;
}

void ZAXSktAssistantLine::Measure(const Grips& grips) {
  const auto end = GetEnd(grips);
  if (!end) return;
  // Measured from the real start, so a symmetric line shows its full length: a first point at (0,
  // 0) and an end at (3, 4) give 10, and 5 for a plain line.
  const ZAXMathVector2D span = *end - GetStart(grips.at(kStart), *end);
  _length->Follow(span.Norm());
  _angle->Follow(NormalizeAngle(span.Angle()));
}

void ZAXSktAssistantLine::Build(ShapeBuilder& builder) const {
  // GetEnd is dereferenced unchecked, so IsComplete must hold.
  const ZAXMathPoint2D end = *GetEnd(GetGrips());
  ZAXISketch& sketch = builder.GetSketch();
  if (_limit == ZAXSktLimitType::Unlimited) {
    // The end serves only to give the direction here, and no length is dimensioned.
    ConstrainDirection(builder, builder.Add(sketch.CreateUnlimitedLine(At(kStart), end - At(kStart))));
    return;
  }

  const auto line = builder.Add(sketch.CreateLine(GetStart(At(kStart), end), end));
  // The middle is no end of the created line, so a held first point needs a constraint of its own
  // to stay tied to it.
  if (_type == ZAXSktLineType::Symmetric && builder.IsHeld(kStart)) {
    builder.Constrain(Cst::Midpoint, builder.PointAt(kStart), line);
  }
  builder.DimensionIfTyped(*_length, Cst::Length, line);
  ConstrainDirection(builder, line);
}

void ZAXSktAssistantLine::ConstrainDirection(ShapeBuilder& builder, const ZAXI2DLine_var& line) const {
  const auto direction = GetImposedDirection();
  if (!direction) return;
  // A typed angle of 0 or 180 degrees also becomes a horizontal constraint. A typed 90 remains an
  // angle, since only the line type leads to the vertical one.
  if (direction->IsParallel(ZAXMathI2D)) {
    builder.Impose(Cst::Horizontal, line);
  } else if (_type == ZAXSktLineType::Vertical) {
    builder.Impose(Cst::Vertical, line);
  } else {
    builder.Impose(Cst::Angle, builder.GetSketch().GetAxisSystem()->GetHDirection(), line);
  }
}
