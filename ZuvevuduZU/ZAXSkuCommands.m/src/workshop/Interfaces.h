// The interfaces that the library keeps to itself.
#pragma once

#include "host/command/Pointer.h"
#include "host/frame/Workshop.h"

class ZAXISkuConfiguration : public ZAXIWorkbench {
  ZAX_INTERFACE(ZAXISkuConfiguration)
};

// Names the decoder that turns a drag in the profile command into a tangent arc.
class ZAXISkuContourDecoderAgent : public ZAXIDecoderAgent {
  ZAX_INTERFACE(ZAXISkuContourDecoderAgent)
};

// What the host asks of its application frame to reach the sketcher.
ZAX_HANDLE(ZAXISkuWorkshopFactory)
class ZAXISkuWorkshopFactory : public virtual ZAXIGenericFactory {
  ZAX_INTERFACE(ZAXISkuWorkshopFactory)
};
