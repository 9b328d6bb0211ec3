/*
 * Draws a regular polygon from a centre, a second grip point that sets its radius and direction,
 * and an optional third whose angle sets the number of sides. Draft and Build both take their
 * corners from GetVertices, which gets the number from CountSides, so the same grip points give
 * the same preview and model. Place and GetLocks act only while the second point is being given,
 * when typed values can still hold it.
 */
#include "host/assistant/Polygon.h"
#include "standalone/assistant/Shape.h"

namespace {

constexpr int kFewestSides = 3;
constexpr int kUsualSides = 6;
constexpr int kMostSidesByPointer = 24;
constexpr int kMostSides = 100;

}  // namespace

ZAXSktAssistantPolygon::ZAXSktAssistantPolygon()
    : _reach{AddParameter("Radius", ZAXQuantity::Length, kRadius), AddParameter("Angle", ZAXQuantity::Angle, kRadius)},
      _sides(AddParameter("Sides", ZAXQuantity::Integer, kNbSides, ZAXSktRange{kFewestSides, kMostSides})) {}

int ZAXSktAssistantPolygon::GetNbSides() const { return static_cast<int>(_sides->GetValue().value_or(CountSides({}))); }

// A typed number wins over the pointer, and without the third grip point the preset or else six
// applies. Otherwise the turn between the two spokes is taken as the angle of one side: 50 degrees
// gives 360 / 50 = 7.2, so 7 sides.
int ZAXSktAssistantPolygon::CountSides(const Grips& grips) const {
  if (const auto typed = _sides->GetTypedValue()) return static_cast<int>(*typed);
  if (!grips.contains(kNbSides)) return _presetNbSides.value_or(kUsualSides);
  const ZAXMathPoint2D center = grips.at(kCenter);
  const double turn = std::abs((grips.at(kRadius) - center).AngleTo(grips.at(kNbSides) - center));
  // The limits are 15 and 120 degrees, for 24 and 3 sides. Without the lower one a turn of zero
  // would divide by zero.
  const double covered = std::clamp(turn, ZAX2PI / kMostSidesByPointer, ZAX2PI / kFewestSides);
  return static_cast<int>(std::lround(ZAX2PI / covered));
}

// The first side starts at the second grip point, or has that as its middle.
std::vector<ZAXMathPoint2D> ZAXSktAssistantPolygon::GetVertices(const Grips& grips) const {
  const int count = CountSides(grips);
  const double step = ZAX2PI / count;
  ZAXMathVector2D first = grips.at(kRadius) - grips.at(kCenter);
  // The grip point is the middle of a side here, so the first corner lies half a step back and
  // farther out. With six sides and a distance of 10 it is 10 / cos(30 degrees), about 11.55, from
  // the centre.
  if (_method == Method::InCircle) first = Rotate(first, -step / 2) / std::cos(step / 2);

  std::vector<ZAXMathPoint2D> vertices;
  for (int i = 0; i < count; ++i) vertices.push_back(grips.at(kCenter) + Rotate(first, i * step));
  return vertices;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantPolygon::GetReferencePoint() const {
  return GetStep() == kRadius ? Super::GetReferencePoint() : std::nullopt;
}

std::vector<ZAXSktLocus> ZAXSktAssistantPolygon::GetLocks(ZAXMathPoint2D) const {
  return GetStep() == kRadius ? _reach.GetLocks(At(kCenter)) : std::vector<ZAXSktLocus>();
}

// The third grip point only counts: it is no place on the polygon.
std::optional<ZAXSktConstraint> ZAXSktAssistantPolygon::GetPossibleCst(ZAXSktAccess access, ZAXSktCstType type,
                                                                       ZAXMathPoint2D cursor,
                                                                       const ZAXBaseUnknown_var& other) {
  return GetStep() == kNbSides ? std::nullopt : Super::GetPossibleCst(access, type, cursor, other);
}

ZAXMathPoint2D ZAXSktAssistantPolygon::Place(ZAXMathPoint2D cursor) const {
  return GetStep() == kRadius ? At(kCenter) + _reach.Apply(cursor - At(kCenter)) : cursor;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantPolygon::PlaceByValues(ZAXMathPoint2D cursor) const {
  // With the number typed, CountSides does not look at where the third point lies, so the second
  // serves as its position.
  if (GetStep() == kNbSides) return At(kRadius);
  // The raw cursor will do, because GetPointData passes it through Place.
  return GetStep() == kRadius && _reach.AreTyped() ? std::optional(cursor) : std::nullopt;
}

bool ZAXSktAssistantPolygon::Draft(const Grips& grips, ShapeDraft& draft) const {
  if (!grips.contains(kRadius)) return true;
  const ZAXMathPoint2D center = grips.at(kCenter);
  auto vertices = GetVertices(grips);
  if (Coincide(vertices[0], vertices[1])) return false;

  vertices.push_back(vertices.front());
  for (std::size_t i = 1; i < vertices.size(); ++i)
    draft.AddCurve(geometry::Curve::Segment(vertices[i - 1], vertices[i]));
  draft.AddGuide(geometry::Curve(geometry::Circle{center, Distance(center, grips.at(kRadius))}));
  for (const int grip : {kRadius, kNbSides}) {
    if (grips.contains(grip)) draft.AddGuide(center, grips.at(grip));
  }
  return true;
}

void ZAXSktAssistantPolygon::Measure(const Grips& grips) {
  if (grips.contains(kRadius)) _reach.Follow(grips.at(kRadius) - grips.at(kCenter));
  _sides->Follow(CountSides(grips));
}

void ZAXSktAssistantPolygon::Build(ShapeBuilder& builder) const {
  ZAXISketch& sketch = builder.GetSketch();
  const auto vertices = GetVertices(GetGrips());
  std::vector<ZAXI2DPoint_var> corners;
  std::vector<ZAXI2DLine_var> sides;
  for (const ZAXMathPoint2D vertex : vertices) corners.push_back(sketch.CreatePoint(vertex));
  for (std::size_t i = 0; i < corners.size(); ++i) {
    sides.push_back(sketch.CreateLineBetween(corners[i], corners[(i + 1) % corners.size()]));
  }
  // The sides go in before the circles, since the first curve added is the main one of the shape.
  for (const auto& side : sides) builder.Add(side);

  ZAXI2DPoint_var center = builder.PointAt(kCenter);
  if (!center) center = sketch.CreatePoint(At(kCenter));
  const auto addCircle = [&](ZAXMathPoint2D through) {
    const auto circle = builder.Add(sketch.CreateCircle(At(kCenter), Distance(At(kCenter), through)));
    // This has to follow Add, which may put the shape's own type on the curve.
    circle->SetEltType(EltType::Construction);
    circle->SetCenterPoint(center);
    return circle;
  };
  const auto outer = addCircle(vertices[0]);
  const auto inner = addCircle(Midpoint(vertices[0], vertices[1]));
  if (center != GetSharedPoint(kCenter)) builder.Keep(center);

  // Equal chords of the outer circle that all touch the inner one keep the polygon regular when
  // its size changes.
  for (const auto& side : sides) {
    builder.Constrain(Cst::Coincident, side->GetStartPoint(), outer);
    builder.Constrain(Cst::Tangent, side, inner);
  }
  // The typed radius belongs to the circle through the second grip point, which is the inner one
  // when that point is the middle of a side.
  builder.DimensionIfTyped(*_reach.length, Cst::Radius, _method == Method::InCircle ? inner : outer);
}
