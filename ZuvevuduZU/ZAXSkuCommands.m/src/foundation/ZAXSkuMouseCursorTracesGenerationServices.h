#pragma once

#include "host/system/Status.h"
#include "host/visualization/Viewer.h"

// Records the strokes of the pointer and draws them over the view. They are kept in pixels, so the owner resets them
// when the viewpoint changes.
class ZAXSkuMouseCursorTracesGenerationServices : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXSkuMouseCursorTracesGenerationServices, ZAXBaseUnknown)

  ZAXSkuMouseCursorTracesGenerationServices();
  ~ZAXSkuMouseCursorTracesGenerationServices() override { Reset(); }

  // Extends the stroke to the pointer. E_FAIL before any mouse event, S_FALSE while the stroke has one point.
  ZAXStatus AddCurrentPosition();
  // Ends the stroke. The traces come back with the next one.
  void Hide();
  // False without a viewer or an editor.
  bool Show();
  // Forgets all strokes.
  void Reset();

  // Called when the view is panned, zoomed or turned. It replaces any earlier one.
  void SetViewpointCallback(std::function<void()> callback);

 private:
  using Stroke = std::vector<ZAXMathPoint2D>;
  enum class State { Shown, NotShown, Hidden };

  void BuildReps();
  void RemoveReps();
  void EndStroke();
  void ShowStrokes();
  void Redraw() const;

  ZAXViewer_var _viewer;
  ZAXSubscription _viewpointCallback;
  ZAXGraphicAttributeSet _attributes;
  ZAXBagRep_var _bag;
  ZAXCustomRep_var _currentRep;
  ZAXCustomRep_var _finishedRep;
  Stroke _current;
  std::vector<Stroke> _finished;
  State _state = State::NotShown;
};
