/*
 * Draws a rectangle from a first corner and either a second click or two typed sizes. Each size
 * comes from its typed value when there is one and from the pointer otherwise, so the two ways can
 * be mixed, and PlaceRectangle is the one place where they are combined. Both endings place the
 * outline a last time before adding constraints, because those refer to its sides and corners.
 */
#include "profiles/ShapeCommand.h"

// A rectangle along H and V, from two opposite corners or from one and its signed sizes. Its even sides are horizontal.
class ZAXComQOVRect : public ShapeCommand {
  ZAX_CLASS(ZAXComQOVRect, ShapeCommand)
  ZAX_RESOURCES(ZAXComQOVRect)

  ZAXComQOVRect() : Super("ZAXComQOVRectImpl") {}

 private:
  void BuildShapeGraph() override {
    _startCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltStartPt", "StartPt", Agent::Point});
    _endCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltEndPt", "EndPt", Agent::TrackingPoint});
    _endCopilot->SetFilter(Filter(&Self::AcceptEndCorner));
    // Sizes are signed, so a negative value is valid and draws to the left or downwards; only zero
    // is excluded.
    _width = {*this, {"_lenght", "Width"}, ZAXQuantity::Length, ShapeValue::IsNotZero};
    _height = {*this, {"_height", "Height"}, ZAXQuantity::Length, ShapeValue::IsNotZero};

    auto* first = GetInitialState("FirstPoint", {_startCopilot});
    auto* second = AddDialogState("EndPoint", {_endCopilot, _width.GetAgent(), _height.GetAgent()});
    AddTransition(first, second, {}, Action(&Self::SetFirstCorner));
    AddTransition(second, second, _endCopilot->WhenMoving(), Action(&Self::FollowPointer));
    AddTransition(second, second, Condition(&Self::IsSizeTyped), Action(&Self::FollowSizes));
    AddTransition(second, kEnd, _endCopilot->WhenIndicated(), Action(&Self::FinishOnEndCorner));
    AddTransition(second, kEnd, Condition(&Self::AreBothValuesTyped), Action(&Self::FinishOnTypedValues));
  }

  // A flat rectangle has no second corner. A typed size holds its sides apart wherever the pointer is.
  bool AcceptEndCorner() const {
    const ZAXMathVector2D size = *_endCopilot->GetProjectedPos() - _cornerA->GetPosition();
    return (_width.IsTyped() || std::abs(size.x) >= kResolution) &&
           (_height.IsTyped() || std::abs(size.y) >= kResolution);
  }

  // The height is not asked when the width has a new value to take, and the sizes are kept shown
  // only when one of them had.
  bool IsSizeTyped() { return (_width.TakeTyped() || _height.TakeTyped()) && KeepSizesShown(); }
  bool AreBothValuesTyped() const { return _width.IsTyped() && _height.IsTyped(); }

  void SetFirstCorner() { SetUndoably(_cornerA, TakeAnchor(*_startCopilot)); }
  void FollowPointer() { PlaceRectangle(*_endCopilot->GetProjectedPos()); }
  void FollowSizes() {
    if (HasOutline()) PlaceRectangle(_cornerA->GetPosition());
  }

  void FinishOnEndCorner() {
    FollowPointer();
    // A typed size may have taken the corner away from the point that was clicked.
    const auto clicked = _endCopilot->GetCoincidentPoint();
    // The two sides that meet at the second corner take over the existing point, so that they
    // share it with the geometry it belongs to.
    if (clicked && Distance(clicked->GetPosition(), Corner(2)->GetPosition()) <= kResolution) {
      Side(1)->SetEndPoint(clicked);
      Side(2)->SetStartPoint(clicked);
    }
    AddRectangleConstraints();
    _endCopilot->ConstrainPoint(Corner(2));
    CompleteRectangle();
  }

  void FinishOnTypedValues() {
    // Both sizes are typed, so the pointer has no influence and any position would serve as the
    // argument.
    PlaceRectangle(_cornerA->GetPosition());
    AddRectangleConstraints();
    CompleteRectangle();
  }

  void PlaceRectangle(ZAXMathPoint2D pointer) {
    const ZAXMathPoint2D first = _cornerA->GetPosition();
    const ZAXMathVector2D width = ZAXMathI2D * _width.Or(pointer.x - first.x);
    const ZAXMathVector2D height = ZAXMathJ2D * _height.Or(pointer.y - first.y);
    // From (10, 20) with the pointer at (40, 5), the sizes are 30 and -15 and the corners (10,
    // 20), (40, 20), (40, 5) and (10, 5). Corner 2 is always opposite the first, which the other
    // methods rely on.
    PlaceOutline({_cornerA, first + width, first + width + height, first + height});
  }

  void ShowSizes() override {
    const ZAXMathVector2D size = Corner(2)->GetPosition() - _cornerA->GetPosition();
    // The result is dropped, as the call is made for its effect on the displayed value.
    _width.Or(size.x);
    _height.Or(size.y);
  }

  void AddRectangleConstraints() {
    // The height is the distance between the horizontal sides 0 and 2, the width that between the
    // vertical sides 1 and 3.
    if (_height.IsTyped()) ConstrainIfEnabled(Cst::Distance, Side(0), Side(2));
    if (_width.IsTyped()) ConstrainIfEnabled(Cst::Distance, Side(1), Side(3));
    for (const int side : {0, 2}) ConstrainIfEnabled(Cst::Horizontal, Side(side));
    for (const int side : {1, 3}) ConstrainIfEnabled(Cst::Vertical, Side(side));
  }

  void CompleteRectangle() {
    Complete({{Cst::Distance, Side(0), Side(2)}, {Cst::Distance, Side(1), Side(3)}}, GetSides());
  }

  Owned<ZAXSketchingAssistant> _startCopilot, _endCopilot;
  ShapeValue _width, _height;
  ZAXI2DPoint_var _cornerA;
};

ZAX_COMMAND(ZAXComQOVRect)
