/*
 * Creates the handles of a manipulator and translates between sketch coordinates and those of the
 * display. Build makes one part for each style, with an empty figure that the manipulator fills
 * before it calls Refresh. Drags come back through ReadStep as a step in the plane. 3D handles
 * work in the displayed plane, which is the sketch plane after the display matrix.
 */
#include "foundation/ZAXSkuManipVisuData.h"

#include "foundation/FeedbackContext.h"
#include "host/visualization/Viewer.h"

ZAXSkuManipVisuData::~ZAXSkuManipVisuData() {
  for (int number = GetHandleCount(); number > 0; --number) {
    if (auto* set = CurrentInteractiveSet()) set->RemoveElement(_parts.At(number).shown);
    if (const auto handle = GetHandle(number)) {
      // The handle outlives this object until its delayed destruction, so it is cut off from its
      // father first.
      handle->SetFather(nullptr);
      handle->RequestDelayedDestruction();
    }
  }
}

ZAXMathPlane ZAXSkuManipVisuData::GetDisplayedPlane() const { return QOV_GetAbsoluteMatrixToApplyfor3D() * _plane; }

template <class VisuHandle, class Matrix>
void ZAXSkuManipVisuData::AddPart(ZAXCommand* father, const ZAXString& prefix, const Matrix& matrix,
                                  ZAXManipulationStyle style, bool manipulable) {
  Part part{.figure = Make<ZAXCustomRep>()};
  const auto bag = Make<ZAXPlacedBagRep<Matrix>>(matrix);
  // The matrix sits on the bag, so the figure can be emptied and refilled without losing its
  // placement.
  bag->AddChild(part.figure);
  if (manipulable) {
    // The new part is not in the list yet, hence the 1: with a count of 0, the first 3D handle is
    // named 3DHandle1.
    part.shown = Make<VisuHandle>(father, prefix + std::to_string(GetHandleCount() + 1), bag, style);
  } else {
    part.shown = Make<ZAXModelForRep>(bag);
  }
  if (const auto spatial = part.shown.template As<ZAX3DVisuHandle>()) spatial->SetTranslationPlane(GetDisplayedPlane());
  if (auto* set = CurrentInteractiveSet()) set->AddElement(part.shown);
  _parts.push_back(std::move(part));
}

void ZAXSkuManipVisuData::Build(ZAXCommand* father, const std::vector<ZAXManipulationStyle>& styles, bool manipulable) {
  for (const auto style : styles) {
    if (_is3D) {
      // In 3D a turn needs an axis instead of a point. SetRotationLine takes a line for both kinds
      // and hands each what it needs.
      const auto spatialStyle = style == ZAXManipulationStyle::AboutPoint ? ZAXManipulationStyle::AboutLine : style;
      AddPart<ZAX3DVisuHandle>(father, "3DHandle", QOV_GetAbsoluteMatrixToApplyfor3D(), spatialStyle, manipulable);
    } else {
      AddPart<ZAX2DVisuHandle>(father, "2DHandle", QOV_GetAbsoluteMatrixToApplyfor2D(), style, manipulable);
    }
  }
}

void ZAXSkuManipVisuData::ResetCustomReps() const {
  for (const Part& part : _parts) part.figure->RemoveAllGPs();
}

void ZAXSkuManipVisuData::Refresh() const {
  auto* set = CurrentInteractiveSet();
  if (!set) return;
  for (const Part& part : _parts) set->UpdateElement(part.shown);
}

void ZAXSkuManipVisuData::SetTranslationDirection(int handle, ZAXMathVector2D direction) const {
  // A part that is not manipulable has a null handle and matches neither branch.
  if (const auto spatial = GetHandle(handle).As<ZAX3DVisuHandle>()) {
    spatial->SetTranslationDirection(GetDisplayedPlane().EvalVector(direction));
  } else if (const auto flat = GetHandle(handle).As<ZAX2DVisuHandle>()) {
    flat->SetTranslationDirection(direction);
  }
}

void ZAXSkuManipVisuData::SetRotationLine(int handle, const ZAXMathLine& line) const {
  const ZAXMathPoint origin = QOV_GetAbsolutePositionForISODisplay(line.origin);
  if (const auto spatial = GetHandle(handle).As<ZAX3DVisuHandle>()) {
    spatial->SetRotationLine({origin, QOV_GetAbsoluteMatrixToApplyfor3D() * line.direction});
  } else if (const auto flat = GetHandle(handle).As<ZAX2DVisuHandle>()) {
    // A flat handle turns about a point, so the origin is projected into the plane and the line's
    // direction is dropped.
    flat->SetRotationPoint(_plane.Project(origin));
  }
}

ManipStep ZAXSkuManipVisuData::ReadStep(const ZAXNotification_var& notification) const {
  if (const auto flat = notification.As<ZAXTransformation2DNotification>()) {
    return {flat->transformation.translation, flat->transformation.first.Angle()};
  }
  if (const auto spatial = notification.As<ZAXTransformationNotification>()) {
    const ZAXMathPlane plane = GetDisplayedPlane();
    const ZAXMathTransformation& step = spatial->transformation;
    // The angle is read off the plane's first axis after the step: if that ends up along the
    // second axis, the step was a quarter turn, and a pure translation leaves the angle at 0.
    return {plane.Project(step.translation), plane.Project(step * plane.first).Angle()};
  }
  return {};
}
