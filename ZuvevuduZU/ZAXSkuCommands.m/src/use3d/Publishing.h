// What the commands that make and edit outputs share.
#pragma once

#include "foundation/PanelButtons.h"
#include "host/command.h"
#include "host/dialog.h"
#include "host/sketch.h"
#include "host/sketch/Outputs.h"

namespace publishing {

using Geometries = ZAXList<ZAXI2DWFGeometry_var>;

constexpr ZAXColor kWhite{255, 255, 255};

// Geometry of the active sketch, other than its origin and axes.
bool IsOwnGeometry(const ZAXBaseUnknown_var& element);
// Makes the agent pick what can be published in that form.
void SetElementType(ZAXPathElementAgent& agent, ZAXPublishedAs form);
// The sketch's own points, or its own curves, as the mode wants them.
Geometries Fitting(const ZAXListValZAXBaseUnknown_var& elements, ZAXProfileMode mode);
// Colours the profile and all that it publishes.
void SetProfileColor(const ZAXI2DProfileDefinition_var& profile, ZAXColor color);
// These alone are highlighted then, and nothing is selected.
void HighlightOnly(const Geometries& elements);

}  // namespace publishing
