#pragma once

#include "ZAXComQOVGenericGeomCreation.h"
#include "host/sketch.h"

// Draws a circle or an arc through three points, or an arc that starts along a tangent.
class ZAXComQOVGenericCircle3Pts : public ZAXComQOVGenericChainable {
  ZAX_CLASS(ZAXComQOVGenericCircle3Pts, ZAXComQOVGenericChainable)
  ZAX_RESOURCES(ZAXComQOVGenericCircle3Pts)

  ZAXComQOVGenericCircle3Pts(ZAXString name, ZAXSmartGeomRole role, Start start = Start::Asked)
      : Super(std::move(name), role, start) {}

  using ZAXComQOVGenericChainable::SetStartPoint;
  // What is no point leaves the start where it is, but shared no longer.
  void SetStartPoint(const ZAXBaseUnknown_var& point) override;

  // These two shape the graph, so their first call comes before it is built. With a tangency, which goes with
  // Start::Given, one click ends the arc.
  void SetStartTangency(ZAXMathPoint2D start, ZAXMathVector2D tangent);
  // The second click gives the end, the third the middle.
  void Set132Mode() { _mode132 = true; }

  void SetRadialType(ZAXSktRadialType type);

  void Activate2() override;

 private:
  ZAXISktSmartGeometry_var CreateSmartGeometry() override;
  void BuildGraph2() override;
  bool GetGripPtCreationStatus(int grip) const override;
  const ZAXMetaClass& GetExportedIID() const override { return ZAXI2DCircle::MetaObject(); }

  void SetPoint() { SetGripPoint2(); }
  void EndCircle();

  ZAXSktAssistant3PtsCircle_var _assistantCircle;
  std::optional<ZAXMathVector2D> _startTangent;
  ZAXSktRadialType _radialType = ZAXSktRadialType::Radius;
  bool _mode132 = false;
};
