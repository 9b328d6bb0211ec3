#pragma once

#include "host/assistant/SmartGeometry.h"
#include "host/assistant/StaticQuery.h"
#include "operations/OffsetCreation.h"

// The smart geometry of the offset command: it turns the pointer, or a typed value, into an offset of its inputs.
class ZAXSktAssistantOffsetContour : public ZAXSktSketchingElementBase,
                                     public ZAXIGripPointGeometry,
                                     public ZAXISktComplexParamGeometry,
                                     public ZAXISktCstStaticQuery,
                                     public ZAXISktSmartGeometry {
  ZAX_CLASS(ZAXSktAssistantOffsetContour, ZAXSktSketchingElementBase)
  static constexpr int kGrip = 1;

  ZAXSktAssistantOffsetContour();

  // A valid offset outlives a change of the options. Fails, after a warning, for inputs that cannot be offset.
  ZAXStatus SetInputs(const OffsetOrder& order);
  // One for each side; none without a valid offset.
  ZAXList<ZAXRep_var> BuildResultReps() const;
  // Appends the curves and their constraints. S_FALSE when a side could not be made.
  ZAXStatus CreateModelElements(ZAXListValZAXBaseUnknown_var& created);
  // Deletes the point that GetModelAccess has made, unless a snap holds it by now.
  void DropIdleModelPoint();

  ZAXList<ZAXSktAccess> GetGeomAccesses() const override;
  std::optional<ZAXMathPoint2D> GetPointData(ZAXMathPoint2D cursor) override;
  std::optional<ZAXMathLine2D> GetLineData(ZAXMathPoint2D cursor) const override;
  std::optional<ZAXSktCircleData> GetCircleData(ZAXMathPoint2D cursor) const override;
  bool IsValidParent(const ZAXBaseUnknown_var& candidate) const override;
  std::optional<ZAXSktConstraint> GetPossibleCst(ZAXSktAccess access, ZAXSktCstType type, ZAXMathPoint2D cursor,
                                                 const ZAXBaseUnknown_var& other) override;
  ZAXBaseUnknown_var GetModelAccess(ZAXSktAccess access, ZAXMathPoint2D position) override;
  ZAXList<ZAXISktParameter_var> GetParams() override { return {_parameter}; }
  void UpdateParamPos(ZAXMathPoint2D cursor) override;

  bool IsComplete() const override { return _grip.has_value(); }
  std::optional<ZAXMathPoint2D> SetParamValue(double value) override;
  ZAXList<ZAXSktAccess> GetStaticConstraintAccesses() const override;

  ZAXStatus SetStep(int grip) override { return StatusOf(grip == kGrip); }
  ZAXStatus SetGripPointData(const ZAXSktGripData& data) override;
  void Reset() override;

 private:
  bool Apply(double offset);
  void AnalyseBase();
  std::optional<ZAXSktConstraint> GetCstOnParallel(ZAXSktCstType type, ZAXMathPoint2D cursor,
                                                   const ZAXBaseUnknown_var& other) const;
  ZAXBaseUnknown_var ConstrainGrip() const;

  const ZAXISktParameter_var _parameter;
  OffsetOrder _order;
  std::optional<ZAXSkmOffsetOperator> _firstOperator;
  std::optional<ZAXSkmOffsetOperator> _secondOperator;

  // None while the operators have no result.
  std::optional<double> _offset;
  // The side that a typed value goes to: that of the pointer, once that has given an offset.
  std::optional<double> _sign;
  double _defaultSign = 1;
  std::optional<ZAXMathPoint2D> _lastCursor;
  // Of the result, when that is one line or one circle.
  std::optional<ZAXMathDirection2D> _lineDirection;
  std::optional<ZAXMathPoint2D> _circleCenter;

  std::optional<ZAXSktGripData> _grip;
  ZAXList<ZAXI2DCurve_var> _results;
  ZAXI2DPoint_var _modelPoint;
};

// A constraint that a snap would add is not worth an over-defined sketch: it is deleted then, and null is answered.
ZAXBaseUnknown_var UnlessOverDefining(const ZAXBaseUnknown_var& constraint);
