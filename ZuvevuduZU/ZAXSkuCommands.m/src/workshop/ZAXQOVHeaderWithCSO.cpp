/*
 * Keeps a command header available while at least one object of the selection passes Suits;
 * unsuitable objects beside it do not matter.
 */
#include "workshop/ZAXQOVHeaderWithCSO.h"

#include "host/frame.h"
#include "host/sketch.h"

ZAXQOVHeaderWithCSO::ZAXQOVHeaderWithCSO(ZAXString id, ZAXString library, ZAXString commandClass,
                                         ZAXCommandArgument argument, const ZAXMetaClass& interface, ZAXFrmState state)
    : SketcherHeader(std::move(id), std::move(library), std::move(commandClass), std::move(argument)),
      _interface(interface) {
  SetAvailabilityInEveryMode(*this, state);
}

ZAXString ZAXQOVHeaderWithCSO::GetResourceFile(int level) const {
  // Level 0 names this class's own resources and a higher level is passed on, so level 1 asks the
  // base for its level 0.
  return level <= 0 ? ClassName() : Super::GetResourceFile(level - 1);
}

void ZAXQOVHeaderWithCSO::OnSelectionChange(const ZAXCSO& selection) {
  if (selection.FindLeaf<ZAXBaseUnknown>([this](const auto& object) { return Suits(object); })) {
    BecomeAvailable();
  } else {
    BecomeUnavailable();
  }
}

bool ZAXQOVHeaderWithCSO::Suits(const ZAXBaseUnknown_var& object) const {
  // Metaclasses are compared by address. For any other interface an answer is enough, with no look
  // at the phantom or modifiable state.
  if (&_interface != &ZAXBaseUnknown::MetaObject()) return object->QueryInterface(_interface) != nullptr;
  const auto properties = object.As<ZAXI2DProperties>();
  return properties && !properties->IsPhantom() && properties->IsModifiable();
}
