/*
 * Turns a pointer position or a typed distance into one signed offset, and that into a preview,
 * snap data and finally curves in the sketch. SetInputs must succeed first, since it builds the
 * operators that do the geometry; GetPointData and SetParamValue then both end in Apply, which
 * alone fills _offset. An empty _offset means that there is nothing to preview or create.
 * CreateModelElements leaves its curves in _results, from which ConstrainGrip and GetModelAccess
 * work afterwards.
 */
#include "operations/ZAXSktAssistantOffsetContour.h"

#include "ZAXSkuCmdServices.h"
#include "ZAXSkuCom2DServices.h"
#include "host/constraint/Enabled.h"
#include "host/settings.h"
#include "operations/ZAXSktOffsetParam.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
constexpr char kTexts[] = "ZAXCom2DOffsetContour";

void ShowIntersectionWarning(ZAXStatus diagnosis) {
  ZAXSkuCom2DServices::Warn(kTexts, {"CheckIntersection", diagnosis == E_UPDATECYCLE ? "Cycle" : "CheckIntersection"});
}

void ShowPartialOffsetWarning(int expected, int created) {
  const auto count = ZAXUnicodeString::BuildFromNum(created) + " / " + ZAXUnicodeString::BuildFromNum(expected) + ")";
  ZAXSkuCom2DServices::Warn(kTexts, "PartialOffset", {count});
}

}  // namespace

// A constraint that offers no diagnostic counts as fine and is answered unchanged. After a
// deletion the caller gets null and must not append it.
ZAXBaseUnknown_var UnlessOverDefining(const ZAXBaseUnknown_var& constraint) {
  const auto diagnostic = constraint.As<ZAXI2DCstDiagnostic>();
  if (!diagnostic || diagnostic->GetDiagnostic() != ZAXElementStatus::OverDefined) return constraint;
  ZAXSkmRestrictedServices::Delete(constraint);
  return nullptr;
}

ZAXSktAssistantOffsetContour::ZAXSktAssistantOffsetContour() : _parameter(Make<ZAXSktOffsetParam>("Offset")) {}

void ZAXSktAssistantOffsetContour::Reset() {
  _firstOperator.reset();
  _secondOperator.reset();
  _order = {};
  _offset = _sign = std::nullopt;
  _lastCursor = _circleCenter = std::nullopt;
  _lineDirection.reset();
  _grip.reset();
  _parameter->Free();
}

ZAXStatus ZAXSktAssistantOffsetContour::SetInputs(const OffsetOrder& order) {
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
  // The offset was valid for the former operators only, so it is taken out before they are
  // replaced. If the new inputs fail, it stays empty.
  const auto former = std::exchange(_offset, std::nullopt);
  // Otherwise a pointer that has not moved would be answered without being measured against the
  // new inputs.
  _lastCursor.reset();
  _firstOperator.emplace(sketch, order.request);
  _secondOperator.reset();
  if (order.bothSides) _secondOperator.emplace(sketch, order.request);
  if (const ZAXStatus status = _firstOperator->CheckInput(); Failed(status)) {
    ShowIntersectionWarning(status);
    return E_FAIL;
  }
  _order = order;
  // The new operators may refuse the former offset; then there is none until the pointer or a
  // value gives another.
  if (former) Apply(*former);
  AnalyseBase();
  return S_OK;
}

void ZAXSktAssistantOffsetContour::AnalyseBase() {
  const bool isSingle = _order.request.inputs.size() == 1;
  const bool snaps = isSingle && _order.request.propagation == ZAXPropagationMode::None;
  // Several curves, or one that propagates to its neighbours, have no single direction or centre
  // to snap with.
  _lineDirection = snaps ? _firstOperator->GetLineDirection() : std::nullopt;
  _circleCenter = snaps ? _firstOperator->GetCircleCenter() : std::nullopt;
  if (!isSingle) return;

  // Until the pointer says otherwise, a value goes up, to the right, or outwards.
  const auto base = _order.source ? _order.source : _order.request.inputs.front();
  if (const auto line = base.As<IDMLine2D>()) {
    const auto [x, y] = line->GetDirection();
    // A positive offset lies to the left of the line's direction. A line that runs up, (0, 1),
    // gets -1 and so goes right; one that runs left, (-1, 0), gets -1 below and so goes up.
    if (std::abs(x) < kResolution) _defaultSign = std::copysign(1.0, -y);
    if (std::abs(y) < kResolution) _defaultSign = std::copysign(1.0, x);
  } else if (base.Is<IDMCircle2D>()) {
    _defaultSign = -1;
  }
}

bool ZAXSktAssistantOffsetContour::Apply(double offset) {
  // The second side mirrors the first: 5 on one is -5 on the other. Both must accept, or neither
  // is shown, as _offset is then emptied.
  const bool isValid = _firstOperator->SetOffset(offset) && (!_secondOperator || _secondOperator->SetOffset(-offset));
  _offset = isValid ? std::optional(offset) : std::nullopt;
  return isValid;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantOffsetContour::GetPointData(ZAXMathPoint2D cursor) {
  if (!_firstOperator) return std::nullopt;
  // Asked again at the same place, it answers from the former measurement, including a failed one,
  // because _offset is empty then.
  if (!_lastCursor || _lastCursor->SquareDistanceTo(cursor) > ZAXZuvevuduZUTolerance::GetResolution2()) {
    _lastCursor = cursor;
    // The side is remembered only from a valid offset, so a typed value still has one after the
    // pointer has strayed to where no offset exists.
    if (Apply(_firstOperator->MeasureOffset(cursor))) _sign = std::copysign(1.0, *_offset);
  }
  return _offset ? _lastCursor : std::nullopt;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantOffsetContour::SetParamValue(double value) {
  // The next pointer position has to be measured even if it equals the last one, as _offset no
  // longer stems from it.
  _lastCursor.reset();
  // With the pointer last on the negative side, a typed 5 becomes -5, and a typed -5 changes to
  // the other side.
  if (_firstOperator && Apply(_sign.value_or(_defaultSign) * value)) return _firstOperator->GetPoint();
  // The field must not go on showing a value that the preview does not have.
  _parameter->Free();
  return std::nullopt;
}

void ZAXSktAssistantOffsetContour::UpdateParamPos(ZAXMathPoint2D /*cursor*/) {
  // The field shows a distance without its side; _sign keeps that.
  if (_offset) _parameter->Follow(std::abs(*_offset));
}

ZAXStatus ZAXSktAssistantOffsetContour::SetGripPointData(const ZAXSktGripData& data) {
  _grip = data;
  return S_OK;
}

ZAXList<ZAXRep_var> ZAXSktAssistantOffsetContour::BuildResultReps() const {
  if (!_offset) return {};
  ZAXList<ZAXRep_var> reps{_firstOperator->BuildRep()};
  if (_secondOperator) reps.push_back(_secondOperator->BuildRep());
  return reps;
}

ZAXList<ZAXSktAccess> ZAXSktAssistantOffsetContour::GetGeomAccesses() const {
  ZAXList<ZAXSktAccess> accesses{ZAXSktAccess::Point};
  if (_lineDirection) accesses.push_back(ZAXSktAccess::Line);
  if (_circleCenter) accesses.push_back(ZAXSktAccess::Circle);
  return accesses;
}

ZAXList<ZAXSktAccess> ZAXSktAssistantOffsetContour::GetStaticConstraintAccesses() const {
  return _order.GetPlainBase() ? ZAXList<ZAXSktAccess>{ZAXSktAccess::Point} : ZAXList<ZAXSktAccess>();
}

std::optional<ZAXMathLine2D> ZAXSktAssistantOffsetContour::GetLineData(ZAXMathPoint2D cursor) const {
  return _lineDirection ? std::optional(ZAXMathLine2D(cursor, *_lineDirection)) : std::nullopt;
}

std::optional<ZAXSktCircleData> ZAXSktAssistantOffsetContour::GetCircleData(ZAXMathPoint2D cursor) const {
  if (!_circleCenter) return std::nullopt;
  // The result is concentric with its base, so the cursor only sets the radius: centre (0, 0) and
  // cursor (3, 4) give 5.
  return ZAXSktCircleData{*_circleCenter, Distance(*_circleCenter, cursor)};
}

bool ZAXSktAssistantOffsetContour::IsValidParent(const ZAXBaseUnknown_var& candidate) const {
  if (_lineDirection || _circleCenter) return true;
  // Without the flag only points can hold a general contour. With it anything can, except the
  // inputs and their own end points, which the offset is derived from.
  if (!ZAXSkuFLAGS::QOV_EXTENDED_ASSISTANT_CST) return candidate.Is<IDMPoint2D>();
  return std::ranges::none_of(_order.request.inputs, [&](const ZAXBaseUnknown_var& input) {
    const auto curve = input.As<ZAXI2DCurve>();
    return input == candidate || (curve && (curve->GetStartPoint() == candidate || curve->GetEndPoint() == candidate));
  });
}

std::optional<ZAXSktConstraint> ZAXSktAssistantOffsetContour::GetPossibleCst(ZAXSktAccess access, ZAXSktCstType type,
                                                                             ZAXMathPoint2D cursor,
                                                                             const ZAXBaseUnknown_var& other) {
  // What a typed offset passes through, it does by chance.
  if (_parameter->IsTyped()) return std::nullopt;
  if (access == ZAXSktAccess::Line) return GetCstOnParallel(type, cursor, other);
  const bool isBasic = type == ZAXSktCstType::Coincident || type == ZAXSktCstType::Grid;
  if (access == ZAXSktAccess::Point && !isBasic && !ZAXSkuFLAGS::QOV_EXTENDED_ASSISTANT_CST) return std::nullopt;
  return Super::GetPossibleCst(access, type, cursor, other);
}

std::optional<ZAXSktConstraint> ZAXSktAssistantOffsetContour::GetCstOnParallel(ZAXSktCstType type,
                                                                               ZAXMathPoint2D cursor,
                                                                               const ZAXBaseUnknown_var& other) const {
  if (!_lineDirection) return std::nullopt;
  std::optional<ZAXMathPoint2D> through;
  if (const auto point = other.As<IDMPoint2D>(); point && type == ZAXSktCstType::ThroughPoint) {
    through = point->GetPosition();
  } else if (const auto circle = other.As<IDMCircle2D>(); circle && type == ZAXSktCstType::Tangent) {
    // The tangent on the cursor's side of the circle is taken. For direction (1, 0), centre (0,
    // 0), radius 2 and cursor (5, 3), the cross product is 3, so the line passes through (0, 2); a
    // cursor level with the centre counts as left.
    const bool isLeft = Cross(*_lineDirection, cursor - circle->GetCenter()) >= 0;
    through = circle->GetCenter() + Perpendicular(*_lineDirection) * (isLeft ? 1 : -1) * circle->GetRadius();
  }
  if (!through) return std::nullopt;
  return ZAXSktConstraint{type, ZAXMathLine2D(*through, *_lineDirection), other, ZAXSktAccess::Line};
}

ZAXStatus ZAXSktAssistantOffsetContour::CreateModelElements(ZAXListValZAXBaseUnknown_var& created) {
  if (!_offset) return E_FAIL;
  OffsetCreation creation(ZAXSktEditorToolbox::GetActiveSketch(), _order, *_offset);
  if (!creation.AddSide(*_firstOperator, false)) {
    // The inputs are checked again only to learn which warning fits. Nothing has been appended to
    // the caller's list yet.
    ShowIntersectionWarning(_firstOperator->CheckInput());
    return S_FALSE;
  }
  ZAXSkuCmdServices::ManageDatumModeAfterUse();
  // When the second side fails, the curves made so far are kept and the answer is S_FALSE.
  const bool isWhole = !_secondOperator || creation.AddSide(*_secondOperator, true);
  _results = creation.GetCurves();
  created.Append(_results);

  // Both sides with 3 copies make 6; fewer lead to a warning, not to a failure.
  const int expected = (_order.bothSides ? 2 : 1) * _order.copies;
  if (creation.GetCopyCount() != expected) ShowPartialOffsetWarning(expected, creation.GetCopyCount());
  if (creation.NeedsConstraints()) {
    created.Append(creation.Constrain());
    if (const auto constraint = UnlessOverDefining(ConstrainGrip())) created.push_back(constraint);
  }
  return isWhole ? S_OK : S_FALSE;
}

// An end of the result that lies on the point which was clicked stays there.
ZAXBaseUnknown_var ZAXSktAssistantOffsetContour::ConstrainGrip() const {
  if (!_grip || !_grip->point || _results.size() != 1) return nullptr;
  // The end point is tried before the start point, and the first one in place gets the only
  // constraint.
  for (const auto& end : {_results.front()->GetEndPoint(), _results.front()->GetStartPoint()}) {
    if (end && Distance(end->GetPosition(), _grip->point->GetPosition()) <= kResolution) {
      return ConstrainIfEnabled(Cst::Coincident, end, _grip->point);
    }
  }
  return nullptr;
}

ZAXBaseUnknown_var ZAXSktAssistantOffsetContour::GetModelAccess(ZAXSktAccess access, ZAXMathPoint2D position) {
  const bool isSingle = _order.request.inputs.size() == 1 && _order.request.propagation == ZAXPropagationMode::None;
  if (!isSingle || _results.size() != 1 || _results.front().IsNull()) return nullptr;
  const auto& result = _results.front();
  if (!GetStaticConstraintAccesses().Contains(access) || !AreRelationsEnabled()) return result;
  // One point serves all calls: the first position places it, later ones are ignored.
  if (!_modelPoint) {
    _modelPoint = result->GetSketch()->CreatePoint(position);
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, result, _modelPoint);
  }
  return _modelPoint;
}

void ZAXSktAssistantOffsetContour::DropIdleModelPoint() {
  // Its coincidence with the result is one dependant; a second one means that something else uses
  // the point.
  if (_modelPoint && _modelPoint->GetDependants().Size() < 2) ZAXSkmRestrictedServices::Delete(_modelPoint);
}

ZAX_TIE(ZAXIGripPointGeometry, ZAXSktAssistantOffsetContour)
ZAX_TIE(ZAXISketchingElement, ZAXSktAssistantOffsetContour)
ZAX_TIE(ZAXISktSmartGeometry, ZAXSktAssistantOffsetContour)
ZAX_TIE(ZAXISktCstStaticQuery, ZAXSktAssistantOffsetContour)
ZAX_TIE(ZAXISktComplexParamGeometry, ZAXSktAssistantOffsetContour)
