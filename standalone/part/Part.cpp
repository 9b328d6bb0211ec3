#include "standalone/part/Part.h"

namespace model {

Part& Part::Current() {
  static Part& part = *new Part;  // Never destroyed: the journal and the library's statics hold its features.
  return part;
}

Part::Part() : _sketch(Make<Sketch>(*this, "Sketch.1", ZAXMathPlane())) {}

const ZAXMetaClass* Part::GetLateType() const { return &fct_FindMetaObject("MechanicalPart"); }

ZAXList<ZAXISpecObject_var> Part::GetAllChildren() const {
  ZAXList<ZAXISpecObject_var> children{_sketch};
  children.Append(_sketch->GetAllChildren());
  return children;
}

}  // namespace model
