#include "standalone/part/Part.h"

namespace model {
namespace {

Handle<Part>& OpenPart() {
  static auto& part = *new Handle<Part>;  // Never destroyed: the journal and the library's statics hold its features.
  return part;
}

}  // namespace

Part& Part::Current() {
  if (!OpenPart()) OpenPart() = Make<Part>();
  return *OpenPart();
}

void Part::Renew() { OpenPart() = nullptr; }

Part::Part() : _sketch(Make<Sketch>(*this, "Sketch.1", ZAXMathPlane())) {}

const ZAXMetaClass* Part::GetLateType() const { return &fct_FindMetaObject("MechanicalPart"); }

ZAXList<ZAXISpecObject_var> Part::GetAllChildren() const {
  ZAXList<ZAXISpecObject_var> children{_sketch};
  children.Append(_sketch->GetAllChildren());
  return children;
}

}  // namespace model
