// The library's own sketching elements.
#pragma once

#include "host/assistant.h"

// A direction that is being given: a guide from the start point to the pointer, with an arrow at its start.
class ZAXSktLineForDefTan : public ZAXSktLine {
  ZAX_CLASS(ZAXSktLineForDefTan, ZAXSktLine)

  ZAXRep_var BuildAssistantRep(ZAXMathPoint2D cursor) override;
};

// A point that shapes a curve. It does not snap to that curve, which would pin it down.
class ZAXSktPointForCurve : public ZAXSktPoint {
  ZAX_CLASS(ZAXSktPointForCurve, ZAXSktPoint)

  // Null for none.
  void SetCurve(IDMCurve2D_var curve) { _curve = std::move(curve); }
  bool IsValidParent(const ZAXBaseUnknown_var& candidate) const override { return candidate != _curve; }

 private:
  IDMCurve2D_var _curve;
};

// Where two tangents meet: a guide with an arrow runs to the pointer from each of their points.
class ZAXSktPointForDefTgInt : public ZAXSktPoint, public ZAXISktStdAssistantVisu {
  ZAX_CLASS(ZAXSktPointForDefTgInt, ZAXSktPoint)

  void SetFirstTangentPoint(ZAXMathPoint2D position) { _first = position; }
  void SetSecondTangentPoint(ZAXMathPoint2D position) { _second = position; }
  ZAXRep_var BuildAssistantRep(ZAXMathPoint2D cursor) override;

 private:
  ZAXMathPoint2D _first;
  ZAXMathPoint2D _second;
};
