/*
 * Fits the shared line-normal-to-curve command to curves of the sketch being edited. It supplies
 * the agent that picks the curve and hands the search for the foot of the normal to
 * QOV_FindNormalFoot.
 */
#include "ZAXCom2DLineNormalToCrvAdapter.h"
#include "host/geometry/NormalFoot.h"

// The line normal to a curve of the sketch itself.
class ZAXCom2DLineNormalToCurve : public ZAXCom2DLineNormalToCrvAdapter {
  ZAX_CLASS(ZAXCom2DLineNormalToCurve, ZAXCom2DLineNormalToCrvAdapter)
  ZAX_RESOURCES(ZAXCom2DLineNormalToCurve)

 private:
  Owned<ZAXIndicatePathElement> CreateCurveSelectionAgent(const ZAXString& name) override {
    auto agent = MakeOwned<ZAXIndicatePathElement>(name, Agent::TrackingPick);
    agent->SetElementType<ZAXI2DPoint, IDMCurve2D>();
    agent->SetMode(ZAXIndicatePathElement::Mode::ElementOrPosition);
    agent->SetFilter([this, agent = agent.Get()] {
      const auto element = agent->GetElementValue();
      // Ownership is tested first, so an element of another sketch is refused whatever its type. A
      // point of this sketch passes only while TakesPoints() holds.
      return ZAXSketchDataToolbox::IsOwner(element, GetSketch()) && (TakesPoints() || !element.Is<ZAXI2DPoint>());
    });
    return agent;
  }

  std::optional<ZAXMathPoint2D> ComputeNormalFoot(const IDMCurve2D_var& curve, ZAXMathPoint2D from,
                                                  ZAXMathPoint2D near) const override {
    return QOV_FindNormalFoot(curve, from, near);
  }
};

ZAX_COMMAND(ZAXCom2DLineNormalToCurve)
