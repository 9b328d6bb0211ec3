/*
 * Ties parameters of one type together in an equivalent-dimensions relation, finds the relation
 * behind a constraint and changes its value.
 */
#include "ZAXSkuKnowledgeServices.h"

#include "host/constraint.h"

ZAXIEquivalentDimensions_var ZAXSkuKnowledgeServices::CreateEquivalentDimensions(
    const ZAXUnicodeString& name, const ZAXList<ZAXIVqeParm_var>& parameters) {
  const auto suits = [&](const ZAXIVqeParm_var& parameter) {
    return parameter && parameter->GetType() == parameters.front()->GetType();
  };
  // The empty test has to come first, since suits reads the front parameter. A null front is
  // caught too: all_of begins with it and stops before its type is read.
  if (parameters.empty() || !std::ranges::all_of(parameters, suits)) return nullptr;

  auto relation = ZAXParmDictionary::CreateEquivalentDimensions(name, parameters.front()->GetType());
  relation->AddParameters(parameters);
  return relation;
}

ZAXIEquivalentDimensions_var ZAXSkuKnowledgeServices::ConstraintPointsToEquivalentDimensions(
    const ZAXBaseUnknown_var& constraint) {
  const auto dimension = constraint.As<ZAXIDimCst>();
  if (!dimension || !constraint.Is<ZAXI2DConstraint>()) return nullptr;
  return dimension->GetParameter()->GetEquivalentDimensions();
}

bool ZAXSkuKnowledgeServices::IsCstDrivenByEquivDim(const ZAXBaseUnknown_var& element) {
  return ConstraintPointsToEquivalentDimensions(element) != nullptr;
}

ZAXStatus ZAXSkuKnowledgeServices::ModifyEquivalentDimensionsValueFromParam(
    const ZAXIEquivalentDimensions_var& relation, const ZAXIVqeParm_var& parameter) {
  if (!relation || !parameter) return E_FAIL;
  // The parameter only lends its value; nothing here requires it to belong to the relation.
  relation->Valuate(parameter->GetValue());
  return S_OK;
}
