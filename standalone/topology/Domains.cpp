// Finding the domains of some geometry.
#include <bit>

#include "host/geometry/TopologicalAnalysis.h"
#include "host/system/PointerMap.h"
#include "host/system/WalkAhead.h"
#include "standalone/sketch/Curve.h"
#include "standalone/sketch/Links.h"
#include "standalone/sketch/Outputs.h"
#include "standalone/topology/VertexGrid.h"

namespace {

std::uint64_t AgeOf(const ZAXI2DWFGeometry_var& element) { return element.As<model::Feature>()->Id(); }

bool IsOfMode(const ZAXI2DWFGeometry_var& element, ZAXAnalysisMode mode) {
  if (mode == ZAXAnalysisMode::WithConstruction) return !element->IsPhantom();
  const auto own = element.As<model::Element>();
  return element->GetEltType() == EltType::Standard && !(own && model::IsPublishedAsPlane(*own));
}

bool TakesPart(const ZAXI2DWFGeometry_var& element) {
  const auto own = element.As<model::Element>();
  return !own.IsNull() && own->IsShown() && !own->IsOfAxisSystem() && own->GetKind() != model::Kind::Tangent &&
         own->GetKind() != model::Kind::Other && !model::IsDormant(*own);
}

// Those that take part, in one walk over the features.
ZAXList<ZAXI2DWFGeometry_var> AnalysedElements(const ZAXISketch_var& sketch, ZAXAnalysisMode mode) {
  ZAXList<ZAXI2DWFGeometry_var> elements;
  const auto take = [&](ZAXBaseUnknown* feature) {
    ZAXI2DWFGeometry_var element = QueryPointer<ZAXI2DWFGeometry>(feature);
    if (element && IsOfMode(element, mode) && TakesPart(element)) elements.push_back(std::move(element));
  };
  if (sketch) sketch->ForEachChild([&](ZAXISpecObject& feature) { take(&feature); });
  return elements;
}

struct BitsHash {
  std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& bits) const {
    return std::hash<std::uint64_t>{}(bits.first * 0x9e3779b97f4a7c15ULL ^ bits.second);
  }
};

// The curves of the sketch that end near an end of one of these, near an end of one of those, and so on. Any other
// curve ends far from all their ends, so it neither shares their places nor decides which place an end of theirs
// joins: their chains are those of the whole sketch.
ZAXList<ZAXI2DWFGeometry_var> JoinedCurves(const ZAXISketch_var& sketch, const ZAXList<ZAXI2DCurve_var>& curves,
                                           double resolution) {
  if (!sketch) return {};
  // Beyond the resolution, so that rounding cannot leave out an end that the analysis would join.
  const double reach = 2 * resolution;
  ZAXList<ZAXI2DWFGeometry_var> joined;
  std::unordered_set<ZAXI2DCurve_var> seen;
  std::vector<ZAXMathPoint2D> ends;
  const auto take = [&](const ZAXI2DCurve_var& curve) {
    if (seen.contains(curve) || !sketch->Contains(curve) || !IsOfMode(curve, ZAXAnalysisMode::Standard) ||
        !TakesPart(curve)) {
      return;
    }
    seen.insert(curve);
    joined.push_back(curve);
    ends.push_back(curve->GetStartPosition());
    ends.push_back(curve->GetEndPosition());
  };
  for (const auto& curve : curves) take(curve);
  // Where many curves end at one place, each of their ends would find all of them again.
  std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, BitsHash> asked;
  while (!ends.empty()) {
    const ZAXMathPoint2D end = ends.back();
    ends.pop_back();
    if (!asked.emplace(std::bit_cast<std::uint64_t>(end.x), std::bit_cast<std::uint64_t>(end.y)).second) continue;
    for (const auto& curve : sketch->GetCurvesIn(ZAXMathBox2D::Around(end, reach))) {
      if (std::min(Distance(curve->GetStartPosition(), end), Distance(curve->GetEndPosition(), end)) <= reach)
        take(curve);
    }
  }
  return joined;
}

bool IsDegenerated(const ZAXI2DCurve_var& curve, double resolution) {
  const ZAXMathPoint2D first = curve->GetStartPosition(), last = curve->GetEndPosition();
  const bool endsMeet = Distance(first, last) <= resolution;
  if (!endsMeet) return false;
  const auto start = curve->GetStartPoint();
  const auto end = curve->GetEndPoint();
  if (curve.Is<ZAXI2DCircle>() && start && end && start != end) return true;
  // A curve is no shorter than the way through its middle, and a long closed one costs much to measure.
  const ZAXParamRange range = curve->GetRange();
  const ZAXMathPoint2D middle = curve->EvalPoint((range.start + range.end) / 2);
  return Distance(first, middle) + Distance(middle, last) <= resolution && curve->GetLength() <= resolution;
}

// The identities of a curve's end points, either of which may be missing.
using EndPoints = std::array<const ZAXBaseUnknown*, 2>;

// Curves as the edges of a graph whose vertices are the places where they end.
class Graph {
 public:
  Graph(double resolution, std::size_t curves) : _grid(resolution) {
    _edges.reserve(curves);
    _grid.Reserve(curves);
    _vertices.reserve(curves);
    _chainEdges.reserve(curves);
  }

  // What the curve is made of is taken once, while it is at hand: a large sketch has no room in the caches for its
  // elements, and the numbering of the domains asks again.
  void Add(ZAXI2DCurve_var curve, std::uint64_t age, EndPoints points) {
    Edge edge{.curve = curve.Get(), .held = std::move(curve), .age = age, .points = points};
    if (!edge.curve->IsClosed() || points[0]) {
      edge.vertices = {Attach(edge.curve->GetStartPosition(), {_edges.size(), false}),
                       Attach(edge.curve->GetEndPosition(), {_edges.size(), true})};
    }
    _edges.push_back(std::move(edge));
  }

  bool HasBranches() const {
    return std::ranges::any_of(_vertices, [](const auto& departures) { return departures.size() > 2; });
  }

  // In the order in which their first curves were added; each runs the way that curve does.
  std::vector<ZAXSkmDomain> Chains() {
    std::vector<ZAXSkmDomain> chains;
    for (std::size_t edge = 0; edge < _edges.size(); ++edge) {
      if (!_edges[edge].taken) chains.push_back(ChainThrough(edge));
    }
    return chains;
  }

  // Of a chain that Chains gave, in the order of its edges.
  std::span<const std::size_t> EdgesOf(std::size_t chain) const {
    return std::span(_chainEdges).subspan(_chainBegins[chain], _chainBegins[chain + 1] - _chainBegins[chain]);
  }
  std::uint64_t AgeOf(std::size_t edge) const { return _edges[edge].age; }
  const EndPoints& PointsOf(std::size_t edge) const { return _edges[edge].points; }

 private:
  struct Edge {
    ZAXI2DCurve* curve;
    // Until its chain takes it over: a reference of its own would have to be counted in the curve.
    ZAXI2DCurve_var held;
    std::uint64_t age;
    EndPoints points;
    std::optional<std::array<std::size_t, 2>> vertices;  // none on a curve without ends
    bool taken = false;
  };
  // A way along an edge.
  struct Step {
    std::size_t edge;
    bool reversed;
    Step Back() const { return {edge, !reversed}; }
    bool operator==(const Step&) const = default;
  };
  // The steps that leave a vertex: two at most places, which take no allocation of their own.
  class Departures {
   public:
    std::size_t size() const { return _count; }
    const Step& operator[](std::size_t i) const { return i < kInline ? _inline[i] : _more[i - kInline]; }
    void push_back(Step step) {
      if (_count < kInline) {
        _inline[_count] = step;
      } else {
        _more.push_back(step);
      }
      ++_count;
    }

   private:
    static constexpr std::size_t kInline = 2;
    std::array<Step, kInline> _inline {};
    std::vector<Step> _more;
    std::size_t _count = 0;
  };

  std::size_t Attach(ZAXMathPoint2D position, Step departure) {
    const std::size_t vertex = _grid.PlaceOf(position);
    _vertices.resize(_grid.Size());
    _vertices[vertex].push_back(departure);
    return vertex;
  }

  std::size_t OriginOf(Step step) const { return (*_edges[step.edge].vertices)[step.reversed]; }

  // The steps that follow, up to a free end, a branch or an edge that is taken, in place of those in `steps`.
  void TakeAfter(Step step, std::vector<Step>& steps) {
    steps.clear();
    while (true) {
      const Departures& departures = _vertices[OriginOf(step.Back())];
      if (departures.size() != 2) return;
      step = departures[0] == step.Back() ? departures[1] : departures[0];
      if (std::exchange(_edges[step.edge].taken, true)) return;
      steps.push_back(step);
    }
  }

  ZAXSkmVertex VertexAtOrigin(Step own) {
    const ZAXI2DCurve* const curve = _edges[own.edge].curve;
    const std::size_t origin = OriginOf(own);
    _pointsAt.resize(_vertices.size());
    if (!_pointsAt[origin]) {
      ZAXList<ZAXI2DPoint_var> points;
      std::unordered_set<ZAXI2DPoint_var> seen;
      const Departures& departures = _vertices[origin];
      for (std::size_t i = 0; i < departures.size(); ++i) {
        const Step step = departures[i];
        const ZAXI2DCurve* const user = _edges[step.edge].curve;
        const auto point = step.reversed ? user->GetEndPoint() : user->GetStartPoint();
        if (point && seen.insert(point).second) points.push_back(point);
      }
      _pointsAt[origin] = std::make_shared<const ZAXList<ZAXI2DPoint_var>>(std::move(points));
    }
    return {.position = own.reversed ? curve->GetEndPosition() : curve->GetStartPosition(),
            .own = own.reversed ? curve->GetEndPoint() : curve->GetStartPoint(),
            .points = _pointsAt[origin]};
  }

  ZAXSkmDomain ChainThrough(std::size_t edge) {
    _edges[edge].taken = true;
    if (!_edges[edge].vertices) {
      _chainEdges.push_back(edge);
      _chainBegins.push_back(_chainEdges.size());
      return {.edges = {{std::move(_edges[edge].held)}}, .closed = true};
    }
    const Step seed{edge, false};
    // Kept from chain to chain, as they are many.
    std::vector<Step>& after = _after;
    std::vector<Step>& steps = _steps;
    TakeAfter(seed, after);
    TakeAfter(seed.Back(), steps);
    std::ranges::reverse(steps);
    std::ranges::transform(steps, steps.begin(), &Step::Back);
    steps.push_back(seed);
    steps.insert(steps.end(), after.begin(), after.end());

    ZAXSkmDomain chain{.closed = OriginOf(steps.front()) == OriginOf(steps.back().Back())};
    if (chain.closed) {
      std::ranges::rotate(steps, std::ranges::find(steps, seed));
    } else {
      chain.ends = {VertexAtOrigin(steps.front()), VertexAtOrigin(steps.back().Back())};
    }
    chain.edges.reserve(steps.size());
    for (const Step step : steps) {
      chain.edges.push_back({std::move(_edges[step.edge].held), step.reversed});
      _chainEdges.push_back(step.edge);
    }
    _chainBegins.push_back(_chainEdges.size());
    return chain;
  }

  topology::VertexGrid _grid;
  std::vector<Step> _after, _steps;
  std::vector<Edge> _edges;
  std::vector<Departures> _vertices;                                       // the steps that leave each
  std::vector<std::shared_ptr<const ZAXList<ZAXI2DPoint_var>>> _pointsAt;  // at each, once a chain ends there
  std::vector<std::size_t> _chainEdges;                                    // the edges of each chain in turn
  std::vector<std::size_t> _chainBegins{0};  // where those of each chain begin, and where the last's end
};

// The points that curves use, and whether as an end. The elements hold them.
using PointUses = PointerMap<bool>;

EndPoints EndPointsOf(const ZAXI2DCurve_var& curve) {
  return {curve->GetStartPoint().GetImpl(), curve->GetEndPoint().GetImpl()};
}

void NoteUses(const ZAXI2DCurve_var& curve, EndPoints ends, PointUses& uses) {
  const auto [start, end] = ends;
  for (const ZAXBaseUnknown* point : ends) {
    if (point) uses[point] = true;
  }
  const auto note = [&](const ZAXBaseUnknown* point) {
    if (point && point != start && point != end) uses.Emplace(point, false);
  };
  if (const auto own = curve.As<model::Curve>()) {
    own->ForEachPoint([&](model::Point& point) { note(point.GetImpl()); });
  } else {
    for (const auto& point : curve->GetPoints()) note(point.GetImpl());
  }
}

// A standard point is a domain of its own unless it ends a curve, a point of another type unless a curve uses it.
bool IsOwnDomain(const ZAXBaseUnknown* point, bool isStandard, const PointUses& uses) {
  const bool* const use = uses.Find(point);
  const bool isUsed = use != nullptr, isAnEnd = isUsed && *use;
  return isStandard ? !isAnEnd : !isUsed;
}

// Numbers come in rising order: each is added once.
void AddNumber(ZAXRawCollint& numbers, int number) {
  if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
}

}  // namespace

ZAXList<ZAXI2DCurve_var> ZAXSkmDomain::GetCurves() const {
  ZAXList<ZAXI2DCurve_var> curves;
  std::ranges::transform(edges, std::back_inserter(curves), &ZAXSkmEdge::curve);
  return curves;
}

ZAXList<ZAXI2DWFGeometry_var> ZAXSkmDomain::GetGeometry() const {
  if (HasCurves()) return GetCurves();
  return {point};
}

ZAXSkmTopologicalAnalysis::ZAXSkmTopologicalAnalysis(const ZAXISketch_var& sketch, ZAXAnalysisMode mode) {
  if (!sketch.Is<model::Sketch>()) {
    *this = ZAXSkmTopologicalAnalysis(AnalysedElements(sketch, mode));
    return;
  }
  // Its features come oldest first, each once: in the order that the other constructor would give them.
  _elements = AnalysedElements(sketch, mode);
  Analyse();
}

ZAXSkmTopologicalAnalysis::ZAXSkmTopologicalAnalysis(const ZAXISketch_var& sketch,
                                                     const ZAXList<ZAXI2DCurve_var>& curves)
    : ZAXSkmTopologicalAnalysis(JoinedCurves(sketch, curves, ZAXZuvevuduZUTolerance::GetResolution())) {}

ZAXSkmTopologicalAnalysis::ZAXSkmTopologicalAnalysis(const ZAXI2DProfile_var& profile)
    : ZAXSkmTopologicalAnalysis(profile ? profile->GetOutputGeometry() : ZAXList<ZAXI2DWFGeometry_var>{}) {}

ZAXSkmTopologicalAnalysis::ZAXSkmTopologicalAnalysis(ZAXList<ZAXI2DWFGeometry_var> elements) {
  // Each once, oldest first. A sketch gives them in that order already.
  std::vector<std::pair<std::uint64_t, ZAXI2DWFGeometry_var>> byAge;
  for (auto& element : elements) {
    if (TakesPart(element)) byAge.emplace_back(AgeOf(element), std::move(element));
  }
  const auto age = [](const auto& entry) { return entry.first; };
  if (!std::ranges::is_sorted(byAge, {}, age)) std::ranges::stable_sort(byAge, {}, age);
  const auto [first, last] = std::ranges::unique(byAge, {}, age);
  byAge.erase(first, last);
  _elements.reserve(byAge.size());
  for (auto& entry : byAge) _elements.push_back(std::move(entry.second));
  Analyse();
}

std::shared_ptr<const ZAXSkmTopologicalAnalysis> ZAXSkmTopologicalAnalysis::Share(const ZAXISketch_var& sketch) {
  const auto own = sketch.As<model::Sketch>();
  if (!own) return std::make_shared<const ZAXSkmTopologicalAnalysis>(sketch);
  // Only while someone holds it: a sketch that is done with must not keep its elements.
  struct Latest {
    explicit Latest(model::Sketch& /*sketch*/) {}
    std::uint64_t revision = 0;
    std::weak_ptr<const ZAXSkmTopologicalAnalysis> analysis;
  };
  Latest& latest = own->Service<Latest>();
  auto analysis = latest.analysis.lock();
  if (analysis && latest.revision == own->Revision()) return analysis;
  latest.revision = own->Revision();
  analysis = std::make_shared<const ZAXSkmTopologicalAnalysis>(sketch);
  latest.analysis = analysis;
  return analysis;
}

// Any curve that is not degenerated makes a chain.
bool ZAXSkmTopologicalAnalysis::HasDomains(const ZAXISketch_var& sketch, ZAXAnalysisMode mode) {
  const auto elements = AnalysedElements(sketch, mode);
  const double resolution = ZAXZuvevuduZUTolerance::GetResolution();
  PointUses uses;
  for (const auto& curve : elements.OfType<ZAXI2DCurve>()) {
    if (!IsDegenerated(curve, resolution)) return true;
    NoteUses(curve, EndPointsOf(curve), uses);
  }
  return std::ranges::any_of(elements.OfType<ZAXI2DPoint>(), [&](const ZAXI2DPoint_var& point) {
    return IsOwnDomain(point.GetImpl(), point->GetEltType() == EltType::Standard, uses);
  });
}

void ZAXSkmTopologicalAnalysis::SetResolution(double resolution) {
  if (!(resolution > 0)) return;
  // The geometry cannot tell apart ends nearer than where curves touch, and far out the cells of a finer grid of places
  // would be too many to number.
  _resolution = std::max(resolution, geometry::kTouch);
  Analyse();
}

ZAXI2DPoint_var ZAXSkmVertex::First() const {
  if (own || points->empty()) return own;
  return points->front();
}

ZAXRawCollint ZAXSkmTopologicalAnalysis::GetDomains(const ZAXBaseUnknown_var& element) const {
  std::vector<const ZAXRawCollint*> lists;
  GetDomainLists(element, lists);
  ZAXRawCollint numbers;
  for (const ZAXRawCollint* list : lists) {
    ZAXRawCollint both;
    std::ranges::set_union(numbers, *list, std::back_inserter(both));
    numbers = std::move(both);
  }
  return numbers;
}

void ZAXSkmTopologicalAnalysis::GetDomainLists(const ZAXBaseUnknown_var& element,
                                               std::vector<const ZAXRawCollint*>& lists) const {
  lists.clear();
  if (const int* const held = _domainOf.Find(element.GetImpl())) {
    lists.push_back(*held > 0 ? &_alone[*held] : &_domainsOf[-*held - 1]);
  }
  if (const auto ending = _endingAt.find(element); ending != _endingAt.end()) {
    for (const auto& chains : ending->second) lists.push_back(chains.get());
  }
}

void ZAXSkmTopologicalAnalysis::Analyse() {
  _degenerated.clear();
  _wrongPoints.clear();
  _domainOf = {};
  _domainsOf.clear();
  _alone.clear();
  _endingAt.clear();

  // In one walk: a large sketch has no room in the caches for its elements.
  Graph graph(_resolution, _elements.size());
  PointUses uses;
  struct Point {
    ZAXI2DPoint_var point;
    std::uint64_t age;
    bool isStandard;
  };
  std::vector<Point> points;
  ForEachAhead(_elements, [&](const ZAXI2DWFGeometry_var& element) {
    // By class first, which the table of the object answers at once; an interface may take a search.
    ZAXI2DCurve_var curve = element.As<model::Curve>();
    if (!curve && !element.Is<model::Point>()) curve = element.As<ZAXI2DCurve>();
    if (!curve) {
      if (auto point = element.As<ZAXI2DPoint>()) {
        const bool isStandard = point->GetEltType() == EltType::Standard;
        points.push_back({std::move(point), AgeOf(element), isStandard});
      }
      return;
    }
    const EndPoints ends = EndPointsOf(curve);
    NoteUses(curve, ends, uses);
    if (IsDegenerated(curve, _resolution)) {
      _degenerated.push_back(std::move(curve));
    } else {
      graph.Add(std::move(curve), AgeOf(element), ends);
    }
  });
  _branching = graph.HasBranches();

  // The chains come oldest first, as their first curves were added, and so do the points: merged, the domains are in
  // the order of their oldest elements.
  struct Aged {
    std::uint64_t age;
    std::size_t chain;  // as the graph numbers them; none for a point
    ZAXSkmDomain domain;
  };
  constexpr auto kNoChain = std::numeric_limits<std::size_t>::max();
  std::vector<Aged> byAge;
  for (ZAXSkmDomain& chain : graph.Chains()) {
    const std::size_t number = byAge.size();
    const auto edges = graph.EdgesOf(number);
    const std::uint64_t age =
        std::ranges::min(edges | std::views::transform([&](std::size_t edge) { return graph.AgeOf(edge); }));
    byAge.push_back({age, number, std::move(chain)});
  }
  const auto chains = std::ssize(byAge);
  for (auto& [point, age, isStandard] : points) {
    if (IsOwnDomain(point.GetImpl(), isStandard, uses)) {
      byAge.push_back({age, kNoChain, ZAXSkmDomain{.point = std::move(point)}});
    } else if (isStandard) {
      _wrongPoints.push_back(std::move(point));
    }
  }
  const auto lonePoints = byAge.begin() + chains;
  if (!std::ranges::is_sorted(byAge.begin(), lonePoints, {}, &Aged::age))
    std::ranges::sort(byAge.begin(), lonePoints, {}, &Aged::age);
  std::ranges::inplace_merge(byAge, lonePoints, {}, &Aged::age);

  _domains.clear();
  _domains.reserve(byAge.size());
  _alone.reserve(byAge.size() + 1);
  _alone.emplace_back();
  // Numbers come in rising order, so each is added once.
  const auto note = [&](const ZAXBaseUnknown* element, int number) {
    int& held = _domainOf[element];
    if (held == 0 || held == number) {
      held = number;
    } else if (held > 0) {
      _domainsOf.push_back({held, number});
      held = -static_cast<int>(_domainsOf.size());
    } else {
      AddNumber(_domainsOf[-held - 1], number);
    }
  };
  std::unordered_map<const ZAXList<ZAXI2DPoint_var>*, std::shared_ptr<ZAXRawCollint>> endingAt;
  for (auto& [age, chain, domain] : byAge) {
    const int number = _domains.Size() + 1;
    _alone.push_back({number});
    if (!domain.HasCurves()) note(domain.point.GetImpl(), number);
    for (const ZAXSkmEdge& edge : domain.edges) note(edge.curve.GetImpl(), number);
    // A point touches the chains of its curves, and those that end where it is.
    for (const std::size_t edge : chain == kNoChain ? std::span<const std::size_t>{} : graph.EdgesOf(chain)) {
      for (const ZAXBaseUnknown* point : graph.PointsOf(edge)) {
        if (point) note(point, number);
      }
    }
    for (const ZAXSkmVertex& end : domain.ends ? std::span(*domain.ends) : std::span<const ZAXSkmVertex>{}) {
      auto [chains, isNew] = endingAt.try_emplace(end.points.get());
      if (isNew) {
        chains->second = std::make_shared<ZAXRawCollint>();
        for (const auto& point : *end.points) _endingAt[point].push_back(chains->second);
      }
      AddNumber(*chains->second, number);
    }
    _domains.push_back(std::move(domain));
  }
}
