/*
 * Activate hands each selected element to ProcessElement, which a derived command overrides,
 * passing its own name through the protected constructor.
 */
#pragma once

#include "host/command.h"
#include "host/part.h"

#include <optional>
#include <unordered_set>

// Fixes every selected element that can still move.
class ZAXComQOVFix : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVFix, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVFix)

  ZAXComQOVFix() : ZAXComQOVFix("ZAXComQOVFixImpl") {}

  void Activate(ZAXActivation activation) override;

 protected:
  explicit ZAXComQOVFix(ZAXString name) : Super(std::move(name)) {}

  virtual void ProcessElement(const ZAXISpecObject_var& element);

 private:
  bool CanStillMove(const ZAXI2DConstraintAnalysis& analysis, const ZAXISpecObject_var& element);

  // Has no value until CanStillMove first needs it; an empty set means that nothing can move.
  std::optional<std::unordered_set<const ZAXBaseUnknown*>> _movable;
};
