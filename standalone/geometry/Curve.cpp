// Evaluation, and the curves that derive from a curve.
#include "standalone/geometry/Curve.h"

#include "standalone/geometry/FreeForms.h"
#include "standalone/geometry/Overloaded.h"

namespace geometry {
namespace {

using Form = std::shared_ptr<const FreeForm>;

// Parameters of a closed support that differ by less than this share of the period name one point.
constexpr double kSameTurn = 1e-12;

constexpr Interval Symmetric(double bound) { return {-bound, bound}; }

// A support without an end still gets finite limits. A parabola stops where t² / (4 focal) reaches
// kFar: focal 1 gives a bound of 2000, and 2000² / 4 is 1e6. A hyperbola stops where the larger of
// its axes times sinh t does.
Interval DomainOf(const Curve::Shape& shape) {
  return std::visit(Overloaded{[](const Line&) { return Symmetric(kFar); },
                               [](const Parabola& p) { return Symmetric(2 * std::sqrt(std::abs(p.focal) * kFar)); },
                               [](const Hyperbola& h) {
                                 // kTouch keeps the divisor above zero when both axes are null.
                                 return Symmetric(std::asinh(kFar / std::max({h.major, h.minor, kTouch})));
                               },
                               [](const Form& form) { return form->Domain(); },
                               [](const auto&) {
                                 return Interval{0, ZAX2PI};
                               }},
                    shape);
}

Vector SecondAxis(const auto& conic) { return Perpendicular(conic.axis) * conic.sense; }

Jet JetOf(const Line& line, double t) { return {line.origin + line.direction * t, line.direction, {}}; }

// The second derivative is the radial vector turned back, so ThirdOf can take the third from the
// first in the same way.
Jet JetOf(const Ellipse& ellipse, double t) {
  const Vector u = ellipse.axis * ellipse.major;
  const Vector v = SecondAxis(ellipse) * ellipse.minor;
  const double cosine = std::cos(t);
  const double sine = std::sin(t);
  const Vector radial = u * cosine + v * sine;
  return {ellipse.center + radial, v * cosine - u * sine, -radial};
}

// The first axis is fixed to the x axis, since a circle stores none. A rotated circle therefore
// has to show its turn in its limits, as Transformed does.
Jet JetOf(const Circle& circle, double t) {
  return JetOf(Ellipse{circle.center, ZAXMathI2D, circle.radius, circle.radius, circle.sense}, t);
}

Jet JetOf(const Parabola& parabola, double t) {
  // Half of t² times this vector is t² / (4 focal) along the axis. A null focal leaves no bend, so
  // the jet is that of a straight line along the second axis.
  const Vector bend = parabola.focal != 0 ? parabola.axis / (2 * parabola.focal) : Vector{};
  const Vector v = SecondAxis(parabola);
  return {parabola.apex + bend * (t * t / 2) + v * t, bend * t + v, bend};
}

Jet JetOf(const Hyperbola& hyperbola, double t) {
  const Vector u = hyperbola.axis * hyperbola.major;
  const Vector v = SecondAxis(hyperbola) * hyperbola.minor;
  const double cosine = std::cosh(t);
  const double sine = std::sinh(t);
  const Vector radial = u * cosine + v * sine;
  return {hyperbola.center + radial, u * sine + v * cosine, radial};
}

// Beyond its domain a closed form wraps round, while an open one goes on straight at the speed it
// had at its end. On a domain from 0 to 1, t = 1.5 gives the point at 1 plus half of the first
// derivative there.
Jet JetOf(const Form& form, double t) {
  const Interval domain = form->Domain();
  if (domain.Contains(t)) return form->Evaluate(t);
  if (form->IsPeriodic()) return form->Evaluate(Wrap(t, domain.first, domain.Span()));
  const double end = domain.Clamp(t);
  const Jet jet = form->Evaluate(end);
  return {jet.point + jet.d1 * (t - end), jet.d1, {}};
}

// Lines and parabolas are at most quadratic in t, so the third derivative is null. For the others
// it is the first derivative again, negated for circles and ellipses because their second
// derivative is minus the radial vector.
std::optional<Vector> ThirdOf(const Line&, double) { return Vector{}; }
std::optional<Vector> ThirdOf(const Parabola&, double) { return Vector{}; }
std::optional<Vector> ThirdOf(const Ellipse& ellipse, double t) { return -JetOf(ellipse, t).d1; }
std::optional<Vector> ThirdOf(const Circle& circle, double t) { return -JetOf(circle, t).d1; }
std::optional<Vector> ThirdOf(const Hyperbola& hyperbola, double t) { return JetOf(hyperbola, t).d1; }

std::optional<Vector> ThirdOf(const Form& form, double t) {
  const Interval domain = form->Domain();
  if (domain.Contains(t)) return form->ThirdDerivative(t);
  if (form->IsPeriodic()) return form->ThirdDerivative(Wrap(t, domain.first, domain.Span()));
  // The continuation past an open end is straight, as in JetOf, so nothing is left to
  // differentiate.
  return Vector{};
}

using geometry::IsSameBits;
// Compares bits and not values, so 0 and -0 count as different.
bool IsSameBits(Vector a, Vector b) { return IsSameBits(a.x, b.x) && IsSameBits(a.y, b.y); }
bool IsSameBits(Point a, Point b) { return IsSameBits(a.x, b.x) && IsSameBits(a.y, b.y); }

bool IsSameShape(const Line& a, const Line& b) {
  return IsSameBits(a.origin, b.origin) && IsSameBits(a.direction, b.direction);
}
bool IsSameShape(const Circle& a, const Circle& b) {
  return IsSameBits(a.center, b.center) && IsSameBits(a.radius, b.radius) && a.sense == b.sense;
}
// Serves ellipses and hyperbolas, which have the same fields. The other kinds have overloads of
// their own, which are preferred to a template.
template <class Conic>
bool IsSameShape(const Conic& a, const Conic& b) {
  return IsSameBits(a.center, b.center) && IsSameBits(a.axis, b.axis) && IsSameBits(a.major, b.major) &&
         IsSameBits(a.minor, b.minor) && a.sense == b.sense;
}
bool IsSameShape(const Parabola& a, const Parabola& b) {
  return IsSameBits(a.apex, b.apex) && IsSameBits(a.axis, b.axis) && IsSameBits(a.focal, b.focal) && a.sense == b.sense;
}
// Comparing the pointers first spares shared forms the walk through their contents.
bool IsSameShape(const Form& a, const Form& b) { return a == b || a->IsSame(*b); }

// Number by number; `scale` turns a parameter's or a direction's difference into a distance.
bool IsNearShape(const Line& a, const Line& b, double tolerance, double scale) {
  // An error in the direction grows with the distance from the origin, so it is multiplied by the
  // largest parameter in use. With limits 0 and 500, directions that differ by 1e-9 put the far
  // end off by 5e-7.
  return Distance(a.origin, b.origin) <= tolerance && (a.direction - b.direction).Norm() * scale <= tolerance;
}
bool IsNearShape(const Circle& a, const Circle& b, double tolerance, double) {
  return a.sense == b.sense && Distance(a.center, b.center) <= tolerance && std::abs(a.radius - b.radius) <= tolerance;
}
bool IsNearShape(const Ellipse& a, const Ellipse& b, double tolerance, double) {
  return a.sense == b.sense && Distance(a.center, b.center) <= tolerance && std::abs(a.major - b.major) <= tolerance &&
         std::abs(a.minor - b.minor) <= tolerance && (a.axis - b.axis).Norm() * a.major <= tolerance;
}
// Catches the kinds for which ParameterScale gives none. IsNear has settled those before it
// visits, but std::visit needs a call that compiles for every alternative.
template <class Shape>
bool IsNearShape(const Shape& a, const Shape& b, double, double) {
  return IsSameShape(a, b);
}

// At most how far a point moves for a unit change of the parameter, or of a line's direction; none where only the same
// curve will do.
std::optional<double> ParameterScale(const Curve::Shape& shape, Interval limits) {
  // The floor of 1 is for the parameter itself, since a unit of it moves a point of a line by one
  // unit however short the line is.
  if (std::holds_alternative<Line>(shape)) return std::max({1.0, std::abs(limits.first), std::abs(limits.last)});
  if (const auto* circle = std::get_if<Circle>(&shape)) return circle->radius;
  if (const auto* ellipse = std::get_if<Ellipse>(&shape)) return ellipse->major;
  return std::nullopt;
}

}  // namespace

bool Curve::IsNear(const Curve& other, double tolerance) const {
  // Equal indices are also what lets std::get below take the other shape as the same kind without
  // throwing.
  if (_shape.index() != other._shape.index()) return false;
  const auto scale = ParameterScale(_shape, _limits);
  if (!scale) return IsSame(other);
  const auto near = [&](double a, double b) { return std::abs(a - b) * *scale <= tolerance; };
  if (!near(_limits.first, other._limits.first) || !near(_limits.last, other._limits.last)) return false;
  return std::visit(
      [&](const auto& shape) {
        return IsNearShape(shape, std::get<std::decay_t<decltype(shape)>>(other._shape), tolerance, *scale);
      },
      _shape);
}

bool Curve::IsSame(const Curve& other) const {
  if (_shape.index() != other._shape.index() || !IsSameBits(_limits.first, other._limits.first) ||
      !IsSameBits(_limits.last, other._limits.last)) {
    return false;
  }
  return std::visit(
      [&](const auto& shape) { return IsSameShape(shape, std::get<std::decay_t<decltype(shape)>>(other._shape)); },
      _shape);
}

// A circle of radius 2 and sense 1 has speed 2 and a cross product of 4, which gives 4 / 8 = 0.5.
// Where the speed is null the result is 0 and not a division by zero.
double Jet::Curvature() const {
  const double speed = d1.Norm();
  return speed > 0 ? Cross(d1, d2) / (speed * speed * speed) : 0;
}

// The domain is read from the member, since the argument has already been moved from. This relies
// on `_shape` being declared before `_limits`.
Curve::Curve(Shape shape) : _shape(std::move(shape)), _limits(DomainOf(_shape)) {}

Curve Curve::Segment(Point start, Point end) {
  return {Line{start, Direction(end - start)}, {0, Distance(start, end)}};
}

Jet Curve::Evaluate(double t) const {
  return std::visit([t](const auto& shape) { return JetOf(shape, t); }, _shape);
}

// Asks a free form for its velocity alone, because a full jet may cost more: a parallel would also
// need the third derivative of its base. The cases outside the domain must match those of JetOf.
Vector Curve::Velocity(double t) const {
  const FreeForm* const form = GetFreeForm();
  if (!form) return Evaluate(t).d1;
  const Interval domain = form->Domain();
  if (domain.Contains(t)) return form->Velocity(t);
  if (form->IsPeriodic()) return form->Velocity(Wrap(t, domain.first, domain.Span()));
  return form->Velocity(domain.Clamp(t));
}

Vector Curve::TangentAt(double t) const {
  const Vector velocity = Velocity(t);
  // Where the velocity vanishes, the full jet is needed after all, because its tangent falls back
  // on the second derivative.
  return velocity.SquareNorm() > 0 ? Unit(velocity) : Evaluate(t).Tangent();
}

std::optional<Vector> Curve::ThirdDerivativeAt(double t) const {
  return std::visit([t](const auto& shape) { return ThirdOf(shape, t); }, _shape);
}

double Curve::Period() const {
  if (const FreeForm* form = GetFreeForm()) return form->IsPeriodic() ? form->Domain().Span() : 0;
  return As<Circle>() || As<Ellipse>() ? ZAX2PI : 0;
}

bool Curve::IsClosed() const {
  const double period = Period();
  // The small margin lets a whole turn count as closed even when adding the period to the first
  // limit has rounded the span down.
  return period > 0 && _limits.Span() >= period * (1 - kSameTurn);
}

// Transformed relies on this to decide whether limits are carried over or taken anew from the
// domain. The comparisons are strict, so an uncut line, whose limits equal its domain, is not
// bounded.
bool Curve::IsBounded() const {
  const FreeForm* form = GetFreeForm();
  if (form ? !form->IsEndless() : IsPeriodic()) return true;
  const Interval domain = DomainOf(_shape);
  return _limits.first > domain.first && _limits.last < domain.last;
}

// Wraps into one period centred on the middle of the limits. On a circle limited to 0 and 1, t = 6
// becomes about -0.28, which is nearer to the limits than 6 is.
double Curve::Unwrap(double t) const {
  const double period = Period();
  return period == 0 || _limits.Contains(t) ? t : Wrap(t, _limits.Middle() - period / 2, period);
}

// A closed support starts its turn at the curve's own first limit, so the curve's parameters stay
// inside it. An open one is widened to the limits where they reach past the domain.
Curve Curve::Support() const {
  const double period = Period();
  if (period > 0) return {_shape, {_limits.first, _limits.first + period}};
  const Interval domain = DomainOf(_shape);
  return {_shape, {std::min(domain.first, _limits.first), std::max(domain.last, _limits.last)}};
}

// On a circle, from 6 to 1 wraps the difference of -5 to about 1.28, so the limits become 6 and
// 7.28. The last limit may thus exceed the period, and it is never below the first.
Curve Curve::Trimmed(double first, double last) const {
  const double period = Period();
  if (period == 0) return {_shape, {std::min(first, last), std::max(first, last)}};
  const double span = Wrap(last - first, 0, period);
  return {_shape, {first, first + (span > period * kSameTurn ? span : period)}};
}

Curve Curve::Between(Point start, Point end) const { return SampledSupports().Between(*this, start, end); }

// Gives the parameters of both ends, from the remembered cuts when it can. With `near`, the result
// depends on where the search began, so it is neither looked up nor stored.
Interval SampledSupports::EndParameters(const Curve& curve, Point start, Point end, const Interval* near) {
  // A curve built on others is cut from each of them at every difference that it takes, and a chain of such curves
  // cuts every curve of the chain before it comes back to the first.
  const std::size_t known = std::max<std::size_t>(8, 2 * _capacity);
  // A match must be exact to the last bit, so that a remembered answer belongs to precisely this
  // curve and these ends.
  const auto isKnown = [&](const KnownCut& cut) {
    return IsSameBits(cut.start, start) && IsSameBits(cut.end, end) && cut.curve.IsSame(curve);
  };
  if (!near) {
    if (const auto known = std::ranges::find_if(_cuts, isKnown); known != _cuts.end()) {
      // Moves the hit to the front and keeps the order of the rest, so the cut dropped when the
      // list is full is the one unused for longest.
      std::rotate(_cuts.begin(), known, known + 1);
      return _cuts.front().parameters;
    }
  }
  const Curve whole(curve.GetShape());
  // The two ends of an open free form may be at one place, where a projection cannot tell them apart.
  const auto parameterOf = [&](Point p, double likely, const double* was) {
    // `likely` is the first limit for the start and the last limit for the end, which settles
    // which of two coinciding ends is meant.
    if (curve.GetFreeForm() && Distance(curve.PointAt(likely), p) <= kTouch) return likely;
    // A foot followed from an earlier one is unwrapped towards the limits of the curve itself, not
    // those of the whole support.
    return was ? curve.Unwrap(whole.Support().ProjectFrom(p, *was).parameter) : ProjectOnSupport(whole, p).parameter;
  };
  const Interval parameters{parameterOf(start, whole.Limits().first, near ? &near->first : nullptr),
                            parameterOf(end, whole.Limits().last, near ? &near->last : nullptr)};
  if (!near) {
    if (_cuts.size() >= known) _cuts.pop_back();
    _cuts.insert(_cuts.begin(), {curve, start, end, parameters});
  }
  return parameters;
}

namespace {

Curve TrimmedTo(const Curve& curve, Interval ends) {
  const auto [first, last] = ends;
  // Trimmed would sort the ends of an open curve and lose its direction. For ends at 5 and 2 the
  // part from 2 to 5 is reversed, giving limits -5 and -2, and it still starts at the foot of
  // `start`.
  return first <= last || curve.IsPeriodic() ? curve.Trimmed(first, last) : curve.Trimmed(last, first).Reversed();
}

}  // namespace

Curve SampledSupports::Between(const Curve& curve, Point start, Point end) {
  return TrimmedTo(curve, EndParameters(curve, start, end));
}

Curve SampledSupports::BetweenLike(const Curve& curve, Point start, Point end, const Cut& near) {
  // For the very cut that is `near`, following would only search again for known feet, so the
  // remembered parameters are used.
  if (curve.IsSame(near.curve) && IsSameBits(start, near.start) && IsSameBits(end, near.end)) {
    return Between(curve, start, end);
  }
  // Goes through the remembered cuts, so many small variations around one `near` pay for its
  // projection once, as long as it stays in the list.
  const Interval was = EndParameters(near.curve, near.start, near.end);
  return TrimmedTo(curve, EndParameters(curve, start, end, &was));
}

Curve Curve::Reversed() const {
  const Overloaded reverse{[](const Line& line) -> Shape {
                             return Line{line.origin, -line.direction};
                           },
                           [](const Form& form) -> Shape { return MappedForm(form, {}, true); },
                           [](auto conic) -> Shape {
                             // Every conic here has a first coordinate even in t and a second one
                             // odd in t, so flipping the second axis is the same as negating t.
                             conic.sense = -conic.sense;
                             return conic;
                           }};
  // Negating also swaps the order of the limits: 1 and 3 become -3 and -1, so the first stays
  // below the last.
  return {std::visit(reverse, _shape), {-_limits.last, -_limits.first}};
}

Curve Curve::Transformed(const ZAXMathTransformation2D& similarity) const {
  const double scale = similarity.Scale();
  const int flip = similarity.IsMirroring() ? -1 : 1;
  // Only for lines and parabolas, whose parameter is a length. Those of ellipses and hyperbolas
  // are plain numbers that a scale leaves alone.
  const Interval scaled{_limits.first * scale, _limits.last * scale};
  const auto turned = [&](Vector direction) { return Direction(similarity * direction); };
  // A curve that is not bounded takes the domain of its new shape, since scaled limits would no
  // longer match that domain and the image would pass for a bounded curve.
  const auto endless = [&](Shape shape, Interval limits) { return IsBounded() ? Curve(shape, limits) : Curve(shape); };

  const Overloaded transform{
      [&](const Line& line) {
        return endless(Line{similarity * line.origin, turned(line.direction)}, scaled);
      },
      [&](const Circle& circle) {
        const int sense = circle.sense * flip;
        // A circle has no axis to turn, so the rotation goes into its parameter, with the sign of
        // the new sense. A quarter turn moves the start of a clockwise circle by minus a quarter.
        // The last limit is built from the span, so normalizing the angle cannot change the arc.
        const double first = NormalizeAngle(_limits.first + sense * similarity.first.Angle());
        return Curve(Circle{similarity * circle.center, circle.radius * scale, sense}, {first, first + _limits.Span()});
      },
      [&](const Ellipse& e) {
        return Curve(Ellipse{similarity * e.center, turned(e.axis), e.major * scale, e.minor * scale, e.sense * flip},
                     _limits);
      },
      [&](const Parabola& p) {
        return endless(Parabola{similarity * p.apex, turned(p.axis), p.focal * scale, p.sense * flip}, scaled);
      },
      [&](const Hyperbola& h) {
        return endless(
            Hyperbola{similarity * h.center, turned(h.axis), h.major * scale, h.minor * scale, h.sense * flip},
            _limits);
      },
      [&](const Form& form) { return Curve(MappedForm(form, similarity, false), _limits); }};
  return std::visit(transform, _shape);
}

// Left of the travel is towards the center on a counterclockwise circle and away from it on a
// clockwise one. Radius 5 at distance 2 gives 3 for sense 1 and 7 for sense -1.
std::optional<Curve> Curve::Offset(double distance) const {
  if (const auto* line = As<Line>()) {
    return Curve(Line{line->origin + Perpendicular(line->direction) * distance, line->direction}, _limits);
  }
  if (const auto* circle = As<Circle>()) {
    const double radius = circle->radius - circle->sense * distance;
    if (radius <= kTouch) return std::nullopt;
    return Curve(Circle{circle->center, radius, circle->sense}, _limits);
  }
  // The parallel is built on the whole support and the limits are put back afterwards, so pieces
  // of one support get parallels of the same base. A null distance adds no layer.
  return distance == 0 ? *this : Curve(OffsetForm(Curve(_shape), distance), _limits);
}

}  // namespace geometry
