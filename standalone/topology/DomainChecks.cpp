// What is asked of domains once they are found.
#include <bit>
#include <cstdint>
#include <map>
#include <numeric>
#include <span>
#include <unordered_set>

#include "host/constraint/Constraint.h"
#include "host/geometry/Relimitation.h"
#include "host/geometry/TopologicalAnalysis.h"
#include "host/system/PointerSet.h"
#include "host/system/WalkAhead.h"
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
    // Most sketches have none turned: that spares a look at every curve.
    if (_reversed->empty()) return false;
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

// Whether the segment from `start` to `end` meets the box.
bool Meets(ZAXMathPoint2D start, ZAXMathPoint2D end, const ZAXMathBox2D& box) {
  double first = 0, last = 1;
  const auto clip = [&](double from, double along, double low, double high) {
    if (along == 0) return low <= from && from <= high;
    double enter = (low - from) / along, leave = (high - from) / along;
    if (enter > leave) std::swap(enter, leave);
    first = std::max(first, enter);
    last = std::min(last, leave);
    return first <= last;
  };
  const ZAXMathVector2D along = end - start;
  return clip(start.x, along.x, box.low.x, box.high.x) && clip(start.y, along.y, box.low.y, box.high.y);
}

// A trimmed portion of a boundary, with what a ray needs to know of it. All that a ray finds on it, it finds within
// 2 resolutions of the ray, so a margin of more than that leaves out only what the ray cannot meet.
class BoxedPiece {
 public:
  explicit BoxedPiece(geometry::Curve trimmed) : _curve(std::move(trimmed)), _box(_curve.Box()) {
    // Also for an extremum that the box's search passed over.
    constexpr double kShareOfSize = 0.01;
    _reach = _box.Inflated(kMargin + kShareOfSize * _box.Size().Norm());
    for (const double t : _curve.Breaks()) _breaks.push_back(_curve.PointAt(t));
    if (!_curve.GetFreeForm()) return;
    // A free form's crossings are sought only along the stretches that come near the ray: the whole is costly to
    // search, and the rays of many points cross it.
    const geometry::SampledCurve::Samples samples = geometry::SampledCurve::SamplesOf(_curve);
    _samples = samples.parameters;
    for (std::size_t i = 1; i < _samples.size(); ++i) {
      const ZAXMathPoint2D a = samples.jets[i - 1].point, b = samples.jets[i].point;
      // Between two samples a curve turns by a quarter of a radian at most, so it strays from their chord by some
      // hundredths of the chord.
      _spans.push_back(ZAXMathBox2D::Of(a, b).Inflated(kMargin + kGreatestSag * Distance(a, b)));
      if ((i - 1) % kSpansPerBlock == 0) _blocks.emplace_back();
      _blocks.back().Add(_spans.back().low).Add(_spans.back().high);
    }
  }

  const geometry::Curve& Curve() const { return _curve; }
  const ZAXMathBox2D& Box() const { return _box; }
  bool MayMeet(ZAXMathPoint2D from, ZAXMathPoint2D to) const { return Meets(from, to, _reach); }
  bool HasBreakOn(const geometry::Curve& ray) const {
    return std::ranges::any_of(_breaks, [&](ZAXMathPoint2D p) { return ray.Contains(p, 2 * kResolution); });
  }

  // From one sample to another, both of them all the piece.
  using Run = std::pair<std::size_t, std::size_t>;

  // The stretches of the piece that hold all of its points near the segment: runs of spans between samples.
  std::vector<Run> StretchesNear(ZAXMathPoint2D from, ZAXMathPoint2D to) const {
    if (_spans.empty()) return {kWhole};
    std::vector<Run> runs;
    for (std::size_t i = 0; i < _spans.size(); ++i) {
      // A ray that misses the box of a block of spans misses each of them.
      if (i % kSpansPerBlock == 0 && !Meets(from, to, _blocks[i / kSpansPerBlock])) {
        i += kSpansPerBlock - 1;
        continue;
      }
      if (!Meets(from, to, _spans[i])) continue;
      if (!runs.empty() && runs.back().second == i) {
        runs.back().second = i + 1;
      } else {
        runs.emplace_back(i, i + 1);
      }
    }
    if (runs.size() == 1 && runs.front() == Run{0, _spans.size()}) return {kWhole};
    // On a closed piece, a run through the seam is one stretch.
    if (_curve.IsClosed() && runs.size() > 1 && runs.front().first == 0 && runs.back().second == _spans.size()) {
      runs.front().first = runs.back().first;
      runs.pop_back();
    }
    return runs;
  }

  // The rays of points near each other, as the pieces of one curve are, come near the same stretches: the last few
  // are kept sampled. Valid until the next call.
  const geometry::SampledCurve& Stretch(Run run) const {
    constexpr std::size_t kKept = 16;
    const auto found = std::ranges::find(_stretches, run, &std::pair<Run, geometry::SampledCurve>::first);
    if (found != _stretches.end()) {
      std::rotate(_stretches.begin(), found, found + 1);
    } else {
      if (_stretches.size() == kKept) _stretches.pop_back();
      _stretches.emplace(_stretches.begin(), run,
                         run == kWhole ? _curve : _curve.Trimmed(_samples[run.first], _samples[run.second]));
    }
    return _stretches.front().second;
  }

 private:
  static constexpr double kMargin = 4 * kResolution;
  static constexpr double kGreatestSag = 0.15;
  static constexpr Run kWhole{0, 0};
  static constexpr std::size_t kSpansPerBlock = 16;

  geometry::Curve _curve;
  ZAXMathBox2D _box;
  ZAXMathBox2D _reach;
  std::vector<ZAXMathPoint2D> _breaks;
  std::vector<double> _samples;                                            // of a free form
  std::vector<ZAXMathBox2D> _spans;                                        // from each sample to the next
  std::vector<ZAXMathBox2D> _blocks;                                       // round each run of so many spans
  mutable std::vector<std::pair<Run, geometry::SampledCurve>> _stretches;  // the latest first
};

// None when the ray grazes a piece or passes near one of its breaks, where a crossing cannot be told from a touch.
std::optional<std::size_t> CrossingCount(ZAXMathPoint2D from, ZAXMathPoint2D to, std::span<const BoxedPiece> pieces) {
  constexpr double kGrazing = 1e-3;
  const auto ray = geometry::Curve::Segment(from, to);
  const geometry::SampledCurve sampledRay(ray);
  std::size_t count = 0;
  for (const BoxedPiece& piece : pieces) {
    if (!piece.MayMeet(from, to)) continue;
    if (piece.HasBreakOn(ray)) return std::nullopt;
    // Where the piece comes back within a resolution of a crossing, the ray crosses it once there, as it does within
    // a stretch.
    std::vector<ZAXMathPoint2D> found;
    for (const BoxedPiece::Run& run : piece.StretchesNear(from, to)) {
      const geometry::SampledCurve& sampled = piece.Stretch(run);
      const geometry::Curve& stretch = sampled.GetCurve();
      for (const geometry::Crossing& at : geometry::Intersect(sampledRay, sampled).points) {
        if (std::ranges::any_of(found, [&](ZAXMathPoint2D p) { return Distance(p, at.point) <= kResolution; }))
          continue;
        if (ray.TangentAt(0).IsParallel(stretch.TangentAt(at.second), kGrazing)) return std::nullopt;
        found.push_back(at.point);
      }
    }
    count += found.size();
  }
  return count;
}

}  // namespace

ZAXList<ZAXISpecObject_var> ZAXSkmTopologicalAnalysis::GetWrongCoincidences() const {
  ZAXList<ZAXISpecObject_var> wrong;
  std::unordered_set<ZAXISpecObject_var> found;
  // Most points of a large sketch hold only curves, which it would cost a list of users each to learn.
  const auto isConstrained = [](const ZAXI2DPoint_var& point) {
    const auto own = point.As<model::Feature>();
    bool isUsed = !own;
    if (own) {
      own->ForEachUser([&](model::Feature& user) {
        isUsed = isUsed || (!user.AsElement() && QueryPointer<ZAXI2DConstraint>(&user));
      });
    }
    return isUsed;
  };
  // Each point once: most end two curves, and may be elements too.
  PointerSet checked;
  const auto check = [&](const ZAXI2DPoint_var& point) {
    if (!checked.Insert(point.GetImpl()) || !isConstrained(point)) return;
    for (const auto& constraint : point->GetDependants().OfType<ZAXI2DConstraint>()) {
      if (!IsUnmet(constraint, point)) continue;
      if (auto feature = constraint.As<ZAXISpecObject>(); found.insert(feature).second)
        wrong.push_back(std::move(feature));
    }
  };
  ForEachAhead(_elements, [&](const ZAXI2DWFGeometry_var& element) {
    if (const auto curve = element.As<model::Curve>()) {
      curve->ForEachPoint([&](model::Point& point) { check(&point); });
    } else {
      for (const auto& point : element->GetPoints()) check(point);
    }
    if (const auto point = element.As<ZAXI2DPoint>()) check(point);
  });
  return wrong;
}

bool ZAXSkmTopologicalAnalysis::CheckDomain(int number) const { return CrossAmong(std::span(&number, 1)); }

bool ZAXSkmTopologicalAnalysis::HasCrossings() const {
  std::vector<int> all(GetNbDomains());
  std::iota(all.begin(), all.end(), 1);
  return CrossAmong(all);
}

bool ZAXSkmTopologicalAnalysis::CrossAmong(std::span<const int> numbers) const {
  // Only curves of these domains count, so they are paired among themselves, in a sweep over their boxes: from the
  // sketch's index, each of a pile of copies at one place would meet all the others.
  struct Boxed {
    model::Curve* curve;
    ZAXMathBox2D box;
  };
  std::vector<Boxed> curves;
  std::unordered_set<const model::Curve*> seen;
  for (const int number : numbers) {
    for (const ZAXSkmEdge& edge : GetDomain(number).edges) {
      model::Curve* curve = &*edge.curve.As<model::Curve>();
      if (!seen.insert(curve).second) continue;
      if (geometry::CrossesItself(curve->Shape())) return true;
      // Neither the index nor a search of it takes a box that is empty or not a number.
      const ZAXMathBox2D box = curve->Box();
      if (!box.IsEmpty() && !std::isnan(box.low.x + box.low.y + box.high.x + box.high.y))
        curves.push_back({curve, box});
    }
  }
  std::ranges::sort(curves, {}, [](const Boxed& boxed) { return boxed.box.low.x; });
  // As the older one would find the newer in the index, which files only finite boxes.
  const auto crosses = [&](const Boxed& older, const Boxed& newer) {
    return &older.curve->Owner() == &newer.curve->Owner() && model::IsFinite(newer.box.low) &&
           model::IsFinite(newer.box.high) && newer.box.IsIntersecting(older.box.Inflated(geometry::kResolution)) &&
           !newer.curve->IsOfAxisSystem() && newer.curve->GetKind() != model::Kind::Tangent &&
           CrossBesideEnds(older.curve->Shape(), newer.curve->Shape(), _resolution);
  };
  for (auto first = curves.begin(); first != curves.end(); ++first) {
    const double farthest = first->box.high.x + 2 * geometry::kResolution;
    for (auto second = first + 1; second != curves.end() && !(second->box.low.x > farthest); ++second) {
      const bool firstIsOlder = first->curve->Id() < second->curve->Id();
      if (crosses(firstIsOlder ? *first : *second, firstIsOlder ? *second : *first)) return true;
    }
  }
  return false;
}

bool ZAXSkmTopologicalAnalysis::IsConnex() const {
  if (_domains.empty()) return true;
  std::set<int> reached{1};
  // All points at a place share the list of the chains that end there, which is walked once.
  std::unordered_set<const ZAXRawCollint*> walked;
  std::vector<const ZAXRawCollint*> lists;
  for (std::vector<int> pending{1}; !pending.empty();) {
    const ZAXSkmDomain& domain = GetDomain(pending.back());
    pending.pop_back();
    for (const ZAXSkmEdge& edge : domain.edges) {
      for (const auto& end : {edge.curve->GetStartPoint(), edge.curve->GetEndPoint()}) {
        GetDomainLists(end, lists);
        for (const ZAXRawCollint* list : lists) {
          if (!walked.insert(list).second) continue;
          for (const int neighbour : *list) {
            if (reached.insert(neighbour).second) pending.push_back(neighbour);
          }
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

bool ZAXSkmTopologicalAnalysis::InvertDomainOrientation(int number) const {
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

struct ZAXSkmPreparedBoundary::Pieces {
  std::vector<BoxedPiece> pieces;
  ZAXMathBox2D box;
  // When the boundary is one whole circle. Away from it, a point is inside by its distance from the centre, as every
  // ray that can be trusted finds; near it, the rays decide.
  std::optional<geometry::Circle> circle;
  // The answers given, by the very bits of the point: copies of a contour ask about the same points again and again,
  // and a ray through a winding boundary costs much.
  mutable std::map<std::pair<std::uint64_t, std::uint64_t>, bool> answers;
};

ZAXSkmPreparedBoundary::ZAXSkmPreparedBoundary(const std::vector<ZAXCurvePortion>& boundary) {
  Pieces prepared;
  topology::VertexGrid grid(kResolution);
  std::set<std::size_t> looseEnds;
  for (const auto& [curve, range] : boundary) {
    const auto shape = model::ShapeOf(curve);
    if (!shape) return;
    const geometry::Curve& piece =
        prepared.pieces.emplace_back(shape->Trimmed(std::min(range.start, range.end), std::max(range.start, range.end)))
            .Curve();
    prepared.box.Add(prepared.pieces.back().Box());
    for (const ZAXMathPoint2D end : {piece.Start(), piece.End()}) {
      if (const auto [place, isNew] = looseEnds.insert(grid.PlaceOf(end)); !isNew) looseEnds.erase(place);
    }
  }
  if (prepared.pieces.size() == 1 && prepared.pieces.front().Curve().IsClosed()) {
    if (const auto* circle = prepared.pieces.front().Curve().As<geometry::Circle>()) prepared.circle = *circle;
  }
  if (!prepared.pieces.empty() && looseEnds.empty()) _pieces = std::make_unique<const Pieces>(std::move(prepared));
}

ZAXSkmPreparedBoundary::~ZAXSkmPreparedBoundary() = default;
ZAXSkmPreparedBoundary::ZAXSkmPreparedBoundary(ZAXSkmPreparedBoundary&&) noexcept = default;
ZAXSkmPreparedBoundary& ZAXSkmPreparedBoundary::operator=(ZAXSkmPreparedBoundary&&) noexcept = default;

std::optional<bool> ZAXSkmPreparedBoundary::IsPointInside(ZAXMathPoint2D point) const {
  if (!_pieces) return std::nullopt;
  if (const auto& circle = _pieces->circle) {
    constexpr double kNear = 10 * kResolution;
    const double beyond = Distance(point, circle->center) - circle->radius;
    if (std::abs(beyond) > kNear) return beyond < 0;
  }
  const std::pair key{std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)};
  if (const auto known = _pieces->answers.find(key); known != _pieces->answers.end()) return known->second;
  const double length = 2 * ZAXMathBox2D(_pieces->box).Add(point).Size().Norm();
  const auto inside = [&] {
    constexpr int kRays = 16;
    for (int angle = 1; angle <= kRays; ++angle) {
      if (const auto count = CrossingCount(point, point + Polar(length, angle), _pieces->pieces))
        return *count % 2 == 1;
    }
    // Only from a vertex of the boundary is every ray in doubt.
    return false;
  }();
  _pieces->answers.emplace(key, inside);
  return inside;
}

std::optional<bool> QOV_IsPointInDomain(ZAXMathPoint2D point, const std::vector<ZAXCurvePortion>& boundary) {
  return ZAXSkmPreparedBoundary(boundary).IsPointInside(point);
}
