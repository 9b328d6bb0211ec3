// The rectangle and the parallelogram that grow from their centre.
#include "host/settings/Switches.h"
#include "profiles/ShapeCommand.h"

// Four sides, in pairs on either side of two axes. Sides 1 and 3 run along the flat axis and are the height apart;
// sides 0 and 2 run along the steep one and are the width apart.
class CenteredShape : public ShapeCommand {
  ZAX_CLASS(CenteredShape, ShapeCommand)

 protected:
  // The directions default to horizontal and vertical, so a subclass with such axes needs to give
  // only the centre. They may be slanted and point either way; UpdateShape sorts out the signs.
  struct Axes {
    ZAXMathPoint2D center;
    ZAXMathDirection2D flat = ZAXMathI2D;
    ZAXMathDirection2D steep = ZAXMathJ2D;
  };

  using ShapeCommand::ShapeCommand;

  // Asked at each pointer move in the corner state, so whatever it reads must be set before that
  // state is entered.
  virtual Axes GetAxes() const = 0;
  // FinishShape calls this once the outline has its final place, and CompleteShape at the very
  // end.
  virtual void AddRelations() = 0;
  virtual void CompleteShape() = 0;

  // The state in which a corner follows the pointer. The subclass says what typed sizes do there.
  ZAXDialogState* AddCornerState(const ZAXString& name, const ZAXString& cornerSuffix, const ZAXString& heightSuffix,
                                 const ZAXString& widthSuffix) {
    _cornerCopilot = MakePaletteAgent<ZAXSketchingAssistant>({cornerSuffix, "EndPt", Agent::TrackingPoint});
    _cornerCopilot->SetFilter(Filter(&Self::AcceptCorner));
    _height = {*this, {heightSuffix, "Height", Agent::Repeats}, ZAXQuantity::Length, ShapeValue::IsNotZero};
    _width = {*this, {widthSuffix, "Width", Agent::Repeats}, ZAXQuantity::Length, ShapeValue::IsNotZero};

    auto* state = AddDialogState(name, {_cornerCopilot, _height.GetAgent(), _width.GetAgent()});
    AddTransition(state, state, _cornerCopilot->WhenMoving(), Action(&Self::UpdateShape));
    AddTransition(state, kEnd, _cornerCopilot->WhenIndicated(), Action(&Self::FinishShape));
    return state;
  }

  // From the centre; null until the pointer has moved.
  ZAXMathVector2D GetPointerOffset() const {
    const ZAXMathPoint2D center = GetAxes().center;
    return _cornerCopilot->GetProjectedPos().value_or(center) - center;
  }

  // A corner on an axis would make it flat, unless a typed size holds the sides apart across that axis.
  virtual bool AcceptCorner() const {
    // The cross product with an axis is the pointer's distance from it, half the size across it.
    // With a horizontal flat axis, a pointer at (30, 0) from the centre gives a height of 0 and is
    // refused until a height is typed.
    const Axes axes = GetAxes();
    const ZAXMathVector2D offset = GetPointerOffset();
    return (_height.IsTyped() || std::abs(Cross(axes.flat, offset)) >= kResolution) &&
           (_width.IsTyped() || std::abs(Cross(axes.steep, offset)) >= kResolution);
  }

  bool IsSizeTyped() { return (_height.TakeTyped() || _width.TakeTyped()) && KeepSizesShown(); }

  void UpdateShape() {
    const auto [center, flat, steep] = GetAxes();
    const ZAXMathVector2D offset = GetPointerOffset();
    // A typed size wins over the pointer. With horizontal and vertical axes, a pointer at (30, 20)
    // from the centre gives a height of 40 and a width of 60. The outer abs is for typed sizes,
    // which are only kept from being zero.
    const double height = std::abs(_height.Or(2 * std::abs(Cross(flat, offset))));
    const double width = std::abs(_width.Or(2 * std::abs(Cross(steep, offset))));
    // The outline stays as it was last placed rather than collapsing.
    if (std::min(height, width) < kResolution) return;

    // Sizes are measured square to the sides, but corners are reached along the axes, which takes
    // longer steps when these are slanted. At 30 degrees the sine is 0.5, so a width of 60 needs
    // 60 / 2 / 0.5 = 60 along the flat axis to get 30 away from the steep one.
    const double sine = std::abs(Cross(flat, steep));
    // Taking the sign of the direction's own component makes right point to positive x and up to
    // positive y, whichever way the axes run. Corner 0 is thus the upper right one, and the
    // numbers of the sides keep their meaning wherever the pointer is.
    const ZAXMathVector2D right = flat * std::copysign(width / 2 / sine, flat.x);
    const ZAXMathVector2D up = steep * std::copysign(height / 2 / sine, steep.y);
    PlaceOutline({center + right + up, center + right - up, center - right - up, center - right + up});
  }

  void ShowSizes() override {
    const auto [center, flat, steep] = GetAxes();
    // Measured from the placed outline rather than from the pointer; one corner is enough, as the
    // shape is symmetric about the centre.
    const ZAXMathVector2D corner = Corner(0)->GetPosition() - center;
    _height.Or(2 * std::abs(Cross(flat, corner)));
    _width.Or(2 * std::abs(Cross(steep, corner)));
  }

  void FinishShape() {
    // The last size may have been typed without a move since, so the outline is brought up to date
    // before anything is constrained.
    UpdateShape();
    // Only typed sizes become distances; those taken from the pointer stay free.
    if (_height.IsTyped()) ConstrainIfEnabled(Cst::Distance, Side(1), Side(3));
    if (_width.IsTyped()) ConstrainIfEnabled(Cst::Distance, Side(0), Side(2));
    AddRelations();

    const ZAXMathPoint2D pointer = GetAxes().center + GetPointerOffset();
    const auto toPointer = [&](const ZAXI2DPoint_var& corner) { return Distance(corner->GetPosition(), pointer); };
    // The pointer may be in any quadrant while the corners have fixed places, so the nearest one
    // takes the constraint: for a pointer at (-30, -20) from the centre that is corner 2, at the
    // lower left.
    _cornerCopilot->ConstrainPoint(std::ranges::min({Corner(0), Corner(1), Corner(2), Corner(3)}, {}, toPointer));
    CompleteShape();
  }

  ShapeValue _height, _width;

 private:
  Owned<ZAXSketchingAssistant> _cornerCopilot;
};

// Along H and V, about a point.
class ZAXComQOVCenteredRect : public CenteredShape {
  ZAX_CLASS(ZAXComQOVCenteredRect, CenteredShape)
  ZAX_RESOURCES(ZAXComQOVCenteredRect)

  ZAXComQOVCenteredRect() : Super("ZAXComQOVCenteredRect") {}

 private:
  void BuildShapeGraph() override {
    _centreCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_Copilot0", "StartPt", Agent::Point});
    auto* centre = GetInitialState("initState", {_centreCopilot});
    auto* corner = AddCornerState("pointSelected", "_Copilot1", "_height", "_lenght");
    AddTransition(centre, corner, IsLastModifiedAgentCondition(_centreCopilot), Action(&Self::SetCentre));
    // A typed size shows at the next move.
    AddTransition(corner, corner, Condition(&Self::IsSizeTyped));
    // With both sizes typed the pointer no longer affects the size, so no click is needed.
    AddTransition(corner, kEnd, Condition(&Self::AreBothValuesTyped), Action(&Self::FinishShape));
  }

  bool AreBothValuesTyped() const { return _height.IsTyped() && _width.IsTyped(); }

  void SetCentre() {
    // CompleteShape needs this to leave a point that was already there out of the selection. Both
    // members are set undoably, so that they go back together.
    SetUndoably(_centreReused, bool(_centreCopilot->GetCoincidentPoint()));
    SetUndoably(_centre, TakeAnchor(*_centreCopilot));
  }

  Axes GetAxes() const override { return {_centre->GetPosition()}; }

  void AddRelations() override {
    for (const int side : {0, 1, 2, 3}) ConstrainIfEnabled(side % 2 ? Cst::Horizontal : Cst::Vertical, Side(side));
    // Each pair of opposite sides is held at equal distances from the centre, which keeps it in
    // the middle when a size changes.
    for (const int side : {0, 1}) ConstrainIfEnabled(Cst::Equidistant, Side(side), Side(side + 2), _centre);
  }

  void CompleteShape() override {
    Elements selection = GetSidesAndCorners();
    if (!_centreReused) selection.push_back(_centre);
    Complete({{Cst::Distance, Side(0), Side(2)}, {Cst::Distance, Side(1), Side(3)}}, selection);
  }

  Owned<ZAXSketchingAssistant> _centreCopilot;
  ZAXI2DPoint_var _centre;
  bool _centreReused = false;
};

// Along two picked lines, about their crossing.
class ZAXComQOVCenteredParallelogram : public CenteredShape {
  ZAX_CLASS(ZAXComQOVCenteredParallelogram, CenteredShape)
  ZAX_RESOURCES(ZAXComQOVCenteredParallelogram)

  ZAXComQOVCenteredParallelogram() : Super("ZAXComQOVCenteredParallelogramImpl") {}

 private:
  void BuildShapeGraph() override {
    // One agent serves both line states, which is why StorePick has to start its acquisition
    // afresh after each pick.
    _selLine = MakeAgent<ZAXIndicatePathElement>({"_SelLine", {}, Agent::Pick});
    _selLine->AddElementType(ZAXSktUILevelManager::QOV16_4VK_PICKING_BACKGROUND_ELT ? IDMLine2D::MetaObject()
                                                                                    : ZAXI2DLine::MetaObject());
    _selLine->SetFilter(Filter(&Self::AcceptLine));

    auto* first = GetInitialState("FirstLineState", {_selLine});
    auto* second = AddDialogState("SecondLineState", {_selLine});
    auto* corner = AddCornerState("MoveDimensionsState", "_Copilot", "_HeightAgt", "_WidthAgt");
    AddTransition(first, second, IsLastModifiedAgentCondition(_selLine), Action(&Self::StorePick));
    AddTransition(second, corner, IsLastModifiedAgentCondition(_selLine), Action(&Self::StorePick));
    AddTransition(corner, kEnd, Condition(&Self::IsWidthTypedLast), Action(&Self::FinishShape));
    // Unlike in the rectangle, the outline is updated at once when a size is typed.
    AddTransition(corner, corner, Condition(&Self::IsSizeTyped), Action(&Self::UpdateShape));
  }

  static bool AreAligned(ZAXMathVector2D a, ZAXMathVector2D b) { return a.IsParallel(b, kResolution); }

  bool AcceptLine() const {
    const auto line = _selLine->GetElementValue<IDMLine2D>();
    // The first line may have any direction; the second must not be parallel to it, so the same
    // line cannot be picked twice. GetAxes relies on this for the crossing, and UpdateShape for a
    // sine that is not zero.
    return line && (!_firstPick || !AreAligned(_firstPick->GetDirection(), line->GetDirection()));
  }

  bool AcceptCorner() const override {
    const Axes axes = GetAxes();
    const ZAXMathVector2D offset = GetPointerOffset();
    // Tests the direction to the pointer as well as its distance from the axes, again only where
    // no typed size settles the matter.
    return Super::AcceptCorner() && (_height.IsTyped() || !AreAligned(axes.flat, offset)) &&
           (_width.IsTyped() || !AreAligned(axes.steep, offset));
  }

  // A height that is typed after the width waits for a click.
  bool IsWidthTypedLast() { return _height.IsTyped() && _width.TakeTyped(); }

  void StorePick() {
    // The first pick fills _firstPick while it is null, the next one _secondPick.
    SetUndoably(_firstPick ? _secondPick : _firstPick, _selLine->GetElementValue<IDMLine2D>());
    _selLine->InitializeAcquisition();
  }

  // The flatter one first.
  std::pair<IDMLine2D_var, IDMLine2D_var> GetLines() const {
    // The smaller y component marks the flatter line: with a vertical line picked first and a
    // horizontal one second, 0 < 1 and the second becomes the flat axis. On a tie the first pick
    // does.
    const bool isSecondFlatter = std::abs(_secondPick->GetDirection().y) < std::abs(_firstPick->GetDirection().y);
    return isSecondFlatter ? std::pair(_secondPick, _firstPick) : std::pair(_firstPick, _secondPick);
  }

  Axes GetAxes() const override {
    const auto [flat, steep] = GetLines();
    return {flat->GetLineData().Intersect(steep->GetLineData()).value(), flat->GetDirection(), steep->GetDirection()};
  }

  void AddRelations() override {
    const auto [flat, steep] = GetLines();
    ConstrainIfEnabled(Cst::Parallel, Side(0), Side(2));
    ConstrainIfEnabled(Cst::Parallel, Side(1), Side(3));
    // Symmetry about the picked lines keeps the shape centred on their crossing; each pair of
    // sides mirrors about the axis it runs along.
    ConstrainIfEnabled(Cst::Symmetry, Side(0), Side(2), steep);
    ConstrainIfEnabled(Cst::Symmetry, Side(1), Side(3), flat);
    // Added only if the picked lines are at right angles when the shape is finished.
    if (flat->GetDirection().IsOrthogonal(steep->GetDirection(), kResolution)) {
      ConstrainIfEnabled(Cst::Perpendicular, Side(0), Side(1));
    }
  }

  void CompleteShape() override {
    Complete({{Cst::Distance, Side(1), Side(3)}, {Cst::Distance, Side(0), Side(2)}, {Cst::Angle, Side(0), Side(3)}},
             GetSidesAndCorners());
  }

  Owned<ZAXIndicatePathElement> _selLine;
  IDMLine2D_var _firstPick, _secondPick;
};

ZAX_COMMAND(ZAXComQOVCenteredRect)
ZAX_COMMAND(ZAXComQOVCenteredParallelogram)
