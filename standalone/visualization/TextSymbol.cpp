#include "host/visualization/TextSymbol.h"

namespace {

// Finds the middle of the first thing drawn.
class Locator : public ZAXRenderTarget {
 public:
  void DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet&) override {
    const ZAXMathPoint& before = points[(points.size() - 1) / 2];
    Find(before + (points[points.size() / 2] - before) / 2);
  }
  void DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol, const ZAXGraphicAttributeSet&) override { Find(at); }
  void DrawText(const ZAXMathPoint& at, const std::string&, ZAXTextAnchor, const ZAXGraphicAttributeSet&) override {
    Find(at);
  }

  std::optional<ZAXMathPoint> found;

 private:
  void Find(const ZAXMathPoint& point) { found = found.value_or(point); }
};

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
  Locator locator;
  if (rep) rep->Draw(ZAXRender(locator, nullptr));
  if (!locator.found) return nullptr;
  return Make<ZAXCustomRep>(Make<CaptionGP>(*locator.found, _text), ZAXGraphicAttributeSet{.color = _color});
}
