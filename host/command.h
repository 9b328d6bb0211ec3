// The command engine: commands, their agents and their state graphs. docs/architecture.md has the engine's rules.
#pragma once

#include "host/command/Agent.h"
#include "host/command/Command.h"
#include "host/command/PaletteAgents.h"
#include "host/command/PickAgents.h"
#include "host/command/Pointer.h"
#include "host/command/StateCommand.h"
