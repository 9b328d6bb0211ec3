#pragma once

#include "creation/ConicInputs.h"
#include "foundation/AssistantElements.h"
#include "foundation/DrawingCommand.h"
#include "host/frame/Remembered.h"

// A conic curve from two, four or five points and the tangents that go with them. Its preview is the real curve,
// through a temporary point that follows the pointer.
class ZAXComQOVConicCurve : public DrawingCommand {
  ZAX_CLASS(ZAXComQOVConicCurve, DrawingCommand)
  ZAX_RESOURCES(ZAXComQOVConicCurve)

  ZAXComQOVConicCurve() : Super("ZAXComQOVConicCurve", Agent::KeepsFeedback) {}

  void BuildGraph() override;

  // Marks a point as one that a conic passes through. Null is ignored.
  static void ShowPointSymbol(const ZAXI2DPoint_var& point);

 private:
  using Place = ConicInputs::Place;

  void MakeAgents();
  // Each of these adds a state with the loops that take its input.
  ZAXDialogState* AddPointState(const ZAXString& name, const ZAXString& copilotID, Place place, Agents agents);
  ZAXDialogState* AddTangentState(const ZAXString& name, const ZAXString& copilotID, Place place);
  ZAXDialogState* AddTangentIntersectionState();
  void RearmAgents();

  bool FilterCurve() const;
  bool FilterPoint();

  template <class Change>
  void ChangeInputs(Change change);
  void ShowOptions();
  void ChangeEndPtOfCrv();
  void ChangeOptions();
  void ClearOneTangent();

  void StorePoint(Place place);
  ZAXI2DPoint_var TakeIndicatedPoint(Place place);
  void StoreTangent(Place place);
  ZAXI2DLine_var CreateTangentLine(const ZAXI2DPoint_var& from);
  void StoreTangentIntersection();
  ZAXI2DLine_var CreateConstructionLine(const ZAXI2DPoint_var& from, const ZAXI2DPoint_var& to);
  void LockTangentAngle(Place place);
  void ShowTangentAngle(Place place);
  void StoreParameter();

  void PlaceTmpPoint();
  void PreviewConic();
  void CreateConic();

  static inline ZAXRemembered<bool> _sEndPtOfCrv{true};
  static inline ZAXRemembered<ConicInputs::Mode> _sConicMode{ConicInputs::Mode::TwoPoints};
  static inline ZAXRemembered<ConicInputs::TangentMode> _sTangentMode{ConicInputs::TangentMode::StartEndTgt};

  Owned<ZAXSktCheckAgent> _endPtOfCrvCheck, _oneTgtCheck;
  Owned<ZAXCmdSwitchAgent> _nbPointsSwitch, _tangentSwitch;
  Owned<ZAX2DDimension> _paramAgent, _angleAgent;
  Owned<ZAXIndicatePathElement> _selCurveAgent;
  Owned<ZAXSketchingAssistant> _ptCopilot, _tgtCopilot, _tgIntCopilot;
  Handle<ZAXSktLineForDefTan> _tgtLine = Make<ZAXSktLineForDefTan>();
  Handle<ZAXSktPointForDefTgInt> _tgIntElement = Make<ZAXSktPointForDefTgInt>();
  bool _isAskingForPoint = true;         // else for a tangent
  Place _place = ConicInputs::kStartPt;  // of that point, or of the point that the tangent is for

  ConicInputs _inputs{.mode = _sConicMode, .tangentMode = _sTangentMode};
  ZAXI2DPoint_var _tmpPoint;
  ZAXI2DConicCurve_var _conic;
};
