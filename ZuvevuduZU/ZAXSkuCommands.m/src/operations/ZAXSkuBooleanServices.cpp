// The analysis: which contours take part, where they cut each other, and on which side each piece lies.
#include "ZAXSkuBooleanServices.h"

#include <cctype>
#include <charconv>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "foundation/LoadOptions.h"
#include "host/constraint.h"
#include "host/geometry/Toolbox.h"
#include "host/sketch.h"

namespace {

using Location = ZAXSku2DSegment::Location;

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
constexpr int kDefaultElementLimit = 1000;

// The number that the variable's text begins with, after any blanks; what follows it does not matter.
std::optional<int> ReadElementLimit() {
  const auto text = ZAXGetEnvValue("QOV_BOOL_MAX_ELT");
  if (!text) return std::nullopt;
  const char* first = text->c_str();
  while (std::isspace(static_cast<unsigned char>(*first))) ++first;
  if (*first == '+' && std::isdigit(static_cast<unsigned char>(first[1]))) ++first;
  int limit = 0;
  const auto [end, error] = std::from_chars(first, text->c_str() + text->size(), limit);
  return error == std::errc() ? std::optional(limit) : std::nullopt;
}

std::int64_t CountCurves(const ZAXISketch_var& sketch) {
  return std::ranges::count_if(sketch->GetChildren<ZAXI2DCurve>(),
                               [](const ZAXI2DCurve_var& curve) { return !curve.Is<ZAXI2DDirection>(); });
}

// A contour that only touches another with a corner meets it twice in one place.
bool HasClosePair(const std::vector<ZAXCurveIntersection>& meetings) {
  for (std::size_t i = 0; i + 1 < meetings.size(); i += 2) {
    if (Distance(meetings[i].point, meetings[i + 1].point) < kResolution) return true;
  }
  return false;
}

// Rising, each once.
void SortOut(std::vector<double>& values) {
  std::ranges::sort(values);
  values.erase(std::ranges::unique(values).begin(), values.end());
}

// The pieces between the meetings, but for those without length. A curve that thousands of others cross has as many
// cuts, so they are sorted once rather than kept in order one by one.
std::vector<ZAXSku2DSegment> Cut(const ZAXSku2DSegment& whole, const std::vector<ZAXCurveIntersection>& meetings) {
  std::vector<double> cuts{whole.range.start, whole.range.end};
  std::vector<double> overlapStarts;
  for (const ZAXCurveIntersection& meeting : meetings) {
    cuts.push_back(meeting.onFirst);
    if (meeting.kind == ZAXIntersectionKind::OverlapStart) overlapStarts.push_back(meeting.onFirst);
  }
  SortOut(cuts);
  SortOut(overlapStarts);
  std::vector<ZAXSku2DSegment> pieces;
  for (auto from = cuts.begin(), to = std::next(from); to != cuts.end(); from = to++) {
    if (std::abs(whole.curve->GetLength(*from, *to)) <= kResolution) continue;
    pieces.emplace_back(whole.curve, ZAXParamRange{*from, *to}).overlaps =
        std::ranges::binary_search(overlapStarts, *from);
  }
  return pieces;
}

using Boundary = std::vector<ZAXCurvePortion>;

Boundary BoundaryOf(const ZAXSku2DContour& contour) {
  Boundary boundary;
  for (const ZAXSku2DSegment& segment : contour.segments) boundary.push_back({segment.curve, segment.range});
  return boundary;
}

bool RunsAlong(const ZAXSku2DSegment& piece, const Boundary& boundary) {
  return piece.overlaps && std::ranges::any_of(boundary, [&](const ZAXCurvePortion& portion) {
           return ZAXSktGeometricToolbox::IsPointOnCurve(portion.curve, piece.middle);
         });
}

// Each contour's boundary, prepared when it is first asked about. Locating pieces changes no contour's bounds.
class Boundaries {
 public:
  const ZAXSkmPreparedBoundary& Of(const ZAXSku2DContour& contour) {
    auto found = _prepared.find(&contour);
    if (found == _prepared.end()) found = _prepared.emplace(&contour, BoundaryOf(contour)).first;
    return found->second;
  }

 private:
  std::unordered_map<const ZAXSku2DContour*, ZAXSkmPreparedBoundary> _prepared;
};

bool LieOnOneSideOf(const ZAXSku2DSegment& piece, const ZAXSkmPreparedBoundary& first,
                    const ZAXSkmPreparedBoundary& second) {
  constexpr double kAside = 10 * kResolution;
  const ZAXMathVector2D along = piece.curve->EvalTangent((piece.range.start + piece.range.end) / 2);
  const ZAXMathPoint2D beside = piece.middle + Perpendicular(along) * kAside;
  return first.IsPointInside(beside) == second.IsPointInside(beside);
}

// A piece ends up inside when it lies within an odd number of contours; an open contour has no inside. A stretch that
// two contours share is inside both. But where they lie on one side of it, it may bound the result, once: there the
// selected one counts as outside.
void UpdateLocationFromContour(const ZAXSku2DContour& other, ZAXSku2DContour& segmented, bool isSelected,
                               Boundaries& boundaries) {
  const Boundary boundary = BoundaryOf(other);
  const ZAXSkmPreparedBoundary& prepared = boundaries.Of(other);
  for (ZAXSku2DSegment& piece : segmented.segments) {
    const std::optional<bool> inside = RunsAlong(piece, boundary)
                                           ? !(isSelected && LieOnOneSideOf(piece, prepared, boundaries.Of(segmented)))
                                           : prepared.IsPointInside(piece.middle);
    if (inside) piece.location = *inside != (piece.location == Location::Inside) ? Location::Inside : Location::Outside;
  }
}

}  // namespace

ZAXSkuBooleanServices::ZAXSkuBooleanServices(const ZAXBaseUnknown_var& sketch)
    : _sketch(sketch.IsNull() ? nullptr : sketch.As<ZAXISketch>()), _constrain(AreRelationsEnabled()) {}

ZAXSkuBooleanServices::Analysis ZAXSkuBooleanServices::AnalyseContour(const ZAXListValZAXBaseUnknown_var& selection,
                                                                      Depth depth) {
  constexpr auto kAvailable = SKUBoolOperAvailable::Available;
  const auto curves = selection.OfType<ZAXI2DCurve>();
  if (!_sketch || curves.empty() || (curves.size() == 1 && !curves.front()->IsClosed())) return {E_FAIL};

  const std::int64_t count = CountCurves(_sketch);
  const int limit = ReadElementLimit().value_or(kDefaultElementLimit);
  if (depth == Depth::Quick && count > limit) return {.availability = kAvailable, .tooMany = true};

  _analysis.emplace(_sketch);
  _meetings.clear();
  if (!GetIndexSelContours(curves)) return {E_FAIL};
  if (depth == Depth::Quick) {
    return count * _selected.Size() > limit || IsExistIntersectingContour() ? Analysis{S_OK, kAvailable} : Analysis{};
  }

  GetAllContoursFromTopo();
  if (_contours.size() == _selected.size()) return {};
  BuildSegmentedContours();
  UpdateLocationSegmentedContours();
  return {S_OK, AnalyseLocationSegmentedContours()};
}

bool ZAXSkuBooleanServices::GetIndexSelContours(const ZAXList<ZAXI2DCurve_var>& curves) {
  std::unordered_set<ZAXI2DCurve_var> unplaced(curves.begin(), curves.end());
  for (const auto& curve : curves) {
    if (!unplaced.contains(curve)) continue;
    const ZAXRawCollint domains = _analysis->GetDomains(curve);
    if (domains.empty() || ZAXSkmRestrictedServices::IsGeometryReferencedByOutput(curve)) return false;
    const Contour& contour = _contours.emplace_back(*_analysis, domains.front());
    const auto isSelected = [&](const Segment& segment) { return unplaced.erase(segment.curve) > 0; };
    if (!contour.closed || !std::ranges::all_of(contour.segments, isSelected)) return false;
    _selected.push_back(contour.index);
  }
  return true;
}

// Whether a closed contour really crosses the selection, and none that is met before runs along it.
bool ZAXSkuBooleanServices::IsExistIntersectingContour() const {
  for (const Contour& contour : _contours) {
    for (const int other : DomainsMeeting(contour)) {
      if (_selected.Contains(other) || !_analysis->GetDomain(other).closed) continue;
      std::vector<ZAXCurveIntersection> meetings;
      for (const Segment& segment : contour.segments) {
        std::ranges::copy(Intersect(segment.curve, [&](int domain) { return domain == other; }),
                          std::back_inserter(meetings));
      }
      if (std::ranges::count(meetings, ZAXIntersectionKind::OverlapStart, &ZAXCurveIntersection::kind)) return false;
      if (!HasClosePair(meetings)) return true;
    }
  }
  return false;
}

ZAXRawCollint ZAXSkuBooleanServices::DomainsMeeting(const Contour& contour,
                                                    const std::function<bool(int domain)>& isKnown) const {
  ZAXRawCollint domains;
  std::unordered_set<int> found;
  const auto isNew = [&](int domain) {
    return domain != contour.index && !found.contains(domain) && !(isKnown && isKnown(domain));
  };
  for (const Segment& segment : contour.segments) {
    for (const auto& other : _sketch->GetCurvesIn(segment.curve->GetBox().Inflated(kResolution))) {
      const ZAXRawCollint candidates = _analysis->GetDomains(other);
      if (std::ranges::none_of(candidates, isNew) || Meetings(segment.curve, other, Keep::Yes).empty()) continue;
      for (const int domain : candidates) {
        if (!isNew(domain)) continue;
        domains.push_back(domain);
        found.insert(domain);
      }
    }
  }
  return domains;
}

std::vector<ZAXCurveIntersection> ZAXSkuBooleanServices::Intersect(const ZAXI2DCurve_var& curve,
                                                                   const std::function<bool(int)>& test) const {
  std::vector<ZAXCurveIntersection> meetings;
  // The domains of each curve are looked at where the analysis keeps them, not copied.
  std::vector<const ZAXRawCollint*> lists;
  const auto passes = [&](const ZAXRawCollint* domains) { return std::ranges::any_of(*domains, test); };
  for (const auto& other : _sketch->GetCurvesIn(curve->GetBox().Inflated(kResolution))) {
    _analysis->GetDomainLists(other, lists);
    if (std::ranges::none_of(lists, passes)) continue;
    std::ranges::copy(Meetings(curve, other, Keep::No), std::back_inserter(meetings));
  }
  return meetings;
}

std::vector<ZAXCurveIntersection> ZAXSkuBooleanServices::Meetings(const ZAXI2DCurve_var& curve,
                                                                  const ZAXI2DCurve_var& other, Keep keep) const {
  const std::pair<const void*, const void*> pair{curve.Get(), other.Get()};
  if (const auto known = _meetings.find(pair); known != _meetings.end()) return known->second;
  auto meetings = _sketch->Intersect(curve, other, ZAXCurveExtent::Limits);
  if (keep == Keep::Yes) _meetings.emplace(pair, meetings);
  return meetings;
}

// First the contours that meet the selected ones, then those that meet these.
void ZAXSkuBooleanServices::GetAllContoursFromTopo() {
  std::size_t looked = 0;
  std::unordered_set<int> taking;
  for (const Contour& contour : _contours) taking.insert(contour.index);
  for (const bool secondRing : {false, true}) {
    std::set<int> ring;
    // A domain already taking part or found need not be met again.
    const auto isKnown = [&](int domain) { return taking.contains(domain) || ring.contains(domain); };
    for (; looked < _contours.size(); ++looked) {
      for (const int domain : DomainsMeeting(_contours[looked], isKnown)) ring.insert(domain);
    }
    for (const Contour& contour : _contours) ring.erase(contour.index);
    for (const int domain : ring) {
      _contours.emplace_back(*_analysis, domain).secondRing = secondRing;
      taking.insert(domain);
    }
  }
}

void ZAXSkuBooleanServices::BuildSegmentedContours() {
  // By domain number, which counts from 1.
  std::vector<bool> takingPart(_analysis->GetNbDomains() + 1);
  for (const Contour& contour : _contours) takingPart[contour.index] = true;

  for (const Contour& contour : _contours) {
    if (contour.secondRing) continue;
    const auto cuts = [&](int domain) { return domain != contour.index && takingPart[domain]; };
    auto& pieces = _segmented.emplace_back(contour).segments;
    pieces.clear();
    for (const Segment& whole : contour.segments) {
      std::ranges::copy(Cut(whole, Intersect(whole.curve, cuts)), std::back_inserter(pieces));
    }
  }
}

// The selected contours are located against the others, and those against the selected ones.
void ZAXSkuBooleanServices::UpdateLocationSegmentedContours() {
  Boundaries boundaries;
  for (Contour& segmented : _segmented) {
    for (const Contour& other : _contours) {
      if (IsSelected(other) != IsSelected(segmented))
        UpdateLocationFromContour(other, segmented, IsSelected(segmented), boundaries);
    }
  }
}

// The first selected contour decides alone.
SKUBoolOperAvailable ZAXSkuBooleanServices::AnalyseLocationSegmentedContours() const {
  const auto has = [this](Location location) {
    return std::ranges::count(_segmented.front().segments, location, &Segment::location) > 0;
  };
  if (has(Location::Undetermined)) return SKUBoolOperAvailable::Undetermined;
  return has(Location::Inside) && has(Location::Outside) ? SKUBoolOperAvailable::Available
                                                         : SKUBoolOperAvailable::NotAvailable;
}
