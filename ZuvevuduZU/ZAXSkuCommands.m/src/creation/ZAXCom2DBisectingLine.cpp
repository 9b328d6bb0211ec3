/*
 * Takes two lines of the sketch and draws an unlimited line that halves their angle. The picks
 * matter as much as the lines, since they tell which pair of opposite angles is meant. The filters
 * admit only pairs that have a bisector, the last transition creates it, and Finish selects it.
 */
#include "foundation/DrawingCommand.h"
#include "host/geometry/Toolbox.h"

namespace {

// A line, and a position that tells which side of the crossing is meant.
struct PickedLine {
  ZAXMathLine2D line;
  ZAXMathPoint2D pick;
};

double AngleOfRay(const PickedLine& picked, ZAXMathPoint2D crossing) {
  // A pick at the crossing itself has no side, so the line's own direction stands in.
  const ZAXMathVector2D ray = picked.line.Project(picked.pick) - crossing;
  return (ray.Norm() > ZAXZuvevuduZUTolerance::GetResolution() ? ray : picked.line.direction).Angle();
}

// Of parallel lines, the one midway.
ZAXMathLine2D ComputeBisector(const PickedLine& first, const PickedLine& second) {
  const auto crossing = ZAXSktGeometricToolbox::IntersectLnLn(first.line, second.line).point;
  if (!crossing) return {Midpoint(first.line.origin, second.line.origin), first.line.direction};
  // Rays at 0 and 90 degrees give 45; picking the second line on its other side, at -90, gives
  // -45. An angle that is off by a full turn shifts the mean by a half turn, which is the same
  // unlimited line.
  return {*crossing, Polar(1, (AngleOfRay(first, *crossing) + AngleOfRay(second, *crossing)) / 2)};
}

}  // namespace

// The unlimited line that halves the angle between two picked lines.
class ZAXCom2DBisectingLine : public DrawingCommand {
  ZAX_CLASS(ZAXCom2DBisectingLine, DrawingCommand)
  ZAX_RESOURCES(ZAXCom2DBisectingLine)

  ZAXCom2DBisectingLine() : Super("") {}

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    _firstAgent = MakeLineAgent();
    _secondAgent = MakeLineAgent();
    _firstAgent->SetFilter([this] { return HoldsOwnLine(*_firstAgent); });
    _secondAgent->SetFilter([this] { return HoldsOwnLine(*_secondAgent) && !AreOnOneSupport(); });

    auto* first = GetInitialState("FirstLine", {_firstAgent});
    auto* second = AddDialogState("SecondLine", {_secondAgent});
    AddTransition(first, second);
    AddTransition(second, kEnd, {}, Action(&Self::CreateBisector));
  }

 private:
  static IDMLine2D_var LineOf(const ZAXIndicatePathElement& agent) { return agent.GetElementValue<IDMLine2D>(); }
  static PickedLine PickOf(const ZAXIndicatePathElement& agent) {
    return {LineOf(agent)->GetLineData(), *agent.Get2DCoord()};
  }

  Owned<ZAXIndicatePathElement> MakeLineAgent() {
    auto agent = MakeAgent<ZAXIndicatePathElement>({.suffix = "_SelLine1", .behavior = Agent::Pick});
    agent->SetElementType<IDMLine2D>();
    return agent;
  }

  bool HoldsOwnLine(const ZAXIndicatePathElement& agent) const {
    return ZAXSketchDataToolbox::IsOwner(LineOf(agent), GetSketch());
  }

  bool AreOnOneSupport() const {
    // Refuses the same line twice and lines on one support, while parallels pass.
    return ZAXSktGeometricToolbox::IntersectLnLn(PickOf(*_firstAgent).line, PickOf(*_secondAgent).line).kind ==
           ZAXLineIntersection::Kind::Coincident;
  }

  void CreateBisector() {
    const ZAXMathLine2D bisector = ComputeBisector(PickOf(*_firstAgent), PickOf(*_secondAgent));
    _line = GetSketch()->CreateUnlimitedLine(bisector.origin, bisector.direction);
    // The two picked lines are made symmetric about the new one, which comes last as the axis.
    if (_line) ConstrainIfEnabled(Cst::Symmetry, LineOf(*_firstAgent), LineOf(*_secondAgent), _line);
  }

  void Finish() override {
    ZAXSktEditorToolbox::PutElemInSO(_line);
    if (AreRelationsEnabled()) GetSketch()->Update();
    Super::Finish();
  }

  Owned<ZAXIndicatePathElement> _firstAgent, _secondAgent;
  ZAXI2DLine_var _line;
};

ZAX_COMMAND(ZAXCom2DBisectingLine)
