/*
 * Queries the application frame for the surfacic mode interface.
 */
#include "host/frame/SurfacicMode.h"

#include "host/frame.h"

ZAXISurfacic2DModeServices_var ZAXCreateZAXISurfacic2DModeServices() {
  return Query<ZAXISurfacic2DModeServices>(ZAXApplicationFrame::GetFrame());
}
