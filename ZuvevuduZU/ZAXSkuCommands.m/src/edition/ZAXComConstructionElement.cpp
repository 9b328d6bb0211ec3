/*
 * Does all its work on activation: it sets the type of each selected element in turn and then asks
 * for its own destruction, without any panel or dialog state.
 */
#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCmdServices.h"
#include "host/command.h"
#include "host/part/Cells.h"

// Makes the selected elements construction geometry or, with an argument other than 0, standard geometry.
class ZAXComConstructionElement : public ZAXStateCommand {
  ZAX_CLASS(ZAXComConstructionElement, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComConstructionElement)

  explicit ZAXComConstructionElement(const ZAXCommandArgument& argument)
      : Super("ZAXComConstructionElementImpl"),
        _type(argument.Get<int>() != 0 ? EltType::Standard : EltType::Construction) {}

  void Activate(ZAXActivation /*activation*/) override {
    for (ZAXBaseUnknown_var element : ZAXSkuCSOServices::Selected()) {
      // For a selected cell, the type is set on the feature behind it; other elements are used as
      // they are.
      if (const auto cell = element.As<ZAXIBRepAccess>()) element = cell->GetFeature();
      ZAXSkuCmdServices::SetNewEltType(element, _type);
    }
    RequestDelayedDestruction();
  }

 private:
  const EltType _type;
};

ZAX_COMMAND(ZAXComConstructionElement)
