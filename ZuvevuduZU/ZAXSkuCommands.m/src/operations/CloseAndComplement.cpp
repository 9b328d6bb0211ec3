#include "ZAXSkuCSOServices.h"
#include "operations/Applicability.h"
#include "operations/CurveListCommand.h"

namespace {

bool CanBeReshaped(const ZAXI2DCurve_var& curve) {
  return !curve->IsClosed() && curve->IsModifiable() && !curve->IsPhantom();
}

// The ends that a trim has given it, as opposed to a spline's control points.
ZAXList<ZAXI2DPoint_var> CutEndsOf(const ZAXI2DCurve_var& curve) {
  ZAXList<ZAXI2DPoint_var> ends{curve->GetStartPoint(), curve->GetEndPoint()};
  std::erase_if(ends, [](const ZAXI2DPoint_var& end) { return !end || end.Is<ZAXI2DCstPoint>(); });
  return ends;
}

}  // namespace

bool IsCutFromWhole(const ZAXI2DCurve_var& curve) {
  return (curve.Is<ZAXI2DCenteredCurve>() || curve.Is<ZAXI2DSplineCurve>()) && !CutEndsOf(curve).empty();
}

// Makes arcs and trimmed splines whole again. Their former ends stay.
class ZAXComQOVClose : public CurveListCommand {
  ZAX_CLASS(ZAXComQOVClose, CurveListCommand)
  ZAX_RESOURCES(ZAXComQOVClose)

  ZAXComQOVClose() : Super("ZAXComQOVClose") {}

 private:
  bool Accepts(const ZAXI2DCurve_var& curve) const override { return IsCutFromWhole(curve) && CanBeReshaped(curve); }

  void Operate(const Curves& curves) override {
    for (const auto& curve : curves) {
      const auto ends = CutEndsOf(curve);
      curve->SetStartPoint(nullptr);
      curve->SetEndPoint(nullptr);
      for (const auto& end : ends) ConstrainIfEnabled(Cst::Coincident, end, curve);
    }
  }
};

// Replaces arcs by the rest of their circles or ellipses.
class ZAXComQOVComplementary : public CurveListCommand {
  ZAX_CLASS(ZAXComQOVComplementary, CurveListCommand)
  ZAX_RESOURCES(ZAXComQOVComplementary)

  ZAXComQOVComplementary() : Super("ZAXComQOVComplementary") {}

  // Selected arcs are spared the checks that a picked one gets.
  void Activate(ZAXActivation activation) override {
    Super::Activate(activation);
    if (activation != ZAXActivation::Start) return;
    Curves arcs = ZAXSkuCSOServices::Selected<ZAXI2DCenteredCurve>();
    std::erase_if(arcs, [](const ZAXI2DCurve_var& curve) { return curve->IsClosed(); });
    Operate(arcs);
    if (!arcs.empty()) RequestDelayedDestruction();
  }

 private:
  bool Accepts(const ZAXI2DCurve_var& curve) const override {
    return curve.Is<ZAXI2DCenteredCurve>() && CanBeReshaped(curve);
  }

  void Operate(const Curves& curves) override {
    for (const auto& arc : curves.OfType<ZAXI2DCenteredCurve>()) arc->Complement();
  }
};

ZAX_COMMAND(ZAXComQOVClose)
ZAX_COMMAND(ZAXComQOVComplementary)
