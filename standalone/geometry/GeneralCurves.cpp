/*
 * Hands spans of this kernel's curves to Open CASCADE's general algorithms for length and
 * intersection. An adaptor shows each span as a smooth curve of no special kind on [0, 1], and
 * every position and derivative it reports comes from one evaluation of the curve, rescaled to
 * that range. Parameters that come back are mapped onto the curve's own before the caller sees
 * them.
 */
#include "standalone/geometry/GeneralCurves.h"

#include <Adaptor2d_Curve2d.hxx>
#include <CPnts_AbscissaPoint.hxx>
#include <Geom2dInt_GInter.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <IntRes2d_IntersectionSegment.hxx>
#include <Standard_Failure.hxx>

namespace geometry {
namespace {

// A span of one of our curves, on [0, 1].
class SpanAdaptor final : public Adaptor2d_Curve2d {
 public:
  SpanAdaptor(const Curve& curve, Interval span) : _curve(curve), _span(span) {}

  double FirstParameter() const override { return 0; }
  double LastParameter() const override { return 1; }
  GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }
  // Holds only because callers pass spans without a break inside; a corner within one would go
  // unannounced.
  GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
  int NbIntervals(GeomAbs_Shape) const override { return 1; }
  void Intervals(TColStd_Array1OfReal& bounds, GeomAbs_Shape) const override {
    bounds.ChangeFirst() = 0;
    bounds.ChangeLast() = 1;
  }
  bool IsClosed() const override { return false; }
  bool IsPeriodic() const override { return false; }
  // The speed at the middle stands for the whole span: at 50 per unit, a length of 0.1 gives
  // 0.002. The floor keeps a zero speed from dividing.
  double Resolution(double length) const override { return length / std::max(JetAt(0.5).d1.Norm(), kTouch); }

  gp_Pnt2d Value(double u) const override {
    const Point p = JetAt(u).point;
    return {p.x, p.y};
  }
  void D0(double u, gp_Pnt2d& point) const override { point = Value(u); }
  void D1(double u, gp_Pnt2d& point, gp_Vec2d& d1) const override {
    gp_Vec2d d2;
    D2(u, point, d1, d2);
  }
  void D2(double u, gp_Pnt2d& point, gp_Vec2d& d1, gp_Vec2d& d2) const override {
    const Jet jet = JetAt(u);
    point.SetCoord(jet.point.x, jet.point.y);
    d1.SetCoord(jet.d1.x, jet.d1.y);
    d2.SetCoord(jet.d2.x, jet.d2.y);
  }

 private:
  // By the chain rule, a span 2 wide doubles the first derivative and quadruples the second.
  Jet JetAt(double u) const {
    const Jet jet = _curve.Evaluate(_span.At(u));
    const double width = _span.Span();
    return {jet.point, jet.d1 * width, jet.d2 * (width * width)};
  }

  // Not a copy, so the curve must outlive the adaptor.
  const Curve& _curve;
  Interval _span;
};

}  // namespace

double SpanLength(const Curve& curve, Interval span) {
  constexpr double kPrecision = 1e-10;
  try {
    return CPnts_AbscissaPoint::Length(SpanAdaptor(curve, span), 0, 1, kPrecision);
  } catch (const Standard_Failure&) {
    // The chord is the fallback, never longer than the true length.
    return Distance(curve.PointAt(span.first), curve.PointAt(span.last));
  }
}

std::vector<Crossing> RoughCrossings(const Curve& first, Interval firstSpan, const Curve& second, Interval secondSpan,
                                     double tolerance) {
  std::vector<Crossing> crossings;
  const auto add = [&](const IntRes2d_IntersectionPoint& found) {
    crossings.push_back({{found.Value().X(), found.Value().Y()},
                         firstSpan.At(found.ParamOnFirst()),
                         secondSpan.At(found.ParamOnSecond())});
  };
  try {
    const Geom2dInt_GInter found(SpanAdaptor(first, firstSpan), SpanAdaptor(second, secondSpan), tolerance, tolerance);
    for (int i = 1; i <= found.NbPoints(); ++i) add(found.Point(i));
    // A shared stretch adds just its ends, where it has them.
    for (int i = 1; i <= found.NbSegments(); ++i) {
      if (found.Segment(i).HasFirstPoint()) add(found.Segment(i).FirstPoint());
      if (found.Segment(i).HasLastPoint()) add(found.Segment(i).LastPoint());
    }
  } catch (const Standard_Failure&) {
    // Crossings already gathered are dropped too, so a failure looks like no crossing.
    return {};
  }
  return crossings;
}

}  // namespace geometry
