#pragma once

#include "use3d/Publishing.h"

class ZAXPanelEdit2DOutputSelector;

// Starts the edition of one of an element's outputs; the user chooses which when there are several.
class ZAXComEdit2DOutputSelector : public ZAXStateCommand {
  ZAX_CLASS(ZAXComEdit2DOutputSelector, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComEdit2DOutputSelector)

  ZAXComEdit2DOutputSelector(ZAXList<ZAXI2DOutput_var> outputProfiles, const ZAXList<ZAXI2DOutput_var>& otherOutputs);
  ~ZAXComEdit2DOutputSelector() override;

  // What an element's edition offers to choose from: the profiles and the other outputs that publish the one sketch
  // geometry selected. None for any other selection.
  static std::pair<ZAXList<ZAXI2DOutput_var>, ZAXList<ZAXI2DOutput_var>> FindOutputsOfSelection();

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;

 private:
  void StartChosenEdition();

  ZAXList<ZAXI2DOutput_var> _outputs;  // the profiles first
  Owned<ZAXPanelEdit2DOutputSelector> _panel;
  PanelButtons _buttons;
};
