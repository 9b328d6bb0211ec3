#include "host/visualization/TextSymbol.h"

#include "standalone/visualization/Recording.h"

namespace {

ZAXMathPoint MiddleOf(const std::vector<ZAXMathPoint>& points) {
  const ZAXMathPoint& before = points[(points.size() - 1) / 2];
  return before + (points[points.size() / 2] - before) / 2;
}

// A text at the end of a short leader that rises to the right, whatever the view.
class CaptionGP : public ZAXDynamicGP {
 public:
  CaptionGP(const ZAXMathPoint& foot, ZAXUnicodeString text) : _foot(foot), _text(std::move(text)) {}

  void ImmediateDraw(const ZAXRender& render) const override {
    constexpr ZAXMathPoint2D kLeaderEnd{5, 5};  // screen millimetres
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
  if (!_set->AddElement(this)) _set->UpdateElement(this);
}

void ZAXGuiTextSymbol::Dispose() { _set->RemoveElement(this); }

ZAXRep_var ZAXGuiTextSymbol::BuildRep() {
  const auto visu = _element.As<ZAXI3DGeoVisu>();
  const auto rep = visu.IsNull() ? nullptr : visu->BuildRep();
  const Recording drawn = rep ? Recording::Of(*rep, nullptr) : Recording();
  if (drawn.strokes.empty()) return nullptr;
  const auto caption = Make<CaptionGP>(MiddleOf(drawn.strokes.front().points), _text);
  return Make<ZAXCustomRep>(caption, ZAXGraphicAttributeSet{.color = _color});
}
