#pragma once

#include "ZAXI2DTransfoComVisu.h"

// Base of the extensions through which a command hands out its preview points.
class ZAX2DTransfoComVisuAdapter : public ZAXExtension, public ZAXI2DTransfoComVisu {
  ZAX_CLASS(ZAX2DTransfoComVisuAdapter, ZAXExtension)

  ZAXStatus GetPreviewPoints(ZAXRawColldouble& /*coordinates*/) const override { return E_NOTIMPL; }
};
