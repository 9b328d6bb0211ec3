#pragma once

#include "ZAXComQOVGenericGeomCreation.h"

// Draws one line.
class ZAXComQOVGenericLine : public ZAXComQOVGenericChainable {
  ZAX_CLASS(ZAXComQOVGenericLine, ZAXComQOVGenericChainable)
  ZAX_RESOURCES(ZAXComQOVGenericLine)
  using LineType = ZAXSktLineType;

  ZAXComQOVGenericLine(ZAXString name, ZAXSmartGeomRole role, Start start = Start::Asked)
      : Super(std::move(name), role, start) {}

  // From the next activation on.
  void SetLineType(LineType type) { _lineType = type; }
  // At once, and for this run only. The first point stays.
  void SetSymmetric(bool symmetric);
  // The curve that the line carries on from.
  void SetLinkElement(const ZAXBaseUnknown_var& curve) { _assistantLine->SetLinkElement(curve); }

  void Activate2() override;

 private:
  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return _assistantLine; }
  void BuildGraph2() override;

  bool UnlimitedLine() const;

  const ZAXSktAssistantLine_var _assistantLine = Make<ZAXSktAssistantLine>();
  LineType _lineType = LineType::Standard;
};
