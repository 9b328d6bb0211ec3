#pragma once

#include "host/command.h"

// Makes the selected lines equal in length, and the selected circles equal in radius.
class ZAXComQOVEqualDimension : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVEqualDimension, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVEqualDimension)

  ZAXComQOVEqualDimension() : Super("ZAXComQOVEqualDimensionImpl") {}

  // Whether the command would add anything for the current selection.
  static bool IsAvailable(const ZAXBaseUnknown_var& sketch);

  void Activate(ZAXActivation activation) override;
};
