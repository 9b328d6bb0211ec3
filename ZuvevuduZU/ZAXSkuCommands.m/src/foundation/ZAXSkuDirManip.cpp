#include "foundation/ZAXSkuDirManip.h"

ZAXSkuDirManip::ZAXSkuDirManip(ZAXCommand* owner, bool manipulable)
    : ZAXSkuManipulatorBase(owner, {Style::Passive}, manipulable),
      _look{.color = manipulable ? ZAXPalette::kClickableArrow : ZAXPalette::kPassiveArrow,
            .thickness = 3,
            .priority = kHighlighted.priority,
            .hidden = true} {}

bool ZAXSkuDirManip::SetOriginAndDirection(ZAXMathPoint2D origin, ZAXMathVector2D direction) {
  if (!GetSketchPlane()) return false;
  _arrow.emplace(origin, direction);
  Show();
  return true;
}

void ZAXSkuDirManip::SetHighlight(bool on, bool refresh) {
  _look.hidden = !on;
  if (refresh) Show();
}

void ZAXSkuDirManip::OnActivate(int handle) {
  _activeHandle = handle;
  Super::OnActivate(handle);
}

void ZAXSkuDirManip::BuildRep() {
  if (_arrow) Figure(1, _look).AddFixedArrow(_arrow->origin, _arrow->direction);
}
