/*
 * A check header built on the sketcher's header base, with its own handling of check changes.
 */
#pragma once

#include "ZAXQOVCommandHeader.h"

class ZAXSwitchHeaderLockRotate : public SketcherHeader<ZAXCheckHeader> {
  ZAX_CLASS(ZAXSwitchHeaderLockRotate, ZAXCheckHeader)

  explicit ZAXSwitchHeaderLockRotate(ZAXString id) : SketcherHeader(std::move(id)) {}

  void SetCheck(bool checked, bool notify) override;
};
