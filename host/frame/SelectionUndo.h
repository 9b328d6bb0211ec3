#pragma once

#include "host/system.h"

// The selection takes no part in undo unless a command asks for it: undoing the current step then brings `former` back.
void QOV_AddUndoTransaction(const ZAXPathList& former);
