#include "edition/ConicEdition.h"

#include "host/settings.h"

void ConicEdition::Connect(ConicPanel& panel) {
  ShowValues();
  AddCallback(panel.valueEntered, [this] { PanelParameterChanged(); });
  if (!ZAXSkuFLAGS::QOV_SKU_CONIC_MANIPULATION) return;
  PlaceManipulator();
  // The constraints may have kept the conic from following the handle.
  AddAnalyseNotificationCB(nullptr, ZAXSkuEndManipulateNotification::MetaObject(), [this] { PlaceManipulator(); });
}

void ConicEdition::PlaceManipulator() { _manipulator = CreateManipulator(); }

// Undo and redo change the conic behind the edition's back.
void ConicEdition::FollowUndo() {
  const auto follow = [this] {
    ShowValues();
    PlaceManipulator();
  };
  AddToUndoStep(follow, follow);
}

bool ConicEdition::FollowElement() {
  if (ShowsConic()) return false;
  ShowValues();
  if (_manipulator) PlaceManipulator();
  return true;
}

void ConicEdition::PanelParameterChanged() {
  _valueEntered = true;
  if (!_manipulator || IsLocked(_geometryLocks)) return;
  FollowPanel();
  GetSketch()->Update();
  PlaceManipulator();
  FollowUndo();
}

void ConicEdition::BeginManipulateAction() {
  FollowUndo();
  Super::BeginManipulateAction();
}

void ConicEdition::UpdatePanel() {
  if (!IsLocked(_geometryLocks)) {
    FollowManipulator();
    GetSketch()->Update();
    ShowValues();
  }
  Super::UpdatePanel();
}

void ConicEdition::ApplyPanelValues() {
  const bool typeChanged = ApplyElementType();
  // Writing back what the panel was given would wear the conic by rounding.
  if (_valueEntered && !IsLocked(_geometryLocks)) ApplyShape();
  if (typeChanged) GetSketch()->Solve();
}

// What the panel and the handles wrote into the conic at once: Escape, like Cancel, takes it all back.
void ConicEdition::Cancel(ZAXCancelKind kind) {
  if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
  _manipulator = nullptr;
  Super::Cancel(kind);
}
