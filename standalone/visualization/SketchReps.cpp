#include "host/visualization/SketchReps.h"

#include <cmath>

#include "host/sketch/DefaultProperties.h"
#include "host/sketch/Sketch.h"

namespace {

// The plane of the element's sketch; XY for a curve that belongs to none.
ZAXMathPlane PlaneOf(const ZAXBaseUnknown_var& object) {
  const auto element = object.As<ZAXISketchElement>();
  const auto sketch = element ? element->GetSketch() : nullptr;
  return sketch ? sketch->GetPlane() : ZAXMathPlane();
}

// The sag only has to follow the size of the portion. A line and a circle know their length at once; elsewhere the
// exact length takes an integration, for each of the hundred thousand curves that a sketch may draw at once, and a few
// chords, which are never longer, stand for it.
double SizeOf(const IDMCurve2D& curve, ZAXParamRange portion) {
  if (dynamic_cast<const IDMLine2D*>(&curve) || dynamic_cast<const IDMCircle2D*>(&curve)) {
    return curve.GetLength(portion.start, portion.end);
  }
  constexpr int kChords = 16;
  double length = 0;
  ZAXMathPoint2D previous = curve.EvalPoint(portion.start);
  for (int chord = 1; chord <= kChords; ++chord) {
    const ZAXMathPoint2D next = curve.EvalPoint(std::lerp(portion.start, portion.end, double(chord) / kChords));
    length += Distance(previous, next);
    previous = next;
  }
  return length;
}

std::vector<ZAXMathPoint2D> Outline(const IDMCurve2D& curve, ZAXParamRange portion) {
  // Below a pixel until the portion is several screens long.
  constexpr double kSagPerLength = 2e-5;
  constexpr double kLeastSag = 1e-7;
  if (portion.start > portion.end) std::swap(portion.start, portion.end);
  return curve.Discretize(portion, std::max(kSagPerLength * SizeOf(curve, portion), kLeastSag));
}

ZAXRep_var FlatRepOf(const ZAXBaseUnknown_var& element) {
  if (const auto point = element.As<IDMPoint2D>()) {
    return Make<ZAX2DPointRep>(point->GetPosition(), ZAXMarkerSymbol::Plus);
  }
  if (const auto curve = element.As<IDMCurve2D>()) return Make<ZAX2DLineRep>(Outline(*curve, curve->GetRange()));
  return nullptr;
}

class SketchElement2DVisu : public ZAXExtension, public ZAXI2DGeoVisu {
  ZAX_CLASS(SketchElement2DVisu, ZAXExtension)

  ZAXRep_var BuildRep() override { return FlatRepOf(Extended()); }
};

class SketchElement3DVisu : public ZAXExtIVisu {
  ZAX_CLASS(SketchElement3DVisu, ZAXExtIVisu)

  ZAXRep_var BuildRep() override {
    const ZAXRep_var flat = FlatRepOf(Extended());
    return flat ? Make<ZAX2DTo3DRep>(flat, PlaneOf(Extended())) : nullptr;
  }
};

class SketchDefaultProperties : public ZAXExtension, public ZAXISketchDefaultProperties {
  ZAX_CLASS(SketchDefaultProperties, ZAXExtension)

  ZAXColor GetStandardColor() const override { return ZAXPalette::kDefault; }
};

}  // namespace

ZAX_EXTENDS(SketchDefaultProperties, "PRTSketch")
ZAX_TIE(ZAXISketchDefaultProperties, SketchDefaultProperties)
ZAX_EXTENDS(SketchElement2DVisu, "SketchElement")
ZAX_TIE(ZAXI2DGeoVisu, SketchElement2DVisu)
ZAX_EXTENDS(SketchElement3DVisu, "SketchElement")
ZAX_TIE(ZAXI3DGeoVisu, SketchElement3DVisu)

void ZAXSktGraphicRepToolbox::Update2DRepForCurve(const IDMCurve2D_var& curve, ZAXCustomRep& rep, ZAXParamRange portion,
                                                  const ZAXGraphicAttributeSet& attributes) {
  if (curve) rep.AddGP(Make<ZAX2DPolylineGP>(Outline(*curve, portion)), attributes);
}

void ZAXSktGraphicRepToolbox::Update3DRepForCurve(const IDMCurve2D_var& curve, ZAXCustomRep& rep, ZAXParamRange portion,
                                                  const ZAXGraphicAttributeSet& attributes) {
  if (!curve) return;
  const ZAXMathPlane plane = PlaneOf(curve);
  std::vector<ZAXMathPoint> points;
  for (const ZAXMathPoint2D point : Outline(*curve, portion)) points.push_back(plane.EvalPoint(point));
  rep.AddGP(Make<ZAX3DPolylineGP>(std::move(points)), attributes);
}
