// Corners and chamfers on selected points: one preview for each, of which the nearest follows the pointer.
#include <unordered_set>

#include "ZAXSkuKnowledgeServices.h"
#include "foundation/LoadOptions.h"
#include "host/frame.h"
#include "operations/ZAXComQOVContextual.h"

namespace {

constexpr double kFirstMultiValue = 10;

}  // namespace

// Answers whether a curve joins two of the corners.
bool ZAXComQOVContextual::TakeCornerPoints(const ZAXList<ZAXI2DPoint_var>& points) {
  // Fills _cornerPoints and _joints in step, so that one index serves both, as UpdateMultiPreviews
  // requires. Only _joints is cleared here: _cornerPoints must be empty on entry, or the indices
  // no longer match.
  const auto corners = FindCornerPoints(points);
  _joints.clear();
  for (const CornerPoint& corner : corners) {
    _cornerPoints.push_back(corner.point);
    _joints.push_back({corner.curves});
  }
  return HasSharedCurve(corners);
}

void ZAXComQOVContextual::ReadPreselection() {
  const auto points = CurrentSelection().GetLeaves<ZAXI2DPoint>();
  if (TakeCornerPoints(points)) _switchAgent->SetItemSensitivity(kConstructionLine, false);
  if (_cornerPoints.empty()) {
    // None of the selected points is a corner, so they leave the selection.
    ZAXSktEditorToolbox::RemoveElemsFromSO(points);
  } else if (GetLoadOptions().previewMultiple || _cornerPoints.size() > 1) {
    _pointsAgent->SetValuation();
  }
}

void ZAXComQOVContextual::OfferSelection() {
  // Does nothing once corners have been taken, or when the selection holds no point.
  if (!_cornerPoints.empty() || CurrentSelection().GetLeaves<ZAXI2DPoint>().empty()) return;
  _pointsAgent->SetListOfValues(CurrentSelection().GetElements());
  _pointsAgent->SetValuation();
}

bool ZAXComQOVContextual::AnalyseMultiSelection() {
  // Corners taken earlier are kept, so repeated calls do not append them again.
  if (!_cornerPoints.empty()) return true;
  if (!_pointsAgent->IsOutputSet()) return false;
  const bool hasSharedCurve = TakeCornerPoints(LeavesOf<ZAXI2DPoint>(_pointsAgent->GetListOfValues()));
  ZAXSktEditorToolbox::EmptySO();
  if (_cornerPoints.empty()) {
    // No corner came out of the points, so the agent starts over and can take others.
    _pointsAgent->InitializeAcquisition();
    return false;
  }
  // The member is emptied before its points are handed over, so SetUndoably meets an empty list as
  // the former value.
  SetUndoably(_cornerPoints, std::exchange(_cornerPoints, {}));
  if (hasSharedCurve && !GetLoadOptions().previewMultiple) {
    _switchAgent->SetItemSensitivity(kConstructionLine, false);
    if (_switchAgent->GetCurrentItem() == kConstructionLine) {
      // Sets _lastItem along with the current item, so the two agree after the forced change.
      _switchAgent->SetCurrentItem(_lastItem = kTrimAll);
      ZAXSkuCom2DServices::Warn("ZAXComQOVContextual", "MultiSelError");
    }
  }
  return true;
}

void ZAXComQOVContextual::EnterSelection() {
  ZAXSktEditorToolbox::PutElemsInSO(_cornerPoints, ZAXElementSet::Highlight);
  if (_joints.size() < 2 || !GetLoadOptions().previewMultiple) return;
  GiveValueToPreviews(_defaultRadius.value_or(kFirstMultiValue));
  ShowValue(kFirstMultiValue);
  _lastMultiValue = kFirstMultiValue;
}

void ZAXComQOVContextual::GiveValueToPreviews(double value) {
  // A joint that cannot take the value is passed over and does not stop the others. Measure needs
  // the preview that a successful Reshape leaves.
  for (Joint& joint : _joints) {
    if (Reshape(joint, {.value = value})) Measure(joint.preview, joint.curves);
  }
}

std::size_t ZAXComQOVContextual::PickReferencePoint(ZAXMathPoint2D cursor) const {
  // Needs at least one corner point, since the result is dereferenced. Distances of 5, 2 and 9
  // give index 1, and of equally near points the first one wins.
  const auto nearest = std::ranges::min_element(
      _cornerPoints, {}, [&](const ZAXI2DPoint_var& point) { return Distance(point->GetPosition(), cursor); });
  ZAXSkuCom2DServices::HighLightElement(*nearest, true);
  return nearest - _cornerPoints.begin();
}

// Compares each preview with those before it, so three previews are checked as 2 with 1, then 3
// with 1 and 2. The box search also returns other curves, which the set of earlier previews
// filters out.
bool ZAXComQOVContextual::DoPreviewsIntersect() const {
  std::unordered_set<ZAXI2DCurve_var> earlier;
  for (const Joint& joint : _joints) {
    if (joint.preview.IsNull()) continue;
    for (const auto& near : _sketch->GetCurvesIn(joint.preview->GetBox())) {
      if (!earlier.contains(near)) continue;
      // Two meetings are the ends of an overlap, or of a lens.
      const std::size_t count = _sketch->Intersect(joint.preview, near, ZAXCurveExtent::Limits).size();
      // One or three meetings count as a crossing, none or two do not.
      if (count != 0 && count != 2) return true;
    }
    // Added only after its own search, so that a preview is not compared with itself.
    earlier.insert(joint.preview);
  }
  return false;
}

// Answers the value that the previews have in the end.
double ZAXComQOVContextual::UpdateMultiPreviews(ZAXMathPoint2D cursor) {
  const std::size_t index = PickReferencePoint(cursor);
  Joint& reference = _joints[index];
  // The nearest corner's preview follows the cursor, and its measured value goes to all previews.
  // Where it cannot follow, the value in the field is used instead.
  const bool follows = Reshape(reference, {.point = cursor});
  double value = follows ? Measure(reference.preview, reference.curves) : _valueAgent->GetValue();
  GiveValueToPreviews(value);
  const bool intersect = follows && DoPreviewsIntersect();
  // Falls back on the field's value when the previews would cross. If the cursor asks for 8 and
  // the field holds 5, all previews return to 5, and 5 is the answer.
  if (intersect) GiveValueToPreviews(value = _valueAgent->GetValue());

  if (!_referenceManip) _referenceManip = MakeManipulator<ZAXSkuBreakCmdManip>(this);
  _referenceManip->SetTexts(GetResourceText("ReferencePoint"),
                            intersect ? GetResourceText("IntersectingContextual") : "");
  _referenceManip->SetPoints(_cornerPoints[index]->GetPosition(), cursor);
  return value;
}

void ZAXComQOVContextual::CommitMultiSelection() {
  const double value = _valueAgent->GetValue();
  // Kept apart by kind, so that a value is never tied to a second length or an angle.
  ZAXList<ZAXI2DConstraint_var> values, secondLengths, angles;
  bool isAnyMade = false;
  for (Joint& joint : _joints) {
    const auto dimensions = Validate(joint, {.value = value});
    // One failed joint does not undo the rest: of three joints with one failure, two are made and
    // their dimensions tied. The warning appears only if none is made.
    if (!dimensions) continue;
    isAnyMade = true;
    if (dimensions->value) values.push_back(dimensions->value);
    if (dimensions->secondLength) secondLengths.push_back(dimensions->secondLength);
    if (dimensions->angle) angles.push_back(dimensions->angle);
  }
  if (!isAnyMade) return ShowImpossibleWarning();
  TieValues(values);
  TieValues(secondLengths);
  LinkMultiValues(angles);
}

void ZAXComQOVContextual::TieValues(const ZAXList<ZAXI2DConstraint_var>& dimensions) {
  ZAXList<ZAXIVqeParm_var> parameters;
  for (const auto& dimension : dimensions.OfType<ZAXIDimCst>()) {
    if (!dimension.IsNull()) parameters.push_back(dimension->GetParameter());
  }
  // An equivalence needs two parameters at least, so a single dimension stays as it is.
  if (parameters.size() > 1) ZAXSkuKnowledgeServices::CreateEquivalentDimensions("", parameters);
}
