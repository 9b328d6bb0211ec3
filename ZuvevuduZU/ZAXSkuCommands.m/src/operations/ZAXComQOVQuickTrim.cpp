/*
 * Trims curves at their nearest crossings, either by a click on one curve or along a free-hand
 * stroke, in one of three modes set by a switch. A click previews the portions concerned and then
 * trims at once, which ends the command. A stroke cuts curve after curve, but only collects what
 * is to go in a shared list of marked pieces; these are deleted when the stroke ends or the
 * command is cleaned up. Both ways go through the same Trim method, and both ask for permission
 * before they change a curve.
 */
#include "foundation/Joining.h"
#include "foundation/ZAXComQOVRelimitationBase.h"
#include "foundation/ZAXSkuIndications.h"
#include "host/frame/Remembered.h"
#include "host/geometry.h"
#include "operations/FreeHandStroke.h"
#include "operations/Picks.h"

namespace {

// In the order of the switch's items.
constexpr std::array kModes{ZAXTrimMode::Remove, ZAXTrimMode::KeepOnly, ZAXTrimMode::Break};

// Whether the limits leave anything of the curve outside the portion between them.
bool Divides(const ZAXTrimLimits& limits, const ZAXI2DCurve_var& curve) {
  // One limit splits an open curve in two, but a closed curve cut once is still a single piece, so
  // it needs both.
  return curve->IsClosed() ? limits.low && limits.high : limits.low || limits.high;
}

// The portions that a trim would take away.
std::vector<ZAXParamRange> DoomedPortions(const ZAXI2DCurve_var& curve, const ZAXTrimLimits& limits, ZAXTrimMode mode) {
  const auto [start, end] = curve->GetRange();
  // The first argument is a count: an undivided curve goes as one whole portion when removing, and
  // gives an empty list in the other modes.
  if (!Divides(limits, curve)) return std::vector<ZAXParamRange>(mode == ZAXTrimMode::Remove, {start, end});
  const double low = limits.low.value_or(start);
  const double high = limits.high.value_or(end);
  // On a closed curve the portion may run over the point where the parameters start again. With a
  // range of 0 to 10, low 8 and high 2, the portion is 8 to 10 and 0 to 2: removing takes these
  // two, keeping only them takes 2 to 8.
  const bool crossesSeam = high < low;
  const auto [least, most] = std::minmax(low, high);
  if ((mode == ZAXTrimMode::Remove) != crossesSeam) return {{least, most}};
  std::vector<ZAXParamRange> portions;
  // Empty portions are dropped. An open curve from 0 to 10 with only a low limit of 4 has most at
  // 10, so keeping the upper part takes just 0 to 4.
  if (least > start) portions.push_back({start, least});
  if (most < end) portions.push_back({most, end});
  return portions;
}

std::vector<double> BreakParameters(const ZAXI2DCurve_var& curve, const ZAXTrimLimits& limits) {
  std::vector<double> parameters;
  for (const auto& limit : {limits.low, limits.high}) {
    if (limit) parameters.push_back(*limit);
  }
  // A single crossing does not break a closed curve apart, so the end of its range is shown as the
  // second break point.
  if (parameters.size() == 1 && curve->IsClosed()) parameters.push_back(curve->GetRange().end);
  return parameters;
}

// Fits the copy of a curve into the gap that a trim has left between its pieces.
void RelinkCopy(const ZAXI2DCurve_var& copy, const ZAXTrimLimits& limits, const ZAXList<ZAXI2DCurve_var>& pieces) {
  const auto pointAt = [&](std::optional<double> limit) -> ZAXI2DPoint_var {
    for (const auto& piece : pieces) {
      if (const auto point = limit ? EndAt(piece, copy->EvalPoint(*limit)) : nullptr) return point;
    }
    return nullptr;
  };
  // Both points are looked up before an end moves, because pointAt evaluates the copy at limits
  // that belong to its full shape. A limit that is not set, or at which no piece ends, gives null
  // and leaves that end of the copy where it is.
  const auto start = pointAt(limits.low);
  const auto end = pointAt(limits.high);
  if (start) MoveEnd(copy, ZAXCurveEnd::Start, start);
  if (end) MoveEnd(copy, ZAXCurveEnd::End, end);
}

}  // namespace

// Removes, keeps or breaks off the portion of a curve between its nearest crossings: with one click, or for each curve
// under a free-hand stroke. What a stroke removes stays in the sketch, marked, until the stroke ends.
class ZAXComQOVQuickTrim : public ZAXComQOVRelimitationBase {
  ZAX_CLASS(ZAXComQOVQuickTrim, ZAXComQOVRelimitationBase)
  ZAX_RESOURCES(ZAXComQOVQuickTrim)

  ZAXComQOVQuickTrim() : Super("ZAXComQOVQuickTrim") {}

  void BuildGraph() override {
    if (!InitSketchOperators()) return;
    ZAXSktEditorToolbox::EmptySO();
    MakeAgents();

    // One state serves clicks on single curves, the other two serve the stroke before and after
    // its first click. The check switches between the two ways of working, from the drawing state
    // as well.
    const auto check = _stroke->GetCheck();
    auto* element = GetInitialState("Elem", {_firstAgent, check, _switchAgent});
    auto* ready = AddDialogState("FreeHandInitState", {check, _switchAgent, _stroke->GetPointer()});
    auto* drawing = AddDialogState("FreeHandCurveCreationState", {check, _switchAgent, _stroke->GetPointer()});

    const auto isClicked = [this] { return _stroke->IsClicked(); };
    const auto isClickedWithModifier = AndCondition(isClicked, FreeHandStroke::IsModifierSet);
    AddTransition(element, kEnd, Condition(&Self::IsElementActivated), Action(&Self::TrimPickedElement));
    AddTransition(element, element, IsLastModifiedAgentCondition(_firstAgent), Action(&Self::PreviewTrim));
    AddTransition(element, ready, _stroke->WhenSwitched(true), Action(&Self::ChangeMode));
    AddTransition(ready, element, _stroke->WhenSwitched(false), Action(&Self::ChangeMode));
    AddTransition(drawing, element, _stroke->WhenSwitched(false), Action(&Self::ChangeMode));
    // A click with the modifier also fulfils the plain click condition below, so the narrower
    // transition comes first. The same holds for the two modifier transitions of the drawing
    // state.
    AddTransition(ready, drawing, isClickedWithModifier, Action(&Self::CutUnderStroke));
    AddTransition(ready, drawing, isClicked, [this] { _stroke->AddTracePosition(); });
    AddTransition(
        drawing, drawing, [this] { return _stroke->IsMoving(); }, Action(&Self::AddPositionAndCut));
    AddTransition(drawing, drawing, isClickedWithModifier, Action(&Self::CutUnderStroke));
    AddTransition(drawing, drawing, FreeHandStroke::IsModifierSet, [this] { _stroke->HideTrace(); });
    AddTransition(
        drawing, kEnd, [this] { return _stroke->IsEnded(); }, Action(&Self::DeleteMarkedPieces));
    if (_stroke->IsOn()) check->Accept();
  }

 private:
  void MakeAgents() {
    constexpr auto kFollows = Agent::Pointer | Agent::ReportsMoves | Agent::KeepsFeedback | Agent::Repeats;
    _firstAgent = MakeAgent<ZAXIndicatePathElement>({.suffix = "_FirstAgent", .behavior = kFollows});
    _firstAgent->SetElementType<ZAXI2DCurve>();
    _firstAgent->SetMode(ZAXIndicatePathElement::Mode::ElementOrPosition);
    _firstAgent->SetFilter([this] { return IsRelimitable(_firstAgent->GetElementValue()); });

    _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>({"_SwitchBar", "SwitchBar", Agent::Repeats},
                                                       std::vector<ZAXString>{"RubberIn", "RubberOut", "Keep"});
    _switchAgent->SetCurrentItem(_lastItem);
    // The filter reaches the stroke through the member, so it must not run before emplace has
    // finished.
    _stroke.emplace(
        *this, ZAXAgentSetup{"_PointIndicAgent"},
        [this] { return IsRelimitable(_stroke->GetPointer()->GetElementValue()); }, _lastFreeHand);
  }

  bool IsUndoAtCancelNecessary() const override { return false; }

  void CancelCleanup(ZAXCancelKind kind) override {
    // The switch item and the free-hand choice are kept for the next run of the command, in which
    // MakeAgents reads them.
    _lastItem = _switchAgent->GetCurrentItem();
    _lastFreeHand = _stroke->IsOn();
    _stroke->Reset();
    _preview.clear();
    _marks.clear();
    // What a stroke has marked must not outlive the command, however it ends; an undo takes all of it back anyway.
    if (kind != ZAXCancelKind::Undo) DeleteMarkedPieces();
  }

  // Switch items count from 1 and the array from 0: item 1 is Remove, item 3 is Break.
  ZAXTrimMode GetMode() const { return kModes.at(_switchAgent->GetCurrentItem() - 1); }

  bool IsElementActivated() const { return _firstAgent->GetValue() && GetLastNotification().Is<ZAXActivate>(); }

  void ChangeMode() {
    _preview.clear();
    _stroke->Reset();
  }

  Owned<ZAXSkuIndicTrimCrv> Indicate(const ZAXI2DCurve_var& curve, ZAXParamRange portion) {
    auto indication = MakeManipulator<ZAXSkuIndicTrimCrv>(this, curve, portion);
    indication->Show();
    return indication;
  }

  void PreviewTrim() {
    _preview.clear();
    const auto curve = _firstAgent->GetElementValue<ZAXI2DCurve>();
    const auto limits = ZAXSkmRelimitation::FindTrimLimits(curve, *_firstAgent->Get2DCoord());
    // Acquisition is restarted before the early return, so that moves go on being followed over a
    // curve without limits.
    _firstAgent->InitializeAcquisition();
    if (!limits) return;
    if (GetMode() != ZAXTrimMode::Break) {
      for (const auto portion : DoomedPortions(curve, *limits, GetMode())) _preview.push_back(Indicate(curve, portion));
      return;
    }
    for (const double parameter : BreakParameters(curve, *limits)) {
      auto point = MakeManipulator<ZAXSkuIndicationPoint>(this);
      point->SetPoint(curve->EvalPoint(parameter));
      _preview.push_back(std::move(point));
    }
  }

  void TrimPickedElement() {
    const auto picked = _firstAgent->GetElementValue<ZAXI2DCurve>();
    if (!MayRelimit(picked)) return;
    const ZAXMathPoint2D at = *_firstAgent->Get2DCoord();
    const auto limits = ZAXSkmRelimitation::FindTrimLimits(picked, at).value_or(ZAXTrimLimits());
    // Without a crossing, Remove still takes the whole curve, while the other two modes have
    // nothing to do.
    if (GetMode() == ZAXTrimMode::Remove || limits.low || limits.high) Trim(MakeRelimitable(picked), at, GetMode());
  }

  // Answers what is left of the curve, itself first.
  ZAXList<ZAXI2DCurve_var> Trim(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at, ZAXTrimMode mode) const {
    // A trim that fails counts as one without new pieces: both stay null, are erased from the list
    // below, and the curve alone is answered.
    const auto [first, second] =
        ZAXSkmRelimitation::Trim(curve, at, mode, AreRelationsEnabled()).value_or(ZAXTrimPieces());
    ApplyCircleGrip(first);
    if (GetMode() == ZAXTrimMode::Break) ApplyCircleGrip(second);
    QOV_RerouteExtremityTangencyCst(curve, first, second);
    ZAXList<ZAXI2DCurve_var> pieces{curve, first, second};
    std::erase_if(pieces, [](const auto& piece) { return piece.IsNull(); });
    return pieces;
  }

  void AddPositionAndCut() {
    _stroke->AddTracePosition();
    CutUnderStroke();
  }

  void CutUnderStroke() {
    const auto curve = _stroke->GetPointer()->GetElementValue<ZAXI2DCurve>();
    // One crossing takes many moves, and a refusal holds for all of them.
    if (curve != _refused) _refused = nullptr;
    if (!curve || _refused) return;

    const ZAXMathPoint2D at = *_stroke->GetPointer()->Get2DCoord();
    const auto limits = ZAXSkmRelimitation::FindTrimLimits(curve, at).value_or(ZAXTrimLimits());
    const bool removes = GetMode() == ZAXTrimMode::Remove;
    // Removing a part needs limits that really divide the curve; for the other modes one limit is
    // enough.
    const bool cuts = removes ? Divides(limits, curve) : limits.low || limits.high;
    // An uncut curve is handled whole, unless it already is as the mode wants it: marked when
    // removing, unmarked when keeping. Breaking has nothing to do without a cut.
    if (!cuts && (GetMode() == ZAXTrimMode::Break || _marked.Contains(curve) == removes)) return;
    if (!MayRelimit(curve)) {
      _refused = curve;
      return;
    }
    const auto relimitable = MakeRelimitable(curve);
    // The pieces are marked before the solve and drawn after it, so that the marks show the solved
    // shapes.
    MarkPieces(cuts ? CutCrossedElement(relimitable, at, limits) : ZAXList<ZAXI2DCurve_var>{relimitable}, at);
    _sketch->Solve();
    ShowMarkedPieces();
  }

  // Answers pieces that make up the whole curve.
  ZAXList<ZAXI2DCurve_var> CutCrossedElement(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at,
                                             const ZAXTrimLimits& limits) {
    // The curve and its constraints must outlive the stroke, so a copy stands for the portion that goes.
    const auto copy = GetMode() == ZAXTrimMode::Remove ? curve->Duplicate().As<ZAXI2DCurve>() : nullptr;
    if (copy) copy->SetShown(false);  // What is hidden is no limit.
    auto pieces = Trim(curve, at, copy ? ZAXTrimMode::Remove : ZAXTrimMode::Break);
    // Pieces of a curve that was already marked inherit its mark. This comes before MarkPieces,
    // which may then take the mark off the crossed piece again.
    if (_marked.Contains(curve)) {
      for (const auto& piece : pieces) _marked.AppendUnique(piece);
    }
    if (copy) {
      RelinkCopy(copy, limits, pieces);
      copy->SetShown(true);
      pieces.push_back(copy);
    }
    return pieces;
  }

  void MarkPieces(const ZAXList<ZAXI2DCurve_var>& pieces, ZAXMathPoint2D at) {
    if (GetMode() == ZAXTrimMode::Break) return;
    // The crossed piece is the one nearest to the pointer, measured within its own limits. The
    // list must not be empty, which holds because the curve itself is always in it.
    const auto crossed = std::ranges::min(
        pieces, {}, [&](const auto& piece) { return piece->Project(at, ZAXCurveExtent::Limits).distance; });
    for (const auto& piece : pieces) {
      // Remove marks the crossed piece and leaves the marks of the others alone. KeepOnly marks
      // the others and unmarks the crossed one, so crossing a marked piece in that mode saves it.
      if ((piece == crossed) == (GetMode() == ZAXTrimMode::Remove)) {
        _marked.AppendUnique(piece);
      } else if (GetMode() == ZAXTrimMode::KeepOnly) {
        _marked.RemoveValue(piece);
      }
    }
  }

  void ShowMarkedPieces() {
    _marks.clear();
    for (const auto& piece : _marked) _marks.push_back(Indicate(piece, piece->GetRange()));
  }

  // The list is emptied as it is handed over, so the call from CancelCleanup after a finished
  // stroke does not delete the same pieces again.
  void DeleteMarkedPieces() { ZAXSkmRestrictedServices::DeleteAll(std::exchange(_marked, {})); }

  static inline ZAXRemembered<int> _lastItem{1};
  static inline ZAXRemembered<bool> _lastFreeHand{false};

  Owned<ZAXIndicatePathElement> _firstAgent;
  std::optional<FreeHandStroke> _stroke;
  ZAXList<ZAXI2DCurve_var> _marked;
  // The curve under the stroke that may not be changed; it is forgotten as soon as the pointer is
  // on another curve or on none.
  ZAXI2DCurve_var _refused;
  std::vector<Owned<ZAXSkuManipulatorBase>> _preview, _marks;
};

ZAX_COMMAND(ZAXComQOVQuickTrim)
