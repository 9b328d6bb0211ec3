/*
 * Finds which cells of the displayed solids a line of sight meets and ranks them for picking.
 * Current takes a snapshot of the window: its solids, the dimming and the clipping plane. Pick
 * builds one Sight from that snapshot, which keeps the solids near the line, cuts their face
 * triangles with it and measures how far it passes from vertices and sampled edges. Depths run
 * along the line of sight, so a smaller one is nearer to the eye.
 */
#include "standalone/part/SolidView.h"

#include "host/frame.h"
#include "host/sketch/Display.h"
#include "standalone/part/Part.h"
#include "standalone/part/Picture.h"

namespace model {
namespace {

using CellKind = solid::Cell::Kind;

// The parameter at which the line passes through the triangle.
std::optional<double> Pierce(const ZAXMathLine& line, const std::array<solid::Point, 3>& triangle) {
  const auto& [a, b, c] = triangle;
  const solid::Vector normal = Cross(b - a, c - a);
  const double slope = Dot(normal, line.direction);
  // Leaves out lines that run along the triangle. A triangle without area has a zero normal and
  // leaves here too, since 0 <= 0, before the division.
  if (std::abs(slope) <= ZAXMathAngularEpsilon * normal.Norm()) return std::nullopt;
  const double t = Dot(normal, a - line.origin) / slope;
  const solid::Point at = line.EvalPoint(t);
  // The normal comes from the same corner order, so either winding works. Zero counts as inside: a
  // line exactly through a shared edge meets both triangles.
  const auto isInside = [&](const auto& from, const auto& to) { return Dot(Cross(to - from, at - from), normal) >= 0; };
  return isInside(a, b) && isInside(b, c) && isInside(c, a) ? std::optional(t) : std::nullopt;
}

// One pick.
class Sight {
 public:
  struct Hit {
    CellKind kind;
    double offset;  // From the line of sight, in steps within which depth decides.
    double depth;
    Shape* shape;
  };

  Sight(const SolidView& view, const ZAXMathLine& line, double reach) : _line(line), _reach(reach) {
    if (view.clipping) _clipping = solid::Facing(*view.clipping, -line.direction);
    for (const auto& solid : view.solids) {
      // The reach widens the test for edges just beside the line, and for IsHidden, which looks
      // along parallel lines up to that far away.
      const auto& [center, radius] = solid->GetBrep().Bounds();
      if (center.DistanceTo(line.Project(center)) <= radius + reach) _solids.push_back(solid.Get());
    }
  }

  std::vector<Hit> FindHits() const {
    std::vector<Hit> hits = FindFaces(_line);
    for (const Solid* solid : _solids) {
      for (const CellKind kind : {CellKind::Vertex, CellKind::Edge}) {
        for (const auto& cell : solid->Cells(kind)) {
          if (const auto hit = FindWire(*cell)) hits.push_back(*hit);
        }
      }
    }
    std::ranges::stable_sort(hits, {}, [](const Hit& hit) { return std::tuple(hit.kind, hit.offset, hit.depth); });
    return hits;
  }

 private:
  bool IsCutAway(const solid::Point& point) const {
    return _clipping && _clipping->SignedDistanceTo(point) > geometry::kTouch;
  }
  double DepthOf(const solid::Point& point) const { return Dot(point - _line.origin, _line.direction); }
  solid::Point Flattened(const solid::Point& point) const { return point - _line.direction * DepthOf(point); }

  std::vector<Hit> FindFaces(const ZAXMathLine& line) const {
    std::vector<Hit> hits;
    for (const Solid* solid : _solids) {
      for (const auto& face : solid->Cells(CellKind::Face)) {
        double front = ZAXMathInfinite;
        for (const auto& triangle : solid->GetBrep().Faces()[face->GetCell().index].triangles) {
          // A triangle that is cut away does not end the search: one farther back on the same face
          // can still be its front.
          if (const auto t = Pierce(line, triangle); t && !IsCutAway(line.EvalPoint(*t))) front = std::min(front, *t);
        }
        if (front < ZAXMathInfinite) hits.push_back({CellKind::Face, 0, front, face.Get()});
      }
    }
    return hits;
  }

  // The line starts anew at the point, so negative depths lie toward the eye. The faces that meet
  // at an edge give about 0, and the margin of one reach keeps them from hiding it.
  bool IsHidden(const solid::Point& point) const {
    return IsCutAway(point) || std::ranges::any_of(FindFaces({point, _line.direction}),
                                                   [&](const Hit& face) { return face.depth < -_reach; });
  }

  std::optional<Hit> FindWire(Shape& cell) const {
    const solid::Samples points = solid::Sample(cell.GetBrep().Wires(cell.GetCell()).front());
    std::optional<Hit> best;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The first span runs from the first sample to itself, so a vertex with a single sample is
      // measured too. Its length of 0 is caught below.
      const solid::Segment span{points[i > 0 ? i - 1 : 0], points[i]};
      const solid::Segment flat{Flattened(span.start), Flattened(span.end)};
      const solid::Point foot = Foot(flat, _line.origin);
      const double distance = foot.DistanceTo(_line.origin);
      if (distance > _reach) continue;
      const double length = flat.start.DistanceTo(flat.end);
      // Carries the foot back into space by its share of the flat length: 3 along a flat 10
      // becomes 30 % of the span.
      const solid::Point at =
          span.start + (span.end - span.start) * (length > 0 ? flat.start.DistanceTo(foot) / length : 0);
      // Rounding lets depth decide between near equals: 0.2 and 0.4 of a step both become 0.
      const Hit hit{cell.GetCell().kind, std::round(distance / geometry::kResolution), DepthOf(at), &cell};
      if ((!best || std::pair(hit.offset, hit.depth) < std::pair(best->offset, best->depth)) && !IsHidden(at))
        best = hit;
    }
    return best;
  }

  const ZAXMathLine _line;
  const double _reach;
  std::optional<ZAXMathPlane> _clipping;
  // Borrowed from the handles of the view, which must outlive this object.
  std::vector<const Solid*> _solids;
};

}  // namespace

SolidView SolidView::Current() {
  const Part& part = Part::Current();
  const ZAX3DBackground background = Query<ZAXISketchUIFrmRadioHeader>(&part.GetSketch())->GetShownBackground();
  const ZAXFrmWindow* window = ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  if (!window || background == ZAX3DBackground::None) return {};
  return {part.GetSolids(), background == ZAX3DBackground::LowLight, window->GetClippingPlane()};
}

ZAXPathList SolidView::Pick(const ZAXMathLine& sight, double reach) const {
  ZAXPathList paths;
  if (lowLight) return paths;
  for (const auto& hit : Sight(*this, sight, reach).FindHits()) {
    paths.push_back(ZAXSktEditorToolbox::BuildPath(hit.shape));
  }
  return paths;
}

}  // namespace model
