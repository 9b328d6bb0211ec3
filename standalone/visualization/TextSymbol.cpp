/*
 * Shows a caption on a leader whose foot lies on an element. Refresh and Dispose put the symbol in
 * its set and take it out, and BuildRep finds the foot anew at each call, so the caption follows
 * an element that has moved.
 */
#include "host/visualization/TextSymbol.h"

#include "host/sketch/Indicator.h"
#include "standalone/visualization/Recording.h"

namespace {

ZAXMathPoint MiddleOf(const std::vector<ZAXMathPoint>& points) {
  // The middle by count, not by length: of 5 points it is the third, of 4 it is halfway between
  // the second and third, and a marker gives its single point.
  const ZAXMathPoint& before = points[(points.size() - 1) / 2];
  return before + (points[points.size() / 2] - before) / 2;
}

std::optional<ZAXMathPoint> FootOn(const ZAXBaseUnknown_var& element) {
  // An element that describes its own indicator point settles the foot; others are drawn into a
  // recording, whose first stroke gives it.
  if (const auto description = element.As<ZAXIIndicatorDescription>()) return description->GetPoint();
  const auto visu = element.As<ZAXI3DGeoVisu>();
  const auto rep = visu.IsNull() ? nullptr : visu->BuildRep();
  const Recording drawn = rep ? Recording::Of(*rep, nullptr) : Recording();
  if (drawn.strokes.empty()) return std::nullopt;
  return MiddleOf(drawn.strokes.front().points);
}

// A text at the end of a short leader that rises to the right, whatever the view.
class CaptionGP : public ZAXDynamicGP {
 public:
  CaptionGP(const ZAXMathPoint& foot, ZAXUnicodeString text) : _foot(foot), _text(std::move(text)) {}

  void ImmediateDraw(const ZAXRender& render) const override {
    constexpr ZAXMathPoint2D kLeaderEnd{5, 5};  // screen millimetres
    // From here on, the origin is the foot and a unit is a screen millimetre, so the leader keeps
    // its size at any zoom.
    const ZAXRender facing = render.Facing(_foot);
    facing.DrawPolyline(std::vector{ZAXMathO2D, kLeaderEnd});
    facing.DrawText(kLeaderEnd, _text, ZAXTextAnchor::MiddleLeft);
  }

 private:
  ZAXMathPoint _foot;
  ZAXUnicodeString _text;
};

}  // namespace

void ZAXGuiTextSymbol::Refresh() {
  // AddElement returns false for a symbol already in the set and then reports nothing, so the
  // update has to announce the change.
  if (!_set->AddElement(this)) _set->UpdateElement(this);
}

void ZAXGuiTextSymbol::Dispose() { _set->RemoveElement(this); }

ZAXRep_var ZAXGuiTextSymbol::BuildRep() {
  const auto foot = FootOn(_element);
  // Without a foot there is no figure, and the set's Draw passes over a null representation.
  if (!foot) return nullptr;
  return Make<ZAXCustomRep>(Make<CaptionGP>(*foot, _text), ZAXGraphicAttributeSet{.color = _color});
}
