/*
 * Edits a conic curve through ten inputs, points and tangents, of which at most five may be filled
 * at a time. Each input has a dialog state: a point input shows a temporary point that follows the
 * pointer until a click, a tangent input waits for a picked curve. Every change goes through
 * SetInput, which rewrites the conic's definition, and EndChange then solves the sketch and
 * refreshes the panel. The temporary point has to be dropped before any other change, since
 * dropping it puts the former element back into its input.
 */
#include "ZAXSkuCom2DServices.h"
#include "creation/ZAXComQOVConicCurve.h"
#include "edition/EditExtension.h"
#include "edition/ZAXPanelEdit2DConicCurve.h"

// Replaces, adds and removes the inputs of a conic curve, which follows at once.
class ZAXComEdit2DConicCurve : public DefinitionEdition {
  ZAX_CLASS(ZAXComEdit2DConicCurve, DefinitionEdition)
  ZAX_RESOURCES(ZAXComEdit2DConicCurve)

  explicit ZAXComEdit2DConicCurve(const ZAXI2DConicCurve_var& conic)
      : Super("ZAXComEdit2DConicCurveImpl", conic), _conic(conic) {}

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  using Panel = ZAXPanelEdit2DConicCurve;
  using Input = Panel::Input;
  using enum Panel::Input;

  // A point that follows the pointer in place of an input's element.
  struct Preview {
    ZAXI2DPoint_var point;
    Input input = kStartPoint;
    // What the input held before, possibly nothing. DropTemporaryPoint puts it back, and the panel
    // goes on showing it meanwhile.
    ZAXI2DWFGeometry_var former;
  };

  // Relies on the order of the enumeration, in which all points come before kStartTangent.
  // WithSlot counts the tangents from there.
  static bool IsPoint(Input input) { return input < kStartTangent; }
  // Calls `use` with the handle of the definition that holds the input.
  template <class Use>
  static auto WithSlot(ZAXConicDefinition& definition, Input input, Use use);

  void CreateAgents();
  void ProvideDefinition();
  ZAXList<ZAXI2DWFGeometry_var> GetElements() const;
  ZAXI2DWFGeometry_var GetElement(int input) const override;
  bool SetInput(Input input, const ZAXI2DWFGeometry_var& element);
  bool HasRoomFor(Input input) const;
  // An input must be open in the panel and have room. Moving and validating both ask this, because
  // the state of an input can be entered even when it can take nothing.
  bool CanTake(Input input) const { return _conicPanel->GetSelector(input).IsSensitive() && HasRoomFor(input); }

  void RefreshPanel() override;
  void EndChange();
  void SelectInput(int input) override;
  void MoveTemporaryPoint(Input input);
  void DropTemporaryPoint();
  void ValidatePoint(Input input);
  void ValidateCurve(Input input);
  void DeleteInput(Input input);
  void TangentIntersectionChanged();
  void ParameterCheckChanged();
  void SwitchOption(bool& option, std::span<const Input> cleared, std::optional<Input> next);

  const ZAXI2DConicCurve_var _conic;
  Owned<Panel> _conicPanel;
  Owned<ZAXSketchingAssistant> _pointAgent;
  Owned<ZAXIndicatePathElement> _curveAgent;
  Preview _preview;
  ZAXList<ZAXI2DWFGeometry_var> _provided;  // the inputs, if the conic came without a definition
  EltType _formerType = EltType::Standard;
  bool _byParameter = false;
  bool _byIntersection = false;
};

void ZAXComEdit2DConicCurve::BuildGraph() {
  // The rows follow the order of Input, since the loop below casts the index to an Input. A new
  // input needs its row here and its slot in WithSlot at the same place.
  static constexpr std::array<InputNames, kInputCount> kInputs{{
      {"SelectionStartPoint", "SelStartPointAgt"},
      {"SelectionEndPoint", "SelEndPointAgt"},
      {"SelectionFirstPoint", "SelPoint1Agt"},
      {"SelectionSecondPoint", "SelPoint2Agt"},
      {"SelectionThirdPoint", "SelPoint3Agt"},
      {"SelectionTangentIntersectionPoint", "SelTgtInterPointAgt"},
      {"SelectionStartTangent", "SelStartTangentAgt"},
      {"SelectionEndTangent", "SelEndTangentAgt"},
      {"SelectionFirstTangent", "SelTangent1Agt"},
      {"SelectionSecondTangent", "SelTangent2Agt"},
  }};
  if (_conic.IsNull() || !GetSketch()) return RequestDelayedDestruction();
  CreateAgents();
  AddStates(*_conicPanel, "DefinitionConicCurve", kInputs);

  for (int index = 0; index < kInputCount; ++index) {
    const auto input = static_cast<Input>(index);
    ZAXDialogState* const state = _inputStates[input];
    if (IsPoint(input)) {
      state->AddDialogAgent(_pointAgent);
      // Runs on leaving the state, so that no temporary point stays behind when the user turns to
      // another input.
      state->SetLeaveAction(Action(&Self::DropTemporaryPoint));
      AddTransition(state, state, _pointAgent->WhenMoving(), [=, this] { MoveTemporaryPoint(input); });
      AddTransition(state, _definitionState, _pointAgent->WhenIndicated(), [=, this] { ValidatePoint(input); });
    } else {
      state->AddDialogAgent(_curveAgent);
      AddTransition(state, _definitionState, IsOutputSetCondition(_curveAgent), [=, this] { ValidateCurve(input); });
    }
  }
}

void ZAXComEdit2DConicCurve::CreateAgents() {
  _conicPanel = MakeOwned<Panel>(this, _conic, [this](Input input) { DeleteInput(input); });
  _conicPanel->GetTangentIntersectionCheck().OnInput([this] { TangentIntersectionChanged(); });
  _conicPanel->GetParameterCheck().OnInput([this] { ParameterCheckChanged(); });
  _conicPanel->GetParameterEditor().OnInput([this] {
    DropTemporaryPoint();
    EndChange();
  });

  const auto element = Make<ZAXSktPointForCurve>();
  // The assistant gets the edited conic as the curve its point belongs to.
  element->SetCurve(_conic);
  _pointAgent = MakePaletteAgent<ZAXSketchingAssistant>({"PtCopilot", "PtCopilot", Agent::TrackingPoint}, element);
  _curveAgent = MakePickAgent<ZAXI2DCurve>("SelectingCurve", Agent::Pick);
}

void ZAXComEdit2DConicCurve::Activate(ZAXActivation activation) {
  // Only at the start, not when the command resumes. It has to come before the options are
  // derived, as they depend on which inputs are filled.
  if (activation == ZAXActivation::Start) ProvideDefinition();
  const auto has = [this](Input input) { return GetElement(input) != nullptr; };
  const bool hasEnds = has(kStartPoint) && has(kEndPoint);
  const bool hasEndTangents = has(kStartTangent) && has(kEndTangent);
  // Two ends and an intersection point without both end tangents turn this on. With the first and
  // second points filled as well, the five elements are used up and it stays off.
  _byIntersection = hasEnds && !hasEndTangents && has(kTgtInterPoint) && !(has(kPoint1) && has(kPoint2));
  // The parameter takes the place of the passing points: two ends and two end tangents turn it on,
  // but a filled first point turns it off.
  _byParameter = hasEnds && !has(kPoint1) && (hasEndTangents || _byIntersection);
  Super::Activate(activation);
}

// A conic that was sketched freely, or isolated, has only its ends. Three points of its own give it something to edit.
void ZAXComEdit2DConicCurve::ProvideDefinition() {
  ZAXConicDefinition definition = _conic->GetDefinition();
  // More than two elements means that the conic already has something to edit besides its ends.
  if (!definition.start || !definition.end || GetElements().Size() > 2) return;
  const double first = _conic->GetParameter(definition.start->GetPosition());
  const double last = _conic->GetParameter(definition.end->GetPosition());
  double share = 0;
  for (auto& point : definition.passingPoints) {
    // Spaces the three points evenly in parameter, at 1/4, 2/4 and 3/4. Between parameters 0 and 8
    // they lie at 2, 4 and 6.
    share += 1.0 / (definition.passingPoints.size() + 1);
    point = GetSketch()->CreatePoint(_conic->EvalPoint(std::lerp(first, last, share)));
    ZAXComQOVConicCurve::ShowPointSymbol(point);
  }
  // If the conic refuses them, the new points are deleted and _provided stays empty, so Cancel has
  // nothing to take back.
  if (!_conic->SetDefinition(definition)) return ZAXSkmRestrictedServices::DeleteAll(definition.passingPoints);
  // Read back after the definition is set, so it holds the ends and the new points in the order in
  // which Cancel compares them.
  _provided = GetElements();
  _formerType = _conic->GetEltType();
}

void ZAXComEdit2DConicCurve::Desactivate() {
  DropTemporaryPoint();
  _provided.clear();  // The other command may use the points, and its work is to stay.
  Super::Desactivate();
}

void ZAXComEdit2DConicCurve::Cancel(ZAXCancelKind kind) {
  // Goes first, because a temporary point among the inputs would make them differ from _provided.
  DropTemporaryPoint();
  // True only if points were provided and neither the inputs nor the element type changed since.
  // Then the provided points are undone; a conic that came with its own definition is left alone.
  const bool wasOnlyLookedAt = !_provided.empty() && _provided == GetElements() && _conic->GetEltType() == _formerType;
  if (wasOnlyLookedAt) ExecuteUndoAtEnd();
  Super::Cancel(kind);
}

template <class Use>
auto ZAXComEdit2DConicCurve::WithSlot(ZAXConicDefinition& definition, Input input, Use use) {
  // The slots are listed in the order of Input, points and tangents apart: kEndTangent is the
  // second tangent, at index 1. Since either kind may be passed, the callable must accept both
  // handle types and return a common type for them.
  auto& [point1, point2, point3] = definition.passingPoints;
  auto& [tangent1, tangent2] = definition.passingTangents;
  const std::array points{&definition.start, &definition.end, &point1,
                          &point2,           &point3,         &definition.tangentIntersection};
  const std::array tangents{&definition.startTangent, &definition.endTangent, &tangent1, &tangent2};
  return IsPoint(input) ? use(*points[input]) : use(*tangents[input - Panel::kStartTangent]);
}

ZAXI2DWFGeometry_var ZAXComEdit2DConicCurve::GetElement(int input) const {
  ZAXConicDefinition definition = _conic->GetDefinition();
  return WithSlot(definition, static_cast<Input>(input), [](const auto& slot) { return ZAXI2DWFGeometry_var(slot); });
}

// Those of the inputs that are not empty.
ZAXList<ZAXI2DWFGeometry_var> ZAXComEdit2DConicCurve::GetElements() const {
  ZAXList<ZAXI2DWFGeometry_var> elements;
  for (int input = 0; input < kInputCount; ++input) {
    if (const auto element = GetElement(input)) elements.push_back(element);
  }
  return elements;
}

// Null clears the input. False when the conic refuses the element.
bool ZAXComEdit2DConicCurve::SetInput(Input input, const ZAXI2DWFGeometry_var& element) {
  ZAXConicDefinition definition = _conic->GetDefinition();
  // Changes one slot in a copy of the definition and leaves the others as they were. An element
  // that is not of the slot's type leaves it empty, like null.
  WithSlot(definition, input, [&]<class T>(Handle<T>& slot) { slot = element.As<T>(); });
  if (!_conic->SetDefinition(definition)) return false;
  if (input >= kPoint1 && input <= kPoint3) ZAXComQOVConicCurve::ShowPointSymbol(element.As<ZAXI2DPoint>());
  return true;
}

bool ZAXComEdit2DConicCurve::HasRoomFor(Input input) const {
  constexpr int kMostElements = 5;
  // Five conditions determine a conic. A filled input always has room, as replacing its element
  // does not raise the count; a sixth element is turned away.
  return GetElement(input) || GetElements().Size() < kMostElements;
}

void ZAXComEdit2DConicCurve::RefreshPanel() {
  for (int input = 0; input < kInputCount; ++input) {
    const auto element = GetElement(input);
    // While a temporary point stands in for an input, the panel keeps showing the element it
    // replaced.
    _conicPanel->ShowElement(input, element && element == _preview.point ? _preview.former : element);
  }
  _conicPanel->EnableParameter(_byParameter);
  _conicPanel->EnableTangentIntersection(_byIntersection);

  using enum ZAXElementStatus;
  const ZAXElementStatus status = _conic.As<ZAXI2DCstDiagnostic>()->GetDiagnostic();
  // OK is blocked while the conic is in one of these three states.
  _conicPanel->SetOKSensitivity(status != OverDefined && status != Inconsistent && status != NotChanged);
}

void ZAXComEdit2DConicCurve::EndChange() {
  UpdateSketch();
  RefreshPanel();
}

void ZAXComEdit2DConicCurve::SelectInput(int input) {
  _pointAgent->InitializeAcquisition();
  // Only a warning: the state is entered all the same, and CanTake then turns away what is pointed
  // at.
  if (!HasRoomFor(static_cast<Input>(input))) ZAXSkuCom2DServices::Warn(this, "ErrorNumberElement");
}

// The conic follows the point by itself. Nothing is solved, so that dropping the point leaves no trace.
void ZAXComEdit2DConicCurve::MoveTemporaryPoint(Input input) {
  const ZAXMathPoint2D position = *_pointAgent->GetProjectedPos();
  if (!_preview.point.IsNull()) {
    _preview.point->SetPosition(position);
  } else if (CanTake(input)) {
    // The first move creates the point, later ones only shift it. The former element has to be
    // read here, before SetInput overwrites the slot.
    SetUndoably(_preview, {GetSketch()->CreatePoint(position), input, GetElement(input)});
    ZAXSktEditorToolbox::ChangePickMode(_preview.point, false);
    SetInput(input, _preview.point);
    FollowUndo();
  }
}

void ZAXComEdit2DConicCurve::DropTemporaryPoint() {
  // Returns at once when there is nothing to drop, so callers need not check first.
  if (_preview.point.IsNull()) return;
  // The former element goes back before the point is deleted, so the conic no longer refers to it.
  // The record is cleared last because both steps read it.
  SetInput(_preview.input, _preview.former);
  ZAXSkmRestrictedServices::Delete(_preview.point);
  FollowUndo();
  SetUndoably(_preview, {});
}

void ZAXComEdit2DConicCurve::ValidatePoint(Input input) {
  if (CanTake(input)) {
    const auto existing = _pointAgent->GetCoincidentPoint();
    // A point already under the pointer is preferred to a new one. If the conic refuses the
    // result, the input is left empty.
    if (!SetInput(input, existing ? existing : _pointAgent->GetOrCreatePoint())) SetInput(input, nullptr);
    EndChange();
  }
  _pointAgent->InitializeAcquisition();
}

void ZAXComEdit2DConicCurve::ValidateCurve(Input input) {
  // A refused curve causes no solve and no refresh.
  if (CanTake(input) && SetInput(input, _curveAgent->GetElementValue<ZAXI2DCurve>())) EndChange();
  _curveAgent->InitializeAcquisition();
}

void ZAXComEdit2DConicCurve::DeleteInput(Input input) {
  // Comes before the clearing; dropped afterwards, the temporary point would put its former
  // element back into the cleared input.
  DropTemporaryPoint();
  SetInput(input, nullptr);
  ZAXSktEditorToolbox::EmptySO();
  EndChange();
}

void ZAXComEdit2DConicCurve::TangentIntersectionChanged() {
  if (_conicPanel->GetTangentIntersectionCheck().IsChecked() == _byIntersection) return;
  // The member still holds the old setting here. Turning the option off clears the intersection
  // point and asks for the start tangent; turning it on clears the end tangents and asks for the
  // intersection point.
  if (_byIntersection) return SwitchOption(_byIntersection, std::array{kTgtInterPoint}, kStartTangent);
  SwitchOption(_byIntersection, Panel::kEndTangents, kTgtInterPoint);
}

void ZAXComEdit2DConicCurve::ParameterCheckChanged() {
  if (_conicPanel->GetParameterCheck().IsChecked() == _byParameter) return;
  // Turning the parameter off clears nothing and asks for the first point. Turning it on clears
  // the intermediate inputs and needs no further element.
  if (_byParameter) return SwitchOption(_byParameter, {}, kPoint1);
  SwitchOption(_byParameter, Panel::kIntermediates, std::nullopt);
}

// Clears the inputs that the option replaces, and asks for the one that is needed in their place.
void ZAXComEdit2DConicCurve::SwitchOption(bool& option, std::span<const Input> cleared, std::optional<Input> next) {
  DropTemporaryPoint();
  FollowUndo();  // An undo goes backwards: it shows the option after it has taken it back.
  SetUndoably(option, !option);
  for (const Input input : cleared) SetInput(input, nullptr);
  EndChange();
  // An input that is already filled is not asked for again.
  if (next && !GetElement(*next)) ChooseInput(*next);
}

ZAX_EDIT_EXTENSION(ZAXEdit2DConicCurve, ZAXComEdit2DConicCurve, ZAXI2DConicCurve, "2DConicCurve")
