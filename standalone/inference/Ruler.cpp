/*
 * Measures how far points and parallel lines lie from a baseline and proposes distance constraints
 * between them through the Subject. Each element becomes a station, its signed offset from the
 * baseline, and Link, Chain, Stack and Anchor differ in which station each one is measured from.
 * Measure makes the constraint and notes the span it covers, so PlaceLabels has to come after the
 * measuring. Chain keeps its links from call to call, so the order of its calls matters.
 */
#include "standalone/inference/Ruler.h"

namespace inference {

using geometry::kResolution;

Ruler::Ruler(Subject& subject, const Geometry& baseline)
    : _subject(subject), _baseline(baseline), _support(LineOf(baseline)) {
  // The first line square to the baseline wins, so the axes are preferred to the references, and
  // those to the chosen lines.
  for (const Geometries& group : {{subject.horizontal, subject.vertical}, subject.references, subject.chosen}) {
    for (const Geometry& line : OfKind(group, Kind::Line)) {
      if (!_along && LineOf(line).direction.IsOrthogonal(_support.direction)) _along = line;
    }
  }
  Geometries references;
  for (const Geometry& reference : subject.references) {
    // A curve with a centre point is measured from that point. One without stays as it is, and
    // StationsOf keeps it only if it is a line parallel to the baseline.
    model::Point* const center = reference->IsCurve() ? CurveOf(reference).CenterPoint() : nullptr;
    references.push_back(center ? Geometry(center) : reference);
  }
  _references = StationsOf(references);
}

bool Ruler::Suits(const Geometry& element) const {
  return KindOf(element) == Kind::Point || (element->GetKind() == model::Kind::Line && AreParallel(element, _baseline));
}

// Expects an element that Suits accepts: a curve is read as a line here, and since it is parallel
// to the baseline, its origin gives the offset of the whole line.
Ruler::Station Ruler::StationOf(const Geometry& element) const {
  return {element, _support.SignedDistanceTo(element->IsCurve() ? LineOf(element).origin : PositionOf(element))};
}

Ruler::Stations Ruler::StationsOf(const Geometries& elements) const {
  Stations stations;
  for (const Geometry& element : elements) {
    if (Suits(element)) stations.push_back(StationOf(element));
  }
  std::ranges::stable_sort(stations, {}, &Station::offset);
  return stations;
}

// Needs at least one reference, so callers ask HasReferences first. Of two equally near, the one
// with the lower offset wins, as it comes first.
const Ruler::Station& Ruler::NearestReference(const Station& station) const {
  return *std::ranges::min_element(_references, {},
                                   [&](const Station& one) { return std::abs(one.offset - station.offset); });
}

Ruler::Stations Ruler::NearestFirst(const Geometries& elements,
                                    const std::function<Station(const Station&)>& startOf) const {
  Stations stations = StationsOf(elements);
  // The sort is stable over rising offsets, so of two stations equally far from their starts the
  // lower one comes first.
  std::ranges::stable_sort(stations, {},
                           [&](const Station& one) { return std::abs(one.offset - startOf(one).offset); });
  return stations;
}

void Ruler::Link(const Geometries& elements) {
  const Stations stations = StationsOf(elements);
  // For each station, the last line up to it, which may link it without a direction to measure along.
  std::vector<std::ptrdiff_t> lastLine;
  for (const Station& station : stations) {
    lastLine.push_back(station.element->IsCurve() ? std::ssize(lastLine) : lastLine.empty() ? -1 : lastLine.back());
  }
  for (auto to = stations.begin(); to != stations.end(); ++to) {
    // Those before it are in rising offset, so all that are far enough below it come first.
    const auto far = std::partition_point(
        stations.begin(), to, [&](const Station& one) { return std::abs(to->offset - one.offset) >= kResolution; });
    if (far == stations.begin()) continue;
    // The nearest station far enough below serves, except between two points without `_along`,
    // where the last line up to there does. With a line at 0 and points at 10 and 25, the point at
    // 25 is then measured from 0 and not from 10. A result of -1 means that there is no such line.
    const std::ptrdiff_t from =
        _along || to->element->IsCurve() ? far - stations.begin() - 1 : lastLine[far - stations.begin() - 1];
    if (from >= 0) Measure(stations[from], *to);
  }
}

void Ruler::Chain(const Geometries& elements) {
  // Without a reference, the chain starts at the lowest or leftmost link.
  const double rising = Dot(Perpendicular(_support.direction), {1, 1}) > 0 ? 1 : -1;
  const auto startOf = [&](const Station& station) {
    // The null element marks a start that cannot be measured from. It lies far to one side, so
    // sorting by distance from it simply runs through the stations from that side.
    return HasReferences() ? NearestReference(station) : Station{nullptr, -rising * 2 * geometry::kFar};
  };
  for (const Station& station : NearestFirst(elements, startOf)) {
    Station from = startOf(station);
    // Between two points only a line across can be measured from, unless the ruler has a direction to measure along.
    const auto& links = _along || station.element->IsCurve() ? _links : _lineLinks;
    // Those less than the resolution below the station cannot be measured from: they are passed over.
    const bool isBelow = from.offset < station.offset;
    const double low = (isBelow ? from : station).offset + kResolution;
    const double high = isBelow ? station.offset - kResolution / 2 : from.offset + kResolution;
    const auto first = links.lower_bound(low);
    // If start and station are so close that the bounds cross, the range has to be empty, since
    // its end would otherwise precede its beginning.
    const std::ranges::subrange between(first, low > high ? first
                                               : isBelow  ? links.upper_bound(high)
                                                          : links.lower_bound(high));
    const auto takeFirst = [&](auto&& range) {
      for (const auto& [offset, link] : range) {
        if (!CanMeasure({link, offset}, station)) continue;
        from = {link, offset};
        break;
      }
    };
    // The search runs from the station back towards its start, so the nearest usable link wins.
    // With a reference at 0 and stations at 10, 25 and -5, those at -5 and 10 are measured from 0,
    // and the one at 25 from 10.
    isBelow ? takeFirst(between | std::views::reverse) : takeFirst(between);
    // Without references the first station has nothing to be measured from, but it still becomes a
    // link for the next.
    if (from.element) Measure(from, station);
    _links.emplace(station.offset, station.element);
    if (station.element->IsCurve()) _lineLinks.emplace(station.offset, station.element);
  }
}

void Ruler::Stack(const Geometries& elements) {
  if (!HasReferences()) return Anchor(elements);
  const auto startOf = [&](const Station& station) { return NearestReference(station); };
  for (const Station& station : NearestFirst(elements, startOf)) Measure(startOf(station), station);
}

void Ruler::Anchor(const Geometries& elements) {
  // The baseline lies on its own support, hence the offset of 0.
  const Station start{_baseline};
  for (const Station& station : NearestFirst(elements, [&](const Station&) { return start; })) Measure(start, station);
}

bool Ruler::CanMeasure(const Station& from, const Station& to) const {
  return std::abs(to.offset - from.offset) >= kResolution &&
         (_along || from.element->IsCurve() || to.element->IsCurve());
}

// A distance of nothing is made too: it is all that can keep a point level with its reference.
void Ruler::Measure(const Station& from, const Station& to) {
  Geometries elements{to.element, from.element};
  if (!from.element->IsCurve() && !to.element->IsCurve()) elements.push_back(_along);
  // Propose may refuse, and then no span is noted, so only dimensions that exist get a label.
  if (const auto distance = _subject.Propose(Cst::Distance, elements).As<ZAXIDimCst>()) {
    _spans.push_back({distance, std::min(from.offset, to.offset), std::max(from.offset, to.offset)});
  }
}

void Ruler::PlaceLabels(const ZAXMathBox2D& box) {
  constexpr double kRowSpacing = 0.04;  // of the box's diagonal
  const ZAXMathVector2D out = _support.direction * (Dot(_support.direction, {1, 1}) > 0 ? -1 : 1);
  const ZAXMathVector2D size = box.Size();
  // How far the box reaches from its centre along `out`. For a box of 80 by 60 and `out` of (-1,
  // 0) this is 40; the diagonal is 100, so the first row lies at 40 + 0.04 * 100 * 2 = 48 and the
  // next at 52.
  const double edge = (std::abs(out.x) * size.x + std::abs(out.y) * size.y) / 2;

  std::ranges::stable_sort(_spans, {}, [](const Span& span) { return span.high - span.low; });
  std::vector<std::map<double, double>> rows;  // where the dimensions in each start and end
  for (const Span& span : _spans) {
    auto row = std::ranges::find_if(rows, [&](const auto& taken) {
      // Spans in a row overlap by no more than about the resolution, so it is enough to check the
      // last one that starts before this one ends. With 0 to 10 taken, 10 to 25 fits the same row,
      // while 0 to 25 goes to another.
      const auto next = taken.lower_bound(span.high - kResolution);
      return next == taken.begin() || std::prev(next)->second < span.low + kResolution;
    });
    if (row == rows.end()) row = rows.emplace(row);
    row->emplace(span.low, span.high);
    const double level = edge + kRowSpacing * size.Norm() * (row - rows.begin() + 2);
    span.dimension->SetLabelPosition(_support.Project(box.Center()) + out * level +
                                     Perpendicular(_support.direction) * ((span.low + span.high) / 2));
  }
}

}  // namespace inference
