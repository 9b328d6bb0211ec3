/*
 * Activation looks at the selection and may create a barycentre at once, which sets a flag. The
 * initial state has no agents and only branches on that flag: to the end if the point exists,
 * otherwise to a state that waits for a click. Both ways create the point through CreatePointAt.
 */
#include "ZAXSkuCom2DServices.h"
#include "host/assistant.h"
#include "host/frame/Editor.h"

// A point where the user clicks or, if the user agrees, at the barycentre of the selected points.
class ZAXComQOVPoint : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVPoint, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVPoint)

  ZAXComQOVPoint() : Super("ZAXComQOVPointImpl", Agent::GlobalUndo) {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    _pointAgent = MakePaletteAgent<ZAXSketchingAssistant>({"_Point", "Point", Agent::Point});

    auto* initial = GetInitialState("");
    auto* create = AddDialogState("PointCreation", {_pointAgent});
    // This transition is listed ahead of the unconditional one, which would otherwise also apply
    // when the barycentre exists.
    AddTransition(initial, kEnd, [this] { return _barycenterCreated; });
    AddTransition(initial, create);
    AddTransition(create, kEnd, {}, Action(&Self::PointClicked));
  }

  void Activate(ZAXActivation activation) override {
    if (activation != ZAXActivation::Start || !GetSketch()) return;
    // The points are collected before EmptySO clears the selection they come from.
    const auto points = CurrentSelection().GetLeaves<ZAXI2DPoint>();
    const bool wantsBarycenter = points.Size() >= 2 && ZAXSkuCom2DServices::Ask(this, "Barycenter");
    ZAXSktEditorToolbox::EmptySO();
    if (wantsBarycenter) CreateBarycenter(points);
  }

  void Cancel(ZAXCancelKind kind) override {
    if (QOV_IsAStateCancelNotif(kind) || !GetSketch()) return;
    AreDimensionsEnabled() ? GetSketch()->Update() : GetSketch()->Solve();
  }

 private:
  void PointClicked() { _pointAgent->ConstrainPoint(CreatePointAt(*_pointAgent->GetProjectedPos())); }

  void CreateBarycenter(const ZAXList<ZAXI2DPoint_var>& points) {
    ZAXMathVector2D sum;
    for (const auto& point : points) sum += point->GetPosition() - ZAXMathO2D;
    // Positions are summed as vectors from the origin: (0,0), (4,0) and (2,3) give (6,3), and a
    // third of that is (2,1).
    const auto barycenter = CreatePointAt(ZAXMathO2D + sum / points.Size());
    _barycenterCreated = bool(barycenter);
    // A midpoint relation can hold only the two-point case; with three or more the barycentre
    // stays where it was computed. At counts from 1.
    if (barycenter && points.Size() == 2 && AreRelationsEnabled()) HoldBetween(barycenter, points.At(1), points.At(2));
  }

  void HoldBetween(const ZAXI2DPoint_var& middle, const ZAXI2DPoint_var& a, const ZAXI2DPoint_var& b) {
    // Two points that coincide within the resolution cannot carry a line, so the barycentre is
    // left without a relation.
    if (Distance(a->GetPosition(), b->GetPosition()) <= ZAXZuvevuduZUTolerance::GetResolution()) return;
    const auto line = GetSketch()->CreateLineBetween(a, b);
    if (!line) return;
    line->SetEltType(EltType::Construction);
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Midpoint, middle, line);
  }

  ZAXI2DPoint_var CreatePointAt(ZAXMathPoint2D position) {
    const auto point = GetSketch()->CreatePoint(position);
    if (point) point->SetEltType(GetSketch()->GetNewEltType());
    ZAXSktEditorToolbox::PutElemInSO(point);
    return point;
  }

  Owned<ZAXSketchingAssistant> _pointAgent;
  bool _barycenterCreated = false;
};

ZAX_COMMAND(ZAXComQOVPoint)
