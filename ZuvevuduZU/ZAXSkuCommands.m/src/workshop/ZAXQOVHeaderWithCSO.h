#pragma once

#include "ZAXQOVCommandHeader.h"

// A header that is available while a selected object answers its interface. ZAXBaseUnknown stands for any sketch
// element that the user may modify.
class ZAXQOVHeaderWithCSO : public SketcherHeader<ZAXCommandHeaderWithCSO> {
  ZAX_CLASS(ZAXQOVHeaderWithCSO, ZAXCommandHeaderWithCSO)

  ZAXQOVHeaderWithCSO(ZAXString id, ZAXString library, ZAXString commandClass, ZAXCommandArgument argument,
                      const ZAXMetaClass& interface, ZAXFrmState state = ZAXFrmState::Available);

  ZAXString GetResourceFile(int level) const override;
  void OnSelectionChange(const ZAXCSO& selection) override;

 private:
  bool Suits(const ZAXBaseUnknown_var& object) const;

  const ZAXMetaClass& _interface;
};
