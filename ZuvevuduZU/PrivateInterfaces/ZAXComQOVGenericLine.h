#pragma once

#include "ZAXComQOVGenericGeomCreation.h"
#include "host/sketch.h"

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

 protected:
  // The line type and the relimitation mode, as the assistant takes them.
  std::pair<ZAXSktLineType, ZAXSktLimitType> ConvertMode() const { return {_lineType, GetRelimitMode()}; }

 private:
  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return _assistantLine; }
  void BuildGraph2() override;
  const ZAXMetaClass& GetExportedIID() const override { return ZAXI2DLine::MetaObject(); }

  bool UnlimitedLine() const;
  // Whichever grip point completes the line creates it.
  void SetFirstPoint() { SetGripPoint2(); }
  void EndLine() { SetGripPoint2(); }
  void EndLineFromParam() { SetGripPoint2(); }

  const ZAXSktAssistantLine_var _assistantLine = Make<ZAXSktAssistantLine>();
  LineType _lineType = LineType::Standard;
};
