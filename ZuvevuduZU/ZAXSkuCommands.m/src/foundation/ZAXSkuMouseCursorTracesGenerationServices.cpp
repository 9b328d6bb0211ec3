/*
 * Collects pointer positions into pixel polylines and draws them in the overlay viewpoint of the
 * viewer that was current at construction. The stroke in progress and the finished strokes have
 * separate representations under one bag, so that extending a stroke rebuilds a single polyline.
 * Hide closes the stroke and filters the bag. The next AddCurrentPosition redraws the finished
 * strokes and lifts the filter.
 */
#include "foundation/ZAXSkuMouseCursorTracesGenerationServices.h"

#include "foundation/FeedbackContext.h"

ZAXSkuMouseCursorTracesGenerationServices::ZAXSkuMouseCursorTracesGenerationServices()
    : _viewer(ZAXViewer::GetCurrentViewer()), _attributes{.color = TraceColor(), .thickness = 2, .pickable = false} {}

ZAXStatus ZAXSkuMouseCursorTracesGenerationServices::AddCurrentPosition() {
  const auto mouse = _viewer ? _viewer->GetLastMouseEvent() : std::nullopt;
  if (mouse) _current.push_back(mouse->pixel);
  // Show builds the representations even where it returns false, so _currentRep exists below.
  if (_state == State::NotShown) Show();
  if (_state == State::Hidden) ShowStrokes();
  if (!mouse) return E_FAIL;
  if (_current.size() < 2) return S_FALSE;
  _currentRep->RemoveAllGPs();
  _currentRep->AddGP(Make<ZAX2DPolylineGP>(_current), _attributes);
  Redraw();
  return S_OK;
}

void ZAXSkuMouseCursorTracesGenerationServices::Hide() {
  EndStroke();
  if (!_bag) return;
  _bag->SetFiltered(true);
  _state = State::Hidden;
  Redraw();
}

bool ZAXSkuMouseCursorTracesGenerationServices::Show() {
  // The former bag must go first: BuildReps overwrites _bag, after which the old one could no
  // longer be removed from the overlay.
  RemoveReps();
  BuildReps();
  if (!_viewer || !ZAXFrmEditor::GetCurrentEditor()) return false;
  _viewer->GetOverlayViewpoint().AddFurtiveRep(_bag);
  _state = State::Shown;
  Redraw();
  return true;
}

void ZAXSkuMouseCursorTracesGenerationServices::Reset() {
  _current.clear();
  _finished.clear();
  RemoveReps();
  _state = State::NotShown;
}

void ZAXSkuMouseCursorTracesGenerationServices::SetViewpointCallback(std::function<void()> callback) {
  if (_viewer) _viewpointCallback = _viewer->GetMainViewpoint().modified.Subscribe(std::move(callback));
}

void ZAXSkuMouseCursorTracesGenerationServices::BuildReps() {
  _bag = Make<ZAX2DBagRep>();
  _currentRep = Make<ZAX2DCustomRep>();
  _finishedRep = Make<ZAX2DCustomRep>();
  _bag->AddChild(_currentRep);
  _bag->AddChild(_finishedRep);
}

void ZAXSkuMouseCursorTracesGenerationServices::RemoveReps() {
  if (!_bag || !_viewer) return;
  // The exchange leaves _bag null, so a second call returns at once.
  _viewer->GetOverlayViewpoint().RemoveFurtiveRep(std::exchange(_bag, nullptr));
  Redraw();
}

void ZAXSkuMouseCursorTracesGenerationServices::EndStroke() {
  if (!_current.empty()) _finished.push_back(std::exchange(_current, {}));
}

void ZAXSkuMouseCursorTracesGenerationServices::ShowStrokes() {
  _finishedRep->RemoveAllGPs();
  for (const Stroke& stroke : _finished) _finishedRep->AddGP(Make<ZAX2DPolylineGP>(stroke), _attributes);
  _bag->SetFiltered(false);
  _state = State::Shown;
  Redraw();
}

void ZAXSkuMouseCursorTracesGenerationServices::Redraw() const {
  if (_viewer) _viewer->Draw();
}
