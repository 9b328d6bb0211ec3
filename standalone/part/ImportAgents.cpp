#include "host/part/ImportAgents.h"

bool ZAXFeatureAgent::SetListOfValuesToSelect(const ZAXPathList& paths) {
  ZAXPathList values;
  for (const auto& path : paths) {
    if (auto value = Resolve(path)) values.push_back(std::move(value));
  }
  if (values.empty()) return false;
  SetListOfValues(std::move(values));
  OnSelected();
  return true;
}
