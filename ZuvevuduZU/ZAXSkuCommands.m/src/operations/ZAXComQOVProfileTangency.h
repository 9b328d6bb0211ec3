#pragma once

#include <memory>

#include "operations/CurveListCommand.h"

class ZAXSkmTopologicalAnalysis;

// Makes the junctions of a profile tangent, where they are nearer to smooth than to sharp.
class ZAXComQOVProfileTangency : public CurveListCommand {
  ZAX_CLASS(ZAXComQOVProfileTangency, CurveListCommand)
  ZAX_RESOURCES(ZAXComQOVProfileTangency)

  ZAXComQOVProfileTangency();

  static bool IsAvailableOnSelection();

 private:
  bool Accepts(const ZAXI2DCurve_var& curve) const override;
  bool AreEnough(const Curves& accepted) const override;
  bool NeedsSeveral() const override { return true; }
  void Operate(const Curves& accepted) override;

  // Along their profiles, each of which ends on its first curve again if it is closed. Curves in none are left out.
  Curves InChainOrder(const Curves& curves) const;
  // Where the two are to become tangent; none to leave them alone.
  std::optional<ZAXMathPoint2D> FindJunction(const ZAXI2DCurve_var& a, const ZAXI2DCurve_var& b) const;

  // In degrees, between the tangents that run into a junction: a smooth one has 180.
  const double _minimumAngle;
  // Every curve under the pointer asks for the order of the profiles, which one analysis of the sketch gives them all.
  mutable std::shared_ptr<const ZAXSkmTopologicalAnalysis> _analysis;
};
