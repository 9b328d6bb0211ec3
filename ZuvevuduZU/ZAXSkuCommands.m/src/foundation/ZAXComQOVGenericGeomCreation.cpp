/*
 * Adds two things to a command that creates geometry through dialog states: a way to end it from
 * outside, and one exported element that its father is told about. Each state made through the two
 * overrides carries the interrupt agent. While the user moves or clicks, the geometry is built
 * first and ExportGeom then looks for the element to export. _exportedGeometry keeps that element
 * until Activate2 clears it.
 */
#include "ZAXComQOVGenericGeomCreation.h"

#include "foundation/LoadOptions.h"

ZAXComQOVGenericGeomCreation::ZAXComQOVGenericGeomCreation(ZAXString name, ZAXSmartGeomRole role, Start start)
    : Super(std::move(name), role), _start(start) {}

void ZAXComQOVGenericGeomCreation::BuildGraph() {
  SetBehavior(Agent::OwnsPalette | Agent::KeepsFeedback);
  // The agent must exist before Super::BuildGraph, because MakeInterruptible hands it to each
  // state it is given.
  _interruptAgent = MakeOwned<ZAXDialogAgent>("InterruptAgent");
  _interruptAgent->AcceptOnNotify(_interruptAgent, ZAXSktInterruptWithUndo::MetaObject());
  Super::BuildGraph();
}

ZAXDialogState* ZAXComQOVGenericGeomCreation::GetInitialState(const ZAXString& name, const Agents& agents) {
  return MakeInterruptible(Super::GetInitialState(name, agents));
}

ZAXDialogState* ZAXComQOVGenericGeomCreation::AddDialogState(const ZAXString& name, const Agents& agents) {
  return MakeInterruptible(Super::AddDialogState(name, agents));
}

ZAXDialogState* ZAXComQOVGenericGeomCreation::MakeInterruptible(ZAXDialogState* state) {
  state->AddDialogAgent(_interruptAgent);
  AddTransition(state, kEnd, IsOutputSetCondition(_interruptAgent), Action(&Self::EndActionWithUndoRegister));
  return state;
}

// Does nothing until BuildGraph has made the agent. After that the notification sets the agent's
// output, and the transition from MakeInterruptible leads to kEnd through
// EndActionWithUndoRegister.
void ZAXComQOVGenericGeomCreation::ForceInterrupt() {
  if (_interruptAgent) _interruptAgent->SendNotification(this, Make<ZAXSktInterruptWithUndo>());
}

ZAXSketchingAssistant_var ZAXComQOVGenericGeomCreation::MakePointAgent(int grip, const ZAXString& suffix,
                                                                       const ZAXString& resourceID,
                                                                       ZAXBehavior behavior) {
  return MakeGripAgent(grip, {suffix, resourceID, Agent::Pointer | GetLoadOptions().visualFeedback | behavior});
}

void ZAXComQOVGenericGeomCreation::AddRubberBand(ZAXDialogState* state) {
  AddTransition(state, state, Condition(&Self::OnPrevaluation), Action(&Self::RubberElem2));
}

void ZAXComQOVGenericGeomCreation::Activate2() {
  Super::Activate2();
  // Forgets the element of the previous run; otherwise ExportGeom would return at once and the new
  // one would not be exported.
  SetExportedGeom(nullptr, Notify::No);
  if (const auto shape = GetSmartGeometry().As<ZAXSktAssistantShape>()) shape->SetEltType(_elementShape);
}

void ZAXComQOVGenericGeomCreation::Cancel2(ZAXCancelKind) { ExportGeom(Notify::No); }

void ZAXComQOVGenericGeomCreation::KeepLastClickPos() {
  _lastClickPosition = GetLastModifiedAgent().As<ZAXSketchingAssistant>()->GetProjectedPos();
}

void ZAXComQOVGenericGeomCreation::SetGripPoint2() {
  SetGripPoint();
  ExportGeom(Notify::Father);
}

void ZAXComQOVGenericGeomCreation::RubberElem2() {
  RubberElem();
  ExportGeom(Notify::Father);
}

// Takes the first created element that answers the exported interface. If none does yet, nothing
// is kept and the next call searches again.
void ZAXComQOVGenericGeomCreation::ExportGeom(Notify notify) {
  if (_exportedGeometry) return;
  for (const auto& element : GetCreatedElemsList()) {
    if (element->QueryInterface(GetExportedIID())) return SetExportedGeom(element, notify);
  }
}

void ZAXComQOVGenericGeomCreation::SetExportedGeom(const ZAXBaseUnknown_var& element, Notify notify) {
  // The exchange comes first, so the element is stored even when no notification follows. Null, an
  // unchanged element or Notify::No stays silent.
  if (std::exchange(_exportedGeometry, element) == element || !element || notify == Notify::No) return;
  SendNotification(GetFather(), Make<ZAXQOVGenericGeomCreation>(GetGeom<ZAXI2DWFGeometry>()));
}

IDMCurve2D_var ZAXComQOVGenericGeomCreation::GetGeomData() const {
  const auto shape = GetSmartGeometry().As<ZAXSktAssistantShape>();
  return shape && !_createModelGeometry ? shape->GetGeomData() : nullptr;
}

void ZAXComQOVGenericChainable::SetStartPoint(const ZAXBaseUnknown_var& point) {
  // A point of another type leaves the earlier start in place.
  if (const auto start = point.As<ZAXI2DPoint>()) _startPoint = ZAXSktGripData{start->GetPosition(), start};
}
