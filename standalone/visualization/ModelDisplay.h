#pragma once

#include <unordered_map>
#include <unordered_set>

#include "host/visualization/ModelEvents.h"

// What model events have said about the display of the model, for those that draw and pick it.
class ModelDisplay {
 public:
  static ModelDisplay& Get();

  // Null for an object without emphasis.
  const ZAXVolatileAttributes* FindEmphasis(const ZAXBaseUnknown_var& object) const;
  void SetEmphasis(const ZAXBaseUnknown_var& object, const std::optional<ZAXVolatileAttributes>& attributes);

  bool IsLeftOut(const ZAXBaseUnknown_var& object) const { return _leftOut.contains(object); }
  void SetLeftOut(const ZAXBaseUnknown_var& object, bool leftOut);

  // Every model event, whatever it was dispatched through.
  ZAXEvent<const ZAXModelEvent&> changed;

 private:
  std::unordered_map<ZAXBaseUnknown_var, ZAXVolatileAttributes> _emphases;
  std::unordered_set<ZAXBaseUnknown_var> _leftOut;
};
