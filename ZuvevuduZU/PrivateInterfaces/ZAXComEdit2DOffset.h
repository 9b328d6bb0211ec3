#pragma once

#include "ZAXSkuCom2DServices.h"
#include "host/part/ImportAgents.h"
#include "host/sketch/Offsets.h"

class ZAXPanelEdit2DOffset;

// Edits an offset curve, or the offset of 3D geometry: what it is made from, its value and its options. Picks and
// options are written at once; linked results follow at OK.
class ZAXComEdit2DOffset : public ZAXComBase {
  ZAX_CLASS(ZAXComEdit2DOffset, ZAXComBase)
  ZAX_RESOURCES(ZAXComEdit2DOffset)

  explicit ZAXComEdit2DOffset(const ZAXBaseUnknown_var& feature);
  ~ZAXComEdit2DOffset() override;

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

  // Writes the panel's corner type, propagation, mode and options.
  void ModifyOffset();
  void ActivateInitElem();
  void ActivateOffsetElem();
  bool IsValidElemFilterForOffset();
  // Takes the initial element away.
  void RemoveConicData() { SetInitialElement(nullptr); }

  // Shows or hides an element of the sketch, as the construction of an offset hides its helpers; E_INVALIDARG for
  // what is not drawn. The same as the line normal to a curve does with its own.
  static ZAXStatus SetShowMode(const ZAXBaseUnknown_var& object, bool shown);

 private:
  void Initialize();
  void ConfigureBehavior();

  void ModifyOffsetElemSel();
  void ModifyInitElemSel();
  void SetInitialElement(const ZAXBaseUnknown_var& element);
  bool ReplaceBaseCurve(const ZAXI2DCurve_var& reference);
  void Update();

  void InitPanelAndVisu();
  void HighlightInParameters();
  void HighlightOutParameters();
  void HighlightReferenceElement();

  const ZAXI2DOffset_var _feature;
  // The feature again; one of the two is null.
  const ZAXI2DOffsetOperator_var _operator;
  const ZAXI2DOffsetCurve_var _curve;
  Owned<ZAXPanelEdit2DOffset> _panel;
  Owned<ZAXSku2DImportAgent> _newOffsetElemAgent;
  Owned<ZAXSku2DImportAgent> _newInitElemAgent;
  Owned<ZAXDialogAgent> _offsetListAgent;
  Owned<ZAXDialogAgent> _initialListAgent;
  Owned<ZAXDialogAgent> _okAgent;
  Owned<ZAXDialogAgent> _cancelAgent;
  Owned<ZAXDialogAgent> _closeAgent;
  ZAXListPtrZAXGuiTextSymbol _inputIndicators;
  ZAXListPtrZAXGuiTextSymbol _referenceIndicators;
};
