/*
 * Turns the features of a sketch, and the paper under them, into colours, line styles and drawing
 * calls. A feature takes two steps: StyleOf gives its attributes, including whether it is hidden,
 * and DrawFeature draws only its shape. DrawFeature does not look at the hidden flag, so a caller
 * has to ask StyleOf first. Lengths meant for the screen are in millimetres and become model
 * lengths through GetMMFromModelRatio, so they keep their size at every zoom.
 */
#include "standalone/desktop/Figures.h"

#include "host/frame.h"
#include "host/settings.h"
#include "host/sketch/Display.h"
#include "standalone/desktop/Annotations.h"
#include "standalone/desktop/Colors.h"
#include "standalone/sketch/Links.h"
#include "standalone/visualization/ModelDisplay.h"

namespace {

constexpr double kSag = 0.04;            // screen millimetres between a curve and its chords
constexpr double kTangentLength = 12;    // screen millimetres to either side of a control point
constexpr double kClosestGridLines = 3;  // screen millimetres
constexpr int kMostGridLines = 1000;

// Unknown stands both for a diagnosis switched off in the settings and for a feature without a
// diagnostic interface. It has no trouble colour and does not count as under-defined.
ZAXElementStatus StatusOf(model::Feature& feature) {
  if (!ZAXSketcherSettings::GetSketcherSettings()->GetDiagElts()) return ZAXElementStatus::Unknown;
  const auto* diagnosis = QueryPointer<ZAXI2DCstDiagnostic>(&feature);
  return diagnosis ? diagnosis->GetDiagnostic() : ZAXElementStatus::Unknown;
}

std::optional<ZAXColor> ColorOfTrouble(ZAXElementStatus status) {
  switch (status) {
    case ZAXElementStatus::OverDefined:
      return Colors::kOverDefined;
    case ZAXElementStatus::Inconsistent:
      return Colors::kInconsistent;
    case ZAXElementStatus::NotChanged:
      return Colors::kNotSolved;
    default:
      return std::nullopt;
  }
}

ZAXGraphicAttributeSet StyleOfElement(model::Element& element, ZAXElementStatus status) {
  const EltType type = element.GetEltType();
  const bool isPoint = element.GetKind() == model::Kind::Point;
  // A tangent counts as non-standard whatever its type, so it gets the thin line, the construction
  // colour and the lowest layer.
  const bool isStandard = type == EltType::Standard && element.GetKind() != model::Kind::Tangent;
  ZAXGraphicAttributeSet style;
  style.hidden = element.GetKind() == model::Kind::Other || (element.IsOfAxisSystem() && !isPoint);
  style.priority = static_cast<int>(isPoint ? Layer::Points : isStandard ? Layer::Curves : Layer::Construction);
  style.thickness = isStandard && !isPoint ? 2 : 1;
  style.lineType = isStandard                 ? ZAXLineType::Solid
                   : type == EltType::Axis    ? ZAXLineType::DotDashed
                   : type == EltType::Phantom ? ZAXLineType::Dotted
                                              : ZAXLineType::Dashed;
  // The first match wins: a construction curve keeps its colour even when linked, while a
  // construction point goes on to the later cases.
  style.color = !isStandard && !isPoint                    ? Colors::kConstruction
                : element.IsLinked()                       ? Colors::kLinked
                : status == ZAXElementStatus::UnderDefined ? Colors::kUnderDefined
                                                           : Colors::kStandard;
  if (model::IsDormant(element)) style.color = Colors::kInactive;
  return style;
}

ZAXGraphicAttributeSet StyleOfConstraint(model::Feature& feature, const ZAXI2DConstraint& constraint) {
  const auto isHidden = [](const auto& input) { return input && !input->IsShown(); };
  ZAXGraphicAttributeSet style;
  // One hidden input is enough to hide the constraint; null inputs are passed over.
  style.hidden = !Query<ZAXIDimProvider>(&feature.Owner())->GetFilter().Shows(constraint.GetCstType()) ||
                 std::ranges::any_of(feature.Inputs(), isHidden);
  style.priority = static_cast<int>(Layer::Constraints);
  const bool isDimension = Get2DCstGenericType(constraint.GetCreationCode()) == ZAX2DCstGenericType::Dimension;
  style.color = !isDimension                                   ? Colors::kRelation
                : constraint.GetMode() == ZAXCstMode::Measured ? Colors::kConstruction
                                                               : Colors::kDimension;
  return style;
}

ZAXMarkerSymbol MarkerOf(const model::Element& point) {
  // A point of the axis system is a ring whatever its own symbol. A default symbol on a
  // non-standard point falls through to the square.
  if (point.GetSymbol() == ZAXPointSymbol::Circle || point.IsOfAxisSystem()) return ZAXMarkerSymbol::Ring;
  if (point.GetSymbol() == ZAXPointSymbol::Default && point.GetEltType() == EltType::Standard)
    return ZAXMarkerSymbol::Plus;
  return ZAXMarkerSymbol::Square;
}

void DrawGrid(const ZAXRender& render, const ZAXMathBox2D& box, double step) {
  // Bounds the work: a box more than 1000 steps wide or high gets no grid at all.
  if (std::max(box.Size().x, box.Size().y) > kMostGridLines * step) return;
  // Counts whole steps instead of adding up coordinates, so rounding errors do not pile up. With a
  // low edge of -25 and a step of 10 it starts at -2, which is the line at -20.
  for (double x = std::ceil(box.low.x / step); x * step <= box.high.x; ++x) {
    render.DrawPolyline<ZAXMathPoint2D>({{x * step, box.low.y}, {x * step, box.high.y}});
  }
  for (double y = std::ceil(box.low.y / step); y * step <= box.high.y; ++y) {
    render.DrawPolyline<ZAXMathPoint2D>({{box.low.x, y * step}, {box.high.x, y * step}});
  }
}

}  // namespace

ZAXGraphicAttributeSet StyleOf(model::Feature& feature, bool diagnose) {
  auto* const element = feature.AsElement();
  const auto* const constraint = element ? nullptr : dynamic_cast<ZAXI2DConstraint*>(&feature);
  if ((!element && !constraint) || feature.IsNull() || !feature.IsShown() || ModelDisplay::Get().IsLeftOut(&feature)) {
    return {.hidden = true};
  }
  const bool isPreview = !feature.IsPickable();
  // Previews and undiagnosed features take UnderDefined as their status. It has no trouble colour,
  // but gives ordinary elements the under-defined colour.
  const auto status = diagnose && !isPreview ? StatusOf(feature) : ZAXElementStatus::UnderDefined;
  auto style = element ? StyleOfElement(*element, status) : StyleOfConstraint(feature, *constraint);
  // A trouble colour beats the feature's own colour, which beats the one chosen by type, including
  // that of a dormant element.
  style.color = ColorOfTrouble(status).value_or(feature.GetColor().value_or(style.color));
  // Emphasis comes last because it has to win over trouble colours too. It leaves the line type
  // and the layer as they are.
  if (const auto* emphasis = ModelDisplay::Get().FindEmphasis(&feature)) {
    style.color = emphasis->color;
    style.thickness = emphasis->thickness;
  }
  return style;
}

void DrawFeature(const ZAXRender& render, model::Feature& feature) {
  auto* const element = feature.AsElement();
  if (!element) {
    if (auto* constraint = dynamic_cast<ZAXI2DConstraint*>(&feature)) DrawConstraint(render, constraint);
  } else if (element->GetKind() == model::Kind::Point) {
    render.DrawMarker(static_cast<model::Point*>(element)->GetPosition(), MarkerOf(*element));
  } else if (element->GetKind() == model::Kind::Tangent) {
    const ZAXMathLine2D line = dynamic_cast<IDMLine2D&>(feature).GetLineData();
    const double reach = kTangentLength * render.GetMMFromModelRatio();
    render.DrawPolyline(std::vector{line.EvalPoint(-reach), line.EvalPoint(reach)});
  } else if (element->IsCurve()) {
    const auto& curve = *static_cast<model::Curve*>(element);
    // The tolerance shrinks as the view zooms in: at 2 model units per screen millimetre the
    // chords may stray 0.08 units, at 0.5 only 0.02.
    render.DrawPolyline(curve.Discretize(curve.GetRange(), kSag * render.GetMMFromModelRatio()));
  }
}

void DrawPaper(const ZAXRender& render, const ZAXMathBox2D& visible) {
  const auto* settings = ZAXSketcherSettings::GetSketcherSettings();
  const double mm = render.GetMMFromModelRatio();
  if (settings->GetDisplayGrid()) {
    // Scales the step by the power of ten that puts lines at least 3 screen millimetres apart, and
    // less than 30. With a step of 10 and 5 units per millimetre, log10(15 / 10) rounds up to 1
    // and the step becomes 100, or 20 millimetres on screen. Zoomed in, the exponent turns
    // negative and the grid gets finer than the setting.
    const double decades = std::ceil(std::log10(kClosestGridLines * mm / settings->GetGridStep()));
    const double step = settings->GetGridStep() * std::pow(10, decades);
    DrawGrid(render.Styled({.color = Colors::kFineGrid}), visible, step);
    DrawGrid(render.Styled({.color = Colors::kCoarseGrid}), visible, 10 * step);
  }
  const auto axis = [&](ZAXColor color, ZAXMathPoint2D from, ZAXMathPoint2D to, ZAXMathVector2D label,
                        const char* name) {
    const ZAXRender colored = render.Styled({.color = color});
    colored.DrawPolyline(std::vector{from, to});
    // The label offset is in screen millimetres from the axis end and points back into the box, so
    // the letter stays visible at the edge.
    colored.DrawText(to + label * mm, name, ZAXTextAnchor::MiddleLeft);
  };
  axis(Colors::kHAxis, {visible.low.x, 0}, {visible.high.x, 0}, {-5, 3}, "H");
  axis(Colors::kVAxis, {0, visible.low.y}, {0, visible.high.y}, {1, -3}, "V");
}
