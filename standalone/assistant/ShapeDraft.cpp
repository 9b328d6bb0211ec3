/*
 * Turns the collected curves, guides and points into one representation for display. Curves are
 * thick and solid, guides are dashed, and points become disc markers.
 */
#include "host/visualization/Reps.h"
#include "standalone/assistant/Shape.h"

namespace {

constexpr ZAXColor kPreviewColor{30, 120, 220};
constexpr ZAXGraphicAttributeSet kCurve{.color = kPreviewColor, .thickness = 2, .priority = 12};
constexpr ZAXGraphicAttributeSet kGuide{.color = kPreviewColor, .lineType = ZAXLineType::FineDashed};

// Smooth at any zoom.
class CurveGP : public ZAXDynamicGP {
 public:
  explicit CurveGP(geometry::Curve curve) : _curve(std::move(curve)) {}

  void ImmediateDraw(const ZAXRender& render) const override {
    constexpr double kSagOnScreen = 0.03;
    // The polyline is made anew at each draw, because the allowed sag depends on the current zoom.
    // One stored at a fixed accuracy would show corners when zoomed in.
    render.DrawPolyline(_curve.Tessellate(kSagOnScreen * render.GetMMFromModelRatio()));
  }

 private:
  geometry::Curve _curve;
};

}  // namespace

ZAXRep_var ShapeDraft::BuildRep() const {
  const auto rep = Make<ZAXCustomRep>();
  for (const auto& guide : _guides) rep->AddGP(Make<CurveGP>(guide), kGuide);
  for (const auto& curve : _curves) rep->AddGP(Make<CurveGP>(curve), kCurve);
  for (const auto& point : _points) rep->AddGP(Make<ZAX2DMarkerGP>(point, ZAXMarkerSymbol::Disc), kCurve);
  return rep;
}
