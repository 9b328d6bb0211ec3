#pragma once

#include "standalone/sketch/Element.h"

namespace model {

// Such a line stands for a plane, and is no edge of the sketch's contours.
bool IsPublishedAsPlane(const Element& element);
// A piece that was cut from a curve joins the profiles of which the curve is an input.
void JoinProfilesOf(const ZAXI2DWFGeometry_var& curve, const ZAXI2DWFGeometry_var& piece);

}  // namespace model
