// What the predefined shapes share. Their preview is the real thing: curves of the sketch that follow the pointer.
#pragma once

#include "foundation/DrawingCommand.h"

// A field of the palette that follows the pointer until the user types a value, which then holds against it.
class ShapeValue {
 public:
  // Whether a typed value makes a shape.
  using Rule = bool (*)(double value);
  static bool IsAny(double) { return true; }
  static bool IsPositive(double value) { return value > ZAXZuvevuduZUTolerance::GetResolution(); }
  static bool IsNotZero(double value) { return IsPositive(std::abs(value)); }

  ShapeValue() = default;
  ShapeValue(ZAXStateCommand& command, const ZAXAgentSetup& setup, ZAXQuantity quantity, Rule rule);

  ZAXDialogAgent_var GetAgent() const { return _field; }
  bool IsTyped() const { return _typed.has_value(); }
  std::optional<double> GetTyped() const { return _typed; }
  // The typed value, or else this one. The field shows it.
  double Or(double measured);
  // A condition: this event is a value typed here. It holds from now on, until it is undone; one that breaks the rule
  // is ignored.
  bool TakeTyped();

 private:
  ZAXStateCommand* _command = nullptr;
  Owned<ZAX2DDimension> _field;
  Rule _rule = IsAny;
  std::optional<double> _typed;
  double _shown = 0;
};

// One curve of a closed outline. It runs from its start to that of the next.
struct OutlinePiece {
  enum class Sense { Clockwise, Counterclockwise };
  struct Bend {
    ZAXMathPoint2D center;
    Sense sense;
    ZAXI2DPoint_var centerPoint = nullptr;  // to share
  };

  OutlinePiece(ZAXMathPoint2D start, std::optional<Bend> bend = {}) : start(start), bend(std::move(bend)) {}
  // A line from a point that is there already, and stays where it is.
  OutlinePiece(const ZAXI2DPoint_var& corner) : start(corner->GetPosition()), corner(corner) {}
  // A line that is there already.
  OutlinePiece(const ZAXI2DLine_var& line) : OutlinePiece(line->GetStartPoint()) { curve = line; }

  ZAXMathPoint2D start;
  std::optional<Bend> bend;
  ZAXI2DPoint_var corner;
  ZAXI2DCurve_var curve;
};

using OutlinePieces = std::vector<OutlinePiece>;

class ShapeCommand : public DrawingCommand {
  ZAX_CLASS(ShapeCommand, DrawingCommand)
  static constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

  void BuildGraph() final;

 protected:
  using Elements = ZAXListValZAXBaseUnknown_var;
  struct AutoDimension {
    Cst type;
    ZAXBaseUnknown_var first;
    ZAXBaseUnknown_var second = nullptr;
  };

  explicit ShapeCommand(ZAXString name, ZAXBehavior behavior = 0)
      : Super(std::move(name), Agent::OwnsPalette | behavior) {}

  virtual void BuildShapeGraph() = 0;

  // The point that was clicked, existing or new, for the shape to be built on.
  ZAXI2DPoint_var TakeAnchor(ZAXSketchingAssistant& agent);
  // Makes the curve that a sub-command drew the construction curve that the shape is built round.
  void TakeCentreCurve(const ZAXI2DCurve_var& curve);
  // Keeps the pointer from snapping to it, and to its points, until the shape is complete.
  void SetAside(const ZAXI2DWFGeometry_var& element);

  // Makes the outline the first time, and moves it afterwards.
  void PlaceOutline(const OutlinePieces& pieces);
  bool HasOutline() const { return !_outline.empty(); }
  // Both count from 0.
  const ZAXI2DCurve_var& Side(std::size_t index) const { return _outline.at(index); }
  ZAXI2DPoint_var Corner(std::size_t index) const { return Side(index)->GetStartPoint(); }
  Elements GetSides() const { return _outline; }
  Elements GetSidesAndCorners() const;

  // The last step, once the shape is constrained.
  void Complete(const std::vector<AutoDimension>& dimensions, const Elements& selection);

  // Once a value is typed: undo and redo put the outline back as it was, and the fields are to show it again.
  bool KeepSizesShown();
  // Measures the outline into the fields. Those that hold a typed value show that.
  virtual void ShowSizes() {}

 private:
  void CreateOutline(const OutlinePieces& pieces);

  ZAXList<ZAXI2DCurve_var> _outline;
  Elements _setAside;
};
