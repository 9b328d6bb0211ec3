/*
 * Covers what geometry elements share: their type, their copies and their father. The operator
 * slot decides much of it: while it is filled, the operator is the father. A duplicate starts with
 * that slot null.
 */
#include "standalone/sketch/Element.h"

#include "standalone/sketch/Sketch.h"

namespace model {

bool Element::SetEltType(EltType type) {
  if (IsNull() || IsOfAxisSystem()) return false;
  SetLook(&Look::type, type);
  return true;
}

ZAXI2DWFGeometry_var Element::Duplicate() { return IsNull() ? nullptr : DuplicateOn(Inputs()); }

Handle<Element> Element::DuplicateOn(Features inputs, const ZAXMathTransformation2D* similarity) {
  if (IsNull()) return nullptr;
  // An empty input list has no operator slot to clear, hence the test of the size.
  if (kOperatorSlot < inputs.size()) inputs[kOperatorSlot] = nullptr;
  const Handle<Element> copy = similarity ? CopyMoved(std::move(inputs), *similarity) : Copy(std::move(inputs));
  if (!copy) return nullptr;
  // A sketch has one axis of revolution.
  copy->SetEltType(GetEltType() == EltType::Axis ? EltType::Construction : GetEltType());
  copy->SetColor(GetColor());
  copy->SetSymbol(GetSymbol());
  return copy;
}

Handle<Element> Element::CopyMoved(Features inputs, const ZAXMathTransformation2D& similarity) const {
  const Handle<Element> copy = Copy(std::move(inputs));
  // This moves the copy's own numbers only, so points among the inputs must already stand in their
  // new places.
  copy->TransformOwn(similarity);
  return copy;
}

ZAXISpecObject_var Element::GetFather() const {
  if (IsLinked()) return Input(kOperatorSlot);
  if (IsOfAxisSystem()) return Owner().GetAxisSystem();
  return Feature::GetFather();
}

bool Element::Withholds(const ZAXMetaClass& interface) const {
  // Isolating an element with LinkTo(nullptr) therefore takes both interfaces away from it.
  return (&interface == &ZAXI2DOutParameters::MetaObject() || &interface == &ZAXI2DImportedGeometry::MetaObject()) &&
         !IsLinked();
}

}  // namespace model
