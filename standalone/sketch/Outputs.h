#pragma once

#include "standalone/sketch/Element.h"

namespace model {

// Such a line stands for a plane, and is no edge of the sketch's contours.
bool IsPublishedAsPlane(const Element& element);

}  // namespace model
