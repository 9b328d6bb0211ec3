/*
 * Turns one sketch constraint into lines, arrowheads, text and small symbols. Draw picks a routine
 * by the constraint's creation code: straight dimensions end in DrawLinear, radii and lengths
 * along a curve in DrawLeader, angles in DrawAngle, and relations in DrawSymbolAt. Paper sizes are
 * given in screen millimetres and become model lengths when multiplied by _mm, so annotations keep
 * their size at any zoom. InsideOf and RankOn keep annotations apart: the first chooses the side
 * of an element, the second the place in the row on that side.
 */
#include "standalone/desktop/Annotations.h"

#include "host/sketch.h"
#include "standalone/sketch/Curve.h"

namespace {

using Point = ZAXMathPoint2D;
using Vector = ZAXMathVector2D;
using Element = ZAXI2DWFGeometry_var;
using Strokes = std::vector<std::vector<Point>>;

// Screen millimetres.
constexpr double kFirstLevel = 9;
// Added once for each older constraint of the same kind: with two of them before it, a linear
// dimension stands 9 + 2 * 6 = 21 mm out.
constexpr double kNextLevel = 6;
constexpr double kArrowLength = 2.4;
constexpr double kArrowHalfWidth = 0.55;
constexpr double kSymbolRadius = 1.1;
constexpr double kSymbolDistance = 3;
constexpr double kSmallestAnnotated = 3;

// Model millimetres: a point nearer a line than this is on neither side of it.
constexpr double kOnTheLine = 1e-9;

bool IsAxis(const Element& element) { return element.As<model::Element>()->IsOfAxisSystem(); }

// A line without a start point has no ends to measure from, so callers must not ask it for its
// start or end position.
bool IsUnlimited(const Element& element) {
  const auto line = element.As<ZAXI2DLine>();
  return line && !line->GetStartPoint();
}

// A closed curve is taken at an eighth of its range, which on a circle that runs from 0 to 2π is
// 45 degrees. An unlimited line has no middle and gives its origin instead. Whatever is neither
// point nor curve yields the sketch origin.
Point MiddleOf(const Element& element) {
  if (const auto point = element.As<IDMPoint2D>()) return point->GetPosition();
  const auto curve = element.As<IDMCurve2D>();
  if (!curve) return ZAXMathO2D;
  if (IsUnlimited(element)) return curve.As<IDMLine2D>()->GetLineData().origin;
  const auto [start, end] = curve->GetRange();
  return curve->EvalPoint(start + (end - start) * (curve->IsClosed() ? 0.125 : 0.5));
}

// With the default extent the result may lie beyond the ends of the curve, on its prolongation.
// Pass Limits to stay between the ends.
Point NearestOn(const Element& element, Point position, ZAXCurveExtent extent = ZAXCurveExtent::Support) {
  const auto curve = element.As<IDMCurve2D>();
  return curve ? curve->Project(position, extent).point : MiddleOf(element);
}

// A position among the curves that are joined to these elements: annotations stand on the side away from it.
Point InsideOf(const ZAXList<Element>& elements) {
  // The mean of the middles of the curves that depend on the elements' points. A curve that hangs
  // on two of those points counts twice. Axis points are left out, since whatever is attached to
  // them says nothing about the shape around the element. The list must not be empty, because its
  // front is the fallback when no curve was found.
  Vector sum;
  int count = 0;
  for (const Element& element : elements) {
    for (const auto& point :
         element.Is<ZAXI2DPoint>() ? ZAXList<ZAXI2DPoint_var>{element.As<ZAXI2DPoint>()} : element->GetPoints()) {
      if (IsAxis(point)) continue;
      for (const auto& curve : point->GetDependants().OfType<ZAXI2DCurve>()) {
        sum += MiddleOf(curve) - ZAXMathO2D;
        ++count;
      }
    }
  }
  return count ? ZAXMathO2D + sum / count : MiddleOf(elements.front());
}

// How many older constraints of the same kind stand by the element.
int RankOn(const Element& element, const ZAXI2DConstraint_var& constraint) {
  // Counting stops at the constraint itself, so the rank depends on the order of the dependants
  // and does not change when later constraints are added.
  int rank = 0;
  if (IsAxis(element)) return rank;
  for (const auto& other : element->GetDependants().OfType<ZAXI2DConstraint>()) {
    if (other == constraint) break;
    const Cst type = other->GetCreationCode();
    const bool standsAtContact = type == Cst::Tangent || type == Cst::Coincident;
    // A dimension shares its row with dimensions of its own type, a relation with other relations.
    // Tangent and coincident symbols stand at the contact, so they take a place in the row only by
    // a point, where DrawContact ranks them too.
    const bool isAlike = constraint.Is<ZAXIDimCst>()
                             ? type == constraint->GetCreationCode()
                             : !other.Is<ZAXIDimCst>() && (!standsAtContact || element.Is<IDMPoint2D>());
    rank += isAlike;
  }
  return rank;
}

// " ±0.1" or " +0.2/-0.1"; empty for none.
std::string ToleranceOf(const ZAXBaseUnknown_var& dimension) {
  const auto tolerance = dimension.As<ZAXIDimCst>()->GetParameter()->GetTolerance();
  if (!tolerance) return {};
  const auto [least, most] = *tolerance;
  const auto number = [](double value) { return ZAXUnicodeString::BuildFromNum(value).GetText(); };
  // Zero gets no sign: limits of 0 and 0.2 read " +0.2/0".
  const auto withSign = [&](double value) { return (value > 0 ? "+" : "") + number(value); };
  return most > 0 && least == -most ? " ±" + number(most) : " " + withSign(most) + "/" + withSign(least);
}

// Gives 25 points with both ends included, so a full turn repeats its first point and closes. A
// negative sweep runs the other way round.
std::vector<Point> ArcOf(Point center, double radius, double from, double sweep) {
  constexpr int kSteps = 24;
  std::vector<Point> points;
  for (int i = 0; i <= kSteps; ++i) points.push_back(center + Polar(radius, from + sweep * i / kSteps));
  return points;
}

// Within the square from -1 to 1.
Strokes SymbolOf(Cst type) {
  const auto ring = [](Point center, double radius) { return ArcOf(center, radius, 0, ZAX2PI); };
  switch (type) {
    case Cst::Horizontal:
      return {{{-0.7, -1}, {-0.7, 1}}, {{0.7, -1}, {0.7, 1}}, {{-0.7, 0}, {0.7, 0}}};
    case Cst::Vertical:
      return {{{-0.8, 1}, {0, -1}, {0.8, 1}}};
    case Cst::Parallel:
      return {{{-0.9, -1}, {0, 1}}, {{0, -1}, {0.9, 1}}};
    case Cst::Perpendicular:
      return {{{-1, -0.9}, {1, -0.9}}, {{0, -0.9}, {0, 1}}};
    case Cst::Tangent:
      return {ring({0, -0.25}, 0.7), {{-1.1, 0.5}, {1.1, 0.5}}};
    case Cst::Concentric:
      return {ring({}, 1), ring({}, 0.4)};
    case Cst::Symmetry:
      return {{{0, -1.1}, {0, 1.1}}, {{-1.1, 0.6}, {-0.4, 0}, {-1.1, -0.6}}, {{1.1, 0.6}, {0.4, 0}, {1.1, -0.6}}};
    case Cst::Fix:
      // The arc reaches 0.3 radians below its centre on both sides and so ends at a height of 0.4
      // - 0.55 * sin 0.3, about 0.24, just above the top of the box at 0.2.
      return {{{-0.9, 0.2}, {0.9, 0.2}, {0.9, -1}, {-0.9, -1}, {-0.9, 0.2}}, ArcOf({0, 0.4}, 0.55, -0.3, ZAXPI + 0.6)};
    case Cst::Midpoint:
    case Cst::Equidistant:
      return {{{-1, -0.7}, {1, -0.7}, {0, 0.9}, {-1, -0.7}}};
    case Cst::Equal:
      return {{{-0.9, 0.4}, {0.9, 0.4}}, {{-0.9, -0.4}, {0.9, -0.4}}};
    // Coincident has no case of its own and gets this small ring.
    default:
      return {ring({}, 0.65)};
  }
}

class Annotation {
 public:
  Annotation(const ZAXRender& render, const ZAXI2DConstraint_var& constraint)
      : _render(render),
        _constraint(constraint),
        _elements(constraint->GetElements()),
        _mm(render.GetMMFromModelRatio()) {}

  void Draw() const {
    // One element of sufficient size is enough to have the constraint drawn. Past this line
    // First() and Second() can be used, since both need a non-empty list.
    if (_elements.empty() || std::ranges::all_of(_elements, [&](const Element& e) { return IsTiny(e); })) return;
    switch (_constraint->GetCreationCode()) {
      case Cst::Length:
        return DrawLength();
      case Cst::Distance:
      case Cst::ProfileOffset:
        return DrawDistance();
      case Cst::Angle:
        return DrawAngle();
      case Cst::Radius:
        return DrawLeader(MiddleOf(First()),
                          _constraint->GetDimensionAttribute() == ZAXCstDimension::Diameter ? "Ø" : "R");
      case Cst::MajorRadius:
      case Cst::MinorRadius:
        return DrawEllipseRadius();
      case Cst::CurvilinearDistance:
        return DrawAlongCurve();
      case Cst::Tangent:
      case Cst::Coincident:
        return DrawContact();
      default:
        // At most two elements carry the symbol; a third one is left unmarked.
        for (const Element& element : _elements | std::views::take(2)) DrawSymbolBy(element, MiddleOf(element));
    }
  }

 private:
  const Element& First() const { return _elements.front(); }
  // With a single element the index is 0 and this is First() again. DrawDistance then finds no gap
  // and draws nothing.
  const Element& Second() const { return _elements[_elements.size() > 1]; }

  bool IsTiny(const Element& element) const {
    // An axis has no say in the size: it counts as tiny, so that the other element decides. Next
    // to a point it does not, and the constraint is drawn at any zoom.
    if (IsAxis(element) && _elements.size() > 1) return !Second().Is<IDMPoint2D>() && !First().Is<IDMPoint2D>();
    return element.Is<IDMCurve2D>() && element.As<model::Element>()->Box().Size().Norm() < kSmallestAnnotated * _mm;
  }

  void DrawLine(Point from, Point to) const { _render.DrawPolyline(std::vector{from, to}); }

  // The direction must have length 1, as it scales both the length and the width of the head.
  void DrawArrowHead(Point tip, Vector direction) const {
    const Point foot = tip - direction * (kArrowLength * _mm);
    const Vector side = Perpendicular(direction) * (kArrowHalfWidth * _mm);
    _render.DrawPolygon(std::vector{tip, foot + side, foot - side});
  }

  // A measured dimension stands in brackets.
  std::string Value(const std::string& prefix = {}) const {
    const bool isAngle = _constraint->GetCreationCode() == Cst::Angle;
    // Angles are kept in radians and shown in degrees.
    const double value = _constraint->GetValue() * (isAngle ? ZAXRadianToDegree : 1);
    const std::string text = prefix + ZAXUnicodeString::BuildFromNum(value).GetText() + (isAngle ? "°" : "");
    return _constraint->GetMode() == ZAXCstMode::Measured ? "(" + text + ")" : text + ToleranceOf(_constraint);
  }

  void DrawValueAt(Point middle) const {
    // The text is anchored at its bottom, so it is lowered by a good half of its height to stand
    // across the given point instead of above it.
    _render.DrawText(middle - ZAXMathJ2D * (0.62 * ZAXRenderTarget::kTextHeight * _mm), Value(),
                     ZAXTextAnchor::BottomCenter);
  }

  std::optional<Point> GetLabelPosition() const {
    const auto dimension = _constraint.As<ZAXIDimCst>();
    return dimension ? dimension->GetLabelPosition() : std::nullopt;
  }

  // An extension line that prolongs one of the lines measured starts where that line ends.
  Point FootOfExtension(Point measured, Point end) const {
    // For a line from (0, 0) to (0, 10), with (0, 0) measured and the dimension line at (0, 14),
    // the extension starts at (0, 10) and does not run over the line itself. The tolerance is a
    // hundredth of a screen millimetre.
    for (const Element& element : _elements) {
      const auto isOnIt = [&](Point position) { return NearestOn(element, position).DistanceTo(position) < _mm / 100; };
      if (element.Is<IDMLine2D>() && isOnIt(measured) && isOnIt(end))
        return NearestOn(element, end, ZAXCurveExtent::Limits);
    }
    return measured;
  }

  // From a to b along the direction, beside both, on the side away from `inside`.
  void DrawLinear(Point a, Point b, Vector along, Point inside) const {
    Vector out = Perpendicular(along);
    if (Dot(out, Midpoint(a, b) - inside) < -kOnTheLine) out = -out;
    // The level is counted from a, so the amount by which b lies further out is added to clear
    // both. With a (0, 0), b (10, 4), out (0, 1), a rank of 0 and _mm 1 it is 4 + 9 = 13, and the
    // line runs from (0, 13) to (10, 13).
    double level = std::max(0.0, Dot(b - a, out)) + (kFirstLevel + kNextLevel * RankOn(First(), _constraint)) * _mm;
    // A label position replaces the computed level, rank included. Its distance across the
    // dimension counts, its place along it does not; a negative level puts the line on the inner
    // side.
    if (const auto label = GetLabelPosition()) level = Dot(*label - a, out);
    const Point from = a + out * level;
    const Point to = b + out * (level - Dot(b - a, out));
    for (const auto& [measured, end] : {std::pair(a, from), std::pair(b, to)}) {
      const Point foot = FootOfExtension(measured, end);
      // Leaves a gap of 1 mm at the measured element and runs 1.5 mm past the dimension line.
      DrawLine(foot + Unit(end - foot) * _mm, end + Unit(end - foot) * (1.5 * _mm));
    }
    // Without room between them, arrows and value stand outside.
    const Vector forwards = Direction(to - from);
    // Room for two arrowheads, 2 mm a character and 2 mm to spare: a value of four characters
    // needs 4.8 + 8 + 2 = 14.8 mm.
    const bool isCramped = from.DistanceTo(to) < (2 * kArrowLength + 2.0 * Value().size() + 2) * _mm;
    const Vector tail = forwards * (isCramped ? 2 * kArrowLength * _mm : 0);
    DrawLine(from - tail, to + tail);
    DrawArrowHead(from, isCramped ? forwards : -forwards);
    DrawArrowHead(to, isCramped ? -forwards : forwards);
    // The text stays horizontal, so its half width matters as far as the line is horizontal too;
    // beside a vertical line the spare 2 mm remain.
    const double halfText = std::abs(forwards.x) * Value().size() + 2;
    DrawValueAt(isCramped ? to + tail + forwards * (halfText * _mm) : Midpoint(from, to));
  }

  void DrawLength() const {
    const auto curve = First().As<IDMCurve2D>();
    const Point a = curve->GetStartPosition();
    const Point b = curve->GetEndPosition();
    DrawLinear(a, b, Direction(b - a), InsideOf(_elements));
  }

  void DrawDistance() const {
    // The source must have a definite place to start from, so a point goes before a curve, and an
    // unlimited line gives way to the other element.
    const bool fromSecond = First().Is<IDMCurve2D>() && (Second().Is<IDMPoint2D>() || IsUnlimited(First()));
    const Element& source = fromSecond ? Second() : First();
    const Element& target = fromSecond ? First() : Second();
    const auto line = IsUnlimited(source) ? nullptr : source.As<IDMLine2D>();
    const auto circle = source.As<IDMCircle2D>();
    const bool isApart = circle && NearestOn(target, circle->GetCenter()).DistanceTo(circle->GetCenter()) > 0;
    const bool areConcentric = circle && target.Is<IDMCircle2D>() &&
                               target.As<IDMCircle2D>()->GetCenter().DistanceTo(circle->GetCenter()) < _mm / 10;
    // From its centre a circle finds the shortest gap: with radius 5 around (0, 0) and a line at x
    // = 20, b becomes (20, 0) and a (5, 0). That fails if the target passes through the centre or
    // is a concentric circle, as no direction stands out, so a point on the circle is used.
    const Point start = line                        ? line->GetStartPosition()
                        : isApart && !areConcentric ? circle->GetCenter()
                                                    : MiddleOf(source);
    const Point b = NearestOn(target, start);
    const Point a = NearestOn(source, b);
    // A point may be measured along a given line, the last of three elements, instead of along the
    // shortest way.
    const auto direction = _elements.size() > 2 && source.Is<IDMPoint2D>() ? _elements.back().As<IDMLine2D>() : nullptr;
    // Below 1 mm on the screen there is no room, and for coinciding points no direction.
    if (a.DistanceTo(b) < kSmallestAnnotated * _mm / 3) return;
    DrawLinear(a, b, direction ? direction->GetDirection() : Direction(b - a),
               line ? MiddleOf(source) : InsideOf({source}));
  }

  void DrawAngle() const {
    const auto first = First().As<IDMLine2D>();
    const auto second = Second().As<IDMLine2D>();
    const auto vertex = first && second ? first->GetLineData().Intersect(second->GetLineData()) : std::nullopt;
    // Parallel lines have no vertex, which leaves the value without an arc.
    if (!vertex) return DrawValueAt(MiddleOf(First()));

    const auto towards = [&](const IDMLine2D_var& line, const Element& element) {
      return line->GetDirection() * (Dot(line->GetDirection(), MiddleOf(element) - *vertex) < 0 ? -1 : 1);
    };
    Vector from = towards(first, First());
    Vector to = towards(second, Second());
    // The side that shows the value; an unlimited line is the one to turn round.
    const double cosine = std::cos(_constraint->GetValue());
    // Turning one arm round changes the sign of the dot product. If the arms enclose 60 degrees
    // and the value is 120, the cosines are 0.5 and -0.5, so an arm is turned and they agree.
    if (std::abs(Dot(from, to) - cosine) > std::abs(Dot(from, to) + cosine)) (IsUnlimited(First()) ? from : to) *= -1;
    const double sweep = std::atan2(Cross(from, to), Dot(from, to));
    const double start = std::atan2(from.y, from.x);
    const double radius = (2 * kFirstLevel + kNextLevel * RankOn(First(), _constraint)) * _mm;

    _render.DrawPolyline(ArcOf(*vertex, radius, start, sweep));
    for (const auto& [element, arm] : {std::pair(First(), from), std::pair(Second(), to)}) {
      const Point end = *vertex + arm * radius;
      // Prolongs a line that ends short of the arc. Where the arc meets the line itself, both
      // points are the same.
      DrawLine(NearestOn(element, end, ZAXCurveExtent::Limits), end);
      // The heads point away from each other along the arc: with the sweep at its end, against it
      // at its start.
      DrawArrowHead(end, Perpendicular(arm) * ((sweep > 0) == (arm == to) ? 1 : -1));
    }
    DrawValueAt(*vertex + Polar(radius + 4 * _mm, start + sweep / 2));
  }

  // From outside a round curve to a point on it.
  void DrawLeader(Point tip, const std::string& prefix) const {
    // The last element is the round one, both for a radius and for DrawAlongCurve, which passes a
    // tip on its support. Other curves get a leader at 45 degrees.
    const auto round = _elements.back().As<IDMEllipse2D>();
    const Vector out = round ? Direction(tip - round->GetCenter()) : Direction(Vector{1, 1});
    const Point knee = tip + out * ((kFirstLevel + kNextLevel * RankOn(First(), _constraint)) * _mm);
    const Point end = knee + ZAXMathI2D * ((out.x < 0 ? -2 : 2) * _mm);
    _render.DrawPolyline(std::vector{tip, knee, end});
    DrawArrowHead(tip, -out);
    _render.DrawText(end, Value(prefix), out.x < 0 ? ZAXTextAnchor::MiddleRight : ZAXTextAnchor::MiddleLeft);
  }

  void DrawEllipseRadius() const {
    const auto [center, major, ratio] = First().As<IDMEllipse2D>()->GetEllipseData();
    // The major axis carries its length: with (10, 0) and a ratio of 0.4 the minor tip lies 4 from
    // the centre.
    DrawLeader(center + (_constraint->GetCreationCode() == Cst::MajorRadius ? major : Perpendicular(major) * ratio),
               "R");
  }

  // To the middle of the stretch that is measured, which round a closed support always leads forward.
  void DrawAlongCurve() const {
    const auto curve = _elements.back().As<ZAXI2DCurve>();
    const double from = curve->GetParameter(MiddleOf(First()));
    double to = curve->GetParameter(MiddleOf(Second()));
    // With a period of 2π, from 5 and to 1, the end becomes 7.28 and the middle 6.14, which is on
    // the measured stretch; without this it would be 3, on the opposite side.
    if (const auto period = curve->GetPeriod()) to = Wrap(to, from, *period);
    DrawLeader(curve->EvalPoint((from + to) / 2), "⌒");
  }

  void DrawContact() const {
    // The contact is sought from the surest sign to the weakest: a constrained point, a shared end
    // point, a single intersection, and finally the middle of the element.
    for (const Element& element : _elements) {
      if (element.Is<IDMPoint2D>() && !IsAxis(element)) return DrawSymbolBy(element, MiddleOf(element));
    }
    const Element& beside = IsAxis(First()) ? Second() : First();
    for (const auto& point : First()->GetPoints()) {
      const auto curve = First().As<ZAXI2DCurve>();
      const bool isEnd = point == curve->GetStartPoint() || point == curve->GetEndPoint();
      if (isEnd && Second()->GetPoints().Contains(point)) return DrawSymbolAt(beside, point->GetPosition(), 0);
    }
    const auto meetings =
        First()->GetSketch()->Intersect(First().As<IDMCurve2D>(), Second().As<IDMCurve2D>(), ZAXCurveExtent::Limits);
    // Several intersections do not tell which one is meant, so they are treated like none.
    DrawSymbolAt(beside, meetings.size() == 1 ? meetings.front().point : MiddleOf(beside), 0);
  }

  void DrawSymbolBy(const Element& element, Point position) const {
    if (!IsAxis(element)) DrawSymbolAt(element, position, RankOn(element, _constraint));
  }

  // Symbols stand in a row, on the side of the element where its dimensions do not.
  void DrawSymbolAt(const Element& element, Point position, int rank) const {
    const auto curve = element.As<IDMCurve2D>();
    const Vector along = curve ? curve->EvalTangent(curve->GetParameter(position)) : ZAXMathI2D;
    Vector side = curve ? Perpendicular(along) : Vector{0.8, -0.8};
    // The opposite test to the one in DrawLinear. For a lone line the inside lies on the line
    // itself: there the side is kept, here it is turned, so symbol and dimension still part.
    if (curve && Dot(side, InsideOf({element}) - position) <= kOnTheLine) side = -side;
    // Neighbours in the row are 3.2 * 1.1 = 3.52 mm apart.
    const Point middle = position + (side * kSymbolDistance + along * (3.2 * kSymbolRadius * rank)) * _mm;
    for (auto stroke : SymbolOf(_constraint->GetCreationCode())) {
      for (Point& point : stroke) point = middle + (point - ZAXMathO2D) * (kSymbolRadius * _mm);
      _render.DrawPolyline(stroke);
    }
  }

  const ZAXRender& _render;
  // Held by reference like the renderer, so an Annotation must not outlive the call that made it.
  const ZAXI2DConstraint_var& _constraint;
  const ZAXList<Element> _elements;
  const double _mm;  // The model length of a screen millimetre.
};

}  // namespace

void DrawConstraint(const ZAXRender& render, const ZAXI2DConstraint_var& constraint) {
  Annotation(render, constraint).Draw();
}
