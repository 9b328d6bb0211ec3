/*
 * Keeps the state of a shape while it is being drawn, and turns it into a preview or a model.
 * Positions arrive through SetStep and then SetGripPointData, which stores under the current step.
 * The concrete shape supplies Place, Draft, Measure and Build, and the code here calls them with
 * the stored grip points, mostly with the cursor standing in for the current one.
 */
#include "standalone/assistant/Shape.h"

#include "host/sketch.h"

// A length without a range of its own starts at twice the resolution, so that two points that far
// apart do not count as coincident. The last grip is the one that settles the value: once it is
// given, the parameter is no longer sensitive.
ZAXSktParameter_var ZAXSktAssistantShape::AddParameter(ZAXString name, ZAXQuantity quantity, int lastGrip,
                                                       std::optional<ZAXSktRange> range) {
  constexpr ZAXSktRange kLengths{2 * geometry::kResolution, geometry::kFar};
  if (!range && quantity == ZAXQuantity::Length) range = kLengths;
  auto parameter = Make<ZAXSktParameter>(std::move(name), quantity, range.value_or(ZAXSktRange()));
  _parameters.emplace_back(parameter, lastGrip);
  return parameter;
}

ZAXList<ZAXISktParameter_var> ZAXSktAssistantShape::GetParams() {
  ZAXList<ZAXISktParameter_var> parameters;
  for (const auto& [parameter, lastGrip] : _parameters) parameters.push_back(parameter);
  return parameters;
}

void ZAXSktAssistantShape::UpdateSensitivities() {
  for (const auto& [parameter, lastGrip] : _parameters) parameter->SetSensitivity(!Has(lastGrip));
}

ZAXStatus ZAXSktAssistantShape::SetStep(int grip) {
  _step = grip;
  return S_OK;
}

ZAXStatus ZAXSktAssistantShape::SetGripPointData(const ZAXSktGripData& data) {
  SetGrip(_step, data);
  return S_OK;
}

void ZAXSktAssistantShape::SetGrip(int grip, const ZAXSktGripData& data) {
  _grips[grip] = data;
  // A grip point given again moves to the end, so that each is listed once and GetReferencePoint
  // finds the latest.
  std::erase(_order, grip);
  _order.push_back(grip);
  _cursor = data.position;
  UpdateSensitivities();
}

void ZAXSktAssistantShape::UnsetGripPoint(int grip) {
  if (!Has(grip)) return;
  // Snaps are matched to the grip point by position, so they must go while At can still look it
  // up.
  std::erase_if(_snaps, [&](const ZAXSktConstraint& snap) { return snap.position == At(grip); });
  _grips.erase(grip);
  std::erase(_order, grip);
  for (const auto& [parameter, lastGrip] : _parameters) {
    if (lastGrip == grip) parameter->Free();
  }
  UpdateSensitivities();
}

void ZAXSktAssistantShape::Reset() {
  _grips.clear();
  _order.clear();
  _snaps.clear();
  _model.clear();
  _step = 1;
  for (const auto& [parameter, lastGrip] : _parameters) parameter->SetValue(0, ZAXSktParamState::Unset);
  UpdateSensitivities();
}

ZAXSktAssistantShape::Grips ZAXSktAssistantShape::GetGrips() const {
  Grips grips;
  for (const auto& [grip, data] : _grips) grips[grip] = data.position;
  return grips;
}

// Works on a copy, so trying out a cursor position leaves the stored grip points alone.
ZAXSktAssistantShape::Grips ZAXSktAssistantShape::GripsWith(ZAXMathPoint2D cursor) const {
  Grips grips = GetGrips();
  grips[_step] = cursor;
  return grips;
}

ZAXI2DPoint_var ZAXSktAssistantShape::GetSharedPoint(int grip) const {
  return Has(grip) && !_grips.at(grip).point.IsNull() ? _grips.at(grip).point.As<ZAXI2DPoint>() : nullptr;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantShape::GetReferencePoint() const {
  return _order.empty() ? std::nullopt : std::optional(At(_order.back()));
}

// The placed position is tried in a throwaway draft, and there is no result when the shape cannot
// be drawn with it.
std::optional<ZAXMathPoint2D> ZAXSktAssistantShape::GetPointData(ZAXMathPoint2D cursor) {
  const ZAXMathPoint2D at = Place(cursor);
  ShapeDraft draft;
  return Draft(GripsWith(at), draft) ? std::optional(at) : std::nullopt;
}

void ZAXSktAssistantShape::UpdateParamPos(ZAXMathPoint2D cursor) {
  _cursor = cursor;
  Measure(GripsWith(cursor));
}

// The argument is not read. PlaceByValues starts from the last cursor position and decides whether
// the values are enough to do without a click.
std::optional<ZAXMathPoint2D> ZAXSktAssistantShape::SetParamValue(double) {
  const auto at = PlaceByValues(_cursor);
  return at ? GetPointData(*at) : std::nullopt;
}

ZAXRep_var ZAXSktAssistantShape::BuildAssistantRep(ZAXMathPoint2D cursor) {
  ShapeDraft draft;
  Draft(GripsWith(cursor), draft);
  for (const auto& [grip, data] : _grips) draft.AddPoint(data.position);
  return draft.BuildRep();
}

ZAXStatus ZAXSktAssistantShape::CreateModel(ZAXListValZAXBaseUnknown_var& created) {
  if (!IsComplete()) return E_FAIL;
  ShapeBuilder builder(*this, false);
  Build(builder);
  // This must be set before the snaps become constraints, because they find their subject through
  // GetModelAccess, which searches this list. It holds the shape without those constraints.
  _model = builder.GetCreated();
  if (_model.empty()) return E_FAIL;

  // The exchange empties the list, so a snap is not turned into a constraint twice.
  for (const auto& snap : std::exchange(_snaps, {})) builder.Keep(snap.CreateModel(*this));
  created.Append(builder.GetCreated());
  return S_OK;
}

IDMCurve2D_var ZAXSktAssistantShape::GetGeomData() {
  if (!IsComplete()) return nullptr;
  // A deleted element still reads as it was.
  ShapeBuilder builder(*this, true);
  Build(builder);
  ZAXSkmRestrictedServices::DeleteAll(builder.GetCreated());
  return builder.GetCreated().empty() ? nullptr : builder.GetCreated().front().As<IDMCurve2D>();
}

// Where a grip point has no point of its own, it is the curve that passes through what it snapped to.
ZAXBaseUnknown_var ZAXSktAssistantShape::GetModelAccess(ZAXSktAccess access, ZAXMathPoint2D position) {
  if (_model.empty()) return nullptr;
  if (access == ZAXSktAccess::Point) {
    for (const auto& point : _model.OfType<IDMPoint2D>()) {
      if (Coincide(point->GetPosition(), position)) return point;
    }
  }
  return _model.front();
}
