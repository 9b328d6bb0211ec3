/*
 * Declares the commands that let the user replace the element behind an existing output. The
 * common class does all the work: it shows the current element, takes picks and hands each
 * acceptable one to the output. The derived classes only choose the identifier and the form, which
 * decides what can be picked.
 */
#pragma once

#include "ZAXSkuCom2DServices.h"
#include "host/visualization/TextSymbol.h"
#include "use3d/Publishing.h"

class ZAXPanelEdit2DOutput;

// Gives an output another element to publish.
class ZAXComEdit2DOutputCommonCmd : public ZAXComBase {
  ZAX_CLASS(ZAXComEdit2DOutputCommonCmd, ZAXComBase)
  ZAX_RESOURCES(ZAXComEdit2DOutputCommonCmd)

  // The identifier also names the panel's title, the state and the title of the warnings.
  ZAXComEdit2DOutputCommonCmd(const ZAXBaseUnknown_var& output, ZAXString identifier, ZAXPublishedAs form);
  ~ZAXComEdit2DOutputCommonCmd() override;

  void BuildGraph() override;
  // The display is filled here, not in BuildGraph, so it is brought up to date at each activation.
  void Activate(ZAXActivation /*activation*/) override { ShowReferenceElement(); }
  void Cancel(ZAXCancelKind kind) override;

 private:
  void ChangeReferenceElement();
  void Refuse(const ZAXI2DWFGeometry_var& picked, const ZAXString& message);
  void ShowReferenceElement();

  // Null when the command was given something other than an element output.
  const ZAXI2DElementOutput_var _output;
  const ZAXString _identifier;
  const ZAXPublishedAs _form;
  Owned<ZAXPanelEdit2DOutput> _panel;
  PanelButtons _buttons;
  Owned<ZAXPathElementAgent> _geometryAgent;
  // Holds the text symbol at the current element; ShowReferenceElement renews it and Cancel clears
  // it.
  ZAXListPtrZAXGuiTextSymbol _indicators;
};

class ZAXComEdit2DOutput : public ZAXComEdit2DOutputCommonCmd {
  ZAX_CLASS(ZAXComEdit2DOutput, ZAXComEdit2DOutputCommonCmd)

  explicit ZAXComEdit2DOutput(const ZAXBaseUnknown_var& output) : Super(output, "Output", ZAXPublishedAs::Element) {}
};

class ZAXComEdit2DOutputAxis : public ZAXComEdit2DOutputCommonCmd {
  ZAX_CLASS(ZAXComEdit2DOutputAxis, ZAXComEdit2DOutputCommonCmd)

  explicit ZAXComEdit2DOutputAxis(const ZAXBaseUnknown_var& output)
      : Super(output, "OutputAxis", ZAXPublishedAs::Axis) {}
};

class ZAXComEdit2DOutputPlane : public ZAXComEdit2DOutputCommonCmd {
  ZAX_CLASS(ZAXComEdit2DOutputPlane, ZAXComEdit2DOutputCommonCmd)

  explicit ZAXComEdit2DOutputPlane(const ZAXBaseUnknown_var& output)
      : Super(output, "OutputPlane", ZAXPublishedAs::Plane) {}
};
