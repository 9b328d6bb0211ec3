#include "edition/ZAXPanelEdit2DLine.h"

ZAXPanelEdit2DLine::ZAXPanelEdit2DLine(ZAXCommand* command, const Values& values)
    : ZAXSkuElementPanel(command, "2DLinePanel") {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DLinePanel");
  const auto along = values.end - values.start;
  _startFrame = AddAt<ZAXEditor2DPoint>({0, 0}, "StartPoint", values.start);
  _endFrame = AddAt<ZAXEditor2DPoint>({0, 1}, "EndPoint", values.end);
  _directionFrame = AddAt<ZAXEditor2DDirection>({1, 0, 2}, "Parameters", along.Norm(), along.Angle());
  SetGridColumnsResizable({0, 1});

  // The frames do not report what is written into them, so these cannot call each other.
  _startFrame->OnInput([this] { UpdateDirectionFromPoints(); });
  _endFrame->OnInput([this] { UpdateDirectionFromPoints(); });
  _directionFrame->OnInput([this] { UpdatePointFromDirection(); });
}

void ZAXPanelEdit2DLine::Build(unsigned lockMask) {
  _lockMask = lockMask;
  _startFrame->SetLocked(lockMask & kLockStart);
  _endFrame->SetLocked(lockMask & kLockEnd);
  _directionFrame->SetLocked(lockMask & kLockDirection);
  PlaceElementTypeFrame({2, 0, 2}, lockMask & kLockType);
}

void ZAXPanelEdit2DLine::SetValues(const Values& values) {
  _startFrame->SetPoint(values.start);
  _endFrame->SetPoint(values.end);
  UpdateDirectionFromPoints();
}

void ZAXPanelEdit2DLine::UpdateDirectionFromPoints() {
  const auto along = _endFrame->GetPoint() - _startFrame->GetPoint();
  _directionFrame->SetLength(along.Norm());
  _directionFrame->SetAngle(along.Angle());
}

void ZAXPanelEdit2DLine::UpdatePointFromDirection() {
  const auto along = Polar(_directionFrame->GetLength(), _directionFrame->GetAngle());
  if (_lockMask == kLockEnd) {
    _startFrame->SetPoint(_endFrame->GetPoint() - along);
  } else {
    _endFrame->SetPoint(_startFrame->GetPoint() + along);
  }
}
