#include "ZAXSkuCSOServices.h"
#include "host/command.h"
#include "host/constraint.h"
#include "operations/Applicability.h"

namespace {

// One curve keeps the point, unless that is the origin, which is the axis system's.
ZAXList<ZAXI2DCurve_var> CurvesToDetach(const ZAXISketch_var& sketch, const ZAXI2DPoint_var& point) {
  auto curves = sketch->GetCurvesAt(point, ZAXIncidence::EndingOrCentered);
  if (!curves.empty() && point != sketch->GetAxisSystem()->GetOrigin()) curves.pop_back();
  return curves;
}

ZAXList<ZAXI2DConstraint_var> CoincidencesOn(const ZAXI2DPoint_var& point) {
  auto constraints = point.As<ZAXIBloc>()->ListConstraints();
  std::erase_if(constraints, [](const auto& constraint) { return constraint->GetCreationCode() != Cst::Coincident; });
  return constraints;
}

void Detach(const ZAXISketch_var& sketch, const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& shared) {
  if (!curve->IsModifiable()) return;
  const bool isOrigin = shared == sketch->GetAxisSystem()->GetOrigin();
  const auto own = isOrigin ? sketch->CreatePoint(ZAXMathO2D) : shared->Duplicate().As<ZAXI2DPoint>();
  if (curve->GetStartPoint() == shared) {
    curve->SetStartPoint(own);
  } else if (curve->GetEndPoint() == shared) {
    curve->SetEndPoint(own);
  } else {
    curve.As<ZAXI2DCenteredCurve>()->SetCenterPoint(own);
  }
}

}  // namespace

bool IsSharedPoint(const ZAXISketch_var& sketch, const ZAXI2DPoint_var& point) {
  return sketch->Contains(point) && (!CurvesToDetach(sketch, point).empty() || !CoincidencesOn(point).empty());
}

// Gives each curve at the selected points a point of its own, and deletes the coincidences there.
class ZAXCom2DIsolateSharedPoints : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DIsolateSharedPoints, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DIsolateSharedPoints)

  ZAXCom2DIsolateSharedPoints() : Super("ZAXCom2DIsolateSharedPointsImpl") {}

  void Activate(ZAXActivation /*activation*/) override {
    const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
    if (!sketch) return;
    for (const auto& point : ZAXSkuCSOServices::Selected<ZAXI2DPoint>()) {
      if (!IsSharedPoint(sketch, point)) continue;
      ZAXSkmRestrictedServices::DeleteAll(CoincidencesOn(point));
      for (const auto& curve : CurvesToDetach(sketch, point)) Detach(sketch, curve, point);
    }
    sketch->Solve();
  }
};

ZAX_COMMAND(ZAXCom2DIsolateSharedPoints)
