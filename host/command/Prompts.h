#pragma once

#include "host/command/StateCommand.h"

// From now on the state's prompt is the text `resourceID.Message`, and not the one that its name gives.
void QOV_SetStatePrompt(ZAXStateCommand& command, const ZAXDialogState& state, ZAXString resourceID);
