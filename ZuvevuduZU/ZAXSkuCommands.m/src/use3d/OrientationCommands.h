#pragma once

#include <map>

#include "foundation/ZAXPanel3DViewer.h"
#include "foundation/ZAXSkuDirManip.h"
#include "host/command.h"
#include "host/geometry/TopologicalAnalysis.h"

// A sub-command that puts an arrow at the start of each domain of the active sketch. A click on one turns its domain
// round.
class ZAXSkuDomainOrientCmd : public ZAXStateCommand {
  ZAX_CLASS(ZAXSkuDomainOrientCmd, ZAXStateCommand)

  explicit ZAXSkuDomainOrientCmd(ZAXString name = "ZAXSkuDomainOrientCmd");

  void BuildGraph() override;
  void Cancel(ZAXCancelKind kind) override;

  // The arrows show, and take clicks, only while they are highlighted. False when there is none.
  bool HighlightArrows(bool on);

  // Also by undo and redo.
  ZAXEvent<> inverted;

 private:
  bool PlaceArrow(int domain, ZAXSkuDirManip& arrow) const;
  void InvertActivatedDomain();
  void ShowInversion(int domain);

  const ZAXISketch_var _sketch;
  ZAXSkmTopologicalAnalysis _analysis;
  std::map<int, Owned<ZAXSkuDirManip>> _arrows;  // by domain
  Owned<ZAXDialogAgent> _activationAgent;
};

// Shows the sketch's body with its orientation in a viewer of its own, and lets the user invert domains meanwhile.
class ZAXSkuSketchOrientCmd : public ZAXStateCommand {
  ZAX_CLASS(ZAXSkuSketchOrientCmd, ZAXStateCommand)
  ZAX_RESOURCES(ZAXSkuSketchOrientCmd)

  // As a sub-command it shows nothing.
  explicit ZAXSkuSketchOrientCmd(ZAXCommand* father = nullptr, ZAXCommandMode mode = ZAXCommandMode::Shared);

  void BuildGraph() override;

 private:
  bool Initialize();

  Owned<ZAXPanel3DViewer> _panel;
  Owned<ZAXSkuDomainOrientCmd> _domainOrientation;
  Owned<ZAXDialogAgent> _closeAgent;
};
