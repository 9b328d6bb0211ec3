// Cutting one curve: at its neighbours, at a point, or where it meets another.
#include "host/geometry/Contours.h"
#include "host/geometry/UseEdgeArcs.h"
#include "host/sketch/Services.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/sketch/Outputs.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/topology/Ends.h"

using namespace topology;

namespace {

using geometry::kResolution;

// A place where a curve can be cut, with its parameter on that curve. The limiter is what cuts it
// there, and stays null when LimitAt finds no standard curve through the place.
struct Limit {
  double parameter = 0;
  ZAXMathPoint2D position;
  ZAXI2DCurve_var limiter;
};

// The stretch between two neighbouring limits. On an open curve, a missing side means that the
// stretch runs to the curve's own end.
struct Portion {
  std::optional<Limit> low;
  std::optional<Limit> high;
};

bool IsAtAnEnd(const geometry::Curve& shape, ZAXMathPoint2D position) {
  return std::min(Distance(position, shape.Start()), Distance(position, shape.End())) <= kResolution;
}

// By rising parameter, and one for each place.
std::vector<Limit> LimitsOf(const ZAXI2DCurve_var& curve, const geometry::Curve& shape) {
  const ZAXISketch_var sketch = curve->GetSketch();
  std::vector<Limit> limits;
  for (const auto& other : sketch->GetCurvesIn(shape.Box())) {
    if (other == curve || !other->IsShown()) continue;
    for (const auto& found : sketch->Intersect(curve, other, ZAXCurveExtent::Limits)) {
      // The seam of a closed curve may be crossed, but an overlap that stops there only seems to.
      const bool crossesSeam =
          shape.IsClosed() && (found.kind == ZAXIntersectionKind::Point || EndAt(other, found.point));
      // Touching an open curve at its own end is no limit, since a cut there would part nothing.
      if (crossesSeam || !IsAtAnEnd(shape, found.point))
        limits.push_back({found.onFirst, shape.PointAt(found.onFirst), other});
    }
  }
  const auto atOnePlace = [](const Limit& a, const Limit& b) {
    return Distance(a.position, b.position) <= kResolution;
  };
  // Sorting has to come first, as unique compares neighbours only. Being stable, it leaves the
  // limiter found first in place when parameters are equal.
  std::ranges::stable_sort(limits, {}, &Limit::parameter);
  limits.erase(std::ranges::unique(limits, atOnePlace).begin(), limits.end());
  // First and last are neighbours across the seam, which unique does not see. A crossing on the
  // seam of a curve from 0 to 6 may be found at both 0 and 6, and one of them has to go.
  if (shape.IsClosed() && limits.size() > 1 && atOnePlace(limits.front(), limits.back())) limits.pop_back();
  return limits;
}

// A closed curve with a single limit has it for its low one.
Portion PortionAround(double parameter, const std::vector<Limit>& limits, bool closed) {
  if (limits.empty()) return {};
  if (closed && limits.size() == 1) return {limits.front()};
  // A limit exactly at the parameter counts as the low one. With limits 1, 4 and 6, parameter 5
  // gives 4 and 6. Parameter 0.5 gives only a high limit of 1 on an open curve, but 6 and 1 on a
  // closed one, where the stretch runs across the seam.
  const auto next = std::ranges::upper_bound(limits, parameter, {}, &Limit::parameter);
  Portion portion;
  if (closed || next != limits.begin()) portion.low = next != limits.begin() ? next[-1] : limits.back();
  if (closed || next != limits.end()) portion.high = next != limits.end() ? *next : limits.front();
  return portion;
}

// Curves of the axis system do not count as company.
bool IsAloneInSketch(const model::Curve& curve) {
  return !curve.Owner().AnyFeature([&](model::Feature& feature) {
    const model::Element* other = feature.AsElement();
    return other && other != &curve && other->IsCurve() && !other->IsOfAxisSystem();
  });
}

// Carries out one trim.
class Cutter {
 public:
  Cutter(ZAXI2DCurve_var curve, bool constrain) : _curve(std::move(curve)), _constrain(constrain) {}

  // Null for no limit.
  ZAXI2DPoint_var PointAt(const std::optional<Limit>& limit) const {
    if (!limit) return nullptr;
    // With constraints, the limiter's own end point is shared, which ties the curves together.
    // Without them a separate point is made even there, so that the cut curve stays free.
    if (const auto shared = EndAt(limit->limiter, limit->position); shared && _constrain) return shared;
    const auto point = _curve->GetSketch()->CreatePoint(limit->position);
    if (_constrain) HoldOn(point, limit->limiter);
    return point;
  }

  // Copies a stretch of the curve as it is now, a null point standing for the curve's own end. It
  // therefore has to be called before Shorten moves that end.
  ZAXI2DCurve_var Piece(const ZAXI2DPoint_var& start, const ZAXI2DPoint_var& end) const {
    const auto piece = CopyBetween(_curve, start, end);
    model::JoinProfilesOf(_curve, piece);
    if (_constrain) HoldOnOneSupport(_curve, piece);
    return piece;
  }

  // A null point leaves that end alone.
  void Shorten(const ZAXI2DPoint_var& start, const ZAXI2DPoint_var& end) const {
    for (const auto& [side, point] : {std::pair(ZAXCurveEnd::Start, start), std::pair(ZAXCurveEnd::End, end)}) {
      if (!point) continue;
      // A former end that only its dimensions keep alive must go on measuring this curve.
      const auto former = MoveEnd(_curve, side, point);
      // Asked after the move, because before it this curve would itself still count as ending
      // there.
      if (_constrain && former && _curve->GetSketch()->GetCurvesAt(former, ZAXIncidence::Ending).empty())
        HoldOn(former, _curve);
    }
  }

 private:
  ZAXI2DCurve_var _curve;
  bool _constrain;
};

// Needs at least one limit, and makes the copies before it shortens the curve. Take a curve from 0
// to 10 with limits 3 and 7. KeepOnly leaves 3 to 7. Remove leaves 0 to 3 and a new piece 7 to 10.
// Break leaves 0 to 3 and adds 3 to 7 and 7 to 10.
ZAXTrimPieces CutOpen(const Cutter& cutter, const ZAXI2DPoint_var& low, const ZAXI2DPoint_var& high, ZAXTrimMode mode) {
  ZAXTrimPieces pieces;
  if (mode == ZAXTrimMode::KeepOnly) {
    cutter.Shorten(low, high);
  } else if (mode == ZAXTrimMode::Remove) {
    if (low && high) pieces[0] = cutter.Piece(high, nullptr);
    // Without a low limit the picked stretch is at the start, so the curve now begins at the high
    // one. Otherwise it ends at the low one.
    cutter.Shorten(low ? nullptr : high, low);
  } else {
    pieces[0] = low ? cutter.Piece(low, high) : cutter.Piece(high, nullptr);
    if (low && high) pieces[1] = cutter.Piece(high, nullptr);
    cutter.Shorten(nullptr, low ? low : high);
  }
  return pieces;
}

// Needs both points, since one alone does not bound a stretch here. On a curve from 0 to 6 with
// limits 1 and 4, KeepOnly leaves 1 to 4. The other modes swap the points, so the curve runs from
// 4 across the seam to 1, and Break adds 1 to 4 as a piece.
ZAXTrimPieces CutClosed(const Cutter& cutter, const ZAXI2DPoint_var& low, const ZAXI2DPoint_var& high,
                        ZAXTrimMode mode) {
  ZAXTrimPieces pieces;
  if (mode == ZAXTrimMode::Break) pieces[0] = cutter.Piece(low, high);
  if (mode == ZAXTrimMode::KeepOnly) {
    cutter.Shorten(low, high);
  } else {
    cutter.Shorten(high, low);
  }
  return pieces;
}

// The point itself when it is on the curve, or is a mere marker that can be put there; else a new one.
ZAXI2DPoint_var PointAtFoot(const ZAXI2DPoint_var& point, const geometry::Projection& foot) {
  const bool isMarker = point->GetEltType() == EltType::Construction && point->GetDependants().empty();
  // A marker is moved even when it is already within tolerance. If it refuses to move and is too
  // far off, a new point takes its place.
  if ((isMarker && point->SetPosition(foot.point)) || foot.distance <= kResolution) return point;
  return point->GetSketch()->CreatePoint(foot.point);
}

// Gives the end to move to the cut so that the picked part survives. Picked at 5, a cut at 2 moves
// the start and a cut at 8 moves the end. On a closed curve it is the start.
ZAXCurveEnd EndBeyondPick(const geometry::Curve& shape, double picked, double cut) {
  return shape.IsClosed() || shape.Unwrap(cut) < shape.Unwrap(picked) ? ZAXCurveEnd::Start : ZAXCurveEnd::End;
}

// Where a curve can be made to end: on its support, or straight ahead of an end.
struct Reach {
  geometry::Curve shape;
  ZAXCurveEnd aheadOf = ZAXCurveEnd::None;
};

std::vector<Reach> ReachesOf(const ZAXPickedCurve& picked, const geometry::Curve& shape) {
  // The support comes first and is there for any curve. The segments ahead of the ends are added
  // only for a spline that may grow.
  std::vector<Reach> reaches{{shape.Support()}};
  const auto spline = picked.mayGrow && picked.curve->IsModifiable() && !shape.IsPeriodic()
                          ? picked.curve.As<ZAXI2DSplineCurve>()
                          : nullptr;
  if (!spline) return reaches;
  const auto add = [&](ZAXCurveEnd end, const ZAXI2DPoint_var& natural, ZAXMathVector2D ahead) {
    // An end that no longer is the outermost control point has been cut back, and gets no straight
    // extension.
    if (GetCurveEnd(spline, end) != natural) return;
    reaches.push_back(
        {geometry::Curve::Segment(natural->GetPosition(), natural->GetPosition() + ahead * geometry::kFar), end});
  };
  const auto points = spline->GetControlPoints();
  // Negated, as the tangent at the start points into the curve.
  add(ZAXCurveEnd::Start, points.front(), -shape.TangentAt(shape.Limits().first));
  add(ZAXCurveEnd::End, points.back(), shape.TangentAt(shape.Limits().last));
  return reaches;
}

// Its limiter is the standard curve that passes there, by preference one that ends there. None at an end of the curve.
std::optional<Limit> LimitAt(const model::Curve& curve, ZAXMathPoint2D position) {
  if (!curve.IsClosed() && IsAtAnEnd(curve.Shape(), position)) return std::nullopt;
  Limit limit{curve.Shape().Project(position).parameter, position};
  for (const auto& other : curve.Owner().GetCurvesThrough(position)) {
    if (other.Get() == &curve || other->GetEltType() != EltType::Standard) continue;
    // The first curve found is taken, and a later one replaces it only by ending here.
    if (!limit.limiter || EndAt(other, position)) limit.limiter = other;
  }
  return limit;
}

}  // namespace

// No value means that the curve cannot be trimmed. Empty pieces mean that the trim was done, or
// had nothing to do, without making a new curve.
std::optional<ZAXTrimPieces> ZAXSkmRelimitation::Trim(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at, ZAXTrimMode mode,
                                                      bool constrain) {
  const auto shape = model::ShapeOf(curve);
  if (!shape || !curve->IsModifiable() || curve.Is<ZAXI2DDirection>()) return std::nullopt;
  const bool closed = shape->IsClosed();
  const auto [low, high] = PortionAround(shape->Project(at).parameter, LimitsOf(curve, *shape), closed);
  const Cutter cutter(curve, constrain);

  // One limit is enough to part an open curve, while a closed one needs two.
  if (closed ? low && high : low || high) {
    const auto lowPoint = cutter.PointAt(low);
    const auto highPoint = cutter.PointAt(high);
    return closed ? CutClosed(cutter, lowPoint, highPoint, mode) : CutOpen(cutter, lowPoint, highPoint, mode);
  }
  // The portion is the whole curve.
  if (mode == ZAXTrimMode::Remove) ZAXSkmRestrictedServices::Delete(curve);
  // KeepOnly has nothing to cut away, and Remove is done. A low limit can be left here only on a
  // closed curve with a single limit, which Break can still open.
  if (mode != ZAXTrimMode::Break || !low) return ZAXTrimPieces{};
  const auto piece = Break(curve, cutter.PointAt(low));
  if (constrain) {
    HoldOnOneSupport(curve, piece);
    // Break may end the piece and start the curve on two separate points at one place, and this
    // keeps them together.
    HoldOn(piece->GetEndPoint(), curve->GetStartPoint());
  }
  return ZAXTrimPieces{piece};
}

// Uses the same limits and portion as Trim, so what is shown agrees with what would be cut. Limits
// without values mean the whole curve; no value at all means that there is nothing to trim
// against.
std::optional<ZAXTrimLimits> ZAXSkmRelimitation::FindTrimLimits(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at) {
  const auto shape = model::ShapeOf(curve);
  if (!shape || IsAloneInSketch(*curve.As<model::Curve>())) return std::nullopt;
  const Portion portion = PortionAround(shape->Project(at).parameter, LimitsOf(curve, *shape), shape->IsClosed());
  ZAXTrimLimits limits;
  if (portion.low) limits.low = portion.low->parameter;
  if (portion.high) limits.high = portion.high->parameter;
  return limits;
}

// The curve keeps the part before the cut and the returned piece takes the part after it.
ZAXI2DCurve_var ZAXSkmRelimitation::Break(const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& point) {
  const auto shape = model::ShapeOf(curve);
  if (!shape || point.IsNull() || !curve->IsModifiable() || curve.Is<ZAXI2DDirection>()) return nullptr;
  const geometry::Projection foot = shape->Project(point->GetPosition());
  const bool atAnEnd = IsAtAnEnd(*shape, foot.point);
  if (atAnEnd && !shape->IsClosed()) return nullptr;

  const auto cut = PointAtFoot(point, foot);
  ZAXI2DPoint_var seamStart;
  ZAXI2DPoint_var seamEnd;
  // A closed curve parts only when cut in two places. The second is its seam, or its middle when
  // the cut itself is on the seam. From 0 to 6, a cut at 2 gives a piece 2 to 6 and leaves 0 to 2;
  // a cut at 0 gives 0 to 3 and leaves 3 to 6.
  if (shape->IsClosed() && (atAnEnd || !curve->GetStartPoint() || !curve->GetEndPoint())) {
    const ZAXMathPoint2D seam = atAnEnd ? shape->Middle() : shape->Start();
    seamStart = curve->GetSketch()->CreatePoint(seam);
    seamEnd = curve->GetSketch()->CreatePoint(seam);
  }
  // Copied before the ends move: with a null seamEnd the piece takes over the end that the curve
  // still has.
  const auto piece = CopyBetween(curve, cut, seamEnd);
  model::JoinProfilesOf(curve, piece);
  if (seamStart) MoveEnd(curve, ZAXCurveEnd::Start, seamStart);
  MoveEnd(curve, ZAXCurveEnd::End, cut);
  return piece;
}

std::optional<ZAXRelimitation> ZAXSkmRelimitation::FindRelimitation(const ZAXPickedCurve& first,
                                                                    const ZAXPickedCurve& second) {
  const auto a = model::ShapeOf(first.curve);
  const auto b = model::ShapeOf(second.curve);
  if (!a) return std::nullopt;
  if (!b) {
    // With no second curve, its parameter is a place on the first one, and just one end moves.
    if (second.curve) return std::nullopt;
    return ZAXRelimitation{a->PointAt(second.parameter), {EndBeyondPick(*a, first.parameter, second.parameter)}};
  }

  const ZAXMathPoint2D firstPick = a->PointAt(first.parameter);
  const ZAXMathPoint2D secondPick = b->PointAt(second.parameter);
  const geometry::Projection facing = a->ProjectOnSupport(secondPick);
  if (facing.distance <= kResolution && !geometry::Intersect(a->Support(), b->Support()).overlaps.empty()) {
    // Curves on one support meet wherever the user points, and the second keeps the side that the first gives up.
    const ZAXCurveEnd moved = EndBeyondPick(*a, first.parameter, facing.parameter);
    // Say both lie on one line, the first picked at 2 and the second at 8. The first then moves
    // its end. If the second runs the same way it moves its start, and if it runs the opposite way
    // its end.
    const bool sameWay = Dot(a->TangentAt(facing.parameter), b->TangentAt(second.parameter)) > 0;
    return ZAXRelimitation{facing.point, {moved, sameWay ? Opposite(moved) : moved}};
  }

  std::vector<ZAXRelimitation> found;
  for (const Reach& ofFirst : ReachesOf(first, *a)) {
    for (const Reach& ofSecond : ReachesOf(second, *b)) {
      const std::array grows{ofFirst.aheadOf != ZAXCurveEnd::None, ofSecond.aheadOf != ZAXCurveEnd::None};
      for (const geometry::Crossing& at : geometry::Intersect(ofFirst.shape, ofSecond.shape).points) {
        found.push_back({at.point,
                         {grows[0] ? ofFirst.aheadOf : EndBeyondPick(*a, first.parameter, at.first),
                          grows[1] ? ofSecond.aheadOf : EndBeyondPick(*b, second.parameter, at.second)},
                         grows});
      }
    }
  }
  if (found.empty()) return std::nullopt;

  // A spline grows only when it must. The second pick tells which crossing is meant more than the first does, and a
  // real one beats an extension.
  return std::ranges::min(found, {}, [&](const ZAXRelimitation& at) {
    constexpr double kLesserWeight = 0.25;
    const double extension = a->Project(at.position).distance + b->Project(at.position).distance;
    // Pairs compare by their first member, so distance decides only between equal numbers of grown
    // curves. A crossing 10 from the second pick and 4 from the first scores 10 + 0.25 * 4 = 11
    // and beats one at 9 and 12, which scores 9 + 0.25 * 12 = 12.
    return std::pair(
        std::ranges::count(at.grows, true),
        Distance(at.position, secondPick) + kLesserWeight * (Distance(at.position, firstPick) + extension));
  });
}

// An empty list means that the whole curve went, no value that it could not be changed. The start
// of the segment has to come before its end along the curve, as the two are not sorted here.
std::optional<ZAXList<ZAXI2DCurve_var>> QOV_RemoveSegment(const ZAXSku2DSegment& segment, bool constrain) {
  // A linked curve is not cut itself: an arc is made to stand for it, and that is cut instead.
  const auto arc = ZAXSkmUseEdgeArcs::CreateArcOnUseEdge(segment.curve);
  const auto curve = (arc ? arc : segment.curve).As<model::Curve>();
  if (curve.IsNull() || !curve->IsModifiable()) return std::nullopt;
  const auto low = LimitAt(*curve, segment.start);
  const auto high = LimitAt(*curve, segment.end);
  const bool closed = curve->IsClosed();
  // A closed curve goes as a whole when the segment comes back to its start, an open one when both
  // places are its own ends.
  if (closed ? Distance(segment.start, segment.end) <= kResolution : !low && !high) {
    curve->Delete();
    return ZAXList<ZAXI2DCurve_var>();
  }
  const Cutter cutter(curve, constrain);
  const auto lowPoint = cutter.PointAt(low);
  const auto highPoint = cutter.PointAt(high);
  // Remove makes at most one new piece, so the first slot is enough.
  const auto piece = (closed ? CutClosed : CutOpen)(cutter, lowPoint, highPoint, ZAXTrimMode::Remove).front();
  ZAXList<ZAXI2DCurve_var> left{curve};
  if (piece) left.push_back(piece);
  return left;
}
