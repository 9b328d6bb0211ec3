// The analysis: which contours take part, where they cut each other, and on which side each piece lies.
#include "ZAXSkuBooleanServices.h"

#include <cctype>
#include <charconv>
#include <cmath>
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
// cuts, so they are sorted once rather than kept in order one by one; and a piece is no shorter than its chord, so
// only the length of a piece with a short one is measured.
std::vector<ZAXSku2DSegment> Cut(const ZAXSku2DSegment& whole, const std::vector<ZAXCurveIntersection>& meetings) {
  std::vector<double> cuts{whole.range.start, whole.range.end};
  std::vector<double> overlapStarts;
  for (const ZAXCurveIntersection& meeting : meetings) {
    cuts.push_back(meeting.onFirst);
    if (meeting.kind == ZAXIntersectionKind::OverlapStart) overlapStarts.push_back(meeting.onFirst);
  }
  SortOut(cuts);
  SortOut(overlapStarts);
  std::vector<ZAXMathPoint2D> places;
  for (const double cut : cuts) places.push_back(whole.curve->EvalPoint(cut));
  std::vector<ZAXSku2DSegment> pieces;
  for (auto from = cuts.begin(), to = std::next(from); to != cuts.end(); from = to++) {
    const auto place = places.begin() + (from - cuts.begin());
    if (Distance(place[0], place[1]) <= kResolution && std::abs(whole.curve->GetLength(*from, *to)) <= kResolution)
      continue;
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

std::uint64_t PairOf(std::size_t first, std::size_t second) { return std::uint64_t{first} << 32 | second; }

bool RunAlong(const std::vector<ZAXCurveIntersection>& meetings) {
  return std::ranges::any_of(
      meetings, [](const ZAXCurveIntersection& meeting) { return meeting.kind != ZAXIntersectionKind::Point; });
}

// The points where two curves meet, as the second meets the first.
std::vector<ZAXCurveIntersection> Swapped(std::vector<ZAXCurveIntersection> meetings) {
  for (ZAXCurveIntersection& meeting : meetings) std::swap(meeting.onFirst, meeting.onSecond);
  std::ranges::stable_sort(meetings, {}, &ZAXCurveIntersection::onFirst);
  return meetings;
}

// Near copies lie within this of one another. Where one crosses a curve cleanly, another crosses it within a few
// times this divided by the sine between them, a few hundred-thousandths of the resolution at most: the pieces are the
// same.
constexpr double kNearCopy = 1e-9;
constexpr double kCleanSine = 0.1;

bool IsNearAnEnd(const ZAXI2DCurve_var& curve, ZAXMathPoint2D point) {
  return !curve->IsClosed() &&
         std::min(Distance(point, curve->GetStartPosition()), Distance(point, curve->GetEndPosition())) <= kResolution;
}

// Only at crossings well apart, at an angle, where neither curve ends: a curve that lies within a hair of `other` then
// crosses `curve` as often, each time within a few hairs of these, and could meet it nowhere else but where `other`
// comes within a hair of touching it.
bool CrossesCleanly(const ZAXI2DCurve_var& curve, const ZAXI2DCurve_var& other,
                    const std::vector<ZAXCurveIntersection>& meetings) {
  const auto isClean = [&](const ZAXCurveIntersection& meeting) {
    const ZAXMathVector2D along = curve->EvalDerivative(meeting.onFirst);
    const ZAXMathVector2D across = other->EvalDerivative(meeting.onSecond);
    return meeting.kind == ZAXIntersectionKind::Point &&
           std::abs(Cross(along, across)) >= kCleanSine * along.Norm() * across.Norm() &&
           !IsNearAnEnd(curve, meeting.point) && !IsNearAnEnd(other, meeting.point);
  };
  for (std::size_t i = 0; i < meetings.size(); ++i) {
    for (std::size_t j = i + 1; j < meetings.size(); ++j) {
      if (Distance(meetings[i].point, meetings[j].point) <= kResolution) return false;
    }
  }
  return !meetings.empty() && std::ranges::all_of(meetings, isClean);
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
// selected one counts as outside. A contour that meets the other nowhere lies wholly on one side of it, where its first
// piece lies.
void UpdateLocationFromContour(const ZAXSku2DContour& other, ZAXSku2DContour& segmented, bool isSelected, bool apart,
                               Boundaries& boundaries) {
  const Boundary boundary = BoundaryOf(other);
  const ZAXSkmPreparedBoundary& prepared = boundaries.Of(other);
  const auto insideOf = [&](const ZAXSku2DSegment& piece) {
    return RunsAlong(piece, boundary) ? !(isSelected && LieOnOneSideOf(piece, prepared, boundaries.Of(segmented)))
                                      : prepared.IsPointInside(piece.middle);
  };
  std::optional<std::optional<bool>> ofAll;
  for (ZAXSku2DSegment& piece : segmented.segments) {
    const std::optional<bool> inside = !apart ? insideOf(piece) : ofAll ? *ofAll : ofAll.emplace(insideOf(piece));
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
  ListCandidates();
  if (!GetIndexSelContours(curves)) return {E_FAIL};
  for (Candidate& candidate : _candidates) {
    candidate.ofSelection =
        std::ranges::any_of(candidate.domains, [&](int domain) { return _selected.Contains(domain); });
  }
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

// The sketch finds them in its spatial index, but the contours ask about thousands of curves lying over each other
// again and again, and each answer would be sorted by age and have its domains copied anew.
void ZAXSkuBooleanServices::ListCandidates() {
  _candidates.clear();
  _places.clear();
  _meetings.clear();
  _keeps.clear();
  std::unordered_set<ZAXI2DCurve_var> analysed;
  ZAXMathBox2D all;
  for (int number = 1; number <= _analysis->GetNbDomains(); ++number) {
    for (const auto& curve : _analysis->GetDomain(number).GetCurves()) {
      if (analysed.insert(curve).second) all.Add(curve->GetBox());
    }
  }
  if (analysed.empty()) return;

  // Copies lie in the same box, and near copies in nearly the same, mostly within one step of this grid.
  constexpr double kBoxStep = 1e-6;
  const auto keyOf = [](const ZAXMathBox2D& box, double step) {
    std::size_t key = 0;
    for (const double value : {box.low.x, box.low.y, box.high.x, box.high.y}) {
      key = key * 1'000'003 ^ std::hash<double>{}(step > 0 ? std::round(value / step) : value);
    }
    return key;
  };
  std::unordered_map<std::size_t, std::vector<std::size_t>> originals, nearOriginals;
  const auto firstAlike = [&](std::vector<std::size_t>& alike, const ZAXI2DCurve_var& curve, double tolerance) {
    const auto found = std::ranges::find_if(alike, [&](std::size_t original) {
      return _sketch->IsSameCurve(_candidates[original].curve, curve, tolerance);
    });
    if (found != alike.end()) return *found;
    alike.push_back(_candidates.size() - 1);
    return alike.back();
  };
  for (const auto& curve : _sketch->GetCurvesIn(all)) {
    if (!analysed.contains(curve)) continue;
    Candidate& candidate = _candidates.emplace_back(curve, curve->GetBox(), _analysis->GetDomains(curve));
    candidate.meetsByFormula = curve.Is<ZAXI2DLine>() || curve.Is<ZAXI2DCircle>();
    _places.emplace(curve.Get(), _candidates.size() - 1);
    candidate.original = firstAlike(originals[keyOf(candidate.box, 0)], curve, 0);
    candidate.nearOriginal = firstAlike(nearOriginals[keyOf(candidate.box, kBoxStep)], curve, kNearCopy);
    if (candidate.nearOriginal != _candidates.size() - 1) _candidates[candidate.nearOriginal].hasNearCopies = true;
  }
  _keeps.resize(_candidates.size());
}

std::optional<std::size_t> ZAXSkuBooleanServices::PlaceOf(const ZAXI2DCurve_var& curve) const {
  const auto found = _places.find(curve.Get());
  return found == _places.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::size_t> ZAXSkuBooleanServices::Near(std::size_t place) const {
  // The margins of the sketch's own search, one after the other.
  const ZAXMathBox2D reach = _candidates[place].box.Inflated(kResolution).Inflated(kResolution);
  std::vector<std::size_t> near;
  if (reach.IsEmpty() || std::isnan(reach.low.x + reach.low.y + reach.high.x + reach.high.y)) return near;
  for (std::size_t other = 0; other < _candidates.size(); ++other) {
    if (_candidates[other].box.IsIntersecting(reach)) near.push_back(other);
  }
  return near;
}

// Whether a closed contour really crosses the selection, and none that is met before runs along it.
bool ZAXSkuBooleanServices::IsExistIntersectingContour() const {
  for (const Contour& contour : _contours) {
    for (const int other : DomainsMeeting(contour)) {
      if (_selected.Contains(other) || !_analysis->GetDomain(other).closed) continue;
      std::vector<ZAXCurveIntersection> meetings;
      for (const Segment& segment : contour.segments) {
        const auto place = PlaceOf(segment.curve);
        if (!place) continue;
        std::ranges::copy(Intersect(*place, [&](int domain) { return domain == other; }), std::back_inserter(meetings));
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
    const auto place = PlaceOf(segment.curve);
    if (!place) continue;
    for (const std::size_t other : Near(*place)) {
      const ZAXRawCollint& candidates = _candidates[other].domains;
      if (std::ranges::none_of(candidates, isNew) || Meetings(*place, other, Keep::All).empty()) continue;
      for (const int domain : candidates) {
        if (!isNew(domain)) continue;
        domains.push_back(domain);
        found.insert(domain);
      }
    }
  }
  return domains;
}

std::vector<ZAXCurveIntersection> ZAXSkuBooleanServices::Intersect(std::size_t place,
                                                                   const std::function<bool(int)>& test,
                                                                   Copies copies) const {
  const bool once = copies == Copies::Once;
  std::vector<ZAXCurveIntersection> meetings;
  std::vector<bool> met(once ? _candidates.size() : 0);
  // By near original: whether the first of its near copies to be met crossed cleanly.
  enum class Clean : char { Unknown, Yes, No };
  std::vector<Clean> clean(once ? _candidates.size() : 0, Clean::Unknown);
  for (const std::size_t other : Near(place)) {
    if (std::ranges::none_of(_candidates[other].domains, test)) continue;
    const std::size_t nearOriginal = _candidates[other].nearOriginal;
    if (once && (met[_candidates[other].original] || clean[nearOriginal] == Clean::Yes)) continue;
    const auto& found = Meetings(place, other, Keep::Costly);
    if (once) {
      met[_candidates[other].original] = true;
      if (clean[nearOriginal] == Clean::Unknown && _candidates[nearOriginal].hasNearCopies) {
        clean[nearOriginal] =
            CrossesCleanly(_candidates[place].curve, _candidates[other].curve, found) ? Clean::Yes : Clean::No;
      }
    }
    std::ranges::copy(found, std::back_inserter(meetings));
  }
  return meetings;
}

const std::vector<ZAXCurveIntersection>* ZAXSkuBooleanServices::KeptMeetings(std::size_t original,
                                                                             std::size_t other) const {
  if (!_keeps[original]) return nullptr;
  const auto known = _meetings.find(PairOf(original, other));
  return known == _meetings.end() ? nullptr : &known->second;
}

const std::vector<ZAXCurveIntersection>& ZAXSkuBooleanServices::Meetings(std::size_t place, std::size_t other,
                                                                         Keep keep) const {
  const std::size_t original = _candidates[place].original;
  const std::size_t otherOriginal = _candidates[other].original;
  if (const auto* known = KeptMeetings(original, otherOriginal)) return *known;
  const bool mayBeSwapped = !_candidates[place].ofSelection && !_candidates[other].ofSelection;
  if (const auto* known = KeptMeetings(otherOriginal, original); known && mayBeSwapped && !RunAlong(*known)) {
    _latest = Swapped(*known);
    return _latest;
  }
  _latest = _sketch->Intersect(_candidates[place].curve, _candidates[other].curve, ZAXCurveExtent::Limits);
  if (keep == Keep::Costly && (!mayBeSwapped || RunAlong(_latest) ||
                               (_candidates[place].meetsByFormula && _candidates[other].meetsByFormula))) {
    return _latest;
  }
  _keeps[original] = true;
  return _meetings.emplace(PairOf(original, otherOriginal), std::move(_latest)).first->second;
}

// First the contours that meet the selected ones, then those that meet these.
void ZAXSkuBooleanServices::GetAllContoursFromTopo() {
  std::size_t looked = 0;
  // A domain already taking part or found need not be met again.
  std::vector<bool> known(_analysis->GetNbDomains() + 1);
  for (const Contour& contour : _contours) known[contour.index] = true;
  const auto isKnown = [&](int domain) { return known[domain]; };
  for (const bool secondRing : {false, true}) {
    std::set<int> ring;
    for (; looked < _contours.size(); ++looked) {
      for (const int domain : DomainsMeeting(_contours[looked], isKnown)) {
        ring.insert(domain);
        known[domain] = true;
      }
    }
    for (const Contour& contour : _contours) ring.erase(contour.index);
    for (const int domain : ring) _contours.emplace_back(*_analysis, domain).secondRing = secondRing;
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
      const auto place = PlaceOf(whole.curve);
      std::ranges::copy(Cut(whole, place ? Intersect(*place, cuts, Copies::Once) : std::vector<ZAXCurveIntersection>{}),
                        std::back_inserter(pieces));
    }
  }
}

// The selected contours are located against the others, and those against the selected ones. No contour of the second
// ring meets a selected one.
void ZAXSkuBooleanServices::UpdateLocationSegmentedContours() {
  Boundaries boundaries;
  for (Contour& segmented : _segmented) {
    for (const Contour& other : _contours) {
      if (IsSelected(other) != IsSelected(segmented))
        UpdateLocationFromContour(other, segmented, IsSelected(segmented), other.secondRing, boundaries);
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
