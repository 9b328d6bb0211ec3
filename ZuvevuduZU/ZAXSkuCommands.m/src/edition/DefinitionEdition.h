// What the editions of conic and connect curves share. Such a curve is defined by other elements: the user chooses one
// of these inputs in the panel, and then picks its new element.
#pragma once

#include <span>

#include "foundation/PanelButtons.h"
#include "foundation/ZAXSkuElementPanel.h"
#include "host/sketch.h"

// Inputs count from 0.
class DefinitionPanel : public ZAXSkuElementPanel {
 public:
  DefinitionPanel(ZAXCommand* command, ZAXString name, const ZAXI2DCurve_var& curve);

  ZAXDlgSelectorList& GetSelector(int input) const { return *_selectors.at(input).list; }
  // Its name, or that there is none.
  void ShowElement(int input, const ZAXBaseUnknown_var& element);
  void SelectOnly(std::optional<int> input);

 protected:
  // A label "Label<name>" in the cell, and the list "Selector<name>" to the right of it. Answers the list's contextual
  // menu, which chooses the input when it opens.
  ZAXDlgContextualMenu& AddSelector(int input, ZAXDlgFrame& frame, ZAXDlgGridConstraints cell, const ZAXString& name);
  void SetSelectorSensitivity(int input, bool sensitive);
  bool ShowsElement(int input) const { return _selectors.at(input).showsElement; }

 private:
  struct Selector {
    ZAXDlgLabel* label = nullptr;
    ZAXDlgSelectorList* list = nullptr;
    bool showsElement = false;
  };

  std::vector<Selector> _selectors;
};

class DefinitionEdition : public ZAXComBase {
  ZAX_CLASS(DefinitionEdition, ZAXComBase)

  void Activate(ZAXActivation activation) override;
  void Desactivate() override { _panel->SetSensitivity(false); }
  void Cancel(ZAXCancelKind kind) override;

 protected:
  struct InputNames {
    const char* state;
    const char* agent;
  };

  DefinitionEdition(ZAXString name, ZAXI2DCurve_var curve)
      : Super(std::move(name), Agent::GlobalUndo), _curve(std::move(curve)) {}

  // Shows the curve as it is.
  virtual void RefreshPanel() = 0;
  virtual ZAXI2DWFGeometry_var GetElement(int input) const = 0;
  // The user has chosen the input, whose state is about to be entered.
  virtual void SelectInput(int /*input*/) {}

  // Shows the panel, and adds the initial state and one for each input, with the transitions that lead to those and the
  // ones that end the command.
  void AddStates(DefinitionPanel& panel, const ZAXString& initial, std::span<const InputNames> inputs);
  // One that picks any T of the sketch but the edited curve.
  template <class T>
  Owned<ZAXIndicatePathElement> MakePickAgent(const ZAXString& suffix, ZAXBehavior behavior) {
    auto agent = MakeAgent<ZAXIndicatePathElement>({suffix, {}, behavior});
    agent->template SetElementType<T>();
    agent->SetFilter([this, picker = agent.Get()] { return IsValidInput(picker->GetElementValue()); });
    return agent;
  }
  // As if the user had clicked its selector.
  void ChooseInput(int input);
  // Has the panel follow the undo and the redo of the step in hand.
  void FollowUndo();
  // The curve was changed.
  void UpdateSketch();

  ZAXDialogState* _definitionState = nullptr;
  std::vector<ZAXDialogState*> _inputStates;

 private:
  bool IsValidInput(const ZAXBaseUnknown_var& element) const;
  void Enter(std::optional<int> input);
  void ActionOK();

  const ZAXI2DCurve_var _curve;
  DefinitionPanel* _panel = nullptr;
  PanelButtons _buttons;
  std::vector<Owned<ZAXDialogAgent>> _selectionAgents;
  std::optional<int> _currentInput;
};
