/*
 * Draws passive marks made of a dashed curve portion, circles and labels. Each class keeps what it
 * has to draw and turns it into figures when Show calls BuildRep. Setting points redraws at once,
 * while the curve portion and the label texts wait for a Show.
 */
#include "foundation/ZAXSkuIndications.h"

#include "foundation/FeedbackContext.h"

namespace {

constexpr ZAXColor kWhite{255, 255, 255};
constexpr bool kNotManipulable = false;

ZAXUnicodeString BreakLabel(const ZAXString& name, const char* fallback) {
  // The fallback steps in when the catalogue yields an empty text.
  const auto text = ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXComQOVBreak." + name + ".Message");
  return text.IsEmpty() ? fallback : text;
}

}  // namespace

ZAXSkuIndicTrimCrv::ZAXSkuIndicTrimCrv(ZAXCommand* owner, IDMCurve2D_var curve, ZAXParamRange portion)
    : ZAXSkuManipulatorBase(owner, {Style::Passive}, kNotManipulable), _curve(std::move(curve)), _portion(portion) {}

void ZAXSkuIndicTrimCrv::BuildRep() {
  // The portion lies on the curve itself, so the top priority lets it show over that.
  const ZAXGraphicAttributeSet look{.color = TraceColor(kWhite),
                                    .lineType = ZAXLineType::Dashed,
                                    .thickness = 2,
                                    .priority = ZAXGraphicAttributeSet::kTopPriority};
  Figure(1, look).AddCurve(_curve, _portion);
}

ZAXSkuIndicationPoint::ZAXSkuIndicationPoint(ZAXCommand* owner)
    : ZAXSkuManipulatorBase(owner, {Style::Passive}, kNotManipulable) {}

void ZAXSkuIndicationPoint::SetPoint(ZAXMathPoint2D point) {
  _point = point;
  Show();
}

void ZAXSkuIndicationPoint::BuildRep() {
  constexpr std::array kRadii{1.2, 0.7};
  // Handle 1 is the only one there is, because the constructor passes a single style.
  for (const double radius : kRadii) Figure(1, {.color = TraceColor(kWhite)}).AddFixedArc(_point, radius);
}

// As a handle it would keep the pointer from the very place where the user is working.
ZAXSkuBreakCmdManip::ZAXSkuBreakCmdManip(ZAXCommand* owner)
    : ZAXSkuManipulatorBase(owner, {Style::Passive}, kNotManipulable) {}

// Runs at the end of Create and overwrites both labels, so a caller's own texts have to be set
// after Create.
void ZAXSkuBreakCmdManip::AfterCreate() {
  SetTexts(BreakLabel("StartPoint", "Start Point"), BreakLabel("BreakPoint", "Break Point"));
}

void ZAXSkuBreakCmdManip::SetTexts(const std::optional<ZAXUnicodeString>& first,
                                   const std::optional<ZAXUnicodeString>& second) {
  if (first) _firstLabel = *first;
  if (second) _secondLabel = *second;
}

void ZAXSkuBreakCmdManip::SetPoints(ZAXMathPoint2D first, ZAXMathPoint2D second) {
  _firstPoint = first;
  _secondPoint = second;
  Show();
}

void ZAXSkuBreakCmdManip::BuildRep() {
  constexpr std::array kRadii{1.5, 0.9};
  constexpr double kLabelOffset = 6;
  const ManipFigure figure = Figure(1, kHighlighted);
  for (const double radius : kRadii) figure.AddFixedArc(_firstPoint, radius);
  // The labels go to opposite sides, so they stay apart even when the two points coincide.
  figure.AddFixedLabel(_firstPoint, ZAXMathJ2D, _firstLabel, ZAXTextAnchor::TopCenter, kLabelOffset);
  figure.AddFixedLabel(_secondPoint, -ZAXMathJ2D, _secondLabel, ZAXTextAnchor::BottomCenter, kLabelOffset);
}
