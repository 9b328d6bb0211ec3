#pragma once

#include "ZAXComQOVGenericGeomCreation.h"
#include "host/sketch.h"

// Draws a circle from its centre and its radius, or an arc from its centre, its start and its end.
class ZAXComQOVGenericCircleCtrRds : public ZAXComQOVGenericGeomCreation {
  ZAX_CLASS(ZAXComQOVGenericCircleCtrRds, ZAXComQOVGenericGeomCreation)
  ZAX_RESOURCES(ZAXComQOVGenericCircleCtrRds)

  // With `centreFromSelection`, a point that is selected alone becomes the centre.
  ZAXComQOVGenericCircleCtrRds(ZAXString name, ZAXSmartGeomRole role, bool centreFromSelection = false)
      : Super(std::move(name), role, Start::Asked), _centreFromSelection(centreFromSelection) {}

  // These three may be called at any time.
  void SetRadialType(ZAXSktRadialType type);
  void SetAngleMax(double angle);
  void SetMinRadius(double radius);

  // Whether the arc was drawn counterclockwise; none until it is done. The arc itself always runs counterclockwise.
  std::optional<bool> IsDirect() const { return _isDirect; }

  void Activate2() override;

 private:
  ZAXISktSmartGeometry_var CreateSmartGeometry() override;
  void BuildGraph2() override;
  bool GetGripPtCreationStatus(int grip) const override;
  const ZAXMetaClass& GetExportedIID() const override { return ZAXI2DCircle::MetaObject(); }

  void ApplyOptions();
  void ScanCSO();
  bool IsACenter() const { return !_selectedCentre.IsNull(); }
  bool SkipNextState() const;
  void SetCenter();
  void EndCircle();
  void EndArc();
  void EndCircleFromParam();

  const bool _centreFromSelection;
  ZAXSktAssistantCircle_var _assistantCircle;
  IDMPoint2D_var _selectedCentre;
  ZAXSktRadialType _radialType = ZAXSktRadialType::Radius;
  double _angleMax = ZAX2PI;
  double _minRadius = 0;
  std::optional<bool> _isDirect;
};
