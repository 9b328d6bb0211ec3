/*
 * Gives commands the active sketch, names for display and a blocking message box whose title and
 * text come from one catalogue.
 */
#include "host/command.h"
#include "host/dialog.h"
#include "host/sketch.h"

ZAXISketch_var ZAXComBase::GetSketch() const { return ZAXSktEditorToolbox::GetActiveSketch(); }

ZAXUnicodeString ZAXComBase::GetDisplayName(const ZAXBaseUnknown_var& object) {
  const auto feature = object.As<ZAXISpecObject>();
  // An object that is no ZAXISpecObject, null included, yields an empty name.
  return feature ? feature->GetName() : "";
}

void ZAXComBase::DisplayResourceMsg(const ZAXString& catalogue, const ZAXString& titleKey,
                                    const ZAXString& messageKey) {
  ZAXDlgNotify(Box::Information)
      .DisplayBlocked(ZAXMsgCatalog::BuildMessage(catalogue, messageKey),
                      ZAXMsgCatalog::BuildMessage(catalogue, titleKey));
}
