/*
 * Builds the sketcher workshop in one of two layouts, both grown from the same empty workshop, and
 * keeps the automatic dimension header in step with the settings.
 */
#include "workshop/TQ5WKS.h"

#include "ZAXITQ5WKSAddin.h"
#include "host/frame/Headers.h"
#include "host/settings.h"
#include "workshop/Interfaces.h"

ZAXCmdWorkshop_var TQ5WKS::CreateWorkshop() {
  // KSV_PLQ_IN picks the alternative layout only while both other flags are off; either of them
  // brings back the usual one.
  if (ZAXSkvFLAGS::KSV_PLQ_IN && !ZAXSkuFLAGS::SKETCHER_NEW_WORKSHOP && !ZAXSkuFLAGS::SKETCHER_DEV) {
    return CreateAlternativeWorkshop();
  }
  const ZAXCmdWorkshop_var workshop = CreateEmptyWorkshop();
  CreateToolbars(*workshop);
  CreateMenuBar(*workshop);
  return workshop;
}

ZAXCmdWorkshop_var TQ5WKS::CreateEmptyWorkshop() {
  const auto workshop = Make<ZAXCmdWorkshop>(ClassName());
  workshop->SetTitle("Sketcher");
  return workshop;
}

const char* TQ5WKS::GetConfigurationInterfaceName() const { return ZAXISkuConfiguration::ClassName().c_str(); }
const char* TQ5WKS::GetAddinInterfaceName() const { return ZAXITQ5WKSAddin::ClassName().c_str(); }

// Automatic dimensions make sense only while dimensions are made at all.
void TQ5WKS::OnSettingsGeomUIModification() {
  ZAXCommandHeader* const header = ZAXCommandHeader::GetHeaderFromList("CreateAutoDimCst");
  // CreateHeaders adds this header only when it is given settings, so it can be absent.
  if (!header) return;
  if (ZAXSketcherSettings::GetSketcherSettings()->GetCreateCstDim()) {
    header->BecomeAvailable();
  } else {
    header->BecomeUnavailable();
  }
}

ZAX_TIE(ZAXIWorkshop, TQ5WKS)
