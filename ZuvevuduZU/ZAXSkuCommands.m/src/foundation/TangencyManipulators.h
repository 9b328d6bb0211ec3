// The manipulators of a point of a spline.
#pragma once

#include "foundation/ZAXSkuManipulatorBase.h"

// What is imposed at the point, and therefore drawn highlighted.
enum class ZAXSkuImposition { Nothing = 0, Tangent = 1, TangentAndCurvature = 2 };

// The osculating circle, and an arrow that points away from its centre. Dragging along the arrow enlarges the circle.
class ZAXSkuCurvatureManip : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuCurvatureManip, ZAXSkuManipulatorBase)

  ZAXSkuCurvatureManip(ZAXCommand* owner, ZAXMathPoint2D point, ZAXMathVector2D normal);

  void SetPoint(ZAXMathPoint2D point);
  void SetTangent(ZAXMathVector2D tangent);
  // The radius, positive when the centre lies to the left of the tangent.
  double GetValue() const { return _value; }
  void SetValue(double radius);
  ZAXSkuImposition GetMode() const { return _mode; }
  void SetMode(ZAXSkuImposition mode);

 private:
  void OnBeginManipulate(int handle) override;
  void OnManipulate(int handle, const ManipStep& step) override;
  void OnEndManipulate(int handle) override;
  void OnEndPreactivate(int handle) override;
  void BuildRep() override;

  ZAXMathPoint2D _point;
  ZAXMathPoint2D _anchor;  // of the arrow, before the host's own move
  ZAXMathVector2D _normal;
  double _value = 0;
  ZAXSkuImposition _mode = ZAXSkuImposition::Nothing;
};

// Two arrows along the tangent, which a drag turns about the point, and a curvature manipulator that turns with them.
class ZAXSkuTangencyManip : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuTangencyManip, ZAXSkuManipulatorBase)

  explicit ZAXSkuTangencyManip(ZAXCommand* owner, ZAXMathPoint2D point = {}, ZAXMathVector2D tangent = ZAXMathI2D);

  void SetPoint(ZAXMathPoint2D point);
  void SetTangentDirection(ZAXMathVector2D direction);
  // The axis that the arrows turn about: the sketch plane's normal through the point.
  void SetLine(const ZAXMathLine& line);
  void SetCurvatureValue(double radius) { _curvatureManip->SetValue(radius); }
  void SetCurvatureMode(ZAXSkuImposition mode);

  // Degrees, in (-180, 180].
  double GetTangentAngle() const { return _direction.Angle() * ZAXRadianToDegree; }
  double GetCurvatureValue() const { return _curvatureManip->GetValue(); }
  // True while the owner is told that a drag of the tangent, not of the curvature, begins.
  bool InBeginManipulate() const { return _inBeginManipulate; }

 private:
  void OnBeginManipulate(int handle) override;
  void OnManipulate(int handle, const ManipStep& step) override;
  void OnEndManipulate(int handle) override;
  void BuildRep() override;
  void Clean() override;
  void UpdateAngle();

  ZAXMathPoint2D _point;
  ZAXMathVector2D _tangent;                    // of the arrows, before the host's own turn
  ZAXMathDirection2D _direction = ZAXMathI2D;  // as dragged
  ZAXSkuImposition _mode = ZAXSkuImposition::Nothing;
  bool _inBeginManipulate = false;
  Owned<ZAXSkuCurvatureManip> _curvatureManip;
};
