/*
 * Adds a ratio panel, one more point state and a scaling matrix to the shared transformation
 * command. The distance of the pointer from the centre is turned into a ratio and shown in the
 * panel, where a ratio can also be typed. The matrix is computed from what the panel holds,
 * whichever way the ratio came.
 */
#include "foundation/LoadOptions.h"
#include "host/frame/Remembered.h"
#include "host/settings.h"
#include "operations/ZAXComQOVTransfoBase.h"

namespace {

constexpr double kRatioStep = 0.1;
// How far from the centre the pointer gives the ratio 1.
constexpr double kUnitDistance = 100;

ZAXRemembered<TransfoOptions> remembered{[] { return TransfoOptions::FromBits(GetLoadOptions().scaleOptions); }};

}  // namespace

// Scales about the first point, by a typed ratio or by the distance of the second point.
class ZAXComQOVScale : public ZAXComQOVTransfoBase {
  ZAX_CLASS(ZAXComQOVScale, ZAXComQOVTransfoBase)
  ZAX_RESOURCES(ZAXComQOVScale)

  ZAXComQOVScale() : Super("Scale2D", *remembered) {}

  void BuildGraph() override {
    BuildDuplicationPanel(Mode::OneCopy, ZAXSkuFLAGS::QOV_SKT_MOD_TRANSFORM_CMD);
    AdoptValuePanel(_panel->Add<ZAXSkuPanelScale>("ScalePanel"), "ScaleAgent", kRatioStep);
    _ratioAgent = MakePaletteAgent<ZAXSketchingAssistant>({"point2", "EndPt", kNextPointBehavior});

    auto* ratio = AddValueState("Point2State", _ratioAgent);
    AddFirstStates("StartPt", ratio);

    AddTransition(ratio, ratio, _ratioAgent->WhenMoving(), Action(&Self::SetRatioPoint));
    AddTransition(ratio, kEnd, IsOutputSetCondition(_okAgent), Action(&Self::Validate));
    // The ratio is taken from the indicated point before Validate reads it back from the panel.
    AddTransition(ratio, kEnd, _ratioAgent->WhenIndicated(),
                  AndAction(Action(&Self::SetRatioPoint), Action(&Self::Validate)));
  }

 private:
  ZAXMathTransformation2D ComputeTransformation() const override {
    return ZAXMathTransformation2D::Scaling(_firstPoint, GetValue());
  }

  void StartAtFirstPoint() override { ShowPoints({_firstPoint}); }
  // A ratio of 0 would shrink everything onto the centre, so the base's default does not serve
  // here.
  double GetValueAfterUndo() const override { return ZAXSkuPanelScale::kLeastRatio; }

  void SetRatioPoint() {
    const ZAXMathPoint2D point = *_ratioAgent->GetProjectedPos();
    ShowPoints({_firstPoint, point});
    // A pointer 250 away from the centre asks for the ratio 2.5, and one 50 away for 0.5.
    ShowValue(Distance(_firstPoint, point) / kUnitDistance);
  }

  Owned<ZAXSketchingAssistant> _ratioAgent;
};

ZAX_COMMAND(ZAXComQOVScale)
