/*
 * Asks the sketcher settings whether relations or dimensions may be created, and creates a
 * constraint only when the setting for its generic type is on.
 */
#include "host/constraint/Enabled.h"

#include "host/settings/SketcherSettings.h"

bool AreRelationsEnabled() { return ZAXSketcherSettings::GetSketcherSettings()->GetCreateCstCplt(); }

bool AreDimensionsEnabled() { return ZAXSketcherSettings::GetSketcherSettings()->GetCreateCstDim(); }

ZAXI2DConstraint_var ConstrainIfEnabled(Cst type, const ZAXCstElement& first, const ZAXCstElement& second,
                                        const ZAXCstElement& third) {
  const bool isDimension = Get2DCstGenericType(type) == ZAX2DCstGenericType::Dimension;
  // Null can also come from CreateConstraint below, so it does not prove the setting is off.
  if (!(isDimension ? AreDimensionsEnabled() : AreRelationsEnabled())) return nullptr;
  return ZAXSketchFactoryToolbox::CreateConstraint(type, first, second, third);
}
