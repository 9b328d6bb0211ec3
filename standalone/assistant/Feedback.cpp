/*
 * Draws the pointer's marks and an element's figure as two separate models in the current editor.
 * ShowMarks builds one representation from the position and its snaps: a symbol, the curves and
 * lines that caused the snaps, and stacked captions. All showing and hiding goes through Show,
 * which takes the former model out before it puts in the next, so neither slot has more than one
 * on display.
 */
#include "standalone/assistant/Feedback.h"

#include "host/frame/Editor.h"
#include "host/settings/SketcherSettings.h"
#include "host/sketch/Elements.h"
#include "host/visualization.h"
#include "host/visualization/SketchReps.h"
#include "standalone/assistant/Texts.h"

namespace {

using Type = ZAXSktCstType;

constexpr ZAXGraphicAttributeSet kMark{.color = ZAXPalette::kHighlight, .thickness = 2, .priority = 14};
constexpr ZAXGraphicAttributeSet kGuide{.color = ZAXPalette::kHighlight, .lineType = ZAXLineType::Dotted};
constexpr ZAXGraphicAttributeSet kCoordinates{.color = ZAXPalette::kDefault, .priority = 14};

// A line of text beside the pointer and clear of its arrow, at any zoom. Row 0 is the lowest.
class CaptionGP : public ZAXDynamicGP {
 public:
  CaptionGP(ZAXMathPoint2D at, int row, ZAXUnicodeString text) : _at(at), _row(row), _text(std::move(text)) {}

  void ImmediateDraw(const ZAXRender& render) const override {
    // The offset is counted in text heights and scaled by the zoom ratio, which keeps it constant
    // on screen. Rows 0, 1 and 2 sit 1.2, 2.5 and 3.8 text heights up.
    const ZAXMathVector2D offset = ZAXMathVector2D{1.2, 1.2 + 1.3 * _row} * ZAXRenderTarget::kTextHeight;
    render.DrawText(_at + offset * render.GetMMFromModelRatio(), _text, ZAXTextAnchor::MiddleLeft);
  }

 private:
  ZAXMathPoint2D _at;
  int _row;
  ZAXUnicodeString _text;
};

// Empty for what needs no name.
ZAXString NameOf(const ZAXSktConstraint& snap, bool isCrossing) {
  switch (snap.type) {
    case Type::Coincident:
      return "Coincident";
    case Type::Midpoint:
      return "Midpoint";
    case Type::OnCurve:
      // A crossing takes precedence over an axis, so two axes met at once are captioned as a
      // crossing.
      return isCrossing ? "Crossing" : snap.parent.Is<ZAXI2DDirection>() ? "OnAxis" : "OnCurve";
    case Type::Horizontal:
      return "Horizontal";
    case Type::Vertical:
      return "Vertical";
    case Type::Tangent:
      return "Tangent";
    case Type::ThroughPoint:
      return "ThroughPoint";
    default:
      return {};
  }
}

ZAXMarkerSymbol SymbolOf(const ZAXListPtrZAXSktConstraint& snaps, bool isCrossing) {
  if (snaps.empty()) return ZAXMarkerSymbol::Plus;
  if (isCrossing) return ZAXMarkerSymbol::Cross;
  // Past the crossing test only the first snap decides, so the order of the list matters.
  if (snaps.front().type == Type::Coincident) return ZAXMarkerSymbol::DoubleRing;
  return snaps.front().type == Type::Midpoint ? ZAXMarkerSymbol::Square : ZAXMarkerSymbol::Ring;
}

// Lights up the curve that the snap rests on, and draws the line that it follows a little past both ends.
void AddCause(ZAXCustomRep& rep, const ZAXSktConstraint& snap) {
  if (const auto curve = snap.parent.As<IDMCurve2D>(); curve && snap.type != Type::Coordinate) {
    ZAXSktGraphicRepToolbox::Update2DRepForCurve(curve, rep, curve->GetRange(), kMark);
  }
  if (const auto* line = std::get_if<ZAXMathLine2D>(&snap.locus)) {
    // For an origin at (0, 0) and a position at (10, 0), the guide runs from (-2, 0) to (12, 0).
    rep.AddGP(Make<ZAX2DLineGP>(Lerp(line->origin, snap.position, -0.2), Lerp(line->origin, snap.position, 1.2)),
              kGuide);
  }
}

}  // namespace

void AssistantFeedback::ShowMarks(const ZAXSktModel& model) {
  const auto rep = Make<ZAXCustomRep>();
  const ZAXMathPoint2D at = model.position;
  // Being on one curve is a plain snap; being on two or more at once makes a crossing.
  const bool isCrossing = std::ranges::count(model.snaps, Type::OnCurve, &ZAXSktConstraint::type) > 1;
  rep->AddGP(Make<ZAX2DMarkerGP>(at, SymbolOf(model.snaps, isCrossing)), kMark);

  int row = 0;
  if (ZAXSketcherSettings::GetSketcherSettings()->GetCursorCoordinates()) {
    const ZAXMsgParameters coordinates{ZAXUnicodeString::BuildFromNum(at.x, 2),
                                       ZAXUnicodeString::BuildFromNum(at.y, 2)};
    // When shown, the coordinates take row 0 and the snap names start at row 1.
    rep->AddGP(Make<CaptionGP>(at, row++, AssistantText("Snap.Position", coordinates)), kCoordinates);
  }
  // Seeding the list with the empty name makes unnamed snaps count as already listed. The same
  // test drops repeats: both curves of a crossing yield one caption, and the row advances only
  // when a caption is added.
  ZAXList<ZAXString> named{ZAXString()};
  for (const auto& snap : model.snaps) {
    AddCause(*rep, snap);
    const ZAXString name = NameOf(snap, isCrossing);
    if (named.AppendUnique(name)) rep->AddGP(Make<CaptionGP>(at, row++, AssistantText("Snap." + name)), kMark);
  }
  Show(_marks, rep);
}

void AssistantFeedback::Hide() {
  Show(_figure, nullptr);
  Show(_marks, nullptr);
}

void AssistantFeedback::Show(ZAXModelForRep_var& shown, ZAXRep_var rep) {
  auto* editor = ZAXFrmEditor::GetCurrentEditor();
  // Without an editor the method leaves before touching the slot, which keeps whatever model it
  // held.
  if (!editor) return;
  if (shown) editor->GetISO().RemoveElement(shown);
  // A null representation empties the slot, which is how Hide clears both.
  shown = rep ? Make<ZAXModelForRep>(std::move(rep)) : nullptr;
  if (shown) editor->GetISO().AddElement(shown);
}
