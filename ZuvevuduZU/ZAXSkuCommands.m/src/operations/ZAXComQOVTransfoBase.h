#pragma once

#include "ZAXSkuPanelTransfoValue.h"
#include "host/assistant.h"
#include "host/command.h"
#include "host/sketch.h"
#include "host/sketch/Transformation.h"
#include "operations/ZAXSkuDuplicatePanel.h"

// What a transformation command remembers from one validated run to the next.
struct TransfoOptions {
  using Flag = bool TransfoOptions::*;

  // The flags are the bits of the number, the lowest first.
  static TransfoOptions FromBits(int bits, std::initializer_list<Flag> flags);
  // The order of rotate and scale.
  static TransfoOptions FromBits(int bits);

  bool duplicate = false;
  bool constraints = false;  // the one check that stands for the next three where those are not offered
  bool internalConstraints = false;
  bool externalConstraints = false;
  bool keepConstraintMode = false;
  bool stepMode = false;
  int copies = 1;
};

// What rotate, scale and translate share: the elements, the dialog, the first point, the previews and the validation.
class ZAXComQOVTransfoBase : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVTransfoBase, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVTransfoBase)

  void Activate(ZAXActivation activation) override;
  void Desactivate() override { _deactivated = true; }
  void Cancel(ZAXCancelKind kind) override;
  // In every state that is added, the dialog's Cancel ends the command.
  ZAXDialogState* AddDialogState(const ZAXString& name, const Agents& agents) override;

  // The first point, and those that lines run to from there.
  const std::vector<ZAXMathPoint2D>& GetPreviewPoints() const { return _previewPoints; }

 protected:
  using Mode = ZAXSkuDuplicatePanel::Mode;
  static constexpr ZAXBehavior kFirstPointBehavior = Agent::Point | Agent::Prehighlights;
  static constexpr ZAXBehavior kNextPointBehavior = kFirstPointBehavior | Agent::ReportsMoves;

  ZAXComQOVTransfoBase(ZAXString name, TransfoOptions& remembered);

  // The steps of a subclass's BuildGraph, in their order.
  void BuildDuplicationPanel(Mode mode, bool withConstraintOptions);
  void AdoptValuePanel(ZAXSkuPanelTransfoValue* panel, const ZAXString& agentName, double step);
  // A state in which the value can be typed, and OK pressed.
  ZAXDialogState* AddValueState(const ZAXString& name, const ZAXSketchingAssistant_var& pointAgent);
  // From the selection to the first point, which leads to `next`.
  void AddFirstStates(const ZAXString& pointResource, ZAXDialogState* next);
  // A value that is entered after the command has been deactivated counts as OK.
  void SetValueCallbacks();

  // From the points and from the value in the panel.
  virtual ZAXMathTransformation2D ComputeTransformation() const = 0;
  // Puts the other points on the first, which has just been given.
  virtual void StartAtFirstPoint() = 0;
  // What the value goes back to when a point is undone.
  virtual double GetValueAfterUndo() const { return 0; }

  void ShowPoints(std::vector<ZAXMathPoint2D> points);
  void ShowValue(double value);
  double GetValue() const { return _valuePanel->GetValue(); }
  void Validate();

  const Owned<ZAXDlgDialog> _panel;
  Owned<ZAXDialogAgent> _okAgent;
  ZAXMathPoint2D _firstPoint;

 private:
  using Elements = ZAXITransfo2D::Elements;

  bool CollectElements(const ZAXPathList& paths);
  bool IsTransformable(const ZAXI2DWFGeometry_var& element) const;
  Elements GetElements() const;
  void ValidateSelection();
  void TakePicks();
  void UndoPicks();

  void SetFirstPoint();
  void UndoFirstPoint();
  void EnableValue(bool enabled);
  void UpdateTransformation();

  TransfoOptions GetOptions() const;
  void ApplyOptions();
  void DuplicationPanelCB();
  void ConnectToISO();
  void DisconnectFromISO();

  TransfoOptions& _remembered;
  const ZAXISketch_var _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  const ZAXITransfo2D_var _model = ZAXSkuCreateTransfo2D();
  ZAXSkuDuplicatePanel* _duplicationPanel = nullptr;
  ZAXSkuDuplicateCstPanel* _cstPanel = nullptr;  // the same, where it is of that kind
  ZAXSkuPanelTransfoValue* _valuePanel = nullptr;
  Owned<ZAXPathElementAgent> _selectionAgent;
  Owned<ZAXSketchingAssistant> _firstPointAgent;
  Owned<ZAXDialogAgent> _cancelAgent, _valueAgent;
  Elements _picks;  // those that could be transformed when they were picked
  std::vector<ZAXMathPoint2D> _previewPoints;
  bool _deactivated = false;
};
