/*
 * Judges whether the points and curves of a sketch are neither too small nor too far out, and
 * marks those that are. CheckScale gives the verdict on one element; BuildScaleCheckRep puts it to
 * the shown children and draws a ring at each one out of scale. Two free functions answer the
 * version of a sketch, one as text and one in whole hundreds.
 */
#include "host/sketch.h"
#include "host/sketch/Analysis.h"

namespace {

constexpr double kShortest = 100 * ZAXZuvevuduZUTolerance::GetResolution();
constexpr double kFarthest = ZAXZuvevuduZUTolerance::GetInfinite() / 10;

bool IsWithinReach(ZAXMathPoint2D position) {
  return std::max(std::abs(position.x), std::abs(position.y)) <= kFarthest;
}

ZAXScaleStatus ScaleOf(bool fits) { return fits ? ZAXScaleStatus::InScale : ZAXScaleStatus::OutOfScale; }

}  // namespace

class SketchAnalysis : public ZAXExtension, public ZAXI2DAnalysis {
  ZAX_CLASS(SketchAnalysis, ZAXExtension)

  ZAXScaleStatus CheckScale(const ZAXBaseUnknown_var& element) const override {
    if (element.IsNull()) return ZAXScaleStatus::Error;
    if (const auto point = element.As<ZAXI2DPoint>()) return ScaleOf(IsWithinReach(point->GetPosition()));
    const auto curve = element.As<ZAXI2DCurve>();
    if (!curve) return ZAXScaleStatus::NotApplicable;
    const ZAXParamRange range = curve->GetRange();
    // A curve without a start point may be closed rather than endless. The end of its range tells
    // the two apart, so a full circle is still checked.
    const bool isEndless = curve.Is<ZAXI2DDirection>() ||
                           (!curve->GetStartPoint() && range.end >= ZAXZuvevuduZUTolerance::GetInfinite() / 2);
    if (isEndless) return ZAXScaleStatus::NotApplicable;
    const ZAXMathBox2D box = curve->GetBox();
    // The reach is a square about the origin, so two opposite corners within it put the whole box
    // within it.
    return ScaleOf(box.Size().Norm() >= kShortest && IsWithinReach(box.low) && IsWithinReach(box.high));
  }

  ZAXRep_var BuildScaleCheckRep() const override {
    constexpr ZAXGraphicAttributeSet kLook{
        .color = ZAXPalette::kHighlight, .thickness = 2, .priority = ZAXGraphicAttributeSet::kTopPriority};
    const auto sketch = Extended<ZAXISketch>();
    const auto marks = Make<ZAX2DCustomRep>();
    for (const auto& element : sketch->GetChildren<ZAXIMove2D>()) {
      if (!element->IsShown() || CheckScale(element) != ZAXScaleStatus::OutOfScale) continue;
      const auto curve = element.As<ZAXI2DCurve>();
      // OutOfScale is given to points and curves alone, so what is no curve here is a point.
      const ZAXMathPoint2D at = curve ? curve->GetStartPosition() : element.As<ZAXI2DPoint>()->GetPosition();
      marks->AddGP(Make<ZAX2DMarkerGP>(at, ZAXMarkerSymbol::DoubleRing), kLook);
    }
    return Make<ZAX2DTo3DRep>(marks, sketch->GetPlane());
  }
};

ZAX_EXTENDS(SketchAnalysis, "PRTSketch")
ZAX_TIE(ZAXI2DAnalysis, SketchAnalysis)

int QOV_GetReleaseLevel(const ZAXISketch_var& sketch) { return ZAXSkmRestrictedServices::GetVersion(sketch) / 100; }

ZAXString QOV_GetOperatorVersion(const ZAXI2DOperator_var& feature) {
  return std::to_string(ZAXSkmRestrictedServices::GetVersion(feature->GetSketch()));
}
