/*
 * Runs the panel dialog for commands that create an element from typed coordinates, and turns
 * those values into sketch positions and constraints. BuildPanelGraph keeps looping on picks of a
 * reference until OK or cancel ends the dialog. SelectReferencePoint keeps the picked point in
 * _refPoint, which GetPosition and Dimension both read, so the element is placed and constrained
 * from the same reference, or from the sketch axes while the field is null.
 */
#include "creation/ZAXComQOVByCoordinates.h"

void ZAXComQOVByCoordinates::BuildPanelGraph(const ZAXString& firstState, const ZAXDlgDialog_var& panel,
                                             const ZAXDiaAction& create) {
  panel->SetVisibility(true);
  _refAgent = MakeAgent<ZAXPathElementAgent>({.suffix = "_PtSelAgent", .behavior = Agent::Pick});
  _refAgent->SetElementType<ZAXI2DPoint>();
  // What the last run has made is still selected, so a repeated run measures from there.
  AddCSOClient(_refAgent);
  _okAgent = MakeListener({"_OKAgent"}, panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent = MakeListener({"_CancelAgent"}, panel, ZAXDlgDialog::GetDiaCANCELNotification());
  _cancelAgent->AcceptOnNotify(panel, ZAXDlgDialog::GetWindCloseNotification());

  const Agents agents{_refAgent, _okAgent, _cancelAgent};
  auto* first = GetInitialState(firstState, agents);
  auto* withReference = AddDialogState(firstState + "WithRef", agents);
  // Both states get the same transitions, so a further pick replaces the reference and stays in
  // withReference.
  for (auto* state : {first, withReference}) {
    AddTransition(state, withReference, IsOutputSetCondition(_refAgent), Action(&Self::SelectReferencePoint));
    AddTransition(state, GetCancelState(), IsOutputSetCondition(_cancelAgent), Action(&Self::ActCancel));
    AddTransition(state, kEnd, IsOutputSetCondition(_okAgent), create);
  }
}

// A circle stands for its centre. Only the point that the coordinates count from stays marked.
void ZAXComQOVByCoordinates::SelectReferencePoint() {
  const auto circle = _refAgent->GetElementValue<ZAXI2DCircle>();
  const auto point = circle ? circle->GetOrCreateCenterPoint() : _refAgent->GetElementValue<ZAXI2DPoint>();
  for (const auto set : {ZAXElementSet::Selection, ZAXElementSet::Highlight}) {
    ZAXSktEditorToolbox::RemoveElemFromSO(circle, set);
    // Has to run before _refPoint changes, as it unmarks the former reference. Picking the same
    // point again leaves its marks alone.
    if (_refPoint != point) ZAXSktEditorToolbox::RemoveElemFromSO(_refPoint, set);
  }
  ZAXSktEditorToolbox::PutElemInSO(point, ZAXElementSet::Highlight);
  SetUndoably(_refPoint, point);
  // Clears the output, which would otherwise keep the pick transition true.
  _refAgent->InitializeAcquisition();
}

ZAXMathPoint2D ZAXComQOVByCoordinates::GetPosition(ZAXMathPoint2D typed) const {
  // With the reference at (30, 20), typed values of (5, -2) give (35, 18).
  return _refPoint ? _refPoint->GetPosition() + (typed - ZAXMathO2D) : typed;
}

void ZAXComQOVByCoordinates::Dimension(const ZAXI2DPoint_var& point, ZAXEditor2DPoint::Page page) const {
  using Toolbox = ZAXSketchFactoryToolbox;
  const auto axes = GetSketch()->GetAxisSystem();

  if (page == ZAXEditor2DPoint::Page::Cartesian) {
    for (const auto& axis : {axes->GetHDirection(), axes->GetVDirection()}) {
      if (_refPoint) {
        Toolbox::CreateConstraint(Cst::Distance, _refPoint, point, {}, axis);
      } else {
        Toolbox::CreateConstraint(Cst::Distance, point, axis);
      }
    }
    return;
  }

  const auto pole = _refPoint ? _refPoint : axes->GetOrigin();
  // A point on the pole gives the ray no direction, so it stays without polar constraints.
  if (Distance(pole->GetPosition(), point->GetPosition()) <= ZAXZuvevuduZUTolerance::GetResolution()) return;
  const auto ray = GetSketch()->CreateLineBetween(pole, point);
  if (!ray) return;
  ray->SetEltType(EltType::Construction);
  Toolbox::CreateConstraint(Cst::Length, ray);
  Toolbox::CreateConstraint(Cst::Angle, ray, axes->GetHDirection());
}

void ZAXComQOVByCoordinates::SelectAlone(const ZAXBaseUnknown_var& element) {
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemInSO(element);
}
