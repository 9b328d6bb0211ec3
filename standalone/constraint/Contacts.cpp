// Tangency and normality. Where a point is known to lie on both curves they are written on the directions there,
// because their distance has a double root at such a point and would tell the solver nothing.
#include "standalone/constraint/Equations.h"

#include "host/system/PointerSet.h"

namespace constraint {
namespace {

using solver::Values;

// Points in the order first met, each once: where many coincide, looking each up in the list costs their square.
class Points {
 public:
  explicit Points(ZAXList<Geometry> points) : _points(std::move(points)) {
    for (const Geometry& point : _points) _known.Insert(point.Get());
  }

  void AppendFrom(const ZAXList<Geometry>& elements) {
    for (const Geometry& element : elements) {
      if (KindOf(element) == Kind::Point && _known.Insert(element.Get())) _points.push_back(element);
    }
  }
  bool Contains(const Geometry& point) const { return _known.Contains(point.Get()); }
  const ZAXList<Geometry>& List() const { return _points; }

 private:
  ZAXList<Geometry> _points;
  PointerSet _known;
};

// The point itself, or one that coincides with it, which the curve must pass through; `own` are the curve's points.
Geometry TwinOn(Translation& translation, const Geometry& curve, const ZAXList<Geometry>& own, const Geometry& point) {
  Points twins({point});
  for (std::size_t i = 0; i < twins.List().size(); ++i) {
    const Geometry twin = twins.List()[i];
    const auto& tied = translation.TiedTo(twin);
    if (own.Contains(twin) || tied.Contains(curve)) return twin;
    twins.AppendFrom(tied);
  }
  return nullptr;
}

// The points that coincide with one on the curve or tied to it, through any chain of points tied to each other: those
// from which a twin on it is found. Ties hold both ways.
Points ReachingTo(Translation& translation, const Geometry& curve, const ZAXList<Geometry>& own) {
  Points reach(own);
  reach.AppendFrom(translation.TiedTo(curve));
  for (std::size_t i = 0; i < reach.List().size(); ++i) reach.AppendFrom(translation.TiedTo(reach.List()[i]));
  return reach;
}

struct Meeting {
  ZAXMathPoint2D Position() const { return static_cast<const model::Point&>(*onFirst).GetPosition(); }

  Geometry onFirst;
  Geometry onSecond;
};

// The points on `from`, then those tied to it, that have a twin on `to`, in that order.
ZAXList<Geometry> PointsMeeting(Translation& translation, const Geometry& from, const Geometry& to,
                                const ZAXList<Geometry>& onTo) {
  Points candidates(OwnPointsOn(from));
  // Each new list of ties may move those found before.
  const std::size_t towardsTo = onTo.size() + translation.TiedTo(to).size();
  const auto& tiedToFrom = translation.TiedTo(from);
  if (candidates.List().size() + tiedToFrom.size() <= towardsTo) {
    candidates.AppendFrom(tiedToFrom);
    return candidates.List();
  }
  // Where many points are tied to `from`, as to a curve that copies are tangent to, only those that reach `to` are
  // looked at, in the order in which they are tied to it.
  const Points reach = ReachingTo(translation, to, onTo);
  ZAXList<Geometry> meeting;
  for (const Geometry& point : candidates.List()) {
    if (reach.Contains(point)) meeting.push_back(point);
  }
  const auto& places = translation.PlacesInTiedTo(from);
  std::vector<std::pair<std::size_t, Geometry>> tied;
  for (const Geometry& point : reach.List()) {
    const std::size_t* place = places.Find(point.Get());
    if (place && !candidates.Contains(point)) tied.emplace_back(*place, point);
  }
  std::ranges::sort(tied, {}, [](const auto& entry) { return entry.first; });
  for (const auto& entry : tied) meeting.push_back(entry.second);
  return meeting;
}

std::vector<Meeting> MeetingsOf(Translation& translation, const Body& a, const Body& b) {
  // An axis may carry any number of points, so the search starts from a curve that can move.
  const bool fromFirst = a.isMobile;
  const Geometry& from = fromFirst ? a.element : b.element;
  const Geometry& to = fromFirst ? b.element : a.element;
  const auto onTo = OwnPointsOn(to);
  // A point that is tied to `to` is one of those tied to it, so without either there is none to look for.
  const auto isPoint = [](const Geometry& element) { return KindOf(element) == Kind::Point; };
  if (onTo.empty() && std::ranges::none_of(translation.TiedTo(to), isPoint)) return {};

  std::vector<Meeting> meetings;
  for (const auto& point : PointsMeeting(translation, from, to, onTo)) {
    const auto twin = TwinOn(translation, to, onTo, point);
    if (twin) meetings.push_back(fromFirst ? Meeting{point, twin} : Meeting{twin, point});
  }
  return meetings;
}

ZAXMathVector2D TangentNear(const geometry::Curve& support, ZAXMathPoint2D position) {
  return support.TangentAt(support.ProjectOnSupport(position).parameter);
}

// A place on each curve, and by how much their directions miss the angle wanted there.
struct Contact {
  double Gap() const { return Distance(first, second); }

  ZAXMathPoint2D first;
  ZAXMathPoint2D second;
  double miss = 0;
};

// Finds where two curves come nearest to meeting at an angle.
class ContactSearch {
 public:
  ContactSearch(const Translation& translation, const Body& a, const Body& b, double angle,
                std::optional<ZAXMathPoint2D> near)
      : _first(a.Support(translation.system.numbers)), _second(Stretch(b)), _angle(angle), _near(near) {}

  double MissAt(ZAXMathPoint2D position) const {
    return Miss(TangentNear(_first, position), TangentNear(_second, position));
  }

  // Goes along the second curve, which is not a line.
  Contact Best() const {
    const std::vector<double> samples = _second.Samples();
    std::vector<Contact> sampled;
    for (const double t : samples) sampled.push_back(At(t));
    std::vector<Contact> aligned;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      if (std::abs(sampled[i].miss) < kAligned) aligned.push_back(sampled[i]);
      if (i > 0 && sampled[i - 1].miss * sampled[i].miss < 0) aligned.push_back(Root(samples[i - 1], samples[i]));
    }
    return std::ranges::min(aligned.empty() ? sampled : aligned, {}, [&](const Contact& contact) {
      return _near ? Distance(contact.second, *_near) : contact.Gap();
    });
  }

 private:
  static constexpr double kAligned = 1e-9;

  // All of a support that has an end, else what is drawn of it and as much again on either side.
  static geometry::Curve Stretch(const Body& body) {
    const geometry::Curve& drawn = body.AsCurve().Shape();
    const geometry::Interval limits = drawn.Limits();
    return drawn.Support().IsBounded() ? drawn.Support() : drawn.Support().Trimmed(limits.At(-1), limits.At(2));
  }

  double Miss(ZAXMathVector2D first, ZAXMathVector2D second) const { return Cross(Rotate(first, _angle), second); }

  Contact At(double t) const {
    const geometry::Jet jet = _second.Evaluate(t);
    const geometry::Projection foot = _first.ProjectOnSupport(jet.point);
    return {foot.point, jet.point, Miss(_first.TangentAt(foot.parameter), jet.Tangent())};
  }

  Contact Root(double low, double high) const {
    constexpr int kBisections = 48;
    const bool rises = At(low).miss < 0;
    for (int i = 0; i < kBisections; ++i) {
      const double middle = (low + high) / 2;
      ((At(middle).miss < 0) == rises ? low : high) = middle;
    }
    return At(low);
  }

  const geometry::Curve _first;
  const geometry::Curve _second;
  const double _angle;
  const std::optional<ZAXMathPoint2D> _near;
};

// 1 at the curve's start, -1 at its end, else 0: the sign that makes its tangent lead into it.
int Inwards(const Body& body, const Geometry& point) {
  return (body.AsCurve().GetStartPoint() == point) - (body.AsCurve().GetEndPoint() == point);
}

// Curves that are joined end to end run on smoothly, unless they are near a cusp already.
double TangencyTurn(double turnNow, int inwards, bool swap) {
  constexpr double kCusp = 0.25 * ZAXPI;
  double turn = std::abs(turnNow) <= ZAXPIBY2 ? 0 : ZAXPI;
  if (inwards != 0) {
    const double smooth = inwards > 0 ? ZAXPI : 0;
    turn = std::abs(SignedAngle(turnNow - smooth)) > ZAXPI - kCusp ? smooth + ZAXPI : smooth;
  }
  return swap ? turn + ZAXPI : turn;
}

// False when the curves have no common point, or touch somewhere else.
bool ImposeAtMeeting(Translation& translation, const Definition& definition, const Body& a, const Body& b,
                     double angle) {
  const std::vector<Meeting> meetings = MeetingsOf(translation, a, b);
  if (meetings.empty()) return false;
  const ContactSearch search(translation, a, b, angle, definition.near);
  const Meeting meeting = std::ranges::min(meetings, {}, [&](const Meeting& candidate) {
    const ZAXMathPoint2D position = candidate.Position();
    return definition.near ? Distance(position, *definition.near) : std::abs(search.MissAt(position));
  });
  if (b.kind > Kind::Circle && std::abs(search.MissAt(meeting.Position())) > ZAXMathAngularEpsilon) {
    const Contact elsewhere = search.Best();
    if (elsewhere.Gap() < geometry::kTouch && std::abs(elsewhere.miss) < ZAXMathAngularEpsilon) return false;
  }

  solver::System& system = translation.system;
  const Direction first = translation.TangentAt(a, translation.BodyOf(meeting.onFirst).AsPoint());
  const Direction second = translation.TangentAt(b, translation.BodyOf(meeting.onSecond).AsPoint());
  if (angle != 0) {
    RequireTurn(system, first, second, angle);
  } else {
    const double turnNow = Turn(first(system.Current()), second(system.Current())).value;
    const int inwards = Inwards(a, meeting.onFirst) * Inwards(b, meeting.onSecond);
    RequireTurn(system, first, second, TangencyTurn(turnNow, inwards, definition.swap), ZAX2PI);
  }
  return true;
}

// The place of contact is left to the solver, as a parameter on each curve.
void ImposeAnywhere(Translation& translation, const Definition& definition, const Body& a, const Body& b,
                    double angle) {
  const Contact contact = ContactSearch(translation, a, b, angle, definition.near).Best();
  const auto first = [shape = a.curve, t = translation.AddParameter(a, contact.first)](const Values& v) {
    return At(shape, v, v[t]);
  };
  const auto second = [shape = b.curve, t = translation.AddParameter(b, contact.second)](const Values& v) {
    return At(shape, v, v[t]);
  };
  RequireCoincidence(translation.system, [=](const Values& v) { return second(v).position - first(v).position; });
  RequireTurn(
      translation.system, [=](const Values& v) { return first(v).velocity; },
      [=](const Values& v) { return second(v).velocity; }, angle);
}

void ImposeLineOnCircle(solver::System& system, const solver::Line& line, const Body& circle, bool swap) {
  const solver::Measure offset = [line, center = circle.AsPoint()](const Values& v) {
    return line.Offset(v, v[center]);
  };
  system.Require([offset, side = SideOf(system, offset, swap), radius = circle.Radius()](const Values& v) {
    return offset(v) * side - v[radius];
  });
}

// Written with the direction of the contact as a variable, so that either circle may become the larger one.
void ImposeNested(Translation& translation, const Body& a, const Body& b) {
  solver::System& system = translation.system;
  const ZAXMathVector2D apart = translation.Position(b.AsPoint()) - translation.Position(a.AsPoint());
  const double radius = system.numbers[a.Radius()];
  const double excess = radius - system.numbers[b.Radius()];
  constexpr double kEase = 10;
  const double lever = std::max({apart.Norm(), std::abs(excess), radius / 1000});
  const solver::Variable contact = system.Add((excess < 0 ? -apart : apart).Angle(), kEase / lever);
  RequireCoincidence(system, [contact, p = a.AsPoint(), q = b.AsPoint(), r = a.Radius(), s = b.Radius()](
                                 const Values& v) { return v[q] - v[p] - Heading(v[contact]) * (v[r] - v[s]); });
}

void ImposeCircleOnCircle(Translation& translation, const Definition& definition, const Body& a, const Body& b) {
  solver::System& system = translation.system;
  const solver::Measure centers = DistanceBetween(a.AsPoint(), b.AsPoint());
  const double apart = system.Evaluate(centers), first = system.numbers[a.Radius()],
               second = system.numbers[b.Radius()];
  const double outerGap = std::abs(apart - first - second), innerGap = std::abs(apart - std::abs(first - second));
  bool nested = innerGap < outerGap;
  if (definition.near && std::min(innerGap, outerGap) > geometry::kTouch) {
    nested = Dot(translation.Position(a.AsPoint()) - *definition.near,
                 translation.Position(b.AsPoint()) - *definition.near) > 0;
  }
  // Of two circles of one size, neither fits into the other.
  if (std::abs(first - second) <= geometry::kTouch && apart > geometry::kResolution) nested = false;
  if (nested != definition.swap) return ImposeNested(translation, a, b);
  system.Require([centers, r = a.Radius(), s = b.Radius()](const Values& v) { return centers(v) - v[r] - v[s]; });
}

}  // namespace

void ImposeTangency(Translation& translation, const Definition& definition, const Body& a, const Body& b) {
  solver::System& system = translation.system;
  if (ImposeAtMeeting(translation, definition, a, b, 0)) return;
  if (b.kind == Kind::Line) {
    RequireTurn(system, DirectionOf(a), DirectionOf(b), 0);
    system.Require(
        [first = a.AsLine(), second = b.AsLine()](const Values& v) { return first.Offset(v, second.Middle(v)); });
  } else if (b.kind != Kind::Circle) {
    ImposeAnywhere(translation, definition, a, b, 0);
  } else if (a.kind == Kind::Line) {
    ImposeLineOnCircle(system, a.AsLine(), b, definition.swap);
  } else {
    ImposeCircleOnCircle(translation, definition, a, b);
  }
  if (system.IsSourceViolated() && b.kind == Kind::FreeForm) translation.KeepSupport(b);
}

void ImposeNormal(Translation& translation, const Definition& definition, const Body& line, const Body& curve) {
  if (curve.kind == Kind::Line) return RequireTurn(translation.system, DirectionOf(line), DirectionOf(curve), ZAXPIBY2);
  if (curve.kind == Kind::Circle) {
    translation.PutOn(line, curve.AsPoint());
  } else if (!ImposeAtMeeting(translation, definition, line, curve, ZAXPIBY2)) {
    ImposeAnywhere(translation, definition, line, curve, ZAXPIBY2);
  }
  if (translation.system.IsSourceViolated()) translation.KeepSupport(curve);
}

}  // namespace constraint
