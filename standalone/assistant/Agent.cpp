/*
 * Turns pointer events and typed values into one position in the sketch for the command that is
 * drawing. TakePointer and TakeTyped select the grip, let Locate work out a candidate from locks,
 * typed coordinates and snaps, and pass it to Offer, which keeps it in _model if the filter
 * agrees. A valued candidate is accepted and ends the input; a hovered one only moves the preview.
 * The command then reads the position or has points and constraints created from it, which uses up
 * the snaps.
 */
#include "host/assistant/Agent.h"

#include "host/assistant/SmartGeometry.h"
#include "host/frame/ApplicationFrame.h"
#include "host/sketch.h"
#include "standalone/assistant/Feedback.h"
#include "standalone/assistant/Locus.h"
#include "standalone/assistant/Snapping.h"
#include "standalone/command/Engine.h"

namespace {

constexpr double kNoSnapping = 0;
constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

// A point that is clicked in the tree stands for its position.
std::optional<ZAXMathPoint2D> PositionOf(const ZAXPointerEvent& event) {
  if (event.position || event.picks.empty()) return event.position;
  const auto point = event.picks.front()->GetLeaf<ZAXI2DPoint>();
  return ZAXSktEditorToolbox::IsInActiveSketch(point) ? std::optional(point->GetPosition()) : std::nullopt;
}

ZAXMathPoint2D LastMousePosition() {
  const auto* window = ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  return window ? window->GetMousePosition().value_or(ZAXMathO2D) : ZAXMathO2D;
}

}  // namespace

ZAXSketchingAssistant::ZAXSketchingAssistant(ZAXString name, ZAXISketchingElement_var element, int grip)
    : Super(std::move(name)),
      _h(Make<ZAXSktParameter>("H", ZAXQuantity::Length)),
      _v(Make<ZAXSktParameter>("V", ZAXQuantity::Length)),
      _feedback(std::make_unique<AssistantFeedback>()) {
  SetCurrentElem(std::move(element), grip);
}

ZAXSketchingAssistant::~ZAXSketchingAssistant() = default;

void ZAXSketchingAssistant::SetCurrentElem(ZAXISketchingElement_var element, int grip) {
  // A null element is replaced by a plain point, so the methods below use _element without testing
  // it.
  _element = element ? std::move(element) : ZAXISketchingElement_var(Make<ZAXSktPoint>());
  _grip = grip;
}

void ZAXSketchingAssistant::AddLockCst(ZAXSktConstraint lock) {
  // There is one lock of a type at a time: the new one replaces the former.
  std::erase_if(_locks, [&](const auto& former) { return former.type == lock.type; });
  _locks.push_back(std::move(lock));
}

void ZAXSketchingAssistant::InitializeAcquisition() {
  Super::InitializeAcquisition();
  _locks.clear();
  _h->Free();
  _v->Free();
  // The last position stays for GetProjectedPos, while its locks and snaps go so that they cannot
  // constrain the next point.
  if (_model) _model = ZAXSktModel{_model->position};
}

// Copies the typed values and returns a function that types them in again, for use around a step
// that frees the parameters. With nothing typed the function is empty, and calling an empty
// std::function throws, so test it first.
std::function<void()> ZAXSketchingAssistant::KeepTyped() const {
  std::vector<std::pair<ZAXISktParameter_var, double>> typed;
  for (const auto& parameter : GetParams()) {
    if (parameter->IsTyped()) typed.emplace_back(parameter, *parameter->GetValue());
  }
  if (typed.empty()) return {};
  return [typed = std::move(typed)] {
    for (const auto& [parameter, value] : typed) parameter->SetValue(value, ZAXSktParamState::Typed);
  };
}

ZAXSktValuation ZAXSketchingAssistant::GetValuation() const {
  if (GetEventValuation() == ZAXValuationState::None) return ZAXSktValuation::None;
  return GetEventValuation() == ZAXValuationState::Valued ? ZAXSktValuation::Indicated : ZAXSktValuation::Moving;
}

ZAXStateCondition ZAXSketchingAssistant::WhenMoving() const {
  return [this] { return IsMoving(); };
}

ZAXStateCondition ZAXSketchingAssistant::WhenIndicated() const {
  return [this] { return IsIndicated(); };
}

std::optional<ZAXMathPoint2D> ZAXSketchingAssistant::GetProjectedPos() const {
  return _model ? std::optional(_model->position) : std::nullopt;
}

ZAXI2DPoint_var ZAXSketchingAssistant::GetCoincidentPoint() const {
  if (!_model) return nullptr;
  const auto snap = std::ranges::find(_model->snaps, ZAXSktCstType::Coincident, &ZAXSktConstraint::type);
  return snap == _model->snaps.end() || snap->parent.IsNull() ? nullptr : snap->parent.As<ZAXI2DPoint>();
}

ZAXListPtrZAXSktConstraint ZAXSketchingAssistant::TakeSnaps() {
  // The exchange leaves the list empty, so the same snaps are not turned into constraints twice.
  return _model ? std::exchange(_model->snaps, {}) : ZAXListPtrZAXSktConstraint();
}

ZAXListValZAXBaseUnknown_var ZAXSketchingAssistant::CreateModelConstraint() {
  ZAXListValZAXBaseUnknown_var created;
  for (const auto& snap : TakeSnaps()) {
    if (auto constraint = snap.CreateModel(*_element)) created.push_back(std::move(constraint));
  }
  return created;
}

void ZAXSketchingAssistant::ConstrainPoint(const ZAXBaseUnknown_var& point) {
  // The element is told its model entity before CreateModelConstraint, which hands the element to
  // each snap.
  if (const auto element = _element.As<ZAXSktPoint>()) element->SetModelEntity(point);
  if (const auto element = _element.As<ZAXSktLine>()) element->SetModelEndPtEntity(point);
  CreateModelConstraint();
}

ZAXI2DPoint_var ZAXSketchingAssistant::GetOrCreatePoint() {
  if (!_model) return nullptr;
  // Asked before ConstrainPoint, which takes the snaps. For the same reason a second call no
  // longer finds the coincident point and creates a new one, so call this once for each indicated
  // position.
  auto point = GetCoincidentPoint();
  if (!point) point = ZAXSktEditorToolbox::GetActiveSketch()->CreatePoint(_model->position);
  ConstrainPoint(point);
  return point;
}

void ZAXSketchingAssistant::ShowFigure() {
  const auto visu = _element.As<ZAXISktStdAssistantVisu>();
  if (visu && _model) _feedback->ShowFigure(visu->BuildAssistantRep(_model->position));
}

ZAXList<ZAXISktParameter_var> ZAXSketchingAssistant::GetParams() const {
  ZAXList<ZAXISktParameter_var> parameters{_h, _v};
  parameters.Append(_element->GetParams());
  return parameters;
}

std::vector<ZAXPaletteField> ZAXSketchingAssistant::GetFields() const {
  std::vector<ZAXPaletteField> fields;
  for (const auto& field : GetParams().OfType<ZAXIAfrDialogForAgent>()) fields.push_back(field->GetRep());
  return fields;
}

bool ZAXSketchingAssistant::EnterField(const ZAXString& id, double value) {
  bool taken = false;
  Engine::Get().Dispatch([&] {
    for (const auto& parameter : GetParams()) {
      if (parameter.As<ZAXISktNLSAndRscSupport>()->GetName() != id) continue;
      if (!parameter.As<ZAXISktFrmTlbDecoder>()->Decode(value)) return;
      taken = TakeTyped(*parameter);
      // A value that was refused must not go on binding the pointer.
      if (!taken) parameter->Free();
      return;
    }
  });
  return taken;
}

bool ZAXSketchingAssistant::TakeTyped(ZAXISktParameter& parameter) {
  SelectGrip();
  const ZAXMathPoint2D cursor = _cursor.value_or(LastMousePosition());
  // Two typed coordinates leave the pointer no say, so the position counts as indicated without a
  // click.
  if (_h->IsTyped() && _v->IsTyped()) return Offer(Locate(cursor, kNoSnapping), ZAXValuationState::Valued);

  const auto complex = _element.As<ZAXISktComplexParamGeometry>();
  if (complex && &parameter != _h.Get() && &parameter != _v.Get()) {
    if (const auto at = complex->SetParamValue(parameter.GetValue().value_or(0))) {
      return Offer(ZAXSktModel{*at, _locks, DetectSnaps(*_element, *at)}, ZAXValuationState::Valued);
    }
  }
  // The value binds the pointer, as the preview shows at once.
  Offer(Locate(cursor, kNoSnapping), ZAXValuationState::Hovered);
  return true;
}

bool ZAXSketchingAssistant::TakePointer(const ZAXPointerEvent& event) {
  const bool isClick = IsClick(event);
  const auto cursor = PositionOf(event);
  if (!cursor || !(isClick || (event.kind == ZAXPointerEvent::Kind::Move && event.position))) return false;

  _cursor = cursor;
  SelectGrip();
  // A point picked in the tree comes without a pointer position. The tiny reach holds the result
  // to the point's own place and, being above zero, still lets Locate detect what lies there.
  // Shift turns snapping off.
  const double reach = !event.position ? kResolution : event.shift ? kNoSnapping : event.reach;
  return Offer(Locate(*cursor, reach), isClick ? ZAXValuationState::Valued : ZAXValuationState::Hovered);
}

// Has to run before Locate, because the locks and the placing of an element can depend on its
// current step.
void ZAXSketchingAssistant::SelectGrip() {
  const auto smart = _element.As<ZAXISktSmartGeometry>();
  if (smart && _grip != kNoGrip) smart->SetStep(_grip);
}

ZAXListPtrZAXSktConstraint ZAXSketchingAssistant::GetCoordinateLocks() const {
  const auto axes = ZAXSktEditorToolbox::GetActiveSketch()->GetAxisSystem();
  ZAXListPtrZAXSktConstraint locks;
  // A typed H of 10 becomes the vertical line through (10, 0), a typed V of 5 the horizontal line
  // through (0, 5).
  if (const auto h = _h->GetTypedValue()) {
    locks.push_back({ZAXSktCstType::Coordinate, ZAXMathLine2D({*h, 0}, ZAXMathJ2D), axes->GetVDirection()});
  }
  if (const auto v = _v->GetTypedValue()) {
    locks.push_back({ZAXSktCstType::Coordinate, ZAXMathLine2D({0, *v}, ZAXMathI2D), axes->GetHDirection()});
  }
  return locks;
}

std::optional<ZAXSktModel> ZAXSketchingAssistant::Locate(ZAXMathPoint2D cursor, double reach) {
  // Outside a sketch there is nothing to snap to and nowhere to draw.
  if (!ZAXSktEditorToolbox::GetActiveSketch()) return std::nullopt;
  const auto coordinates = GetCoordinateLocks();
  std::vector<ZAXSktLocus> loci;
  for (const auto& lock : _locks) loci.push_back(lock.locus);
  for (const auto& lock : coordinates) loci.push_back(lock.locus);
  std::ranges::move(_element->GetLocks(cursor), std::back_inserter(loci));

  const auto at = _element->GetPointData(reach > 0 ? Snap(*_element, loci, cursor, reach) : Obey(loci, cursor));
  if (!at) return std::nullopt;

  ZAXSktModel model{*at, _locks};
  // With both coordinates typed, detection runs even without a reach, to find an existing point.
  // For H 10 and V 5, a point found at (10, 5) is taken by itself; otherwise the detected snaps
  // are dropped and the two coordinates remain.
  if (reach > 0 || coordinates.size() == 2) model.snaps = DetectSnaps(*_element, *at);
  for (const auto& lock : _locks) {
    // What is already held by a lock would otherwise be listed a second time as a snap.
    std::erase_if(model.snaps, [&](const auto& snap) { return snap.type == lock.type && snap.parent == lock.parent; });
  }
  // An existing point is taken as it is. Elsewhere a typed coordinate says more than a curve that happens to be there.
  if (!model.snaps.empty() && model.snaps.front().type == ZAXSktCstType::Coincident) return model;
  if (coordinates.size() == 2) model.snaps.clear();
  for (ZAXSktConstraint coordinate : coordinates) {
    coordinate.position = *at;
    model.snaps.insert(model.snaps.begin(), std::move(coordinate));
  }
  return model;
}

// Answers whether the input was reported to the command.
bool ZAXSketchingAssistant::Offer(std::optional<ZAXSktModel> candidate, ZAXValuationState valuation) {
  if (!candidate) return false;
  const bool isMove = valuation == ZAXValuationState::Hovered;
  if (isMove && !HasBehavior(Agent::ReportsMoves)) {
    // The candidate is only lent to _model, because ShowFigure reads it there; on return the
    // former model is back, as the command was told nothing.
    const ScopedValue hovering(_model, std::move(candidate));
    Follow(*_model);
    ShowFigure();
    return false;
  }

  // The candidate is in place before the filter runs, so a filter can ask this object for the
  // position and the snaps. A refusal puts the former model back.
  auto former = std::exchange(_model, std::move(candidate));
  if (!PassesFilter(valuation)) {
    _model = std::move(former);
    return false;
  }
  Follow(*_model);
  if (isMove) {
    if (_grip == kNoGrip) ShowFigure();
    Prevaluate();
  } else {
    // Freed before Accept, so that whatever the command does in answer finds neither coordinate
    // still typed.
    _h->Free();
    _v->Free();
    _feedback->Hide();
    Accept(Make<ZAXActivate>());
  }
  return true;
}

void ZAXSketchingAssistant::Follow(const ZAXSktModel& model) {
  _h->Follow(model.position.x);
  _v->Follow(model.position.y);
  _element->UpdateParamPos(model.position);
  _feedback->ShowMarks(model);
}

void ZAXSketchingAssistant::Disengage(ZAXCancelKind) {
  _feedback->Hide();
  // A value typed later then starts from the last mouse position instead of the cursor of this
  // acquisition.
  _cursor.reset();
}

void ZAXSketchingAssistant::Dispose() {
  _feedback->Hide();
  Super::Dispose();
}
