// Sketching elements: they tell the assistant what is being drawn. None of them is part of the model.
#pragma once

#include "host/assistant/Parameters.h"
#include "host/assistant/Snaps.h"

ZAX_HANDLE(ZAXRep)
ZAX_HANDLE(ZAXISketchingElement)
ZAX_HANDLE(ZAXSktPoint)
ZAX_HANDLE(ZAXSktLine)

// `cursor` is where the pointer is, or is about to be, in sketch coordinates.
class ZAXISketchingElement : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchingElement)

  virtual ZAXList<ZAXSktAccess> GetGeomAccesses() const = 0;
  // The position that the element makes of the cursor; none for one that it cannot use.
  virtual std::optional<ZAXMathPoint2D> GetPointData(ZAXMathPoint2D cursor) = 0;
  virtual std::optional<ZAXMathLine2D> GetLineData(ZAXMathPoint2D cursor) const = 0;
  virtual std::optional<ZAXSktCircleData> GetCircleData(ZAXMathPoint2D cursor) const = 0;

  // The point from which the pointer snaps to the horizontal and the vertical.
  virtual std::optional<ZAXMathPoint2D> GetReferencePoint() const = 0;
  // The curve that the element carries on from.
  virtual ZAXBaseUnknown_var GetLinkElement() const = 0;
  // Where typed values, and the shape so far, hold the pointer.
  virtual std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D cursor) const = 0;
  // Whether the pointer may snap to this element of the sketch.
  virtual bool IsValidParent(const ZAXBaseUnknown_var& candidate) const = 0;
  // The snap of that type that it could have with `other`, however far from the cursor.
  virtual std::optional<ZAXSktConstraint> GetPossibleCst(ZAXSktAccess access, ZAXSktCstType type, ZAXMathPoint2D cursor,
                                                         const ZAXBaseUnknown_var& other) = 0;
  // What stands in the model for the access that was snapped at this position; null for nothing.
  virtual ZAXBaseUnknown_var GetModelAccess(ZAXSktAccess access, ZAXMathPoint2D position) = 0;

  virtual ZAXList<ZAXISktParameter_var> GetParams() = 0;
  // Has the parameters that were not typed follow the cursor.
  virtual void UpdateParamPos(ZAXMathPoint2D cursor) = 0;
};

// Answered by an element that shows a figure under the pointer.
class ZAXISktStdAssistantVisu : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktStdAssistantVisu)

  // Null when there is nothing to see.
  virtual ZAXRep_var BuildAssistantRep(ZAXMathPoint2D cursor) = 0;
};

// A bare position that snaps to everything.
class ZAXSktSketchingElementBase : public ZAXISketchingElement {
  ZAX_CLASS(ZAXSktSketchingElementBase, ZAXBaseUnknown)

  ZAXList<ZAXSktAccess> GetGeomAccesses() const override { return {ZAXSktAccess::Point}; }
  std::optional<ZAXMathPoint2D> GetPointData(ZAXMathPoint2D cursor) override { return cursor; }
  std::optional<ZAXMathLine2D> GetLineData(ZAXMathPoint2D) const override { return {}; }
  std::optional<ZAXSktCircleData> GetCircleData(ZAXMathPoint2D) const override { return {}; }
  std::optional<ZAXMathPoint2D> GetReferencePoint() const override { return {}; }
  ZAXBaseUnknown_var GetLinkElement() const override { return nullptr; }
  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D) const override { return {}; }
  bool IsValidParent(const ZAXBaseUnknown_var&) const override { return true; }
  std::optional<ZAXSktConstraint> GetPossibleCst(ZAXSktAccess access, ZAXSktCstType type, ZAXMathPoint2D cursor,
                                                 const ZAXBaseUnknown_var& other) override;
  ZAXList<ZAXISktParameter_var> GetParams() override { return {}; }
  void UpdateParamPos(ZAXMathPoint2D) override {}
};

// A point that the command puts into the model itself.
class ZAXSktPoint : public ZAXSktSketchingElementBase {
  ZAX_CLASS(ZAXSktPoint, ZAXSktSketchingElementBase)

  // The point that snaps become constraints on; null for none.
  void SetModelEntity(ZAXBaseUnknown_var point) { _point = std::move(point); }
  ZAXBaseUnknown_var GetModelAccess(ZAXSktAccess, ZAXMathPoint2D) override { return _point; }

 private:
  ZAXBaseUnknown_var _point;
};

// A rubber line from a start point to the pointer.
class ZAXSktLine : public ZAXSktSketchingElementBase, public ZAXISktStdAssistantVisu {
  ZAX_CLASS(ZAXSktLine, ZAXSktSketchingElementBase)

  void SetStartPoint(ZAXMathPoint2D start) { _start = start; }
  // What snaps become constraints on.
  void SetModelLineEntity(ZAXBaseUnknown_var line) { _line = std::move(line); }
  void SetModelEndPtEntity(ZAXBaseUnknown_var point) { _end = std::move(point); }

  ZAXList<ZAXSktAccess> GetGeomAccesses() const override { return {ZAXSktAccess::Point, ZAXSktAccess::Line}; }
  std::optional<ZAXMathLine2D> GetLineData(ZAXMathPoint2D cursor) const override;
  std::optional<ZAXMathPoint2D> GetReferencePoint() const override { return _start; }
  ZAXBaseUnknown_var GetModelAccess(ZAXSktAccess access, ZAXMathPoint2D) override {
    return access == ZAXSktAccess::Line ? _line : _end;
  }
  ZAXRep_var BuildAssistantRep(ZAXMathPoint2D cursor) override;

 private:
  std::optional<ZAXMathPoint2D> _start;
  ZAXBaseUnknown_var _line;
  ZAXBaseUnknown_var _end;
};
