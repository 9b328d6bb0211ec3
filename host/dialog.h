// The dialog toolkit: panels and their controls as retained objects, which a window shows and a script drives.
// The control with a 3D view is in host/dialog/Viewer.h.
#pragma once

#include "host/dialog/Controls.h"
#include "host/dialog/Dialog.h"
#include "host/dialog/Lists.h"
#include "host/dialog/MessageBox.h"
#include "host/dialog/Windows.h"
