#include "foundation/ConnectCurveManipulators.h"

#include "host/settings.h"

namespace {

constexpr std::array kEnds{1, 2};

// Any end but the first is the second.
template <class End>
End& AtEnd(std::array<End, 2>& ends, int end) {
  return ends[end == 1 ? 0 : 1];
}

ZAXMathLine2D Across(const ZAXMathLine2D& line) { return {line.origin, Perpendicular(line.direction)}; }

}  // namespace

ZAXSkuConnectCrvTensionManip::ZAXSkuConnectCrvTensionManip(ZAXCommand* owner, const ZAXMathLine2D& first,
                                                           const ZAXMathLine2D& second)
    : ZAXSkuManipulatorBase(owner, {Style::AlongDirection, Style::AlongDirection}), _ends{End{first}, End{second}} {}

void ZAXSkuConnectCrvTensionManip::AfterCreate() {
  for (const int end : kEnds) SetTranslationDirection(end, _ends[end - 1].arrow.direction);
  Show();
}

void ZAXSkuConnectCrvTensionManip::SetTension(int end, double tension) {
  _ends.at(end - 1).tension = tension;
  SetLabel(end, tension);
}

void ZAXSkuConnectCrvTensionManip::SetHandleDisplayFlag(bool hidden, int end) {
  AtEnd(_ends, end).look.hidden = hidden;
  Show();
}

void ZAXSkuConnectCrvTensionManip::SetLabel(int end, double tension) {
  _ends[end - 1].label = "T=" + FormatNumber(tension);
  Show();
}

// A hundredth of tension for each whole tenth of a millimetre; what is left over of a step is lost.
void ZAXSkuConnectCrvTensionManip::UpdateTension(int end, double travel) {
  constexpr double kTravelPerTension = 10;
  constexpr double kInsteadOfNegative = 0.01;
  double& tension = _ends[end - 1].tension;
  tension += RoundValue(travel / kTravelPerTension);
  if (tension < 0) tension = kInsteadOfNegative;
  SetLabel(end, RoundValue(tension));
}

void ZAXSkuConnectCrvTensionManip::OnManipulate(int handle, const ManipStep& step) {
  ZAXMathLine2D& arrow = _ends[handle - 1].arrow;
  arrow.origin -= step.translation;  // undoes the host's move of the figure
  UpdateTension(handle, Dot(step.translation, arrow.direction));
  Super::OnManipulate(handle, step);
}

void ZAXSkuConnectCrvTensionManip::BuildRep() {
  constexpr ZAXArrowShape kArrow{.length = 10, .head = 4};
  constexpr double kLabelOffset = 25;
  for (const int handle : kEnds) {
    const End& end = _ends[handle - 1];
    const ManipFigure figure = Figure(handle, end.look);
    figure.AddFixedArrow(end.arrow.origin, end.arrow.direction, kArrow);
    figure.AddFixedLabel(end.arrow.origin, end.arrow.direction, end.label, ZAXTextAnchor::TopCenter, kLabelOffset);
  }
}

ZAXSkuConnectCurveManip::ZAXSkuConnectCurveManip(ZAXCommand* owner)
    : ZAXSkuManipulatorBase(owner, {Style::Passive, Style::Passive}) {}

void ZAXSkuConnectCurveManip::SetGeometry(const ZAXMathLine2D& first, const ZAXMathLine2D& second) {
  _ends[0].tangent = first;
  _ends[1].tangent = second;
  _tensionManip = nullptr;
  if (ZAXSkuFLAGS::QOV_SKU_CONIC_MANIPULATION) {
    _tensionManip = MakeManipulator<ZAXSkuConnectCrvTensionManip>(GetOwner(), Across(first), Across(second));
  }
  Show();
}

void ZAXSkuConnectCurveManip::SetHandleDisplayFlag(bool hidden, int end) {
  AtEnd(_ends, end).look.hidden = hidden;
  if (_tensionManip) _tensionManip->SetHandleDisplayFlag(hidden, end);
  Show();
}

std::optional<double> ZAXSkuConnectCurveManip::GetTension(int end) const {
  return _tensionManip ? std::optional(_tensionManip->GetTension(end)) : std::nullopt;
}

void ZAXSkuConnectCurveManip::SetTension(int end, double tension) {
  if (_tensionManip) _tensionManip->SetTension(end, tension);
}

void ZAXSkuConnectCurveManip::OnActivate(int handle) {
  _activeHandle = handle;
  Super::OnActivate(handle);
}

void ZAXSkuConnectCurveManip::BuildRep() {
  for (const int handle : kEnds) {
    const End& end = _ends[handle - 1];
    Figure(handle, end.look).AddFixedArrow(end.tangent.origin, end.tangent.direction);
  }
}

void ZAXSkuConnectCurveManip::Clean() {
  Super::Clean();
  _tensionManip = nullptr;
}
