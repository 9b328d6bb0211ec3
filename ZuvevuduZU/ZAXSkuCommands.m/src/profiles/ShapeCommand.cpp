/*
 * Carries a closed outline from its first preview to the finished shape, and lets typed palette
 * values override measured ones. BuildGraph hands over to the derived shape's graph, whose actions
 * call PlaceOutline: the first call creates the curves, later ones move them. Anchors, centre
 * curves and sides pass through SetAside, and Complete makes them pickable again at the end.
 */
#include "profiles/ShapeCommand.h"

namespace {

ZAXI2DCurve_var CreateArc(ZAXISketch& sketch, const OutlinePiece::Bend& bend, const ZAXI2DPoint_var& start,
                          const ZAXI2DPoint_var& end) {
  // The radius is measured at the start only, so the end has to lie at the same distance from the
  // centre.
  const auto arc = sketch.CreateCircle(bend.center, Distance(bend.center, start->GetPosition()));
  arc->SetStartPoint(start);
  arc->SetEndPoint(end);
  // Between the same two points there are two arcs; this switches to the other one.
  if (bend.sense == OutlinePiece::Sense::Clockwise) arc->Complement();
  if (bend.centerPoint) arc->SetCenterPoint(bend.centerPoint);
  return arc;
}

}  // namespace

ShapeValue::ShapeValue(ZAXStateCommand& command, const ZAXAgentSetup& setup, ZAXQuantity quantity, Rule rule)
    : _command(&command), _field(command.MakePaletteAgent<ZAX2DDimension>(setup, quantity)), _rule(rule) {}

double ShapeValue::Or(double measured) {
  _shown = _typed.value_or(measured);
  _field->SetValue(_shown);
  return _shown;
}

bool ShapeValue::TakeTyped() {
  if (!_command || !_command->IsLastModifiedAgent(_field) || !_field->IsOutputSet()) return false;
  _field->InitializeAcquisition();
  const double value = _field->GetValue();
  if (!_rule(value)) {
    // Puts the last shown value back in place of the refused one.
    Or(_shown);
    return false;
  }
  const auto setter = [this](std::optional<double> typed, double shown) {
    return [this, typed, shown] {
      _typed = typed;
      Or(shown);
    };
  };
  const auto take = setter(value, value);
  // The undo setter must be built before take() changes the members. If the field shows a measured
  // 12 and 20 is typed, undo restores no typed value and 12, redo 20.
  _command->AddToUndoStep(setter(_typed, _shown), take);
  take();
  return true;
}

void ShapeCommand::BuildGraph() {
  ZAXSktEditorToolbox::EmptySO();
  // Outside a sketch there is nowhere to draw, and the command ends at once.
  if (!GetSketch()) return;
  BuildShapeGraph();
}

ZAXI2DPoint_var ShapeCommand::TakeAnchor(ZAXSketchingAssistant& agent) {
  const auto point = agent.GetOrCreatePoint();
  SetAside(point);
  GetSketch()->Solve();
  return point;
}

void ShapeCommand::TakeCentreCurve(const ZAXI2DCurve_var& curve) {
  curve->SetEltType(EltType::Construction);
  SetAside(curve);
  GetSketch()->Solve();
}

void ShapeCommand::SetAside(const ZAXI2DWFGeometry_var& element) {
  Elements elements = element->GetPoints();
  elements.push_back(element);
  for (const auto& one : elements) ZAXSktEditorToolbox::ChangePickMode(one, false);
  _setAside.Append(elements);
}

// Every call must pass the same number and kinds of pieces in the same order, since they are
// matched to the sides by index.
void ShapeCommand::PlaceOutline(const OutlinePieces& pieces) {
  if (!HasOutline()) return CreateOutline(pieces);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const OutlinePiece& piece = pieces[i];
    // Moving the starts is enough, because each side ends at the point where the next one starts.
    if (!piece.corner) Corner(i)->SetPosition(piece.start);
    if (const auto& bend = piece.bend) {
      Side(i).As<ZAXI2DCircle>()->SetCircleData(bend->center, Distance(bend->center, piece.start));
    }
  }
}

void ShapeCommand::CreateOutline(const OutlinePieces& pieces) {
  ZAXISketch& sketch = *GetSketch();
  std::vector<ZAXI2DPoint_var> corners;
  // All corners exist before any curve, so that neighbouring curves can share them.
  for (const auto& piece : pieces) corners.push_back(piece.corner ? piece.corner : sketch.CreatePoint(piece.start));

  ZAXList<ZAXI2DCurve_var> outline;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The remainder closes the outline: of four sides, the last ends at corner 0.
    const auto& next = corners[(i + 1) % corners.size()];
    if (pieces[i].curve) {
      outline.push_back(pieces[i].curve);
    } else if (pieces[i].bend) {
      outline.push_back(CreateArc(sketch, *pieces[i].bend, corners[i], next));
    } else {
      outline.push_back(sketch.CreateLineBetween(corners[i], next));
    }
    SetAside(outline.back());
  }
  SetUndoably(_outline, outline);
}

bool ShapeCommand::KeepSizesShown() {
  const auto show = [this] {
    if (HasOutline()) ShowSizes();
  };
  // The same function serves undo and redo, as it measures whatever outline is there at that
  // moment.
  AddToUndoStep(show, show);
  return true;
}

ShapeCommand::Elements ShapeCommand::GetSidesAndCorners() const {
  Elements elements;
  // In a closed outline the start points alone give each corner once.
  for (const auto& side : _outline) elements.Append({side, side->GetStartPoint()});
  return elements;
}

void ShapeCommand::Complete(const std::vector<AutoDimension>& dimensions, const Elements& selection) {
  if (AreAnyConstraintsEnabled()) GetSketch()->Update();
  if (QOV_IsAutoDimCstPossibleOnActiveSketch()) {
    for (const auto& [type, first, second] : dimensions) QOV_CreateAutoDimCstOnElts(first, second, type);
  }
  for (const auto& element : _setAside) ZAXSktEditorToolbox::ChangePickMode(element, true);
  ZAXSktEditorToolbox::PutElemsInSO(selection);
}
