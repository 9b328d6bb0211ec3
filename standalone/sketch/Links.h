// Between linked elements and their operator.
#pragma once

#include "standalone/sketch/Element.h"

namespace model {

// An operator that wants to hear when an element that is linked to it has been deleted.
class ResultKeeper {
 public:
  virtual void OnResultDeleted(Element& result) = 0;

 protected:
  ~ResultKeeper() = default;
};

// Linked to an operator that is switched off.
inline bool IsDormant(const Element& element) {
  const auto activity = Query<ZAXIMechanicalProperties>(element.Input(Element::kOperatorSlot));
  return activity && activity->IsInactive();
}

}  // namespace model
