#pragma once

#include "foundation/ZAXSkuParameterFrame.h"

// Imposes a tangent, and with it a curvature, at a point of a curve. Its angle is in degrees, in (-180, 180].
class ZAXEditor2DCstTangent : public ZAXSkuParameterFrame {
 public:
  struct Values {
    bool tangentImposed = false;
    bool curvatureImposed = false;
    double radius = 0;
    double angle = 0;
  };
  enum class Request { Imposition = 0, InvertTangent = 5 };
  // Hears of the two checks and of the button. The frame reverses no tangent itself.
  using Client = std::function<void(Request)>;

  ZAXEditor2DCstTangent(ZAXString name, Values values, Client client);

  // Without a tangent the curvature is free, whatever the values say.
  void Update(const Values& values);
  // Both lift the lock on the curvature.
  void ImposeTangent();
  void ImposeTangentAndCurvature();
  // Frees the curvature, of which the client hears. Once insensitive it stays locked, whatever the tangent does.
  void SetCurvatureSensitivity(bool sensitive);

  bool GetTangentCheckState() const { return _tangentCheck->IsChecked(); }
  bool GetCurvatureCheckState() const { return _curvatureCheck->IsChecked(); }
  // Of curvature, with its sign.
  double GetRadius() const { return _radiusParm->GetStoredValue(); }
  void SetRadius(double radius) { _radiusParm->SetStoredValue(radius); }
  double GetAngle() const;
  void SetAngle(double angle);

 private:
  void UpdateSensitivities();

  const Client _client;
  const ZAXIVqeParm_var _radiusParm, _angleParm;
  ZAXDlgCheckButton* _tangentCheck;
  ZAXDlgCheckButton* _curvatureCheck;
  ZAXDlgPushButton* _invertButton;
  bool _curvatureLocked = false;
};
