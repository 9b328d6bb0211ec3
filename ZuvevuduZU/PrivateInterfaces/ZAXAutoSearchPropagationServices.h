#pragma once

#include "host/sketch.h"

// Replaces the selection by the standard curves that go on from the element without a kink; from a point, by those that
// go on so from each curve that ends there. E_FAIL when there is no such chain; E_UNEXPECTED, with the selection
// untouched, without a sketch.
extern "C" ZAXStatus QOV_AutoSearchTangentPropagation(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& element);

// The same for each element in turn, so the chain of the last one stays. E_FAIL, with the selection untouched, without
// a sketch or an element.
extern "C" ZAXStatus QOV_AutoSearchPropagGeom(const ZAXISketch_var& sketch,
                                              const ZAXListValZAXBaseUnknown_var& elements);
