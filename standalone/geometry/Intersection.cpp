// Puts together the overlaps of two curves, their meetings elsewhere, and the ends that rest on the other curve.
#include "standalone/geometry/Intersection.h"

#include <array>
#include <functional>
#include <numeric>

#include "standalone/geometry/FreeForms.h"
#include "standalone/geometry/Meetings.h"
#include "standalone/geometry/SpanLength.h"

namespace geometry {
namespace {

// Where a stretch is looked at; uneven, so that no symmetric wave passes for flat.
constexpr std::array kProbes{0.47, 0.13, 0.83, 0.31, 0.66};

// A place where one curve may start or stop running along the other: an end, a seam or a joint that lies on it.
struct Contact {
  Crossing at;
  double gap = 0;
  bool isEnd = false;
};

// `first` is the parameter on `curve`.
std::vector<Contact> ContactsOf(const Curve& curve, const SampledCurve& other, double tolerance) {
  std::vector<Contact> contacts;
  const Interval limits = curve.Limits();
  const auto consider = [&](double t) {
    const Point p = curve.PointAt(t);
    const auto foot = other.ProjectWithin(p, tolerance);
    if (!foot) return;
    contacts.push_back(
        {{p, t, foot->parameter}, foot->distance, !curve.IsClosed() && (t == limits.first || t == limits.last)});
  };
  if (curve.GetFreeForm() && curve.GetFreeForm()->IsChain()) {
    std::ranges::for_each(curve.Breaks(), consider);
  } else {
    consider(limits.first);
    consider(limits.last);
  }
  return contacts;
}

std::vector<Contact> Contacts(const SampledCurve& a, const SampledCurve& b, double tolerance) {
  std::vector<Contact> contacts = ContactsOf(a.GetCurve(), b, tolerance);
  for (Contact contact : ContactsOf(b.GetCurve(), a, tolerance)) {
    std::swap(contact.at.first, contact.at.second);
    contacts.push_back(contact);
  }
  std::ranges::sort(contacts, {}, [](const Contact& contact) { return contact.at.first; });
  return contacts;
}

std::vector<Overlap> Overlaps(const Curve& a, const SampledCurve& b, std::span<const Contact> contacts,
                              double tolerance) {
  if (!a.GetFreeForm() && !b.GetCurve().GetFreeForm() && a.GetShape().index() != b.GetCurve().GetShape().index()) {
    return {};
  }
  std::vector<Overlap> overlaps;
  bool running = false;
  for (std::size_t i = 1; i < contacts.size(); ++i) {
    const Overlap stretch{contacts[i - 1].at, contacts[i].at};
    const Interval span{stretch.start.first, stretch.end.first};
    // Two contacts at one place neither start nor stop anything.
    if (Distance(stretch.start.point, stretch.end.point) <= 2 * tolerance &&
        Distance(stretch.start.point, a.PointAt(span.Middle())) <= 2 * tolerance) {
      continue;
    }
    const bool shared =
        std::ranges::all_of(kProbes, [&](double at) { return b.Contains(a.PointAt(span.At(at)), tolerance); });
    if (shared && running) overlaps.back().end = stretch.end;
    if (shared && !running) overlaps.push_back(stretch);
    running = shared;
  }
  return overlaps;
}

// The meetings of `b` with what the overlaps leave of `a`.
std::vector<Crossing> MeetingsBeside(const SampledCurve& a, const SampledCurve& b, std::span<const Overlap> overlaps) {
  if (overlaps.empty()) return Meetings(a, b);
  std::vector<Crossing> meetings;
  const auto search = [&](double from, double to) {
    if (to - from > kTouch) {
      std::ranges::copy(Meetings(SampledCurve(a.GetCurve().Trimmed(from, to)), b), std::back_inserter(meetings));
    }
  };
  double from = a.GetCurve().Limits().first;
  for (const Overlap& overlap : overlaps) {
    search(from, overlap.start.first);
    from = overlap.end.first;
  }
  search(from, a.GetCurve().Limits().last);
  return meetings;
}

// Whether the curves stay together from one common point to the other, which makes the two a single contact.
bool StayTogether(const SampledCurve& a, const SampledCurve& b, Point p, Point q, double tolerance) {
  return Distance(p, q) <= kResolution || std::ranges::all_of(kProbes, [&](double at) {
           return a.Contains(Lerp(p, q, at), tolerance) && b.Contains(Lerp(p, q, at), tolerance);
         });
}

// Far from their origins, the rounding of two directions parts lines that are meant to be one.
Curve AlignedWith(const Curve& curve, const Curve& model) {
  constexpr double kSameDirection = 1e-7;
  const auto* line = curve.As<Line>();
  const auto* modelLine = model.As<Line>();
  if (!line || !modelLine || std::abs(Cross(line->direction, modelLine->direction)) > kSameDirection) return curve;
  const Vector direction =
      Dot(line->direction, modelLine->direction) < 0 ? -modelLine->direction : modelLine->direction;
  return Curve(Line{line->origin, direction}).Trimmed(curve.Limits().first, curve.Limits().last);
}

// Every contact and every meeting is projected on both curves: each is sampled once for all of them.
Intersection Meet(const SampledCurve& onFirst, const SampledCurve& onSecond, double tolerance) {
  const Curve& first = onFirst.GetCurve();
  const std::vector<Contact> contacts = Contacts(onFirst, onSecond, tolerance);
  Intersection result{.overlaps = Overlaps(first, onSecond, contacts, tolerance)};

  const auto add = [&](const Crossing& at, double together) {
    const auto covers = [&](const Overlap& overlap) {
      return Interval{overlap.start.first, overlap.end.first}.Contains(at.first) ||
             StayTogether(onFirst, onSecond, at.point, overlap.start.point, tolerance) ||
             StayTogether(onFirst, onSecond, at.point, overlap.end.point, tolerance);
    };
    const auto nearest = std::ranges::min_element(
        result.points, {}, [&](const Crossing& known) { return known.point.SquareDistanceTo(at.point); });
    const bool isKnown =
        nearest != result.points.end() && StayTogether(onFirst, onSecond, at.point, nearest->point, together);
    if (!isKnown && std::ranges::none_of(result.overlaps, covers)) result.points.push_back(at);
  };
  // The first to come stands for a contact: an end right on the other curve, else a true meeting, else an end near it.
  for (const Contact& contact : contacts) {
    if (contact.isEnd && contact.gap <= kTouch) add(contact.at, tolerance);
  }
  for (const Crossing& meeting : MeetingsBeside(onFirst, onSecond, result.overlaps)) add(meeting, 2 * kTouch);
  for (const Contact& contact : contacts) {
    if (contact.isEnd) add(contact.at, tolerance);
  }
  std::ranges::sort(result.points, {}, &Crossing::first);
  return result;
}

}  // namespace

Intersection Intersect(const Curve& first, const Curve& unaligned, double tolerance) {
  return Meet(SampledCurve(first), SampledCurve(AlignedWith(unaligned, first)), tolerance);
}

Intersection Intersect(const SampledCurve& first, const SampledCurve& second, double tolerance) {
  const Curve& curve = first.GetCurve();
  const Curve& other = second.GetCurve();
  return curve.As<Line>() && other.As<Line>() ? Intersect(curve, other, tolerance) : Meet(first, second, tolerance);
}

namespace {

// The length from the start of a curve to each of its breaks, so that the length between two parameters takes the
// quadrature of two spans at most, however many the curve has.
class LengthsAlong {
 public:
  explicit LengthsAlong(const Curve& curve) : _curve(curve), _breaks(curve.Breaks()), _lengths{0} {
    for (std::size_t i = 1; i < _breaks.size(); ++i)
      _lengths.push_back(_lengths.back() + SpanLength(curve, {_breaks[i - 1], _breaks[i]}));
  }

  double Total() const { return _lengths.back(); }
  double Between(double from, double to) const { return At(to) - At(from); }

 private:
  double At(double t) const {
    const auto after = std::ranges::upper_bound(_breaks, t);
    if (after == _breaks.begin()) return 0;
    if (after == _breaks.end()) return Total();
    const std::size_t k = std::size_t(after - _breaks.begin()) - 1;
    return t == _breaks[k] ? _lengths[k] : _lengths[k] + SpanLength(_curve, {_breaks[k], t});
  }

  const Curve& _curve;
  std::vector<double> _breaks;
  std::vector<double> _lengths;
};

// The pairs of pieces whose boxes meet, each in the order of the pieces, in the order of their first and then of their
// second: a sweep along x finds them without trying every pair.
std::vector<std::pair<std::size_t, std::size_t>> MeetingBoxes(std::span<const std::pair<Curve, ZAXMathBox2D>> pieces) {
  std::vector<std::size_t> byLeft(pieces.size());
  std::iota(byLeft.begin(), byLeft.end(), 0);
  // A box without a place meets nothing.
  std::erase_if(byLeft, [&](std::size_t i) { return std::isnan(pieces[i].second.low.x); });
  std::ranges::sort(byLeft, {}, [&](std::size_t i) { return pieces[i].second.low.x; });
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (auto a = byLeft.begin(); a != byLeft.end(); ++a) {
    const ZAXMathBox2D& box = pieces[*a].second;
    for (auto b = a + 1; b != byLeft.end() && pieces[*b].second.low.x <= box.high.x + kTouch; ++b) {
      if (box.IsIntersecting(pieces[*b].second, kTouch)) pairs.push_back(std::minmax(*a, *b));
    }
  }
  std::ranges::sort(pairs);
  return pairs;
}

// Calls `found` with each place where the curve crosses itself, until it returns false.
void ForEachSelfCrossing(const Curve& curve, const std::function<bool(const Crossing&)>& found) {
  if (!curve.GetFreeForm()) return;
  // A span may make a loop, but a third of one cannot.
  constexpr int kCuts = 3;
  std::vector<std::pair<Curve, ZAXMathBox2D>> pieces;
  const std::vector<double> breaks = curve.Breaks();
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    const Interval span{breaks[i - 1], breaks[i]};
    for (int k = 0; k < kCuts; ++k) {
      const Curve piece = curve.Trimmed(span.At(double(k) / kCuts), span.At(double(k + 1) / kCuts));
      pieces.emplace_back(piece, piece.Box());
    }
  }

  const LengthsAlong lengths(curve);
  // Neighbours meet at their joint, and so do the two ends of a closed curve.
  const auto isLoop = [&](const Crossing& at) {
    const double loop = lengths.Between(at.first, at.second);
    return std::min(loop, lengths.Total() - loop) > 2 * kResolution;
  };
  for (const auto& [i, j] : MeetingBoxes(pieces)) {
    const Intersection meeting = Intersect(pieces[i].first, pieces[j].first, kTouch);
    std::vector<Crossing> places = meeting.points;
    for (const Overlap& overlap : meeting.overlaps) places.push_back(overlap.start);
    for (const Crossing& at : places) {
      if (isLoop(at) && !found(at)) return;
    }
  }
}

}  // namespace

std::vector<Crossing> SelfIntersections(const Curve& curve) {
  std::vector<Crossing> crossings;
  ForEachSelfCrossing(curve, [&](const Crossing& at) {
    const auto isSame = [&](const Crossing& known) { return Distance(known.point, at.point) <= kResolution; };
    if (std::ranges::none_of(crossings, isSame)) crossings.push_back(at);
    return true;
  });
  return crossings;
}

bool CrossesItself(const Curve& curve) {
  bool crosses = false;
  ForEachSelfCrossing(curve, [&](const Crossing&) {
    crosses = true;
    return false;
  });
  return crosses;
}

}  // namespace geometry
