/*
 * Implements lines, circles, ellipses, parabolas and hyperbolas on one common set of numbers. Data
 * from a caller is first turned into Numbers, or into nothing if it defines no curve, and Redefine
 * then stores it. Reading goes the other way: GetNumbers starts from the stored numbers and lets
 * WithPoints replace what the limits or the centre point determine, and SupportOf builds the
 * geometry from the result. Stored numbers may therefore lag behind the points until SetNumbers
 * writes them again.
 */
#include "standalone/sketch/Analytic.h"

#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

const ZAXMetaClass& kLineType = ElementType("2DLine");
const ZAXMetaClass& kCircleType = ElementType("2DCircle");
const ZAXMetaClass& kEllipseType = ElementType("2DEllipse");
const ZAXMetaClass& kParabolaType = ElementType("2DParabola");
const ZAXMetaClass& kHyperbolaType = ElementType("2DHyperbola");

// NaN fails the first comparison, so the second test is there for infinity.
bool IsSize(double value) { return value > 0 && std::isfinite(value); }

std::optional<Numbers> Sized(geometry::Point origin, geometry::Vector axis, double major, double minor) {
  auto numbers = LineNumbers(origin, axis);
  if (!numbers || !IsSize(major) || !IsSize(minor)) return std::nullopt;
  numbers->major = major;
  numbers->minor = minor;
  return numbers;
}

}  // namespace

std::optional<Numbers> LineNumbers(geometry::Point origin, geometry::Vector direction) {
  // The squared length is tested, so a zero direction is refused, and so is one such as (1e200,
  // 0), whose square overflows to infinity.
  if (!IsFinite(origin) || !IsSize(direction.SquareNorm())) return std::nullopt;
  return Numbers{origin, Unit(direction)};
}

std::optional<Numbers> NumbersOf(const geometry::Circle& circle) {
  // The axis is a placeholder that gets past the direction test, and the radius serves as both
  // sizes.
  auto numbers = Sized(circle.center, ZAXMathI2D, circle.radius, circle.radius);
  if (numbers) numbers->sense = circle.sense;
  return numbers;
}

std::optional<Numbers> NumbersOf(const ZAXEllipseData& data) {
  // A major axis of (0, 10) with ratio 0.5 gives axis (0, 1), major 10 and minor 5. A ratio of
  // zero gives no numbers.
  return Sized(data.center, data.majorAxis, data.majorAxis.Norm(), data.majorAxis.Norm() * data.ratio);
}

std::optional<Numbers> NumbersOf(const ZAXParabolaData& data) {
  // A parabola has one size. It is passed twice because Sized refuses a minor that is not
  // positive.
  return Sized(data.apex, data.axis, data.focalDistance, data.focalDistance);
}

std::optional<Numbers> NumbersOf(const ZAXHyperbolaData& data) { return Sized(data.center, data.axis, data.a, data.b); }

geometry::Curve SupportOf(Kind kind, const Numbers& numbers) {
  const auto& [origin, axis, major, minor, sense] = numbers;
  switch (kind) {
    case Kind::Circle:
      return geometry::Curve(geometry::Circle{origin, major, sense});
    case Kind::Ellipse:
      return geometry::Curve(geometry::Ellipse{origin, axis, major, minor, sense});
    case Kind::Parabola:
      return geometry::Curve(geometry::Parabola{origin, axis, major, sense});
    case Kind::Hyperbola:
      return geometry::Curve(geometry::Hyperbola{origin, axis, major, minor, sense});
    default:
      return geometry::Curve(geometry::Line{origin, axis});
  }
}

Numbers AnalyticCurve::Moved(const Numbers& numbers, const ZAXMathTransformation2D& similarity) const {
  const auto& [origin, axis, major, minor, sense] = numbers;
  const double scale = similarity.Scale();
  // A circle of radius 3 and sense 1 that is mirrored and scaled by 2 gets radius 6 and sense -1.
  // Its axis stays as it is, since it has no meaning for a circle.
  return {similarity * origin, GetKind() == Kind::Circle ? axis : Direction(similarity * axis), major * scale,
          minor * scale, similarity.IsMirroring() ? -sense : sense};
}

void AnalyticCurve::TransformOwn(const ZAXMathTransformation2D& similarity) {
  // Starts from the stored numbers, not from those that the points give, and moves no point.
  SetNumbers(Moved(*_numbers, similarity));
}

bool AnalyticCurve::Redefine(std::optional<Numbers> numbers) {
  if (!CanChange() || !numbers) return false;
  Point* const center = CenterPoint();
  // A centre point that refuses to move is no obstacle if it already lies at the new origin within
  // the resolution. Otherwise the method returns before any number is stored.
  if (center && !center->SetPosition(numbers->origin) && center->DistanceTo(numbers->origin) > geometry::kResolution) {
    return false;
  }
  // Data structures such as ZAXEllipseData carry no sense, and their numbers come with the default
  // 1. Without this line, redefining a clockwise arc would turn it into its complement.
  numbers->sense = _numbers->sense;
  SetNumbers(*numbers);
  return true;
}

bool AnalyticCurve::RedefineCarryingLimits(const std::optional<Numbers>& numbers) {
  return CarryLimits([&] { return Redefine(numbers); });
}

Line::Line(Sketch& sketch, const Numbers& numbers, Features inputs)
    : AnalyticCurve(sketch, Kind::Line, kLineType, "Line", numbers, std::move(inputs)) {}

Numbers Line::WithPoints(Numbers numbers, const Values& values) const {
  const Point* start = Limit(Side::Start);
  const Point* end = Limit(Side::End);
  if (start || end) numbers.origin = values.PositionOf(start ? *start : *end);
  // Ends at (1, 2) and (4, 6) give the origin (1, 2) and the axis (0.6, 0.8). If both ends
  // coincide they give no direction, and the stored axis is kept. With one end, that end replaces
  // the origin alone.
  if (start && end) return LineNumbers(numbers.origin, values.PositionOf(*end) - numbers.origin).value_or(numbers);
  return numbers;
}

geometry::Curve Line::BuildShape(const Values& values) const {
  if (Limit(Side::Start) && Limit(Side::End)) {
    const geometry::Point start = values.PositionOf(*Limit(Side::Start));
    const geometry::Point end = values.PositionOf(*Limit(Side::End));
    // Coincident ends define no segment, so they fall through to the general shape.
    if (start != end) return geometry::Curve::Segment(start, end);
  }
  return AnalyticCurve::BuildShape(values);
}

ZAXMathLine2D Line::GetLineData() const {
  const Numbers numbers = GetNumbers();
  return {numbers.origin, numbers.axis};
}

// For a line along (1, 0) that has an end, a direction of (-1, 0) is turned back to (1, 0). A line
// without ends takes the direction as given.
bool Line::SetLineData(ZAXMathPoint2D origin, ZAXMathVector2D direction) {
  // A line with one end must go on to the side where it is.
  if (Dot(direction, GetDirection()) < 0 && (Limit(Side::Start) || Limit(Side::End))) direction = -direction;
  // This comes before the ends are touched, so a zero direction or a line that cannot change
  // leaves them where they are.
  if (!Redefine(LineNumbers(origin, direction))) return false;
  const ZAXMathLine2D support(origin, direction);
  for (const Side side : {Side::Start, Side::End}) {
    // An end that is in place is not worn by rounding.
    Point* const limit = Limit(side);
    // With the support along the x axis, an end at (3, 2) moves to (3, 0). GetNumbers reads the
    // ends first, so an end left off the support would bend the line away from the new data.
    if (limit && support.DistanceTo(limit->GetPosition()) > geometry::kTouch) {
      limit->SetPosition(support.Project(limit->GetPosition()));
    }
  }
  return true;
}

Handle<Element> Line::CopyWith(const Numbers& numbers, Features inputs) const {
  return Owner().Add<Line>(numbers, std::move(inputs));
}

Numbers CenteredCurve::WithPoints(Numbers numbers, const Values& values) const {
  if (const Point* center = CenterPoint()) numbers.origin = values.PositionOf(*center);
  return numbers;
}

ZAXEllipseData CenteredCurve::GetEllipseData() const {
  const Numbers numbers = GetNumbers();
  // The major axis carries its size as its length. A circle answers 1 outright, so its minor is
  // not consulted.
  return {numbers.origin, numbers.axis * numbers.major, GetKind() == Kind::Circle ? 1 : numbers.minor / numbers.major};
}

ZAXI2DPoint_var CenteredCurve::GetOrCreateCenterPoint() {
  if (!CenterPoint() && !IsNull()) {
    // The point is made at the current centre, because WithPoints takes the origin from it as soon
    // as it is in the slot. Anywhere else, it would shift the curve.
    const Handle<Point> center = Owner().AddPoint(GetCenter());
    center->LinkTo(Input(kOperatorSlot));
    SetInput(kCenterSlot, center.Get());
  }
  return CenterPoint();
}

bool CenteredCurve::Complement() {
  // Without two limits there is no arc to complement.
  if (!CanChange() || !Limit(Side::Start) || !Limit(Side::End)) return false;
  Numbers numbers = GetNumbers();
  // The limits stay and the direction of travel between them flips: a quarter circle from 0 to 90
  // degrees becomes the other three quarters, run clockwise.
  numbers.sense = -numbers.sense;
  SetNumbers(numbers);
  return true;
}

Circle::Circle(Sketch& sketch, const Numbers& numbers, Features inputs)
    : CenteredCurve(sketch, Kind::Circle, kCircleType, "Circle", numbers, std::move(inputs)) {}

Handle<Element> Circle::CopyWith(const Numbers& numbers, Features inputs) const {
  return Owner().Add<Circle>(numbers, std::move(inputs));
}

Ellipse::Ellipse(Sketch& sketch, const Numbers& numbers, Features inputs)
    : CenteredCurve(sketch, Kind::Ellipse, kEllipseType, "Ellipse", numbers, std::move(inputs)) {}

Handle<Element> Ellipse::CopyWith(const Numbers& numbers, Features inputs) const {
  return Owner().Add<Ellipse>(numbers, std::move(inputs));
}

Parabola::Parabola(Sketch& sketch, const Numbers& numbers, Features inputs)
    : AnalyticCurve(sketch, Kind::Parabola, kParabolaType, "Parabola", numbers, std::move(inputs)) {}

ZAXParabolaData Parabola::GetParabolaData() const {
  const Numbers numbers = GetNumbers();
  return {numbers.origin, numbers.axis, numbers.major};
}

Handle<Element> Parabola::CopyWith(const Numbers& numbers, Features inputs) const {
  return Owner().Add<Parabola>(numbers, std::move(inputs));
}

Hyperbola::Hyperbola(Sketch& sketch, const Numbers& numbers, Features inputs)
    : AnalyticCurve(sketch, Kind::Hyperbola, kHyperbolaType, "Hyperbola", numbers, std::move(inputs)) {}

ZAXHyperbolaData Hyperbola::GetHyperbolaData() const {
  const Numbers numbers = GetNumbers();
  return {numbers.origin, numbers.axis, numbers.major, numbers.minor};
}

Handle<Element> Hyperbola::CopyWith(const Numbers& numbers, Features inputs) const {
  return Owner().Add<Hyperbola>(numbers, std::move(inputs));
}

}  // namespace model
