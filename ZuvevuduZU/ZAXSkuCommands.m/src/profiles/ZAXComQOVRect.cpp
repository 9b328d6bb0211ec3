#include "foundation/DrawingCommand.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

// From the first corner along H, then round.
std::array<ZAXMathPoint2D, 4> CornersOf(ZAXMathPoint2D first, ZAXMathPoint2D opposite) {
  return {first, {opposite.x, first.y}, opposite, {first.x, opposite.y}};
}

}  // namespace

// A rectangle along H and V, from two opposite corners or from one and its signed sizes. Its preview is the real thing.
class ZAXComQOVRect : public DrawingCommand {
  ZAX_CLASS(ZAXComQOVRect, DrawingCommand)
  ZAX_RESOURCES(ZAXComQOVRect)

  ZAXComQOVRect() : Super("ZAXComQOVRectImpl", Agent::OwnsPalette) {}

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    _startCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltStartPt", "StartPt", Agent::Point});
    _endCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltEndPt", "EndPt", Agent::TrackingPoint});
    _endCopilot->SetFilter(Filter(&Self::AcceptEndCorner));
    _widthDim = MakePaletteAgent<ZAX2DDimension>({"_lenght", "Width"}, ZAXQuantity::Length);
    _heightDim = MakePaletteAgent<ZAX2DDimension>({"_height", "Height"}, ZAXQuantity::Length);

    auto* first = GetInitialState("FirstPoint", {_startCopilot});
    auto* second = AddDialogState("EndPoint", {_endCopilot, _widthDim, _heightDim});
    AddTransition(first, second, {}, Action(&Self::SetFirstCorner));
    AddTransition(second, second, _endCopilot->WhenMoving(), Action(&Self::FollowPointer));
    AddTransition(second, second, Condition(&Self::IsSizeTyped), Action(&Self::TakeSize));
    AddTransition(second, kEnd, _endCopilot->WhenIndicated(), Action(&Self::FinishOnEndCorner));
    AddTransition(
        second, kEnd, [this] { return _width && _height; }, Action(&Self::FinishOnTypedValues));
  }

 private:
  // A flat rectangle has no second corner, and no size.
  bool AcceptEndCorner() const {
    const ZAXMathVector2D size = *_endCopilot->GetProjectedPos() - _cornerA->GetPosition();
    return std::min(std::abs(size.x), std::abs(size.y)) >= kResolution;
  }

  bool IsSizeTyped() const {
    const auto field = GetLastModifiedAgent().As<ZAX2DDimension>();
    return IsLastModifiedAgent(field) && std::abs(field->GetValue()) >= kResolution;
  }

  void SetFirstCorner() {
    SetUndoably(_cornerA, _startCopilot->GetOrCreatePoint());
    ZAXSktEditorToolbox::ChangePickMode(_cornerA, false);
    GetSketch()->Solve();
  }

  void FollowPointer() { PlaceRectangle(*_endCopilot->GetProjectedPos()); }

  void TakeSize() {
    const bool isWidth = IsLastModifiedAgent(_widthDim);
    SetUndoably(isWidth ? _width : _height, (isWidth ? _widthDim : _heightDim)->GetValue());
    if (HasSides()) PlaceRectangle(_cornerA->GetPosition());
  }

  void FinishOnEndCorner() {
    FollowPointer();
    // A typed size may have taken the corner away from the point that was clicked.
    const auto clicked = _endCopilot->GetCoincidentPoint();
    if (clicked && Distance(clicked->GetPosition(), _sides[1]->GetEndPosition()) <= kResolution) {
      _sides[1]->SetEndPoint(clicked);
      _sides[2]->SetStartPoint(clicked);
    }
    AddRectangleConstraints();
    _endCopilot->ConstrainPoint(_sides[1]->GetEndPoint());
    Complete();
  }

  void FinishOnTypedValues() {
    PlaceRectangle(_cornerA->GetPosition());
    AddRectangleConstraints();
    Complete();
  }

  // An undo may have taken them away.
  bool HasSides() const { return !_sides[0].IsNull(); }

  // A size that was typed holds against the pointer.
  void PlaceRectangle(ZAXMathPoint2D pointer) {
    const ZAXMathPoint2D first = _cornerA->GetPosition();
    const ZAXMathVector2D size{_width.value_or(pointer.x - first.x), _height.value_or(pointer.y - first.y)};
    _widthDim->SetValue(size.x);
    _heightDim->SetValue(size.y);

    const auto corners = CornersOf(first, first + size);
    if (!HasSides()) return BuildRectangle(corners);
    for (std::size_t i = 1; i < corners.size(); ++i) _sides[i]->GetStartPoint()->SetPosition(corners[i]);
  }

  void BuildRectangle(const std::array<ZAXMathPoint2D, 4>& corners) {
    Sides sides;
    ZAXI2DPoint_var from = _cornerA;
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const auto to = i + 1 < corners.size() ? GetSketch()->CreatePoint(corners[i + 1]) : _cornerA;
      sides[i] = GetSketch()->CreateLineBetween(std::exchange(from, to), to);
    }
    SetUndoably(_sides, sides);
    SetRectanglePickMode(false);
  }

  void SetRectanglePickMode(bool pickable) {
    for (const auto& side : _sides) {
      ZAXSktEditorToolbox::ChangePickMode(side, pickable);
      ZAXSktEditorToolbox::ChangePickMode(side->GetEndPoint(), pickable);
    }
  }

  void AddRectangleConstraints() {
    if (_height) ConstrainIfEnabled(Cst::Distance, _sides[0], _sides[2]);
    if (_width) ConstrainIfEnabled(Cst::Distance, _sides[1], _sides[3]);
    for (const auto& side : {_sides[0], _sides[2]}) ConstrainIfEnabled(Cst::Horizontal, side);
    for (const auto& side : {_sides[1], _sides[3]}) ConstrainIfEnabled(Cst::Vertical, side);
  }

  void Complete() {
    if (AreAnyConstraintsEnabled()) GetSketch()->Update();
    if (QOV_IsAutoDimCstPossibleOnActiveSketch()) {
      QOV_CreateAutoDimCstOnElts(_sides[0], _sides[2], Cst::Distance);
      QOV_CreateAutoDimCstOnElts(_sides[1], _sides[3], Cst::Distance);
    }
    SetRectanglePickMode(true);
    ZAXSktEditorToolbox::PutElemsInSO(_sides);
  }

  using Sides = std::array<ZAXI2DLine_var, 4>;  // each from its corner to the next; the even ones are horizontal

  Owned<ZAXSketchingAssistant> _startCopilot, _endCopilot;
  Owned<ZAX2DDimension> _widthDim, _heightDim;
  std::optional<double> _width, _height;  // once typed
  ZAXI2DPoint_var _cornerA;
  Sides _sides;
};

ZAX_COMMAND(ZAXComQOVRect)
