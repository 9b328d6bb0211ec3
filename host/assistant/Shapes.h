// The host's smart geometries.
#pragma once

#include <map>

#include "host/assistant/SmartGeometry.h"
#include "host/sketch/Elements.h"

ZAX_HANDLE(ZAXSktAssistantLine)
ZAX_HANDLE(ZAXSktAssistantCircle)
ZAX_HANDLE(ZAXSktAssistant3PtsCircle)
class ShapeBuilder;
class ShapeDraft;

// What they share: the bookkeeping of grip points, typed values and snaps. A shape adds its geometry, as functions of
// the positions of its grip points.
class ZAXSktAssistantShape : public ZAXSktSketchingElementBase,
                             public ZAXISktSmartGeometry,
                             public ZAXIGripPointGeometry,
                             public ZAXISktComplexParamGeometry,
                             public ZAXISktModelAccess,
                             public ZAXISktStdAssistantVisu {
  ZAX_CLASS(ZAXSktAssistantShape, ZAXSktSketchingElementBase)
  using Grips = std::map<int, ZAXMathPoint2D>;

  // Standard stands for the sketch's type for new elements.
  void SetEltType(EltType type) { _eltType = type; }
  // The complete curve, as one that is not in the sketch; null while it is incomplete.
  IDMCurve2D_var GetGeomData();

  std::optional<ZAXMathPoint2D> GetPointData(ZAXMathPoint2D cursor) override;
  // The grip point that was given last.
  std::optional<ZAXMathPoint2D> GetReferencePoint() const override;
  ZAXBaseUnknown_var GetModelAccess(ZAXSktAccess access, ZAXMathPoint2D position) override;
  ZAXList<ZAXISktParameter_var> GetParams() override;
  void UpdateParamPos(ZAXMathPoint2D cursor) override;

  ZAXStatus SetStep(int grip) override;
  ZAXStatus SetGripPointData(const ZAXSktGripData& data) override;
  void UnsetGripPoint(int grip) override;
  void Reset() override;
  std::optional<ZAXMathPoint2D> SetParamValue(double value) override;
  ZAXListPtrZAXSktConstraint& GetRegCstList() override { return _snaps; }
  ZAXStatus CreateModel(ZAXListValZAXBaseUnknown_var& created) override;
  ZAXRep_var BuildAssistantRep(ZAXMathPoint2D cursor) override;

 protected:
  // Draws as much of the shape as these grip points, the pointer's among them, and the typed values define. False when
  // they define a degenerate one.
  virtual bool Draft(const Grips& grips, ShapeDraft& draft) const = 0;
  // Has the parameters follow them.
  virtual void Measure(const Grips& grips) = 0;
  // Makes the complete shape.
  virtual void Build(ShapeBuilder& builder) const = 0;
  // Where the grip point of the current step goes for this cursor, beyond what the locks say.
  virtual ZAXMathPoint2D Place(ZAXMathPoint2D cursor) const { return cursor; }
  // Where the typed values put that grip point; none while the pointer has a say.
  virtual std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D /*cursor*/) const { return {}; }

  // It can be typed until that grip point is given. Lengths must be positive unless a range says otherwise.
  ZAXSktParameter_var AddParameter(ZAXString name, ZAXQuantity quantity, int lastGrip,
                                   std::optional<ZAXSktRange> range = {});
  void SetGrip(int grip, const ZAXSktGripData& data);
  int GetStep() const { return _step; }
  bool Has(int grip) const { return _grips.contains(grip); }
  ZAXMathPoint2D At(int grip) const { return _grips.at(grip).position; }
  Grips GetGrips() const;
  // The point of the sketch that the grip point was given on, or null.
  ZAXI2DPoint_var GetSharedPoint(int grip) const;
  const ZAXListPtrZAXSktConstraint& GetSnaps() const { return _snaps; }

 private:
  friend class ShapeBuilder;

  Grips GripsWith(ZAXMathPoint2D cursor) const;
  void UpdateSensitivities();

  std::map<int, ZAXSktGripData> _grips;
  std::vector<int> _order;  // in which they were given
  std::vector<std::pair<ZAXSktParameter_var, int>> _parameters;
  ZAXListPtrZAXSktConstraint _snaps;
  ZAXListValZAXBaseUnknown_var _model;  // what was made, the main curve first
  ZAXMathPoint2D _cursor;
  int _step = 1;
  EltType _eltType = EltType::Standard;
};

enum class ZAXSktLineType { Symmetric = 0, Standard = 1, Horizontal = 2, Vertical = 3 };
enum class ZAXSktLimitType { Unlimited = 0, Limited = 1 };

// Parameters: Length, Angle. The first grip point of a symmetric line is its middle, and that of an unlimited
// horizontal or vertical line completes it.
class ZAXSktAssistantLine : public ZAXSktAssistantShape {
  ZAX_CLASS(ZAXSktAssistantLine, ZAXSktAssistantShape)
  enum Grip { kStart = 1, kEnd = 2 };

  ZAXSktAssistantLine();

  // The first grip point stays.
  void SetLineType(ZAXSktLineType type, ZAXSktLimitType limit);
  // Whether one position is all that it needs.
  bool IsThroughOnePoint() const { return _limit == ZAXSktLimitType::Unlimited && GetFixedDirection(); }
  void SetStartPoint(const ZAXSktGripData& start) { SetGrip(kStart, start); }
  // The curve to whose tangent it snaps. It outlives a reset.
  void SetLinkElement(ZAXBaseUnknown_var curve) { _link = std::move(curve); }

  bool IsComplete() const override;
  ZAXList<ZAXSktAccess> GetGeomAccesses() const override { return {ZAXSktAccess::Point, ZAXSktAccess::Line}; }
  std::optional<ZAXMathPoint2D> GetReferencePoint() const override;
  ZAXBaseUnknown_var GetLinkElement() const override;
  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D cursor) const override;
  ZAXList<ZAXISktParameter_var> GetParams() override;

 private:
  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  void Measure(const Grips& grips) override;
  void Build(ShapeBuilder& builder) const override;
  std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D cursor) const override;

  std::optional<ZAXMathVector2D> GetFixedDirection() const;
  std::optional<ZAXMathVector2D> GetImposedDirection() const;
  std::optional<double> GetImposedReach() const;
  std::optional<ZAXMathPoint2D> GetEnd(const Grips& grips) const;
  ZAXMathPoint2D GetStart(ZAXMathPoint2D first, ZAXMathPoint2D end) const;
  void ConstrainDirection(ShapeBuilder& builder, const ZAXI2DLine_var& line) const;

  ZAXSktParameter_var _length;
  ZAXSktParameter_var _angle;
  ZAXSktLineType _type = ZAXSktLineType::Standard;
  ZAXSktLimitType _limit = ZAXSktLimitType::Limited;
  ZAXBaseUnknown_var _link;
};

enum class ZAXSktRadialType { Radius = 0, Diameter = 1 };

// What the two circles share: their first parameter, which the palette shows as Radius or as Diameter.
class ZAXSktAssistantRound : public ZAXSktAssistantShape {
  ZAX_CLASS(ZAXSktAssistantRound, ZAXSktAssistantShape)

  void SetRadialType(ZAXSktRadialType type);

 protected:
  ZAXSktAssistantRound(bool isArc, int lastGripOfRadius);

  const bool _isArc;
  const ZAXSktParameter_var _radius;
};

// Parameters: Radius, and for an arc StartAngle and Sweep. An arc follows the pointer round, either way, but is made
// counterclockwise. With a typed start angle its second grip point may be left out.
class ZAXSktAssistantCircle : public ZAXSktAssistantRound {
  ZAX_CLASS(ZAXSktAssistantCircle, ZAXSktAssistantRound)
  enum Grip { kCenter = 1, kStart = 2, kEnd = 3 };
  enum Parameter { kRadius = 1, kStartAngle = 2, kSweep = 3 };

  explicit ZAXSktAssistantCircle(bool isArc);

  // Both outlive a reset.
  void SetMaxAngle(double angle) { _maxAngle = angle; }
  void SetMinRadius(double radius) { _minRadius = radius; }
  // Whether the arc was drawn counterclockwise.
  bool IsDirect() const;

  bool IsComplete() const override;
  std::optional<ZAXMathPoint2D> GetReferencePoint() const override;
  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D cursor) const override;
  ZAXList<ZAXISktParameter_var> GetParams() override;

 private:
  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  void Measure(const Grips& grips) override;
  void Build(ShapeBuilder& builder) const override;
  ZAXMathPoint2D Place(ZAXMathPoint2D cursor) const override;
  std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D cursor) const override;

  std::optional<double> GetRadius(const Grips& grips) const;
  std::optional<double> GetStartAngle(const Grips& grips) const;
  std::optional<double> GetSweep(const Grips& grips) const;

  ZAXSktParameter_var _startAngle;
  ZAXSktParameter_var _sweep;
  double _travelled = 0;  // the sweep when the pointer last moved, which tells the way round
  double _maxAngle = ZAX2PI;
  double _minRadius = 0;
};

// Parameter: Radius. The grip points may come in any order; with a start tangency there is no middle one. An arc runs
// from its start to its end, clockwise if need be.
class ZAXSktAssistant3PtsCircle : public ZAXSktAssistantRound {
  ZAX_CLASS(ZAXSktAssistant3PtsCircle, ZAXSktAssistantRound)
  enum Grip { kStart = 1, kMiddle = 2, kEnd = 3 };

  explicit ZAXSktAssistant3PtsCircle(bool isArc);

  void SetStartPoint(const ZAXSktGripData& start) { SetGrip(kStart, start); }
  void SetStartTangency(ZAXMathVector2D tangent) { _tangent = tangent; }

  bool IsComplete() const override;
  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D cursor) const override;

 private:
  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  void Measure(const Grips& grips) override;
  void Build(ShapeBuilder& builder) const override;
  std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D cursor) const override;

  bool Suffice(const Grips& grips) const;
  std::optional<ZAXMathLine2D> GetChordBisector(ZAXMathPoint2D cursor) const;

  std::optional<ZAXMathVector2D> _tangent;
};
