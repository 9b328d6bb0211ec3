/*
 * Flips the dimension attribute of the selected constraints once, as soon as the command is
 * activated, and then asks for its own destruction.
 */
#include "host/command.h"
#include "host/constraint.h"
#include "host/frame.h"

// Shows each selected radius as a diameter, and each diameter as a radius.
class ZAXCom2DSwitchCstRadiusDiameter : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DSwitchCstRadiusDiameter, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DSwitchCstRadiusDiameter)

  ZAXCom2DSwitchCstRadiusDiameter() : Super("ZAXCom2DSwitchCstRadiusDiameterImpl") {}

  void Activate(ZAXActivation) override {
    for (const auto& constraint : CurrentSelection().GetLeaves<ZAXICst>()) {
      // The type stays Radius whichever way the dimension is shown, so the type picks the
      // candidates and the attribute alone tells the two displays apart.
      if (constraint->GetCstType() != ZAXCstType::Radius) continue;
      const bool isRadius = constraint->GetDimensionAttribute() == ZAXCstDimension::Radius;
      constraint->SetDimensionAttribute(isRadius ? ZAXCstDimension::Diameter : ZAXCstDimension::Radius);
    }
    RequestDelayedDestruction();
  }
};

ZAX_COMMAND(ZAXCom2DSwitchCstRadiusDiameter)
