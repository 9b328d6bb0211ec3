/*
 * Declares the edition of one control point, which adds the position to what the generic base does
 * for the tangent and the curvature.
 */
#pragma once

#include "edition/ZAXComGenericEditCstPoint.h"

class ZAXPanelEdit2DCstPoint;

// Edits the position, the tangent and the curvature of one control point.
class ZAXComEdit2DCstPoint : public ZAXComGenericEditCstPoint {
  ZAX_CLASS(ZAXComEdit2DCstPoint, ZAXComGenericEditCstPoint)
  ZAX_RESOURCES(ZAXComEdit2DCstPoint)

  explicit ZAXComEdit2DCstPoint(const ZAXI2DCstPoint_var& point);

  void BuildGraph() override;

 private:
  ZAXI2DCstPoint_var GetEditedCstPoint() const override { return _point; }
  void ShowModel() override;
  void ApplyValues(Request request) override;
  void CreateTangencyManipulator() override;
  void CreatePanel();
  bool IsPositionFree() const;

  const ZAXI2DCstPoint_var _point;
  Owned<ZAXPanelEdit2DCstPoint> _pointPanel;
  // Set by CreatePanel and read again by ApplyValues, which leaves the position alone when it is
  // true.
  bool _positionLocked = false;
};
