#pragma once

#include "ZAXSkuCom2DServices.h"
#include "host/part/Preferences.h"
#include "use3d/UseEdges.h"
#include "use3d/ZAXPanelEdit2DUseEdgeBase.h"

// Gathers elements of the part in a panel and brings them into the sketch at OK, or edits an operator that did so.
class ZAXComQOVUseEdgeBase : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVUseEdgeBase, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVUseEdgeBase)

  ~ZAXComQOVUseEdgeBase() override;

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

 protected:
  // The texts of the end messages are "<owner>.<case><suffix>.Message".
  struct Texts {
    ZAXString firstState;
    ZAXString owner;
    ZAXString suffix;
  };

  // Without the full dialog there is no panel, and the first pick ends the command.
  ZAXComQOVUseEdgeBase(Texts texts, bool fullDialog);
  // `result` is the one of its results by which the user came to the operator, or null.
  ZAXComQOVUseEdgeBase(Texts texts, ZAXI2DUseEdgeOperator_var edited, ZAXI2DWFGeometry_var result);

  bool IsEditMode() const { return _edited != nullptr; }

  virtual Owned<ZAXPanelEdit2DUseEdgeBase> CreatePanel() = 0;
  virtual void CreateSelectionAgents();
  virtual void ConfigurePartAgents();
  virtual bool AcceptBodies() const { return true; }
  virtual bool AcceptWireElements() const { return true; }
  virtual bool IsElementAccepted(const ZAXBaseUnknown_var& element) const = 0;
  // Where the options last from one run to the next; null for a command without options.
  virtual ZAXUseEdgeOptions* GetOptionStore() const { return nullptr; }
  virtual ZAXUseEdgeResult CreateFromElement(const ZAXBaseUnknown_var& element) = 0;

  // With the near element, the options and the datum mode.
  ZAXUseEdgeResult ImportElement(ZAXOperatorType type, const ZAXBaseUnknown_var& element);

  ZAXISketch_var _sketch;
  Owned<ZAXMmuPartAgent> _refAgent;
  Owned<ZAXMmuPartAgent> _nearAgent;
  // As it was when the last element was brought in.
  std::optional<ZAXDatumMode> _datumMode;

 private:
  // What the user has chosen. An undo step inside the command brings all of it back.
  struct Inputs {
    ZAXPathList references;
    ZAXPathElement_var near;
    ZAXUseEdgeOptions options;
    bool isNearCurrent = false;
  };
  // What one validation has made.
  struct Outcome {
    ZAXList<ZAXI2DWFGeometry_var> associative;
    ZAXList<ZAXI2DWFGeometry_var> datum;
    int processed = 0;
    int withoutResult = 0;
    ZAXStatus diagnosis = S_OK;
    ZAXUnicodeString specialText;
  };

  void BuildPanel();
  void CreateDialogAgents();
  void CreateTransitions(ZAXDialogState* first, ZAXDialogState* second, ZAXDialogState* third);
  void TakeCurrentSelection();

  bool IsReferenceAccepted(const ZAXBaseUnknown_var& element) const;
  bool FilterReference() const;
  bool FilterNear() const;

  void ActSelectField(bool isNear);
  void ActPickReference();
  void ActPickNear();
  void ActModifyOption();
  void ClearReferences();
  void ClearNearElement();
  void ReplaceInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element, Inputs& inputs);
  Inputs ReadOperatorInputs() const;
  void ChangeInputs(const Inputs& inputs);
  void UpdatePanel();
  void RefreshIndicators();

  void ShowContextualMenu();
  void ReplaceFaceByEdges();
  void ReplaceFaceByAxis();
  void ReplaceMenuFace(const ZAXPathList& paths);
  void SetReferencePaths(const ZAXPathList& paths);

  // UseEdgeValidation.cpp
  bool CondHasReference() const { return IsEditMode() || !_inputs.references.empty(); }
  bool CondCreate();
  void UpdateOperator();
  bool CreateFromPath(const ZAXPathElement_var& path, Outcome& outcome);
  ZAXString ChooseEndMessage(const Outcome& outcome, bool asksForDatum) const;
  bool ShowEndMessage(const Outcome& outcome, bool asksForDatum) const;

  const Texts _texts;
  const bool _fullDialog = true;
  const ZAXI2DUseEdgeOperator_var _edited;
  const ZAXI2DWFGeometry_var _editedResult;

  Owned<ZAXPanelEdit2DUseEdgeBase> _panel;
  Owned<ZAXDialogAgent> _okAgent, _cancelAgent, _closeAgent;
  Owned<ZAXDialogAgent> _enterRefAgent, _enterNearAgent, _modifyCanAgent, _modifyExtrapolAgent;
  Owned<ZAXDialogAgent> _rightClickAgent, _selEdgesAgent, _selAxisAgent;

  Inputs _inputs;
  ZAXPathElement_var _menuPath;  // What the viewer's menu was opened on.
  ZAXListPtrZAXGuiTextSymbol _indicators;
  bool _modified = false;
  bool _isLastElement = false;
};
