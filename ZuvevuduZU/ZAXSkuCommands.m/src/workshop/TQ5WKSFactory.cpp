/*
 * Extends the application frame so that it knows the sketcher workshop by its class name and gets
 * the requested interface from a newly made TQ5WKS.
 */
#include "workshop/Interfaces.h"
#include "workshop/TQ5WKS.h"

class TQ5WKSFactory : public ZAXWorkshopFactory, public ZAXISkuWorkshopFactory {
  ZAX_CLASS(TQ5WKSFactory, ZAXExtension)

  bool IsWorkshopName(const ZAXString& name) const override { return name == TQ5WKS::ClassName(); }

  ZAXBaseUnknown_var CreateWorkshopInterface(const ZAXString& interfaceName) override {
    return Make<TQ5WKS>()->QueryInterface(interfaceName);
  }
};

ZAX_EXTENDS(TQ5WKSFactory, "ZAXApplicationFrame")
ZAX_TIE(ZAXISkuWorkshopFactory, TQ5WKSFactory)
