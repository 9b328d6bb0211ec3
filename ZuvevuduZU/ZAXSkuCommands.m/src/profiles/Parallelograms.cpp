// The two shapes that are drawn from one side, A to B, and their third corner C.
#include "ZAXComQOVGenericLine.h"
#include "profiles/ShapeCommand.h"

// The first side comes from the line sub-command; from then on each pointer move or typed value
// runs UpdateShape, which asks ComputeThirdCorner for C and derives D from it. A derived shape
// changes the result by overriding that method, and IsParallelogram decides whether there is an
// angle field at all. FinishShape adds the constraints only once the corner is clicked or the
// values it needs are typed.
class ZAXComQOVParallelogram : public ShapeCommand {
  ZAX_CLASS(ZAXComQOVParallelogram, ShapeCommand)
  ZAX_RESOURCES(ZAXComQOVParallelogram)

  explicit ZAXComQOVParallelogram(ZAXString name = "ZAXComQOVParallelogramImpl")
      : Super(std::move(name), Agent::GlobalUndo) {}

 protected:
  // In the order of the pieces that UpdateShape places. A corner is the start of its side, so
  // Corner(kCD) is C.
  enum SideName { kAB, kBC, kCD, kDA };

  virtual bool IsParallelogram() const { return true; }

  // Where the typed values put the corner for this position of the pointer. The other values follow it.
  virtual ZAXMathPoint2D ComputeThirdCorner(ZAXMathPoint2D pointer) {
    const ZAXMathLine2D base = GetBase();
    const ZAXMathVector2D side = pointer - base.origin;
    const double height = _height.Or(base.SignedDistanceTo(pointer));
    // A pointer on B gives no direction, so the angle then counts as 0.
    const double measured = side.Norm() > kResolution ? NormalizeAngle(base.direction.AngleTo(side)) : 0;
    double angle = _angle.Or(measured * ZAXRadianToDegree) * ZAXDegreeToRadian;
    // Returns only after both calls of Or, because these also show the measured values in the
    // fields.
    if (!_height.IsTyped() && !_angle.IsTyped()) return pointer;

    // Typed or measured, the sign of the height tells on which side of the first side the corner lies.
    const double sine = std::sin(angle);
    // With a height of -10 and an angle of 30 degrees, the sine is 0.5 and the product negative,
    // so the angle becomes -30 and the side 10 / 0.5 = 20 long.
    if (sine * height < 0) angle = -angle;
    // With a sine near zero the division would blow up, so the height itself serves as the length.
    // The corner then lies on the line of the first side, and IsCornerIndicated refuses such a
    // flat shape.
    return base.origin +
           Rotate(base.direction, angle) * std::abs(std::abs(sine) > kResolution ? height / sine : height);
  }

  // Needs _sideAB, which StoreFirstSide sets on the way into the second state.
  virtual void BeginSecondSide() { _rubberLine->SetStartPoint(GetBase().origin); }

  // From B, onwards along the first side.
  ZAXMathLine2D GetBase() const { return {_sideAB->GetEndPosition(), _sideAB->GetDirection()}; }

  Owned<ZAXSketchingAssistant> _pointIndic;
  ShapeValue _height;
  ZAXI2DLine_var _sideAB;

 private:
  void BuildShapeGraph() override {
    _genericLine = MakeAgent<ZAXComQOVGenericLine>({"_GenericLineCmd", "LineCmd"}, ZAXSmartGeomRole::Piece);
    _pointIndic = MakePaletteAgent<ZAXSketchingAssistant>(
        {IsParallelogram() ? "_mpPointIndic" : "__pPointIndic", "EndPt", Agent::TrackingPoint}, _rubberLine);
    _height = {*this, {"_Height", "Height", Agent::Repeats}, ZAXQuantity::Length, ShapeValue::IsNotZero};
    if (IsParallelogram()) _angle = {*this, {"_Angle", "Angle", Agent::Repeats}, ZAXQuantity::Angle, IsNotFlat};

    auto* first = GetInitialState("FirstSide", {_genericLine});
    // Without an angle field _angle is default-built: its agent is null, and its TakeTyped answers
    // false.
    auto* second = AddDialogState("SecondSide", {_pointIndic, _height.GetAgent(), _angle.GetAgent()});
    second->SetEnterAction(Action(&Self::BeginSecondSide));
    AddTransition(first, second, IsOutputSetCondition(_genericLine), Action(&Self::StoreFirstSide));
    AddTransition(second, second, _pointIndic->WhenMoving(), Action(&Self::UpdateShape));
    AddTransition(second, second, Condition(&Self::IsValueTyped), Action(&Self::UpdateShape));
    AddTransition(second, kEnd, Condition(&Self::IsCornerIndicated), Action(&Self::FinishShape));
    AddTransition(second, kEnd, Condition(&Self::AreValuesTyped), Action(&Self::FinishShape));
  }

  static bool IsNotFlat(double degrees) { return std::abs(std::sin(degrees * ZAXDegreeToRadian)) > kResolution; }

  // KeepSizesShown is reached only when one of the fields took a value, and it answers true, so it
  // does not change the result.
  bool IsValueTyped() { return (_angle.TakeTyped() || _height.TakeTyped()) && KeepSizesShown(); }
  bool AreValuesTyped() const { return _height.IsTyped() && (_angle.IsTyped() || !IsParallelogram()); }

  // A click on B takes the last preview. One on A, or one that leaves the shape flat, is not taken.
  bool IsCornerIndicated() {
    if (!_pointIndic->IsIndicated() || Distance(GetPointer(), _sideAB->GetStartPosition()) <= kResolution) return false;
    UpdateShape();
    return HasOutline() && GetBase().DistanceTo(Corner(kCD)->GetPosition()) > kResolution;
  }

  void StoreFirstSide() {
    SetUndoably(_sideAB, _genericLine->GetGeom<ZAXI2DLine>());
    _height.Or(0);
    SetAside(_sideAB);
    GetSketch()->Solve();
  }

  // A typed value counts from B.
  ZAXMathPoint2D GetPointer() const {
    // With only an angle typed, the measured height is therefore 0, C falls on B, and UpdateShape
    // leaves the preview alone until the pointer moves.
    return IsLastModifiedAgent(_pointIndic) ? *_pointIndic->GetProjectedPos() : GetBase().origin;
  }

  void UpdateShape() {
    const ZAXMathPoint2D b = _sideAB->GetEndPosition();
    const ZAXMathPoint2D c = ComputeThirdCorner(GetPointer());
    if (Distance(b, c) <= kResolution) return;
    // With A (0, 0), B (10, 0) and C (12, 5), D becomes (2, 5). The first two pieces carry
    // existing points, so later calls move C and D only.
    PlaceOutline({_sideAB, _sideAB->GetEndPoint(), c, _sideAB->GetStartPosition() + (c - b)});
  }

  // Called for its effect on the fields; the corner that it returns is not needed.
  void ShowSizes() override { ComputeThirdCorner(Corner(kCD)->GetPosition()); }

  void FinishShape() {
    ConstrainIfEnabled(Cst::Parallel, Side(kDA), Side(kBC));
    // A distance makes the two parallel by itself.
    if (!_height.IsTyped() || !ConstrainIfEnabled(Cst::Distance, Side(kAB), Side(kCD))) {
      ConstrainIfEnabled(Cst::Parallel, Side(kAB), Side(kCD));
    }
    if (_angle.IsTyped()) DimensionAngle();
    if (!IsParallelogram()) ConstrainIfEnabled(Cst::Perpendicular, Side(kAB), Side(kBC));
    // Typed values can end the command without a click, and then there is no indicated point to
    // constrain C to.
    if (_pointIndic->IsIndicated()) {
      _rubberLine->SetModelLineEntity(Side(kBC));
      _pointIndic->ConstrainPoint(Corner(kCD));
    }

    std::vector<AutoDimension> dimensions{{Cst::Distance, Side(kAB), Side(kCD)}, {Cst::Length, Side(kAB)}};
    // A rectangle gets no angle dimension, since FinishShape asks for a perpendicular constraint
    // instead.
    if (IsParallelogram()) dimensions.push_back({Cst::Angle, Side(kDA), Side(kAB)});
    Complete(dimensions, GetSides());
  }

  // In the sector that shows the typed value.
  void DimensionAngle() {
    constexpr int kBetweenDirections = 3;
    constexpr int kSupplement = 2;
    const auto dimension = ConstrainIfEnabled(Cst::Angle, Side(kDA), Side(kAB));
    if (!dimension) return;
    dimension->SetSector(kBetweenDirections);
    // The dimension's value is in radians, the typed one in degrees. If 120 was typed and the
    // first sector reads 60, the supplement is shown instead.
    if (std::abs(dimension->GetValue() * ZAXRadianToDegree - *_angle.GetTyped()) > kResolution) {
      dimension->SetSector(kSupplement);
    }
  }

  const ZAXSktLine_var _rubberLine = Make<ZAXSktLine>();
  Owned<ZAXComQOVGenericLine> _genericLine;
  ShapeValue _angle;  // in degrees
};

// Its second side stays perpendicular to the first.
class ZAXComQOVRectOrient : public ZAXComQOVParallelogram {
  ZAX_CLASS(ZAXComQOVRectOrient, ZAXComQOVParallelogram)
  ZAX_RESOURCES(ZAXComQOVRectOrient)

  ZAXComQOVRectOrient() : Super("ZAXComQOVRectOrientImpl") {}

 private:
  bool IsParallelogram() const override { return false; }

  ZAXMathPoint2D ComputeThirdCorner(ZAXMathPoint2D pointer) override {
    // Only the pointer's position along the normal counts. With B at (10, 0), a first side along x
    // and the pointer at (14, 6), the height is 6 and C is (10, 6). A height of the opposite sign
    // puts C on the other side.
    return GetNormal().EvalPoint(_height.Or(GetNormal().ParameterOf(pointer)));
  }

  void BeginSecondSide() override {
    Super::BeginSecondSide();
    // Holds the indicated point to the normal through B, as ComputeThirdCorner does with the
    // preview.
    _pointIndic->AddLockCst(ZAXSktConstraint::Perpendicular(_sideAB, GetNormal()));
  }

  ZAXMathLine2D GetNormal() const { return {GetBase().origin, Perpendicular(GetBase().direction)}; }
};

ZAX_COMMAND(ZAXComQOVParallelogram)
ZAX_COMMAND(ZAXComQOVRectOrient)
