/*
 * Adds an angle panel, two more point states and a rotation matrix to the shared transformation
 * command. Once the centre is given, the user either types an angle and presses OK, or gives a
 * start point and an end point. Both ways meet in the value panel: points are turned into degrees
 * and shown there, and the matrix is computed from what the panel then holds.
 */
#include "foundation/LoadOptions.h"
#include "host/frame/Remembered.h"
#include "host/settings.h"
#include "operations/ZAXComQOVTransfoBase.h"

namespace {

constexpr ZAXSkuPanelTransfoValue::Setup kAngleSetup{.maximum = 360, .coarseStep = 5};
constexpr double kAngleStep = 15;

ZAXRemembered<TransfoOptions> remembered{[] { return TransfoOptions::FromBits(GetLoadOptions().rotateOptions); }};

// In degrees from 0 to 360. A point on the centre lies along H.
double AngleAbout(ZAXMathPoint2D centre, ZAXMathPoint2D from, ZAXMathPoint2D to) {
  const auto towards = [&](ZAXMathPoint2D point) {
    return Distance(point, centre) > ZAXZuvevuduZUTolerance::GetResolution() ? point - centre : ZAXMathI2D;
  };
  // A signed angle of -90 degrees, for example, becomes 270, which stays within the panel's
  // maximum of 360.
  return NormalizeAngle(towards(from).AngleTo(towards(to))) * ZAXRadianToDegree;
}

}  // namespace

// Turns about the first point, by a typed angle or from the second point to the third.
class ZAXComQOVRotate : public ZAXComQOVTransfoBase {
  ZAX_CLASS(ZAXComQOVRotate, ZAXComQOVTransfoBase)
  ZAX_RESOURCES(ZAXComQOVRotate)

  ZAXComQOVRotate() : Super("Rotate2D", *remembered) {}

  void BuildGraph() override {
    // The panels come first, because the states below take the OK, Cancel and value agents that
    // these two calls create.
    BuildDuplicationPanel(Mode::ManyCopies, ZAXSkuFLAGS::QOV_SKT_MOD_TRANSFORM_CMD);
    AdoptValuePanel(_panel->Add<ZAXSkuPanelAngle>("AnglePanel", kAngleSetup), "AngleAgent", kAngleStep);
    SetValueCallbacks();
    _startAgent = MakePaletteAgent<ZAXSketchingAssistant>({"point2", "StartPt", kNextPointBehavior});
    _endAgent = MakePaletteAgent<ZAXSketchingAssistant>({"point3", "EndPt", kNextPointBehavior});

    auto* start = AddValueState("Point2State", _startAgent);
    auto* end = AddValueState("Point3State", _endAgent);
    AddFirstStates("CenterPt", start);

    // OK is accepted even before a start point is given, since a typed angle needs only the
    // centre.
    AddTransition(start, kEnd, IsOutputSetCondition(_okAgent), Action(&Self::Validate));
    AddTransition(start, end, _startAgent->WhenIndicated(),
                  Action(&Self::SetStartPoint, &Self::UndoStartPoint, &Self::RedoStartPoint));
    AddTransition(start, start, _startAgent->WhenMoving(), Action(&Self::FollowStartPoint));
    AddTransition(end, kEnd, IsOutputSetCondition(_okAgent), Action(&Self::Validate));
    // The end point is taken first, so that Validate works with the indicated position and not
    // with that of the last move.
    AddTransition(end, kEnd, _endAgent->WhenIndicated(),
                  AndAction(Action(&Self::SetEndPoint), Action(&Self::Validate)));
    AddTransition(end, end, _endAgent->WhenMoving(), Action(&Self::SetEndPoint));
  }

 private:
  ZAXMathTransformation2D ComputeTransformation() const override {
    return ZAXMathTransformation2D::Rotation(_firstPoint, GetValue() * ZAXDegreeToRadian);
  }

  void StartAtFirstPoint() override { ShowPoints({_firstPoint}); }

  // Only the preview follows here; the angle stays as it is until there is a start point to
  // measure from.
  void FollowStartPoint() { ShowPoints({_firstPoint, *_startAgent->GetProjectedPos()}); }

  void SetStartPoint() {
    _startPoint = *_startAgent->GetProjectedPos();
    RedoStartPoint();
  }

  // An end point may already have changed the angle, so the value and the matrix go back along
  // with the preview.
  void UndoStartPoint() {
    StartAtFirstPoint();
    ShowValue(GetValueAfterUndo());
  }

  void RedoStartPoint() { ShowPoints({_firstPoint, _startPoint}); }

  void SetEndPoint() {
    const ZAXMathPoint2D end = *_endAgent->GetProjectedPos();
    ShowPoints({_firstPoint, _startPoint, end});
    ShowValue(AngleAbout(_firstPoint, _startPoint, end));
  }

  Owned<ZAXSketchingAssistant> _startAgent, _endAgent;
  ZAXMathPoint2D _startPoint;
};

ZAX_COMMAND(ZAXComQOVRotate)
