/*
 * Gives interfaces of the library their identifiers and pairs each identifier with the meta object
 * of its interface in one table.
 */
#include "workshop/Interfaces.h"

#include "ZAXI2DTransfoComVisu.h"
#include "ZAXISktTextVisu.h"
#include "ZAXITQ5WKSAddin.h"

const char IID_ZAXI2DTransfoComVisu[] = "12B92476-1896-4232-AC78-BF4C3FC2685D";
const char IID_ZAXITQ5WKSAddin[] = "879B5181-BE71-0000-0280-030B09000000";
const char IID_ZAXISktTextVisu[] = "A5F33B94-2F63-4B12-A1B1-A3FF3A968792";

// The first three rows use the constants above, the others spell their identifier in place.
static const ZAXFillDictionary kIdentifiers[] = {
    {IID_ZAXI2DTransfoComVisu, ZAXI2DTransfoComVisu::MetaObject()},
    {IID_ZAXITQ5WKSAddin, ZAXITQ5WKSAddin::MetaObject()},
    {IID_ZAXISktTextVisu, ZAXISktTextVisu::MetaObject()},
    {"7FE27348-AE40-0000-0280-030A55000000", ZAXISkuConfiguration::MetaObject()},
    {"CA8F918F-2584-11D4-9F07-00508B1306C4", ZAXISkuContourDecoderAgent::MetaObject()},
    {"7FE273CC-2303-0000-0280-030A55000000", ZAXISkuWorkshopFactory::MetaObject()},
};
