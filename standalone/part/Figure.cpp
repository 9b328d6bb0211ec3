/*
 * Turns a shape of the model into plane curves and points for a sketch, by projection, silhouette
 * or intersection. The solid yields pieces in space, which are projected one by one and then
 * tidied, so that split or coinciding curves become one. If a near element is given, only the
 * connected piece closest to it is kept. The options come last and may extend the curves or wrap
 * them as composites. Two tolerances run through it all, and what shrinks below them becomes a
 * point instead of a degenerate curve.
 */
#include "standalone/part/Figure.h"

#include "standalone/geometry/FreeForms.h"
#include "standalone/part/Solid.h"

namespace model {
namespace {

using geometry::Curve;
using geometry::kResolution;
using geometry::kTouch;

void AddSegment(Figure& figure, geometry::Point start, geometry::Point end) {
  // An edge that stands upright on the plane projects to almost nothing and ends up here as a
  // single point.
  if (Distance(start, end) <= kResolution) return figure.points.push_back(Midpoint(start, end));
  figure.curves.push_back(Curve::Segment(start, end));
}

// Conics run counterclockwise.
void AddArc(Figure& figure, const solid::Arc& arc, const ZAXMathPlane& plane) {
  const geometry::Point center = plane.Project(arc.center);
  const geometry::Vector u = plane.Project(arc.u);
  const geometry::Vector v = plane.Project(arc.v);
  // A tilted circle projects to an ellipse, of which u and v need not be the axes. This is the
  // parameter where |u cos t + v sin t| is greatest: u = (1, 0) and v = (0, 2) give atan2(0, -3) /
  // 2, a quarter turn, so major becomes v and minor becomes -u.
  const double apex = std::atan2(2 * Dot(u, v), u.SquareNorm() - v.SquareNorm()) / 2;
  const geometry::Vector major = u * std::cos(apex) + v * std::sin(apex);
  const geometry::Vector minor = v * std::cos(apex) - u * std::sin(apex);

  if (minor.Norm() <= kResolution / 2) {
    // Seen edge-on, the arc swings along major as cos(t - apex). With apex 0, an arc from 30 to
    // 270 degrees passes 180 but not 0, so its segment runs from -1 to cos 30 = 0.87 times major;
    // its end points alone would miss the turning point.
    const auto reaches = [&](double t) { return NormalizeAngle(t, arc.range.first) <= arc.range.last; };
    const double first = std::cos(arc.range.first - apex);
    const double last = std::cos(arc.range.last - apex);
    return AddSegment(figure, center + major * (reaches(apex + ZAXPI) ? -1 : std::min(first, last)),
                      center + major * (reaches(apex) ? 1 : std::max(first, last)));
  }
  const Curve support = major.Norm() - minor.Norm() <= kTouch
                            ? Curve(geometry::Circle{center, major.Norm()})
                            : Curve(geometry::Ellipse{center, Unit(major), major.Norm(), minor.Norm()});
  geometry::Point start = plane.Project(arc.At(arc.range.first));
  geometry::Point end = plane.Project(arc.At(arc.range.last));
  // A circle seen from behind projects clockwise. Without the swap, Between would return the
  // complementary part.
  if (Cross(major, minor) < 0) std::swap(start, end);
  if (Distance(start, end) > kTouch) return figure.curves.push_back(support.Between(start, end));
  // Coinciding ends mean either a full turn or an arc too small to draw; the span tells them
  // apart.
  arc.range.Span() > ZAXPI ? figure.curves.push_back(support) : figure.points.push_back(start);
}

void AddSamples(Figure& figure, const solid::Samples& samples, const ZAXMathPlane& plane) {
  std::vector<geometry::SplinePoint> points;
  for (const solid::Point& sample : samples) points.push_back({plane.Project(sample)});
  // A closed run of samples repeats its first point at the end, and the spline is to get it only
  // once.
  const bool closed = Distance(points.front().point, points.back().point) <= kResolution;
  if (closed) points.pop_back();
  figure.curves.push_back(geometry::Spline(points, closed));
}

bool LiesOn(const Curve& curve, const Curve& support) {
  return std::ranges::all_of(std::array{0.0, 0.2, 0.5, 0.7, 1.0}, [&](double ratio) {
    return support.ProjectOnSupport(curve.PointAt(curve.Limits().At(ratio))).distance <= 10 * kTouch;
  });
}

// One curve for two of the same support, of which the second starts on the first.
std::optional<Curve> Joined(const Curve& first, const Curve& second) {
  if (first.GetFreeForm() || first.GetShape().index() != second.GetShape().index() || !LiesOn(second, first)) return {};
  const auto [from, to] = first.Limits();
  if (first.IsPeriodic()) {
    if (!first.Contains(second.Start())) return {};
    // An arc from 0 to 90 degrees and one from 60 to 150 give a reach of 150; if the second lies
    // within the first, the reach stays 90. A reach of a full turn gives the closed curve.
    const double reach = std::max(to, first.Project(second.Start()).parameter + second.Limits().Span());
    return reach - from >= ZAX2PI - kTouch ? first.Support() : first.Trimmed(from, reach);
  }
  const double start = first.ProjectOnSupport(second.Start()).parameter;
  const double end = first.ProjectOnSupport(second.End()).parameter;
  // Lines may run in opposite directions, so both ends are compared: 0 to 4 and 6 to 3 overlap and
  // give 0 to 6.
  if (std::min(start, end) > to + kResolution || std::max(start, end) < from - kResolution) return {};
  return Curve::Segment(first.PointAt(std::min({from, start, end})), first.PointAt(std::max({to, start, end})));
}

// The modeller cuts closed curves at their seams, and edges that lie behind each other fall together.
Figure Tidied(const Figure& raw) {
  Figure figure;
  for (Curve curve : raw.curves) {
    for (auto other = figure.curves.begin(); other != figure.curves.end();) {
      auto joined = Joined(*other, curve);
      // For arcs the test is one-sided, as the second must start on the first, so both orders are
      // tried.
      if (!joined) joined = Joined(curve, *other);
      if (joined) {
        curve = *joined;
        figure.curves.erase(other);
      }
      // A grown curve may now meet one that was passed over, so the search starts again. With 0 to
      // 1 and 2 to 3 kept, adding 1 to 2 gives 0 to 2 and then 0 to 3.
      other = joined ? figure.curves.begin() : other + 1;
    }
    figure.curves.push_back(curve);
  }
  for (const geometry::Point point : raw.points) {
    if (std::ranges::none_of(figure.curves, [&](const Curve& curve) { return curve.Contains(point); }) &&
        std::ranges::none_of(figure.points, [&](auto other) { return Distance(point, other) <= kResolution; })) {
      figure.points.push_back(point);
    }
  }
  return figure;
}

bool Touch(const Curve& a, const Curve& b) {
  return a.Contains(b.Start()) || a.Contains(b.End()) || b.Contains(a.Start()) || b.Contains(a.End());
}

// The connected curves, or the point, nearest to the shape.
Figure PieceNearest(const Figure& figure, const Shape& shape, const ZAXMathPlane& plane) {
  const auto distanceTo = [&](geometry::Point point) { return shape.DistanceTo(plane.EvalPoint(point)); };
  const solid::Point middle = shape.GetMiddle();
  Figure piece;
  double least = ZAXMathInfinite;
  const auto offer = [&](geometry::Point point, Figure seed) {
    if (const double distance = distanceTo(point); distance < least) {
      least = distance;
      piece = std::move(seed);
    }
  };
  for (const geometry::Point point : figure.points) offer(point, {.points = {point}});
  // A curve is judged by its point closest to the projected middle of the shape, not by its true
  // least distance. Points are offered first and win a tie.
  for (const Curve& curve : figure.curves) offer(curve.Project(plane.Project(middle)).point, {.curves = {curve}});
  if (piece.curves.empty()) return piece;

  // The seed is still in the rest and comes back from there, since it touches itself. Each curve
  // leaves the rest once, which ends the loop.
  std::vector<Curve> reached = std::exchange(piece.curves, {});
  std::vector<Curve> rest = figure.curves;
  while (!reached.empty()) {
    const Curve from = reached.back();
    reached.pop_back();
    std::erase_if(rest, [&](const Curve& curve) {
      if (!Touch(from, curve)) return false;
      reached.push_back(curve);
      piece.curves.push_back(curve);
      return true;
    });
  }
  return piece;
}

// A line reaches equally far both ways from the sketch's origin, wherever its piece began.
Curve Whole(const Curve& curve) {
  const auto* line = curve.As<geometry::Line>();
  if (!line) return curve.Support();
  return Curve(geometry::Line{ZAXMathLine2D(line->origin, line->direction).Project(ZAXMathO2D), line->direction});
}

solid::Pieces PiecesOf(ZAXOperatorType type, const Shape& shape, const ZAXMathPlane& plane, bool prolonged) {
  const solid::Brep& brep = shape.GetBrep();
  const solid::Cell cell = shape.GetCell();
  if (type == ZAXOperatorType::Intersection) return brep.Section(cell, plane, prolonged);
  if (type == ZAXOperatorType::Silhouette) return brep.Silhouette(cell, plane.GetNormal());
  return cell.kind == solid::Cell::Kind::Solid ? shape.Outline(plane.GetNormal()) : brep.Wires(cell);
}

}  // namespace

Figure Flatten(const solid::Pieces& pieces, const ZAXMathPlane& plane) {
  Figure figure;
  for (const solid::Piece& piece : pieces) {
    if (const auto* point = std::get_if<solid::Point>(&piece)) figure.points.push_back(plane.Project(*point));
    if (const auto* segment = std::get_if<solid::Segment>(&piece)) {
      AddSegment(figure, plane.Project(segment->start), plane.Project(segment->end));
    }
    if (const auto* arc = std::get_if<solid::Arc>(&piece)) AddArc(figure, *arc, plane);
    if (const auto* samples = std::get_if<solid::Samples>(&piece)) AddSamples(figure, *samples, plane);
  }
  return Tidied(figure);
}

Figure FigureOf(ZAXOperatorType type, const ZAXBaseUnknown_var& element, const ZAXMathPlane& plane,
                const ZAXBaseUnknown_var& nearElement, ZAXUseEdgeOptions options) {
  const auto shape = element.As<Shape>();
  if (shape.IsNull()) return {};
  Figure figure = Flatten(PiecesOf(type, *shape, plane, options.extrapolated), plane);
  // The piece is chosen before the options apply, because extended curves could touch others from
  // which they are separate.
  if (const auto near = nearElement.As<Shape>(); !near.IsNull()) figure = PieceNearest(figure, *near, plane);
  ApplyOptions(figure, options);
  return figure;
}

void ApplyOptions(Figure& figure, ZAXUseEdgeOptions options) {
  for (geometry::Curve& curve : figure.curves) {
    // Extending comes before wrapping, as Whole needs to see the line itself and not a composite.
    if (options.extrapolated) curve = Whole(curve);
    if (!options.canonical && curve.IsBounded()) curve = geometry::Composite({curve});
  }
}

}  // namespace model
