/*
 * Keeps a curvature analysis on display for a sketch in one editor, beyond the command that edits
 * its inputs. The registry of the sketch holds this companion, and For finds or makes it. Edit
 * opens an edition of the inputs, which ends by acceptance, by cancellation or by release of the
 * command. Every change of inputs or geometry goes through UpdateDisplay, which works out the
 * connected curves anew and passes them to the engine. Entering and leaving the sketch shows and
 * hides the analysis.
 */
#include "analysis/ZAXCmd2DCurvatureAnalysisNoFeature.h"

#include "foundation/LoadOptions.h"
#include "host/frame/EditorEvents.h"
#include "host/geometry/TopologicalAnalysis.h"

namespace {

using Companion = ZAXCmd2DCurvatureAnalysisNoFeature;
using Elements = Companion::Elements;

// Null is tested first because the later tests call into the element.
bool IsExcluded(const ZAXI2DWFGeometry_var& element) {
  if (element.IsNull() || !element.Is<ZAXI2DCurve>()) return true;
  return element->GetEltType() == EltType::Construction || element->GetEltType() == EltType::Axis ||
         ZAXSkmRestrictedServices::IsGeometryReferencedByOutput(element) ||
         element->GetSketch()->GetAxisSystem()->Contains(element);
}

// Each of them once.
Elements FilterAnalysable(Elements elements) {
  std::unordered_set<ZAXI2DWFGeometry_var> seen;
  std::erase_if(elements, [&](const auto& element) { return IsExcluded(element) || !seen.insert(element).second; });
  return elements;
}

}  // namespace

Handle<Companion> Companion::For(ZAXFrmEditor& editor, const ZAXISketch_var& sketch) {
  const auto registry = sketch.As<ZAXI2DAnalysisDisplay>();
  if (!registry) return nullptr;
  auto companion = registry->GetCompanion(editor).As<Companion>();
  if (!companion) {
    companion = Make<Companion>(editor, registry);
    registry->SetCompanion(editor, companion);
  }
  // Does nothing when the companion already has this sketch.
  companion->AttachToSketch(sketch);
  return companion;
}

Companion::ZAXCmd2DCurvatureAnalysisNoFeature(ZAXFrmEditor& editor, ZAXI2DAnalysisDisplay_var registry)
    : ZAXCommand("ZAXCmd2DCurvatureAnalysisNoFeature"), _editor(editor), _registry(std::move(registry)) {
  AddCallback(ZAXEditorEvents::AfterUndoOrRedo(), [this] { UpdateDisplay(); });
  AddCallback(ZAXEditorEvents::Closed(), [this](ZAXFrmEditor& closed) {
    // Delayed because this runs inside a callback of the very object that is to go.
    if (&closed == &_editor) RequestDelayedDestruction();
  });
}

// The sketch is detached while the registry is still set. The registry is emptied before its entry
// is cleared, so a second call finds nothing left to do.
void Companion::Cleanup() {
  RemoveSubscriberCallbacks();
  AttachToSketch(nullptr);
  _inputs.clear();
  if (const auto registry = std::exchange(_registry, nullptr)) registry->SetCompanion(_editor, nullptr);
}

void Companion::AttachToSketch(const ZAXISketch_var& sketch) {
  if (sketch == _sketch) return;
  // Must come before the sketch changes: hiding the analysis may restore inputs and draw them once
  // more, which needs the old sketch.
  DeleteAnalysisEngine();
  _sketchEvents.RemoveSubscriberCallbacks();
  _sketch = sketch;
  _sketchInEdition = _sketch && _registry->IsInEdition();
  if (!_sketch) return;
  SubscribeSketchEvents();
  CreateAnalysisEngine();
}

void Companion::SubscribeSketchEvents() {
  _sketchEvents.AddCallback(_registry->refresh, [this] { UpdateDisplay(); });
  _sketchEvents.AddCallback(_registry->editionEntered, [this] { OnSketchEditionEntered(); });
  _sketchEvents.AddCallback(_registry->editionLeft, [this] { OnSketchEditionLeft(); });
}

void Companion::CreateAnalysisEngine() {
  _engine = ZAXCreateZAXIStCurvatureAnalysis(_editor);
  _engineEvents.AddCallback(_engine->accepted, [this] { OnAnalysisEnded(true); });
  _engineEvents.AddCallback(_engine->cancelled, [this] { OnAnalysisEnded(false); });
  _engine->SetRepsContainer(_registry->GetRepsContainer());
}

// The callbacks go first, so that hiding cannot come back through OnAnalysisEnded; the engine goes
// last, as HideAnalysis still uses it.
void Companion::DeleteAnalysisEngine() {
  _engineEvents.RemoveSubscriberCallbacks();
  HideAnalysis();
  _engine = nullptr;
}

void Companion::Edit(RunningCommand command) {
  // Stored first, since StartInputEdition fills the selection agent of the command.
  _command = std::move(command);
  StartInputEdition();
  ShowAnalysis();
  // Repeated after ShowAnalysis, which sets editing to false when it shows the analysis for the
  // first time.
  _engine->SetState({.editing = true, .visible = true});
}

void Companion::ReleaseCommand() {
  // Dropped before the edition ends, so that EndInputEdition does not call Accept on the end agent
  // of a command that is being released.
  _command.reset();
  EndInputEdition();
}

void Companion::StartInputEdition() {
  // Saved inputs mark an edition under way; a second start must not overwrite them, or cancelling
  // would restore a later state.
  if (_savedInputs) return;
  _savedInputs = _inputs;
  _accepted = false;

  const Elements analysed = GetAnalysedElements();
  // With curves already analysed, the first pick replaces them and later ones add or remove.
  _replace = !analysed.empty();
  ZAXPathList paths;
  std::ranges::transform(analysed, std::back_inserter(paths), ZAXSktEditorToolbox::BuildPath);
  _command->selectionAgent->SetListOfValues(paths);
  _editor.GetHSO().AddSO(paths);
}

void Companion::EndInputEdition() {
  if (!_engine) return;
  // Without acceptance the inputs go back to the saved ones, which must happen before these are
  // reset.
  if (_savedInputs && !_accepted) RestoreInputs();
  _savedInputs.reset();
  _engine->SetState({.editing = false, .visible = true});
  // The command is taken out before Accept, so a call that leads back here finds none.
  if (const auto command = std::exchange(_command, std::nullopt)) command->endAgent->Accept();
}

void Companion::RestoreInputs() {
  _inputs = *_savedInputs;
  UpdateDisplay();
}

void Companion::UpdateInputs(const Elements& picked) {
  if (_replace) return ReplaceInputs(picked);
  Elements elements = GetAnalysedElements();
  // A single pick of an analysed curve removes it; anything else is added. With curves 1 and 2
  // analysed, picking 2 leaves 1, while picking 2 and 3 together gives 1, 2 and 3, because
  // SetInputs drops the duplicate.
  if (picked.Size() != 1 || !elements.RemoveValue(picked.front())) elements.Append(picked);
  SetInputs(elements);
}

void Companion::ReplaceInputs(const Elements& elements) {
  _replace = false;
  SetInputs(elements);
}

void Companion::SetInputs(const Elements& elements) {
  _inputs.clear();
  for (const auto& element : FilterAnalysable(elements)) _inputs.push_back({element});
  ZAXSktEditorToolbox::EmptySO();
  // The selection is refilled from the inputs and not from the picks, so excluded elements lose
  // their highlight.
  ZAXSktEditorToolbox::PutElemsInSO(GetAnalysedElements(), ZAXElementSet::Highlight);
  UpdateDisplay();
}

// Filtered again because a stored curve may since have become construction geometry or part of an
// output.
Elements Companion::GetAnalysedElements() const {
  Elements elements;
  std::ranges::transform(_inputs, std::back_inserter(elements), &ZAXCurvatureInput::element);
  return FilterAnalysable(std::move(elements));
}

void Companion::ShowAnalysis() {
  // Set before UpdateDisplay, which does nothing while the analysis is hidden.
  if (std::exchange(_shown, true)) return;
  _engine->SetState({.editing = false, .visible = true});
  _engine->SetDisplayed(true);
  UpdateDisplay();
}

void Companion::HideAnalysis() {
  if (!_shown) return;
  // Ends the edition while the analysis still counts as shown, so restored inputs are drawn. It
  // also sets the engine visible, which the next line takes back.
  EndInputEdition();
  _engine->SetState({.editing = false, .visible = false});
  _engine->SetDisplayed(false);
  _shown = false;
}

void Companion::UpdateDisplay() {
  if (!_shown) return;
  // The relations come first, as ComputeAnalysedBodies reads the lists they leave in the inputs.
  UpdateRelations();
  ComputeAnalysedBodies();
  ApplyViewTransformation();
  _engine->Refresh();
}

void Companion::UpdateRelations() {
  const Elements analysed = GetAnalysedElements();
  if (analysed.empty()) return;
  // Only the chains of the analysed curves are asked for, and the sketch may be vast.
  const ZAXSkmTopologicalAnalysis analysis(_sketch, analysed.OfType<ZAXI2DCurve>());
  // Inputs with the same domains share one list. Two curves of one profile get the same pointer,
  // by which ComputeAnalysedBodies sees that it need add the profile only once.
  std::map<ZAXRawCollint, std::shared_ptr<Elements>> connected;
  for (ZAXCurvatureInput& input : _inputs) {
    if (IsExcluded(input.element)) continue;
    const ZAXRawCollint domains = analysis.GetDomains(input.element);
    auto& related = connected[domains];
    if (!related) {
      related = std::make_shared<Elements>();
      for (const int number : domains) related->Append(analysis.GetDomain(number).GetGeometry());
    }
    input.related = related;
  }
}

void Companion::ComputeAnalysedBodies() {
  Elements related;
  std::unordered_set<const Elements*> handled;
  for (const ZAXCurvatureInput& input : _inputs) {
    if (input.related && handled.insert(input.related.get()).second) related.Append(*input.related);
  }
  const Elements curves = FilterAnalysable(std::move(related));
  _engine->SetBody(ZAXBody::Assemble(curves));

  // Only what is drawn is watched, so however many curves go together, one update sees to them all.
  _featureEvents.RemoveSubscriberCallbacks();
  for (const auto& feature : curves.OfType<ZAXISpecEvents>()) {
    _featureEvents.AddCallback(feature->GetDeletionEvent(), [this] { UpdateDisplay(); });
  }
}

// The sketch of a drawing's view is not displayed in its own coordinates.
void Companion::ApplyViewTransformation() {
  const auto position = _sketch.As<ZAXISketchPositionForISODisplay>();
  if (!position || !_sketch->IsAKindOf("View4VK")) return;
  // A matrix without an inverse leaves the engine's transformation as it was.
  if (const auto matrix = position->GetMatrix().Inverse()) _engine->SetViewTransformation(_sketch->GetPlane(), *matrix);
}

void Companion::OnAnalysisEnded(bool accepted) {
  // Recorded first, because EndInputEdition decides by it whether to restore the inputs.
  _accepted = accepted;
  EndInputEdition();
}

// Shows the analysis again only if it was on display when the sketch was last left.
void Companion::OnSketchEditionEntered() {
  if (!std::exchange(_sketchInEdition, true) && _resume) ShowAnalysis();
}

void Companion::OnSketchEditionLeft() {
  if (!std::exchange(_sketchInEdition, false)) return;
  // Without the option to resume, the engine and the subscriptions to the sketch are given up, so
  // entering it again is not noticed until For attaches it anew.
  if (!GetLoadOptions().resumeCurvatureAnalysis) return AttachToSketch(nullptr);
  // Remembered before HideAnalysis clears the flag.
  _resume = _shown;
  HideAnalysis();
}
