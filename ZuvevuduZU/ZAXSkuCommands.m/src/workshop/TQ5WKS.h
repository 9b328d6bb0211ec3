#pragma once

#include "host/frame/Workshop.h"

class ZAXSketcherSettings;

// The sketcher workshop: its headers, its toolbars and its menu bar.
class TQ5WKS : public ZAXIWorkshop {
  ZAX_CLASS(TQ5WKS, ZAXBaseUnknown)

  void CreateCommands() override;
  ZAXCmdWorkshop_var CreateWorkshop() override;
  const char* GetConfigurationInterfaceName() const override;
  const char* GetAddinInterfaceName() const override;

  // Without settings there are no headers for options and display.
  static void CreateHeaders(ZAXSketcherSettings* settings);

 private:
  static ZAXCmdWorkshop_var CreateEmptyWorkshop();
  static void CreateToolbars(ZAXCmdWorkshop& workshop);
  static void CreateMenuBar(ZAXCmdWorkshop& workshop);
  static ZAXCmdWorkshop_var CreateAlternativeWorkshop();
  static void OnSettingsGeomUIModification();
};
