#pragma once

// The application frame: the window and the editor with its sets of objects. What only the workshop and the
// extensions need is in host/frame/Headers.h, Workshop.h and Extensions.h, which they include themselves.

#include "host/frame/ApplicationFrame.h"
#include "host/frame/Editor.h"
