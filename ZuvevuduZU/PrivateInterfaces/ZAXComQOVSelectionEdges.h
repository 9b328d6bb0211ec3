#pragma once

#include "ZAXSkuSelectionServices.h"
#include "host/command.h"

// Replaces the selected faces by their edges or, for the argument 1, by their axes.
class ZAXComQOVSelectionEdges : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVSelectionEdges, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVSelectionEdges)

  explicit ZAXComQOVSelectionEdges(const ZAXCommandArgument& argument);

  void Activate(ZAXActivation activation) override;

 private:
  const ZAXSkuSelectionServices::Selection_Type _mode;
};
