#include "standalone/geometry/SpanLength.h"

#include <Adaptor2d_Curve2d.hxx>
#include <CPnts_AbscissaPoint.hxx>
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
  void D1(double u, gp_Pnt2d& point, gp_Vec2d& derivative) const override {
    const Jet jet = _curve.Evaluate(_span.At(u));
    point.SetCoord(jet.point.x, jet.point.y);
    derivative.SetCoord(jet.d1.x * _span.Span(), jet.d1.y * _span.Span());
  }

 private:
  const Curve& _curve;
  Interval _span;
};

}  // namespace

double SpanLength(const Curve& curve, Interval span) {
  // Beyond a thousand units, the same share of the length: a far smaller one would be under the rounding of the sum.
  constexpr double kPrecision = 1e-10;
  constexpr double kShare = 1e-13;
  const double chord = Distance(curve.PointAt(span.first), curve.PointAt(span.last));
  try {
    return CPnts_AbscissaPoint::Length(SpanAdaptor(curve, span), 0, 1, std::max(kPrecision, kShare * chord));
  } catch (const Standard_Failure&) {
    return Distance(curve.PointAt(span.first), curve.PointAt(span.last));
  }
}

}  // namespace geometry
