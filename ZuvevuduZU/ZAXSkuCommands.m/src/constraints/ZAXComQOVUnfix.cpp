/*
 * Keeps the selection loop and sketch update of its base and replaces only the step for one
 * element, which deletes the first fix it finds.
 */
#include "constraints/ZAXComQOVFix.h"
#include "host/constraint.h"
#include "host/sketch.h"

// Takes one fix off every selected element.
class ZAXComQOVUnfix : public ZAXComQOVFix {
  ZAX_CLASS(ZAXComQOVUnfix, ZAXComQOVFix)
  ZAX_RESOURCES(ZAXComQOVUnfix)

  ZAXComQOVUnfix() : Super("ZAXComQOVUnfixImpl") {}

 protected:
  void ProcessElement(const ZAXISpecObject_var& element) override {
    const auto block = element.As<ZAXIBloc>();
    if (!block) return;
    for (const auto& constraint : block->ListConstraints()) {
      if (constraint->GetCstType() != ZAXCstType::Fix) continue;
      ZAXSkmRestrictedServices::Delete(constraint);
      // An element with two fixes keeps the second until the next run.
      return;
    }
  }
};

ZAX_COMMAND(ZAXComQOVUnfix)
