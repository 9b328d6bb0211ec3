#pragma once

#include "host/assistant/Parameters.h"
#include "host/assistant/Snaps.h"

// The two parameters that place a grip point from a centre.
struct ZAXSktPolarValues {
  ZAXSktParameter_var length;
  ZAXSktParameter_var angle;

  bool AreTyped() const { return length->IsTyped() && angle->IsTyped(); }
  // `measured`, with the typed values in place of its own.
  ZAXMathVector2D Apply(ZAXMathVector2D measured) const {
    return Polar(length->GetTypedValue().value_or(measured.Norm()), angle->GetTypedValue().value_or(measured.Angle()));
  }
  void Follow(ZAXMathVector2D measured) const {
    length->Follow(measured.Norm());
    angle->Follow(NormalizeAngle(measured.Angle()));
  }
  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D center) const {
    std::vector<ZAXSktLocus> locks;
    if (const auto typed = angle->GetTypedValue()) locks.push_back(ZAXMathLine2D(center, Polar(1, *typed)));
    if (const auto typed = length->GetTypedValue()) locks.push_back(ZAXSktCircleData{center, *typed});
    return locks;
  }
};
