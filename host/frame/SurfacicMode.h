#pragma once

#include "host/frame/Workshop.h"

// What a product for surface design adds to the sketcher. It does so by extending the application frame.
ZAX_HANDLE(ZAXISurfacic2DModeServices)
class ZAXISurfacic2DModeServices : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISurfacic2DModeServices)

  virtual void CreateCommands() = 0;
  // Answers the last access of the chain afterwards.
  virtual ZAXCmdAccess_var AddAccessesAfter(const ZAXCmdAccess_var& last) = 0;
};

// Null when no such product is loaded.
ZAXISurfacic2DModeServices_var ZAXCreateZAXISurfacic2DModeServices();
