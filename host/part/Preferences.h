#pragma once

#include "host/system/Event.h"

// Whether 3D geometry is brought into a sketch as a free copy, without a link to its source.
enum class ZAXDatumMode { Off = 0, On = 1, Once = 2 };

// The user's options for the part, as the check headers of the part set them.
struct ZAXMmuPartInfrastructurePreferences {
  static ZAXMmuPartInfrastructurePreferences& Get();

  ZAXDatumMode datumMode = ZAXDatumMode::Off;
  // A picked edge stands for all the edges that its two faces share,
  bool intersectionEdges = false;
  // or for those of them that continue it smoothly.
  bool c1IntersectionEdges = false;

  ZAXEvent<> changed;
};
