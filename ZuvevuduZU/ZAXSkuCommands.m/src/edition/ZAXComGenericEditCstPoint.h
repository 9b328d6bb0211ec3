#pragma once

#include "foundation/PanelButtons.h"
#include "foundation/TangencyManipulators.h"
#include "foundation/ZAXEditor2DCstTangent.h"
#include "foundation/ZAXSkuElementPanel.h"
#include "host/sketch.h"

// What the editions of a control point and of a whole spline share: the tangent and the curvature at one point, in a
// frame of the panel and under a manipulator. Every change goes into the sketch at once.
class ZAXComGenericEditCstPoint : public ZAXStateCommand {
  ZAX_CLASS(ZAXComGenericEditCstPoint, ZAXStateCommand)

  void Activate(ZAXActivation activation) override;
  void Cancel(ZAXCancelKind kind) override;

 protected:
  using Request = ZAXEditor2DCstTangent::Request;

  // `edited` is what the panel's element-type frame is about. The spline may be null.
  ZAXComGenericEditCstPoint(ZAXString name, ZAXI2DWFGeometry_var edited, ZAXI2DSplineCurve_var spline);

  // Null when there is none.
  virtual ZAXI2DCstPoint_var GetEditedCstPoint() const = 0;
  // Brings the panel and the manipulator in line with the sketch.
  virtual void ShowModel() = 0;
  // Writes what the tangent frame, and any other, shows into the sketch.
  virtual void ApplyValues(Request request) = 0;
  virtual void BeginManipulateAction();

  // False without an active sketch, or when the edited element is gone.
  bool InitActiveSketch();
  // The end of BuildGraph: shows the panel, and gives the one state what ends it and what a drag needs.
  void Connect(ZAXDialogState* state, ZAXSkuElementPanel& panel, ZAXEditor2DCstTangent& tangentFrame);
  // The panel tells of a change.
  void ValueChangedCallback(Request request);
  // To be called for every change of the sketch. The panel then follows its undo and redo.
  void NoteChange();

  ZAXEditor2DCstTangent::Values GetCstPointInfo(const ZAXI2DCstPoint_var& point) const;
  // False when the point had no tangent and gets none.
  bool ApplyTangentAndCurvature(const ZAXI2DCstPoint_var& point, Request request);
  void ApplyElementType();
  // On the edited point, in place of the former one.
  virtual void CreateTangencyManipulator();
  void DeleteManipulator();

  const ZAXI2DSplineCurve_var _spline;
  ZAXISketch_var _sketch;

 private:
  void ManipulateAction();
  void ShowTangentLine(const ZAXI2DCstPoint_var& point, bool shown) const;
  void EditOutputOn();

  const ZAXI2DWFGeometry_var _edited;
  ZAXList<ZAXI2DOutput_var> _outputProfiles, _otherOutputs;
  ZAXSkuElementPanel* _panel = nullptr;
  ZAXEditor2DCstTangent* _tangentFrame = nullptr;
  PanelButtons _buttons;
  Owned<ZAXDialogAgent> _updateDialogAgent, _beginManipAgent;
  Owned<ZAXSkuTangencyManip> _manipulator;
  bool _modified = false;
};
