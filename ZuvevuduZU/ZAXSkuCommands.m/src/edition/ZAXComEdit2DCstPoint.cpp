/*
 * Edits one control point of a spline through a panel that holds its position, its tangent data
 * and, where allowed, its element type. CreatePanel decides once whether the position is locked,
 * and both the panel and ApplyValues go by that answer. A change in either frame of the panel
 * arrives as a Request in ValueChangedCallback; ApplyValues writes the panel's values to the
 * sketch, and ShowModel carries the point's values back to the panel. The last command opens such
 * an edition for the control points found in the selection.
 */
#include "edition/ZAXComEdit2DCstPoint.h"

#include "edition/EditExtension.h"
#include "foundation/ZAXEditor2DPoint.h"
#include "host/constraint.h"
#include "host/frame.h"
#include "host/settings.h"

class ZAXPanelEdit2DCstPoint : public ZAXSkuElementPanel {
 public:
  ZAXPanelEdit2DCstPoint(ZAXCommand* command, ZAXMathPoint2D position, const ZAXEditor2DCstTangent::Values& values,
                         const ZAXEditor2DCstTangent::Client& client)
      : ZAXSkuElementPanel(command, "2DCstPointPanel"),
        _pointFrame(AddAt<ZAXEditor2DPoint>({0, 0}, "2DCstPointEditor", position)),
        _tangentFrame(AddAt<ZAXEditor2DCstTangent>({1, 0}, "2DCstTangent", values, client)) {
    AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DCstPointPanel");
    SetGridColumnsResizable({0});
  }

  // The type frame is placed under the two editors here, so CreateElementTypeFrame comes before
  // this call when a type is offered.
  void Build(bool positionLocked) {
    _pointFrame->SetLocked(positionLocked);
    PlaceElementTypeFrame({2, 0});
  }

  ZAXEditor2DPoint& GetPointFrame() const { return *_pointFrame; }
  ZAXEditor2DCstTangent& GetTangentFrame() const { return *_tangentFrame; }

 private:
  ZAXEditor2DPoint* const _pointFrame;
  ZAXEditor2DCstTangent* const _tangentFrame;
};

// A null point gives the base a null curve instead of being asked for its father.
ZAXComEdit2DCstPoint::ZAXComEdit2DCstPoint(const ZAXI2DCstPoint_var& point)
    : Super("ZAXComEdit2DCstPoint", point, point ? point->GetFather().As<ZAXI2DSplineCurve>() : nullptr),
      _point(point) {}

void ZAXComEdit2DCstPoint::BuildGraph() {
  if (!InitActiveSketch()) return RequestDelayedDestruction();
  CreatePanel();
  Connect(GetInitialState("InitState"), *_pointPanel, _pointPanel->GetTangentFrame());
}

void ZAXComEdit2DCstPoint::CreatePanel() {
  // A phantom counts as not modifiable: its position is locked and no element type is offered.
  const bool isModifiable = _point->IsModifiable() && !_point->IsPhantom();
  _positionLocked = !isModifiable || !IsPositionFree();
  _pointPanel = MakeOwned<ZAXPanelEdit2DCstPoint>(this, _point->GetPosition(), GetCstPointInfo(_point),
                                                  [this](Request request) { ValueChangedCallback(request); });
  if (isModifiable && _point->IsStandardOrConstruction()) _pointPanel->CreateElementTypeFrame(_point->GetEltType());
  _pointPanel->Build(_positionLocked);
  _pointPanel->GetPointFrame().OnInput([this] { ValueChangedCallback(Request::Imposition); });
}

// The sketch is updated first so that the diagnostic speaks of its present state. An over-defined
// point counts as held, whatever its freedoms say.
bool ZAXComEdit2DCstPoint::IsPositionFree() const {
  _sketch->Update();
  const auto diagnostic = _point.As<ZAXI2DCstDiagnostic>();
  return diagnostic->GetDiagnostic() != ZAXElementStatus::OverDefined && diagnostic->GetFreedoms().position;
}

void ZAXComEdit2DCstPoint::ShowModel() {
  _pointPanel->GetPointFrame().SetPoint(_point->GetPosition());
  _pointPanel->GetTangentFrame().Update(GetCstPointInfo(_point));
  CreateTangencyManipulator();
}

// Both ShowModel and ApplyValues come through here, so with the flag off neither makes a
// manipulator.
void ZAXComEdit2DCstPoint::CreateTangencyManipulator() {
  if (ZAXSkuFLAGS::QOV_CST_POINT_MANIPULATION) Super::CreateTangencyManipulator();
}

void ZAXComEdit2DCstPoint::ApplyValues(Request request) {
  // This is held against a squared length: a move counts once its length exceeds the square root
  // of the product.
  constexpr double kLeastMove = ZAXZuvevuduZUTolerance::GetResolution() * ZAXZuvevuduZUTolerance::GetAngle();
  const ZAXMathVector2D move = _pointPanel->GetPointFrame().GetPoint() - _point->GetPosition();
  const bool moves = !_positionLocked && move.SquareNorm() > kLeastMove;
  // The tangent stands first in the condition so that it is applied even when the point moves. One
  // solve then serves both changes, and none runs when there is neither.
  if (ApplyTangentAndCurvature(_point, request) || moves) {
    if (moves) _sketch->Transform({{_point, ZAXMathTransformation2D::Translation(move)}});
    _sketch->Solve();
  }
  ApplyElementType();
  CreateTangencyManipulator();
}

ZAX_EDIT_EXTENSION(ZAXEdit2DCstPoint, ZAXComEdit2DCstPoint, ZAXI2DCstPoint, "2DCstPoint")

// Opens the edition of the selected control point, or of the one whose tangent line is selected.
class ZAXEdit2DCstPointTangencyCurv : public ZAXStateCommand {
  ZAX_CLASS(ZAXEdit2DCstPointTangencyCurv, ZAXStateCommand)
  ZAX_RESOURCES(ZAXEdit2DCstPointTangencyCurv)

  ZAXEdit2DCstPointTangencyCurv() : Super("ZAXEdit2DCstPointTangencyCurvImpl") {
    for (const auto& selected : CurrentSelection().GetLeaves<ZAXISpecObject>()) {
      // A direction stands for its father, the point it belongs to; a leaf that leads to no
      // control point is passed over.
      const auto point = (selected.Is<ZAXI2DDirection>() ? selected->GetFather() : selected).As<ZAXI2DCstPoint>();
      if (point) Make<ZAXComEdit2DCstPoint>(point);
    }
  }
};

ZAX_COMMAND(ZAXEdit2DCstPointTangencyCurv)
