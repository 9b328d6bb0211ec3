/*
 * Adds a length panel, an end point state and a translation matrix to the shared transformation
 * command. The end point gives the direction, and the length comes from the panel or, once fixed,
 * from a stored value. Unlike a typical OK, the one here does not end the command: it loops on the
 * same state, and only an indicated end point validates.
 */
#include "foundation/LoadOptions.h"
#include "host/frame/Remembered.h"
#include "operations/ZAXComQOVTransfoBase.h"

namespace {

constexpr double kReference = ZAXZuvevuduZUTolerance::GetReferenceLength();
constexpr ZAXSkuPanelTransfoValue::Setup kLengthSetup{.maximum = 1e6 * kReference, .coarseStep = 5};
constexpr double kLengthStep = 20;
// Points nearer than this give no direction.
constexpr double kLeastDistance = 1e-5 * kReference;

ZAXRemembered<TransfoOptions> remembered{[] {
  // The order differs from that of rotate and scale: 3 sets duplicate and internalConstraints
  // here, but duplicate and constraints there.
  return TransfoOptions::FromBits(
      GetLoadOptions().translateOptions,
      {&TransfoOptions::duplicate, &TransfoOptions::internalConstraints, &TransfoOptions::externalConstraints,
       &TransfoOptions::stepMode, &TransfoOptions::keepConstraintMode});
}};

}  // namespace

// Moves from the first point to the second. OK fixes the length, and the second point then gives only the direction.
class ZAXComQOVTranslate : public ZAXComQOVTransfoBase {
  ZAX_CLASS(ZAXComQOVTranslate, ZAXComQOVTransfoBase)
  ZAX_RESOURCES(ZAXComQOVTranslate)

  ZAXComQOVTranslate() : Super("Translate2D", *remembered) {}

  void BuildGraph() override {
    BuildDuplicationPanel(Mode::ManyCopies, true);
    AdoptValuePanel(_panel->Add<ZAXSkuPanelLength>("LengthPanel", kLengthSetup), "LengthAgent", kLengthStep);
    SetValueCallbacks();
    _endAgent = MakePaletteAgent<ZAXSketchingAssistant>({"line1", "EndPt", kNextPointBehavior}, _line);

    auto* end = AddValueState("Point2State", _endAgent);
    AddFirstStates("StartPt", end);

    AddTransition(end, end, _endAgent->WhenMoving(), Action(&Self::SetEndPoint));
    // Until the length is fixed, each pointer move overwrites a typed length with the distance to
    // the pointer.
    AddTransition(end, end, IsOutputSetCondition(_okAgent),
                  Action(&Self::FixLength, &Self::UnfixLength, &Self::RefixLength));
    AddTransition(end, kEnd, _endAgent->WhenIndicated(),
                  AndAction(Action(&Self::SetEndPoint), Action(&Self::Validate)));
  }

 private:
  ZAXMathTransformation2D ComputeTransformation() const override {
    const ZAXMathVector2D way = _endPoint - _firstPoint;
    // Without a direction the length is 0, so a length typed before the pointer has moved away
    // shifts nothing yet. From (0, 0) towards (30, 40) the unit vector is (0.6, 0.8), and a length
    // of 100 gives a shift of (60, 80).
    const double length = way.Norm() < kLeastDistance ? 0 : _isLengthFixed ? _fixedLength : GetValue();
    return ZAXMathTransformation2D::Translation(Unit(way) * length);
  }

  void StartAtFirstPoint() override {
    // Drops an end point left from before, so that no old direction remains.
    _endPoint = _firstPoint;
    _line->SetStartPoint(_firstPoint);
    ShowPoints({_firstPoint});
  }

  void SetEndPoint() {
    _endPoint = *_endAgent->GetProjectedPos();
    ShowPoints({_firstPoint, _endPoint});
    ShowValue(_isLengthFixed ? _fixedLength : Distance(_firstPoint, _endPoint));
  }

  void FixLength() {
    _fixedLength = GetValue();
    // Redo enters here and keeps the stored length, as the panel may show another value by then.
    RefixLength();
  }
  void UnfixLength() { SetLengthFixed(false); }
  void RefixLength() { SetLengthFixed(true); }

  void SetLengthFixed(bool fixed) {
    _isLengthFixed = fixed;
    // The panel is hidden while the length is fixed, and comes back when that is undone.
    _panel->SetVisibility(!fixed);
    // OK leads back to the same state, so its agent is reset; otherwise its condition would still
    // hold.
    _okAgent->InitializeAcquisition();
  }

  const ZAXSktLine_var _line = Make<ZAXSktLine>();
  Owned<ZAXSketchingAssistant> _endAgent;
  ZAXMathPoint2D _endPoint;
  bool _isLengthFixed = false;
  double _fixedLength = 0;
};

ZAX_COMMAND(ZAXComQOVTranslate)
