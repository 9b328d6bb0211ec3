#pragma once

#include "host/knowledge.h"

// Equivalent dimensions: the relation that keeps several dimensions at one value.
class ZAXSkuKnowledgeServices {
 public:
  // All parameters take the value of the first. Null, with nothing changed, unless there are some and of one type.
  static ZAXIEquivalentDimensions_var CreateEquivalentDimensions(const ZAXUnicodeString& name,
                                                                 const ZAXList<ZAXIVqeParm_var>& parameters);
  // The relation that the dimension is in; null without one, and for what is no dimension of a sketch.
  static ZAXIEquivalentDimensions_var ConstraintPointsToEquivalentDimensions(const ZAXBaseUnknown_var& constraint);
  static bool IsCstDrivenByEquivDim(const ZAXBaseUnknown_var& element);
  static ZAXStatus ModifyEquivalentDimensionsValueFromParam(const ZAXIEquivalentDimensions_var& relation,
                                                            const ZAXIVqeParm_var& parameter);
};
