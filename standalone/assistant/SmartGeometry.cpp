/*
 * Runs the dialog in which a shape is drawn. BuildGraph creates the shape, and activation clears
 * it for a new round. SetGripPoint then passes each position from the active agent to the shape:
 * while points are still wanted it adds an undo step, and once the shape is complete it may create
 * the model. Cancel closes the round, either by dimensioning and solving or by undoing.
 */
#include "host/assistant/SmartGeometry.h"

#include "host/sketch.h"

ZAXComBaseSmartGeom::ZAXComBaseSmartGeom(ZAXString name, ZAXSmartGeomRole role)
    : Super(std::move(name), 0, role == ZAXSmartGeomRole::Command ? ZAXCommandMode::Exclusive : ZAXCommandMode::Agent),
      _role(role) {}

void ZAXComBaseSmartGeom::BuildGraph() {
  // A shape is drawn in the active sketch: without one there is nothing to do, and the command ends at once.
  if (!GetSketch()) return;
  _smartGeometry = CreateSmartGeometry();
  BuildGraph2();
}

void ZAXComBaseSmartGeom::Activate(ZAXActivation activation) {
  // Other activations leave the shape alone, so grip points already given survive them.
  if (activation == ZAXActivation::Start) Activate2();
}

void ZAXComBaseSmartGeom::Activate2() {
  _created.clear();
  // There is no shape when BuildGraph found no sketch.
  if (!_smartGeometry) return;
  _smartGeometry->Reset();
  _smartGeometry.As<ZAXISktModelAccess>()->GetRegCstList().clear();
}

void ZAXComBaseSmartGeom::Cancel(ZAXCancelKind kind) {
  Cancel2(kind);
  // A Piece is neither dimensioned nor solved here when it ends. The undo in the other branch is
  // for the Command role alone.
  if (kind == ZAXCancelKind::End && _role != ZAXSmartGeomRole::Piece && GetSketch()) {
    AutoDimCst();
    GetSketch()->Solve();
  } else if (QOV_IsAStateCancelNotif(kind) && _role == ZAXSmartGeomRole::Command && IsUndoAtInterruptNecessary()) {
    ExecuteUndoAtEnd();
  }
}

void ZAXComBaseSmartGeom::InitializeAcquisition() {
  for (const auto& agent : _gripAgents) agent->InitializeAcquisition();
  Super::InitializeAcquisition();
}

IDMCurve2D_var ZAXComBaseSmartGeom::GetCreatedCurve() const {
  const auto curves = _created.OfType<IDMCurve2D>();
  return curves.empty() ? nullptr : curves.front();
}

ZAXList<ZAXDialogAgent_var> ZAXComBaseSmartGeom::GetAgents() const {
  ZAXList<ZAXDialogAgent_var> agents;
  for (const auto& agent : _gripAgents) agents.push_back(agent);
  return agents;
}

ZAXSketchingAssistant_var ZAXComBaseSmartGeom::MakeGripAgent(int grip, const ZAXAgentSetup& setup) {
  return _gripAgents.emplace_back(MakePaletteAgent<ZAXSketchingAssistant>(setup, GetCurrentElement(), grip));
}

ZAXSketchingAssistant_var ZAXComBaseSmartGeom::GetActiveAgent() const {
  return GetLastModifiedAgent().As<ZAXSketchingAssistant>();
}

int ZAXComBaseSmartGeom::GetActiveGripPoint() const {
  const auto agent = GetActiveAgent();
  return agent ? agent->GetGrip() : ZAXSketchingAssistant::kNoGrip;
}

bool ZAXComBaseSmartGeom::OnPrevaluation() const {
  const auto agent = GetActiveAgent();
  return agent && agent->IsMoving();
}

bool ZAXComBaseSmartGeom::OnValuation() const {
  const auto agent = GetActiveAgent();
  return agent && agent->IsIndicated();
}

// An empty list does not count as typed, although all_of would say so. Typed values alone are not
// enough either: a position must have been indicated, or the shape must be complete already.
bool ZAXComBaseSmartGeom::ParamsValuated() const {
  const auto parameters = GetCurrentElement()->GetParams();
  if (parameters.empty() || !std::ranges::all_of(parameters, [](const auto& one) { return one->IsTyped(); })) {
    return false;
  }
  return OnValuation() || _smartGeometry.As<ZAXIGripPointGeometry>()->IsComplete();
}

// Positions count from 1: with three parameters, 3 is the last and 4 gives false.
bool ZAXComBaseSmartGeom::IsParamTyped(int position) const {
  const auto parameters = GetCurrentElement()->GetParams();
  return position <= parameters.Size() && parameters.At(position)->IsTyped();
}

void ZAXComBaseSmartGeom::RubberElem() {
  if (const auto agent = GetActiveAgent()) agent->ShowFigure();
}

void ZAXComBaseSmartGeom::SetGripPoint() {
  const auto agent = GetActiveAgent();
  // Once something has been created, further positions are ignored until Activate2 clears the
  // list.
  if (!agent || !agent->GetProjectedPos() || !_created.empty()) return;

  const int grip = agent->GetGrip();
  const ZAXSktGripData data{*agent->GetProjectedPos(), agent->GetCoincidentPoint(), GetGripPtCreationStatus(grip)};
  const auto snaps = agent->TakeSnaps();
  GiveGripPoint(grip, data, snaps);
  // The point that completes the shape gets no undo step of its own here.
  if (!_smartGeometry.As<ZAXIGripPointGeometry>()->IsComplete()) {
    MakeUndoable(grip, data, snaps);
  } else if (IsCreateModelGeometry()) {
    _smartGeometry.As<ZAXISktModelAccess>()->CreateModel(_created);
  }
}

// The step has to be set first, because the shape stores the data under its current step.
void ZAXComBaseSmartGeom::GiveGripPoint(int grip, const ZAXSktGripData& data, const ZAXListPtrZAXSktConstraint& snaps) {
  _smartGeometry->SetStep(grip);
  _smartGeometry->SetGripPointData(data);
  std::ranges::copy(snaps, std::back_inserter(_smartGeometry.As<ZAXISktModelAccess>()->GetRegCstList()));
}

// Both actions hold copies of the point, its snaps and the typed values, so they do not depend on
// what the agent does later. The parameter list, by contrast, is fetched afresh on undo, to cover
// whatever is there by then.
void ZAXComBaseSmartGeom::MakeUndoable(int grip, const ZAXSktGripData& data, const ZAXListPtrZAXSktConstraint& snaps) {
  // The element's values, and the coordinates at which each of its points may be typed.
  const auto parameters = [this] {
    auto all = GetCurrentElement()->GetParams();
    for (const auto& agent : _gripAgents) {
      // An agent may offer a parameter that is in the list already, and it should appear once.
      for (const auto& parameter : agent->GetParams()) all.AppendUnique(parameter);
    }
    return all;
  };
  std::vector<std::pair<ZAXISktParameter_var, double>> typed;
  // Taken after the point was given, this records which values were typed up to then. If a radius
  // was typed by that time and a number of sides later, undo frees the number in the loop below.
  for (const auto& parameter : parameters()) {
    if (parameter->IsTyped()) typed.emplace_back(parameter, *parameter->GetValue());
  }
  AddToUndoStep(
      [this, grip, typed, parameters] {
        _smartGeometry->UnsetGripPoint(grip);
        // Typing is no step of its own: what was typed after the point goes back with it.
        for (const auto& parameter : parameters()) {
          if (std::ranges::find(typed, parameter, &decltype(typed)::value_type::first) == typed.end()) {
            parameter->Free();
          }
        }
      },
      [this, grip, data, snaps, typed] {
        // Unsetting the grip point may itself have freed a typed value, so redo puts the values
        // back before it gives the point.
        for (const auto& [parameter, value] : typed) parameter->SetValue(value, ZAXSktParamState::Typed);
        GiveGripPoint(grip, data, snaps);
      });
}
