/*
 * Draws one arrow from a stored origin and direction and remembers the handle that was clicked.
 * The setters change the state, and Show then rebuilds the figure through BuildRep.
 */
#include "foundation/ZAXSkuDirManip.h"

ZAXSkuDirManip::ZAXSkuDirManip(ZAXCommand* owner, bool manipulable)
    : ZAXSkuManipulatorBase(owner, {Style::Passive}, manipulable),
      _look{.color = manipulable ? ZAXPalette::kClickableArrow : ZAXPalette::kPassiveArrow,
            .thickness = 2,
            .priority = kHighlighted.priority} {}

bool ZAXSkuDirManip::SetOriginAndDirection(ZAXMathPoint2D origin, ZAXMathVector2D direction) {
  if (!GetSketchPlane()) return false;
  _arrow.emplace(origin, direction);
  Show();
  return true;
}

void ZAXSkuDirManip::SetHighlight(bool on, bool refresh) {
  _isHighlighted = on;
  if (refresh) Show();
}

void ZAXSkuDirManip::OnActivate(int handle) {
  // Recorded before the base class notifies the owner, so the owner can already read the handle
  // while it reacts.
  _activeHandle = handle;
  Super::OnActivate(handle);
}

void ZAXSkuDirManip::BuildRep() {
  if (!_arrow) return;
  ZAXGraphicAttributeSet look = _look;
  if (_isHighlighted) {
    look.color = kHighlighted.color;
    look.thickness = 3;
  }
  Figure(1, look).AddFixedArrow(_arrow->origin, _arrow->direction);
}
