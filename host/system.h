// The object system: objects and handles, dictionaries, texts, lists, events, and the process's surroundings.
#pragma once

#include "host/system/Dictionary.h"
#include "host/system/Environment.h"
#include "host/system/Event.h"
#include "host/system/List.h"
#include "host/system/Object.h"
#include "host/system/PathElement.h"
#include "host/system/Status.h"
#include "host/system/Text.h"
