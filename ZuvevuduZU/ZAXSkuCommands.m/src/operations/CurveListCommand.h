#pragma once

#include "foundation/ZAXComQOVRelimitationBase.h"

// A command of one step on the curves that are selected, or else picked. The sketch is solved when it ends.
class CurveListCommand : public ZAXComQOVRelimitationBase {
  ZAX_CLASS(CurveListCommand, ZAXComQOVRelimitationBase)

  using Super::Super;

  void BuildGraph() override;

 protected:
  using Curves = ZAXList<ZAXI2DCurve_var>;

  // Asked about the curves of the sketch only.
  virtual bool Accepts(const ZAXI2DCurve_var& curve) const = 0;
  virtual bool AreEnough(const Curves& accepted) const { return !accepted.empty(); }
  // True where AreEnough asks for several curves, so that no pick alone is enough.
  virtual bool NeedsSeveral() const { return false; }
  virtual void Operate(const Curves& accepted) = 0;

  bool IsUndoAtCancelNecessary() const override { return false; }
  void CancelCleanup(ZAXCancelKind /*kind*/) override {}

 private:
  bool KeepAcceptedCurves();

  Owned<ZAXPathElementAgent> _curvesAgent;
};
