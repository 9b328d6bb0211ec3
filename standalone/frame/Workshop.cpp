/*
 * Converts between a linked list of accesses and a vector. Chaining sets only the links between
 * neighbours; the last access keeps its own.
 */
#include "host/frame/Workshop.h"

std::vector<ZAXCmdAccess_var> ZAXListAccesses(const ZAXCmdAccess_var& first) {
  std::vector<ZAXCmdAccess_var> accesses;
  for (auto access = first; access; access = access->GetNext()) accesses.push_back(access);
  return accesses;
}

ZAXCmdAccess_var ZAXChainAccesses(const std::vector<ZAXCmdAccess_var>& accesses) {
  for (std::size_t i = 1; i < accesses.size(); ++i) accesses[i - 1]->SetNext(accesses[i]);
  return accesses.empty() ? nullptr : accesses.front();
}
