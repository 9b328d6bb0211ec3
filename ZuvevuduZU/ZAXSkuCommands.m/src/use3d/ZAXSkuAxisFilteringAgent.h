#pragma once

#include "host/part/ImportAgents.h"

class ZAXViewer;

// The pick agent of the use-edge commands. An axis stands for its plain line, unless the command has asked for it.
class ZAXSkuAxisFilteringAgent : public ZAXMmuFilteringPartAgent {
 public:
  explicit ZAXSkuAxisFilteringAgent(ZAXString name);

  // The next time that the agent is given this path, it keeps its axis.
  void RegisterAxisPath(const ZAXPathElement_var& path);

 protected:
  ZAXPathElement_var ExtraCheckPath(const ZAXPathElement_var& path) override;
  void ExtraProcessPath(const ZAXPathElement_var& path) override;

 private:
  // The last position of an equal path, 0 for none.
  int FindAxisPath(const ZAXPathElement& path) const;

  const ZAXViewer* const _viewer;
  ZAXPathList _axisPaths;
};
