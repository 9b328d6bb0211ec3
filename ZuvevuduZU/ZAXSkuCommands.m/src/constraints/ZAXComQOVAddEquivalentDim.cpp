/*
 * Makes one pass over the selection at activation, collecting parameters without an equivalence
 * and remembering the first equivalence found, then joins them.
 */
#include "host/command.h"
#include "host/frame.h"
#include "host/knowledge.h"

// Adds the selected free dimensions to the equivalence of the first selected dimension that is in one.
class ZAXComQOVAddEquivalentDim : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVAddEquivalentDim, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVAddEquivalentDim)

  ZAXComQOVAddEquivalentDim() : Super("ZAXComQOVAddEquivalentDim") {}

  void Activate(ZAXActivation activation) override;
};

void ZAXComQOVAddEquivalentDim::Activate(ZAXActivation) {
  RequestDelayedDestruction();
  ZAXIEquivalentDimensions_var target;
  ZAXList<ZAXIVqeParm_var> newcomers;
  for (const auto& path : CurrentSelection().GetElements()) {
    const auto selector = path->Search<ZAXIParmSelector>();
    const auto parameter = selector ? selector->GetSelectedParameter() : nullptr;
    if (!parameter) continue;
    const auto relation = parameter->GetEquivalentDimensions();
    // Selection order does not matter: a free parameter found before the target is still
    // collected. One that belongs to another equivalence stays there.
    if (!relation) newcomers.push_back(parameter);
    if (!target) target = relation;
  }
  // If no selected parameter has an equivalence, nothing is changed.
  if (target) target->AddParameters(newcomers);
}

ZAX_COMMAND(ZAXComQOVAddEquivalentDim)
