// What is asked of domains once they are found.
#include "host/constraint/Constraint.h"
#include "host/geometry/Relimitation.h"
#include "host/geometry/TopologicalAnalysis.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/topology/Orientation.h"
#include "standalone/topology/VertexGrid.h"

namespace {

using geometry::kResolution;

// Joints within these are smooth.
constexpr double kSmoothAngle = 0.5 * ZAXDegreeToRadian;
constexpr double kSmoothCurvatureRatio = 0.01;

// The curve the way its chain runs.
geometry::Curve ShapeOf(const ZAXSkmEdge& edge) {
  const geometry::Curve& shape = edge.curve.As<model::Curve>()->Shape();
  return edge.reversed ? shape.Reversed() : shape;
}

// What a chain does from the end of one edge to the start of the next.
struct Joint {
  Joint(const ZAXSkmEdge& before, const ZAXSkmEdge& after) {
    const geometry::Curve a = ShapeOf(before);
    const geometry::Curve b = ShapeOf(after);
    arriving = a.Evaluate(a.Limits().last);
    leaving = b.Evaluate(b.Limits().first);
  }

  double Kink() const { return std::abs(arriving.Tangent().AngleTo(leaving.Tangent())); }
  ZAXContinuity Continuity() const {
    if (Kink() > kSmoothAngle) return ZAXContinuity::Point;
    const double jump = std::abs(arriving.Curvature() - leaving.Curvature());
    return jump <= kSmoothCurvatureRatio * std::abs(leaving.Curvature()) + 1 / geometry::kFar ? ZAXContinuity::Curvature
                                                                                              : ZAXContinuity::Tangency;
  }

  geometry::Jet arriving;
  geometry::Jet leaving;
};

// Calls `visit` with the edges before and after each joint.
void ForEachJoint(const ZAXSkmDomain& domain, const auto& visit) {
  const auto& edges = domain.edges;
  for (std::size_t i = 1; i < edges.size(); ++i) visit(edges[i - 1], edges[i]);
  if (domain.closed) visit(edges.back(), edges.front());
}

// Which way the user has turned domains. Every curve of an inverted domain is noted, so that the choice outlasts edits.
class Orientations : public JournalOwner {
 public:
  static Orientations& Of(const ZAXSkmDomain& domain) { return Of(domain.edges.front().curve); }
  static Orientations& Of(const ZAXI2DCurve_var& curve) {
    struct Holder {
      explicit Holder(model::Sketch&) {}
      Handle<Orientations> orientations = Make<Orientations>();
    };
    return *curve.As<model::Curve>()->Owner().Service<Holder>().orientations;
  }

  bool IsInverted(const ZAXSkmDomain& domain) const {
    for (const ZAXSkmEdge& edge : domain.edges) {
      if (const auto noted = _reversed->find(IdOf(edge)); noted != _reversed->end())
        return noted->second.backwards != edge.reversed;
    }
    return false;
  }

  bool WasInverted(const ZAXI2DCurve_var& curve) const {
    const auto noted = _reversed->find(IdOf({curve}));
    return noted != _reversed->end() && noted->second.inverted;
  }

  void Invert(const ZAXSkmDomain& domain) {
    const bool inverted = !IsInverted(domain);
    for (const ZAXSkmEdge& edge : domain.edges)
      _reversed.Edit(*this)[IdOf(edge)] = {edge.reversed != inverted, inverted};
  }

 private:
  struct Note {
    bool backwards;  // against the curve's own direction
    bool inverted;   // against the direction that its domain had by itself
    bool operator==(const Note&) const = default;
  };

  static std::uint64_t IdOf(const ZAXSkmEdge& edge) { return edge.curve.As<model::Curve>()->Id(); }

  Journaled<std::map<std::uint64_t, Note>> _reversed;
};

bool IsUnmet(const ZAXI2DConstraint_var& constraint, const ZAXI2DPoint_var& point) {
  if (constraint->GetCreationCode() != Cst::Coincident) return false;
  const ZAXMathPoint2D position = point->GetPosition();
  return std::ranges::any_of(constraint->GetElements(), [&](const ZAXI2DWFGeometry_var& other) {
    if (const auto curve = other.As<ZAXI2DCurve>()) return curve->Project(position).distance > kResolution;
    return Distance(other.As<ZAXI2DPoint>()->GetPosition(), position) > kResolution;
  });
}

bool CrossBesideEnds(const geometry::Curve& a, const geometry::Curve& b, double resolution) {
  const geometry::Intersection found = geometry::Intersect(a, b);
  const auto isJoint = [&](const geometry::Crossing& at) {
    const auto endsThere = [&](const geometry::Curve& curve) {
      return std::min(Distance(curve.Start(), at.point), Distance(curve.End(), at.point)) <= 2 * resolution;
    };
    return endsThere(a) && endsThere(b);
  };
  return !found.overlaps.empty() || !std::ranges::all_of(found.points, isJoint);
}

// None when the ray grazes a piece or passes near one of its breaks, where a crossing cannot be told from a touch.
std::optional<std::size_t> CrossingCount(const geometry::Curve& ray, std::span<const geometry::Curve> pieces) {
  constexpr double kGrazing = 1e-3;
  std::size_t count = 0;
  for (const geometry::Curve& piece : pieces) {
    const auto isOnRay = [&](double t) { return ray.Contains(piece.PointAt(t), 2 * kResolution); };
    if (std::ranges::any_of(piece.Breaks(), isOnRay)) return std::nullopt;
    for (const geometry::Crossing& at : geometry::Intersect(ray, piece).points) {
      if (ray.TangentAt(0).IsParallel(piece.TangentAt(at.second), kGrazing)) return std::nullopt;
      ++count;
    }
  }
  return count;
}

}  // namespace

ZAXList<ZAXISpecObject_var> ZAXSkmTopologicalAnalysis::GetWrongCoincidences() const {
  ZAXList<ZAXISpecObject_var> wrong;
  for (const auto& element : _elements) {
    auto points = element->GetPoints();
    if (const auto point = element.As<ZAXI2DPoint>()) points.push_back(point);
    for (const auto& point : points) {
      for (const auto& constraint : point->GetDependants().OfType<ZAXI2DConstraint>()) {
        if (IsUnmet(constraint, point)) wrong.AppendUnique(constraint.As<ZAXISpecObject>());
      }
    }
  }
  return wrong;
}

bool ZAXSkmTopologicalAnalysis::Crosses(int number, const std::function<bool(const ZAXRawCollint&)>& counts) const {
  for (const ZAXSkmEdge& edge : GetDomain(number).edges) {
    const auto curve = edge.curve.As<model::Curve>();
    if (geometry::CrossesItself(curve->Shape())) return true;
    // Straight from the index: any crossing will do, whatever the order, and the large sketches have many edges.
    for (model::Element* neighbour : curve->Owner().ElementsIn(curve->Box().Inflated(geometry::kResolution))) {
      auto* other = neighbour->IsCurve() ? static_cast<model::Curve*>(neighbour) : nullptr;
      if (other && other->Id() > curve->Id() && !other->IsOfAxisSystem() && other->GetKind() != model::Kind::Tangent &&
          counts(GetDomains(other)) && CrossBesideEnds(curve->Shape(), other->Shape(), _resolution)) {
        return true;
      }
    }
  }
  return false;
}

bool ZAXSkmTopologicalAnalysis::CheckDomain(int number) const {
  return Crosses(number, [number](const ZAXRawCollint& domains) { return domains.Contains(number); });
}

bool ZAXSkmTopologicalAnalysis::HasCrossings() const {
  for (int number = 1; number <= GetNbDomains(); ++number) {
    if (Crosses(number, [](const ZAXRawCollint& domains) { return !domains.empty(); })) return true;
  }
  return false;
}

bool ZAXSkmTopologicalAnalysis::IsConnex() const {
  if (_domains.empty()) return true;
  std::set<int> reached{1};
  for (std::vector<int> pending{1}; !pending.empty();) {
    const ZAXSkmDomain& domain = GetDomain(pending.back());
    pending.pop_back();
    for (const ZAXSkmEdge& edge : domain.edges) {
      for (const auto& end : {edge.curve->GetStartPoint(), edge.curve->GetEndPoint()}) {
        for (const int neighbour : GetDomains(end)) {
          if (reached.insert(neighbour).second) pending.push_back(neighbour);
        }
      }
    }
  }
  return reached.size() == _domains.size();
}

ZAXContinuity ZAXSkmTopologicalAnalysis::GetContinuity(int number) const {
  ZAXContinuity worst = ZAXContinuity::Curvature;
  ForEachJoint(GetDomain(number), [&](const auto& before, const auto& after) {
    worst = std::min(worst, Joint(before, after).Continuity());
  });
  return worst;
}

ZAXList<ZAXI2DCurve_var> ZAXSkmTopologicalAnalysis::GetTangentChain(const ZAXI2DCurve_var& curve, double angle) const {
  const ZAXRawCollint numbers = GetDomains(curve);
  if (numbers.empty()) return {};
  const ZAXSkmDomain& domain = GetDomain(numbers.front());
  const auto count = std::ssize(domain.edges);
  const auto edge = [&](std::ptrdiff_t i) -> const ZAXSkmEdge& { return domain.edges[(i + count) % count]; };
  const auto isSmoothBefore = [&](std::ptrdiff_t i) {
    return (domain.closed || (i > 0 && i < count)) && Joint(edge(i - 1), edge(i)).Kink() <= angle;
  };

  auto first = std::ranges::find(domain.edges, curve, &ZAXSkmEdge::curve) - domain.edges.begin();
  auto last = first + 1;
  while (last - first < count && isSmoothBefore(last)) ++last;
  while (last - first < count && isSmoothBefore(first)) --first;
  ZAXList<ZAXI2DCurve_var> chain;
  for (auto i = first; i < last; ++i) chain.push_back(edge(i).curve);
  return chain;
}

std::optional<ZAXMathLine2D> ZAXSkmTopologicalAnalysis::GetDomainOrientationInfo(int number) const {
  const ZAXSkmDomain& domain = GetDomain(number);
  if (!domain.HasCurves()) return std::nullopt;
  const bool inverted = Orientations::Of(domain).IsInverted(domain);
  const geometry::Curve first = inverted ? ShapeOf(domain.edges.back()).Reversed() : ShapeOf(domain.edges.front());
  // An endless start is out of sight.
  const double t = first.Limits().first > first.Support().Limits().first || first.IsBounded() ? first.Limits().first
                                                                                              : first.Limits().Clamp(0);
  return ZAXMathLine2D(first.PointAt(t), first.TangentAt(t));
}

bool ZAXSkmTopologicalAnalysis::InvertDomainOrientation(int number) {
  const ZAXSkmDomain& domain = GetDomain(number);
  if (domain.HasCurves()) Orientations::Of(domain).Invert(domain);
  return domain.HasCurves();
}

bool topology::WasInverted(const ZAXI2DCurve_var& curve) { return Orientations::Of(curve).WasInverted(curve); }

void ZAXSkmTopologicalAnalysis::ConnectGeometries(const ZAXRawCollint& numbers) const {
  const auto end = [](const ZAXSkmEdge& edge, ZAXCurveEnd side) {
    return GetCurveEnd(edge.curve, edge.reversed ? Opposite(side) : side);
  };
  for (const int number : numbers) {
    ForEachJoint(GetDomain(number), [&](const auto& before, const auto& after) {
      HoldOn(end(before, ZAXCurveEnd::End), end(after, ZAXCurveEnd::Start));
    });
  }
}

std::optional<bool> QOV_IsPointInDomain(ZAXMathPoint2D point, const std::vector<ZAXCurvePortion>& boundary) {
  std::vector<geometry::Curve> pieces;
  ZAXMathBox2D box{point, point};
  topology::VertexGrid grid(kResolution);
  std::set<std::size_t> looseEnds;
  for (const auto& [curve, range] : boundary) {
    const auto shape = model::ShapeOf(curve);
    if (!shape) return std::nullopt;
    pieces.push_back(shape->Trimmed(std::min(range.start, range.end), std::max(range.start, range.end)));
    box.Add(pieces.back().Box());
    for (const ZAXMathPoint2D end : {pieces.back().Start(), pieces.back().End()}) {
      if (const auto [place, isNew] = looseEnds.insert(grid.PlaceOf(end)); !isNew) looseEnds.erase(place);
    }
  }
  if (pieces.empty() || !looseEnds.empty()) return std::nullopt;

  constexpr int kRays = 16;
  for (int angle = 1; angle <= kRays; ++angle) {
    const auto ray = geometry::Curve::Segment(point, point + Polar(2 * box.Size().Norm(), angle));
    if (const auto count = CrossingCount(ray, pieces)) return *count % 2 == 1;
  }
  // Only from a vertex of the boundary is every ray in doubt.
  return false;
}
