// Making offsets of curves and of 3D geometry, and editing them. A positive offset lies to the left.
#pragma once

#include "host/sketch/UseEdges.h"

ZAX_HANDLE(ZAXRep)

// How far a picked curve stands for those that go on from it.
enum class ZAXPropagationMode { None = 0, Point = 1, Tangent = 2 };
// How 3D geometry comes into the sketch before it is offset.
enum class ZAXOffsetMode { None = 0, Intersect = 1, Project = 2 };
enum class ZAXOffsetCornerType { Sharp = 1, Round = 2 };

// Answered by both kinds of ZAXI2DOffset. An offset curve has corners where its base has, as a polyline does.
ZAX_HANDLE(ZAXI2DOffsetCorners)
class ZAXI2DOffsetCorners : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DOffsetCorners)

  virtual ZAXOffsetCornerType GetCornerType() const = 0;
  virtual void SetCornerType(ZAXOffsetCornerType type) = 0;
};

// The offset of 3D geometry, of late type "OffsetGeometrySet". Its results follow a change at its next update.
ZAX_HANDLE(ZAXI2DOffsetOperator)
class ZAXI2DOffsetOperator : public virtual ZAXI2DUseEdgeOperator,
                             public virtual ZAXI2DOffset,
                             public virtual ZAXI2DOffsetCorners {
  ZAX_INTERFACE(ZAXI2DOffsetOperator)

  // The propagation starts at the curve nearest to it. Without one an edge starts at itself, and a face is taken whole.
  virtual ZAXBaseUnknown_var GetInitialElement() const = 0;
  // Null takes it away.
  virtual bool SetInitialElement(const ZAXBaseUnknown_var& element) = 0;
  virtual ZAXPropagationMode GetPropagation() const = 0;
  virtual void SetPropagation(ZAXPropagationMode propagation) = 0;
  // None for an edge, which can only be projected; the setter ignores it.
  virtual ZAXOffsetMode GetMode() const = 0;
  virtual void SetMode(ZAXOffsetMode mode) = 0;
};

struct ZAXOffsetRequest {
  // Curves of the sketch, operators, solids and their cells. Those that join are offset as one chain.
  ZAXListValZAXBaseUnknown_var inputs;
  // Of a single input.
  ZAXPropagationMode propagation = ZAXPropagationMode::None;
  // Unless it is None, a linked curve stands for the 3D geometry that it comes from.
  ZAXOffsetMode useEdgeKind = ZAXOffsetMode::None;
  ZAXUseEdgeOptions options;
};

struct ZAXOffsetPair {
  // Null for a curve that only closes a corner, and for the offset of 3D geometry.
  ZAXI2DCurve_var base;
  ZAXI2DCurve_var offset;
};

// Works out the offset of its inputs as they are at its construction. Left is seen from the first input, but a circle,
// and a closed contour that was not found by propagation, have it inside.
class ZAXSkmOffsetOperator {
 public:
  ZAXSkmOffsetOperator(const ZAXISketch_var& sketch, const ZAXOffsetRequest& request);
  ~ZAXSkmOffsetOperator();

  // E_UPDATECYCLE for an input that depends on the sketch, E_FAIL for one that gives no curve.
  ZAXStatus CheckInput() const;
  // When all that it offsets is one line, or one circle.
  std::optional<ZAXMathDirection2D> GetLineDirection() const;
  std::optional<ZAXMathPoint2D> GetCircleCenter() const;

  // The offset that passes through the position.
  double MeasureOffset(ZAXMathPoint2D position) const;
  // False, and no result any more, for an offset of nothing and for one that collapses or crosses itself.
  bool SetOffset(double offset);

  // These three need a result.
  ZAXMathPoint2D GetPoint() const;
  ZAXRep_var BuildRep() const;
  // Neighbours share their ends. Lines and circles give their like, other curves offset curves, and 3D geometry the
  // results of a ZAXI2DOffsetOperator; a datum follows nothing. Dimensions are left to the caller.
  std::vector<ZAXOffsetPair> CreateGeometry(bool datum) const;

 private:
  struct Data;
  std::unique_ptr<Data> _data;
};
