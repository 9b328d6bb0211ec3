/*
 * Drives the offset dialog: elements are picked in one state, and the distance is pointed at or
 * typed in the next, while the palette options can still change. Evaluate is the hub: it turns the
 * picks and options into an order for the smart geometry, and runs as a transition condition, so a
 * refused order keeps the dialog from moving on. The context found at construction decides which
 * agents exist and what may be picked, and agents that a context does not need stay null. Choices
 * of propagation and options outlive the command in file-level variables.
 */
#include "ZAXSkuCmdServices.h"
#include "ZAXSkuCom2DServices.h"
#include "foundation/LoadOptions.h"
#include "host/frame.h"
#include "host/frame/Remembered.h"
#include "host/part/ImportAgents.h"
#include "host/settings.h"
#include "operations/ZAXSktAssistantOffsetContour.h"

namespace {

// The items of the propagation switch, from 1.
const ZAXList<ZAXPropagationMode> kPropagations{ZAXPropagationMode::None, ZAXPropagationMode::Tangent,
                                                ZAXPropagationMode::Point};

// Each copy is tied to the one before, so they are all solved together.
constexpr int kMostCopies = 100;

// The user's last choices.
ZAXRemembered<ZAXPropagationMode> lastPropagation{ZAXPropagationMode::None};
// The load options give only the first value; Evaluate overwrites the whole set after an order
// that was accepted.
ZAXRemembered<ZAXUseEdgeOptions> lastOptions{
    [] { return ZAXUseEdgeOptions{.extrapolated = GetLoadOptions().extrapolate}; }};
ZAXUseEdgeOptions& LastOptions() { return *lastOptions; }

// The one curve of a projection, an intersection or an offset; null for any other operator.
ZAXI2DCurve_var SoleCurveOf(const ZAXI2DOperator_var& feature) {
  // A feature with two results, or with none, gives null like a silhouette, and callers then leave
  // the picked element as it is.
  if (!feature || feature->GetOperatorType() == ZAXOperatorType::Silhouette) return nullptr;
  const auto results = feature->GetResults();
  return results.size() == 1 ? results.front().As<ZAXI2DCurve>() : nullptr;
}

// An offset falls under None, which ReadOptions does not count as coming from 3D.
ZAXOffsetMode UseEdgeKindOf(const ZAXI2DOperator& feature) {
  if (feature.GetOperatorType() == ZAXOperatorType::Intersection) return ZAXOffsetMode::Intersect;
  return feature.GetOperatorType() == ZAXOperatorType::Projection ? ZAXOffsetMode::Project : ZAXOffsetMode::None;
}

}  // namespace

// Copies curves of the sketch, or edges and faces of the part, at a distance that is pointed at or typed.
class ZAXCom2DOffsetContour : public ZAXComBaseSmartGeom {
  ZAX_CLASS(ZAXCom2DOffsetContour, ZAXComBaseSmartGeom)
  ZAX_RESOURCES(ZAXCom2DOffsetContour)

  // With the argument 1, a sketch that is no part's offers only its own curves.
  explicit ZAXCom2DOffsetContour(const ZAXCommandArgument& argument)
      : Super("ZAXCom2DOffsetContour"), _ownCurvesOnly(argument.Get<int>() == 1), _context(FindContext()) {}

  // The intersection mode is read again at each activation, since it may have changed while the
  // command was in the background.
  void Activate(ZAXActivation activation) override {
    Super::Activate(activation);
    // The preferences change only while another command is in front.
    if (_context != Context::Part) return;
    ZAXSkuCmdServices::ConfigureFeaturizationModeAgent(_elementAgent.As<ZAXMmuPartAgent>().Get(),
                                                       ZAXSkuCmdServices::GetIntersectionEdgeMode());
  }

 private:
  enum class Context { Other, Part, OwnCurves, DraftingView };

  // The order of the tests decides: a part's sketch stays Part even with the argument 1, while a
  // drafting view opened with that argument becomes OwnCurves and so takes no 3D elements.
  Context FindContext() const {
    const auto sketch = GetSketch();
    if (sketch && sketch->IsAKindOf("PRTSketch")) return Context::Part;
    if (_ownCurvesOnly) return Context::OwnCurves;
    return sketch && sketch->IsAKindOf("View4VK") ? Context::DraftingView : Context::Other;
  }
  bool Takes3D() const { return _context == Context::Part || _context == Context::DraftingView; }

  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return _element; }
  // True only once the smart geometry has accepted an order; before that there is no result to
  // take back.
  bool IsUndoAtInterruptNecessary() const override { return _computed; }

  // The agents are made before the states, which take them by value of the members at that moment.
  // An agent assigned later would be missing from the state.
  void BuildGraph2() override {
    SetBehavior(Agent::OwnsPalette);
    HideCursorCoordinates();
    MakeElementAgent();
    MakePaletteAgents();
    _wrongElementsAgent = MakeAgent<ZAXDialogAgent>({"_WrongElementsAgent"});

    auto* select = GetInitialState(
        "SelElement", {_datumCheck, _elementAgent, _propagationSwitch, _bothSidesCheck, _wrongElementsAgent});
    auto* place = AddDialogState("NewPosition", {_datumCheck, _assistant, _propagationSwitch, _bothSidesCheck, _copies,
                                                 _noCanonicityCheck, _extrapolationCheck, _wrongElementsAgent});
    const auto evaluates = Condition(&Self::Evaluate);
    const auto isRefused = IsOutputSetCondition(_wrongElementsAgent);

    // Evaluate does its work as the condition, so there is nothing left to do in the action
    // itself; the other two entries serve undo, which forgets the inputs, and redo, which computes
    // them again.
    AddTransition(select, place, AndCondition(IsOutputSetCondition(_elementAgent), evaluates),
                  Action(nullptr, &Self::ForgetInputs, &Self::Evaluate));
    AddTransition(select, select, isRefused, Action(&Self::BackToSelection));
    // An option changed while placing needs a fresh order from the same picks; the figure is shown
    // again only if that order is accepted.
    AddTransition(place, place, AndCondition(Condition(&Self::IsOptionModified), evaluates),
                  [this] { _assistant->ShowFigure(); });
    AddTransition(place, place, _assistant->WhenMoving(), Action(&Self::RubberElem));
    AddTransition(place, select, isRefused, Action(&Self::BackToSelection));
    for (auto* state : {select, place}) {
      AddTransition(state, state, IsOutputSetCondition(_datumCheck), Action(&Self::ToggleDatumMode));
    }
    AddTransition(place, kEnd, Condition(&Self::OnValuation), Action(&Self::SetGripPoint));
  }

  // Remembers whether it was this command that switched the display off, so that Cancel2 does not
  // switch on coordinates that the user had already hidden.
  void HideCursorCoordinates() {
    auto* settings = ZAXSketcherSettings::GetSketcherSettings();
    _hasHiddenCoordinates = ZAXSkuFLAGS::QOV_SHOW_ONLY_OFFSET_VALUE && settings->GetCursorCoordinates();
    if (_hasHiddenCoordinates) settings->SetCursorCoordinates(false, false);
  }

  void MakeElementAgent() {
    const ZAXAgentSetup setup{.suffix = "_ElemSelAgt", .behavior = Agent::Pick | Agent::MultiPick};
    if (_context == Context::OwnCurves) {
      _elementAgent = MakeAgent<ZAXIndicatePathElement>(setup);
    } else {
      _elementAgent = MakeAgent<ZAXSku2DImportAgent>(setup);
    }
    // A drafting view gets no IDMCurve2D here, only the types of the 3D list below.
    if (_context == Context::Part || _context == Context::OwnCurves) _elementAgent->SetElementType<IDMCurve2D>();
    if (Takes3D()) {
      _elementAgent->SetElementType<ZAXI2DOperator, ZAXIMfMonoDimResult, ZAXIMfBiDimResult, ZAXIMfTriDimResult,
                                    ZAXCurve, ZAXIREdge, ZAXIRSur>();
      if (ZAXSkuFLAGS::QOV7_OFFSET) _elementAgent->SetElementType<ZAXIMfIntersectionEdge>();
    }
    // Type tests alone are too wide: the filter also looks at who owns an element and at how many
    // curves its feature has.
    _elementAgent->SetFilter(Filter(&Self::KeepValidElements));
    AddCSOClient(_elementAgent);
  }

  void MakePaletteAgents() {
    const ZAXBehavior tracking = GetLoadOptions().visualFeedback | Agent::Pointer | Agent::ReportsMoves;
    _assistant = MakeGripAgent(ZAXSktAssistantOffsetContour::kGrip, {"_CpltPositOffset", "NewPosition", tracking});
    _propagationSwitch = MakePaletteAgent<ZAXCmdSwitchAgent>(
        {"_PropagSwitchBar", "PropagSwitchBar", Agent::Option},
        std::vector<ZAXString>{"No_Propagation", "Tg_Propagation", "Pt_Propagation"});
    // Locate counts from 1 as the switch does, so Tangent selects item 2.
    _propagationSwitch->SetCurrentItem(kPropagations.Locate(lastPropagation));
    _bothSidesCheck = MakeCheck("BothSideCheckBar", false);
    // Both checks are made together or not at all, which lets ReadOptions test just one of them
    // for null.
    if (!ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR && !_ownCurvesOnly) {
      _noCanonicityCheck = MakeCheck("NoCanonicityCheckBar", !LastOptions().canonical);
      _extrapolationCheck = MakeCheck("ExtrapolCheckBar", LastOptions().extrapolated);
    }
    _copies =
        MakePaletteAgent<ZAX2DDimension>({"_NbDuplications", "NbDuplications", Agent::Option}, ZAXQuantity::Integer, 1);
    _copies->SetRange(1, kMostCopies);
    // A locked datum mode offers no check, and _datumCheck stays null then, as it does outside a
    // drafting view.
    if (const auto [datum, locked] = ZAXSkuCmdServices::Get4VKDatumMode();
        !locked && _context == Context::DraftingView) {
      _datumCheck = MakeCheck("DatumModeOptionAgt", datum);
    }
  }

  Owned<ZAXSktCheckAgent> MakeCheck(const ZAXString& id, bool checked) {
    auto check = MakePaletteAgent<ZAXSktCheckAgent>({"_" + id, id, Agent::Option});
    check->SetState(checked);
    return check;
  }

  // Refuses null, the sketch itself, and any output that already belongs to this sketch. An output
  // is settled by that test alone; a feature picked directly must have exactly one curve where 3D
  // is taken, so a projection that gives two curves is refused.
  bool IsValidInput(const ZAXBaseUnknown_var& element) const {
    const auto sketch = GetSketch();
    if (!element || element == sketch) return false;
    if (_context == Context::OwnCurves && !ZAXSketchDataToolbox::IsOwner(element, sketch)) return false;
    if (const auto output = element.As<ZAXI2DOutput>()) return output->GetSketch() != sketch;
    const auto feature = element.As<ZAXI2DOperator>();
    return !Takes3D() || !feature || SoleCurveOf(feature);
  }

  // A mixed pick is cut down, not refused: of five elements with three valid, the three go on.
  // Only an empty remainder makes the filter fail.
  bool KeepValidElements() {
    auto paths = _elementAgent->GetListOfValues();
    std::erase_if(paths, [this](const ZAXPathElement_var& path) { return !IsValidInput(path->GetLeaf()); });
    _elementAgent->SetListOfValues(paths);
    return !paths.empty();
  }

  bool IsOptionModified() const {
    // Some of these agents are null in some contexts, hence the test before each is compared.
    const Agents options{_propagationSwitch, _bothSidesCheck, _copies, _noCanonicityCheck, _extrapolationCheck};
    return std::ranges::any_of(options, [this](const auto& option) { return option && IsLastModifiedAgent(option); });
  }

  // Hands the picked elements and the options to the smart geometry.
  bool Evaluate() {
    OffsetOrder order{.request = {.inputs = LeavesOf(_elementAgent->GetListOfValues())},
                      .bothSides = _bothSidesCheck->GetState(),
                      .copies = static_cast<int>(_copies->GetValue())};
    // Several inputs are taken exactly as picked, so propagation is held at None and no source
    // feature is looked up.
    if (order.request.inputs.size() > 1) {
      AllowPropagation(false);
    } else if (!(_ownCurvesOnly && ZAXSktUILevelManager::QOV16_4VK_PICKING_BACKGROUND_ELT)) {
      ResolveSingleInput(order);
    }
    // Must follow the branches above, since either may have put the switch back to None. The value
    // read here is also the one remembered for the next command.
    order.request.propagation = *lastPropagation = kPropagations.At(_propagationSwitch->GetCurrentItem());
    ReadOptions(order.request);

    // Accepting the hidden agent by hand sets its output, and that is what fires the isRefused
    // transitions of both states. The picks are cleared at the same time, so that the refused
    // elements are not evaluated again.
    if (Failed(_element->SetInputs(order))) {
      _wrongElementsAgent->Accept();
      _elementAgent->InitializeAcquisition();
      return false;
    }
    _computed = true;
    // Remembered after success only; a refused order leaves the last options as they were.
    LastOptions() = order.request.options;
    return true;
  }

  // The only curve of a projection or an intersection stands for the 3D geometry that it comes from.
  void ResolveSingleInput(OffsetOrder& order) {
    // A reference into the order, so the assignment at the end replaces the input that SetInputs
    // will receive.
    ZAXBaseUnknown_var& input = order.request.inputs.front();
    if (_context == Context::Part && Succeeded(ZAXSkuCmdServices::ConfigureTangentPropagationMode(input))) {
      AllowPropagation(false);
      ZAXSkuCom2DServices::HighLightElement(input, false);
    }
    // The pick may be the result of a feature or the feature itself; both ways lead to the same
    // feature, and to its one curve.
    const auto linked = input.As<ZAXI2DOutParameters>();
    const auto feature = linked ? linked->GetOperator() : input.As<ZAXI2DOperator>();
    const auto curve = SoleCurveOf(feature);
    if (!curve) return;
    order.request.useEdgeKind = UseEdgeKindOf(*feature);
    order.source = curve;
    // The source is the curve in both cases; robustOffset only decides whether the feature or that
    // curve is handed over as the input.
    input = GetLoadOptions().robustOffset ? ZAXBaseUnknown_var(feature) : order.source;
  }

  // They bear only on what comes from 3D.
  void ReadOptions(ZAXOffsetRequest& request) const {
    if (!_noCanonicityCheck) return;
    // One input that is no 2D geometry is enough: with three inputs of which two are 2D, 2 < 3 and
    // the checks become sensitive. A lone curve counts too if it was traced to a projection or an
    // intersection.
    const bool has3D = request.useEdgeKind != ZAXOffsetMode::None ||
                       request.inputs.OfType<ZAXI2DWFGeometry>().size() < request.inputs.size();
    _noCanonicityCheck->SetSensitivity(has3D);
    _extrapolationCheck->SetSensitivity(has3D);
    // The first check is worded in the negative, so its state is turned round here, as it was when
    // the check was made.
    request.options = {.canonical = !_noCanonicityCheck->GetState(), .extrapolated = _extrapolationCheck->GetState()};
  }

  // Allowing again only makes the two items sensitive; it does not bring back the choice that was
  // replaced by None.
  void AllowPropagation(bool allowed) {
    if (!allowed) _propagationSwitch->SetCurrentItem(kPropagations.Locate(ZAXPropagationMode::None));
    for (const auto mode : {ZAXPropagationMode::Tangent, ZAXPropagationMode::Point}) {
      _propagationSwitch->SetItemSensitivity(kPropagations.Locate(mode), allowed);
    }
  }

  void ForgetInputs() {
    Activate2();
    AllowPropagation(true);
    ZAXSktEditorToolbox::EmptySO();
  }

  // The refusal agent is reset as well, otherwise its output would stay set and the refusal would
  // fire again on the next event.
  void BackToSelection() {
    _wrongElementsAgent->InitializeAcquisition();
    _elementAgent->InitializeAcquisition();
    _assistant->InitializeAcquisition();
    ForgetInputs();
  }

  // The check is read before it is reset, and the reset lets the looping transition wait for the
  // next click.
  void ToggleDatumMode() {
    ZAXSkuCmdServices::Set4VKDatumMode(_datumCheck->GetState());
    _datumCheck->InitializeAcquisition();
  }

  void Cancel2(ZAXCancelKind /*kind*/) override {
    ZAXSktEditorToolbox::EmptySO();
    if (_context == Context::DraftingView) GetSketch()->Update();
    // The set is emptied first, so what remains selected is the created geometry alone, without
    // the picked elements.
    ZAXSktEditorToolbox::PutElemsInSO(GetCreatedElemsList().OfType<ZAXI2DWFGeometry>());
    if (_hasHiddenCoordinates) ZAXSketcherSettings::GetSketcherSettings()->SetCursorCoordinates(true, false);
  }

  // Has to stay ahead of _context: members are initialised in the order of declaration, and
  // FindContext reads this one.
  const bool _ownCurvesOnly;
  const Context _context;
  const Handle<ZAXSktAssistantOffsetContour> _element = Make<ZAXSktAssistantOffsetContour>();
  ZAXSketchingAssistant_var _assistant;
  Owned<ZAXPathElementAgent> _elementAgent;
  Owned<ZAXCmdSwitchAgent> _propagationSwitch;
  Owned<ZAXSktCheckAgent> _bothSidesCheck;
  Owned<ZAXSktCheckAgent> _noCanonicityCheck;
  Owned<ZAXSktCheckAgent> _extrapolationCheck;
  Owned<ZAXSktCheckAgent> _datumCheck;
  Owned<ZAX2DDimension> _copies;
  Owned<ZAXDialogAgent> _wrongElementsAgent;
  bool _computed = false;
  bool _hasHiddenCoordinates = false;
};

ZAX_COMMAND(ZAXCom2DOffsetContour)
