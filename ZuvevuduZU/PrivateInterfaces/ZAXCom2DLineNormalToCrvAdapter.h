#pragma once

#include "host/assistant/Agent.h"
#include "host/command.h"
#include "host/frame/Remembered.h"
#include "host/sketch.h"

// A line normal to a curve, from a free point and then the curve, or from a place on the curve and then the free end.
// A subclass supplies the agent that picks the curve, and the computation of the foot.
class ZAXCom2DLineNormalToCrvAdapter : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DLineNormalToCrvAdapter, ZAXStateCommand)

  // The two checks, as the last run that drew a line has left them.
  static inline ZAXRemembered<bool> _SelCurveBeforeOption{true};
  static inline ZAXRemembered<bool> _SymmetricOption{false};

  ZAXCom2DLineNormalToCrvAdapter();

  void BuildGraph() override;
  void Cancel(ZAXCancelKind kind) override;

  // E_INVALIDARG for what is not drawn.
  static ZAXStatus SetShowMode(const ZAXBaseUnknown_var& object, bool shown);

 protected:
  virtual Owned<ZAXIndicatePathElement> CreateCurveSelectionAgent(const ZAXString& name) = 0;
  // The foot of the normal that is dropped from `from`; of several, the one at `near`.
  virtual std::optional<ZAXMathPoint2D> ComputeNormalFoot(const IDMCurve2D_var& curve, ZAXMathPoint2D from,
                                                          ZAXMathPoint2D near) const = 0;

  const ZAXISketch_var& GetSketch() const { return _sketch; }
  // Whether a point may be picked in place of the curve, to say where the foot goes.
  bool TakesPoints() const;

 private:
  struct Ends {
    ZAXMathPoint2D start;
    ZAXMathPoint2D end;
  };

  void BuildOlderGraph();
  void BuildNewerGraph();

  bool IsCurveBeforeMode() const { return _curveFirstCheck->GetState(); }
  bool IsSymmetric() const { return IsCurveBeforeMode() && _symmetricCheck->GetState(); }
  bool IsValidDimension() const;
  bool IsAwayFromStart(ZAXMathPoint2D position) const;
  ZAXBaseUnknown_var GetClickedElement() const;
  bool OnUserValidation() const { return GetClickedElement() != nullptr; }
  bool OnMoveSecondPt() const;
  bool OnUserValidPtCrv();
  bool TakeCurve(const ZAXI2DCurve_var& curve);
  bool TakePoint(const ZAXI2DPoint_var& point);

  void OnCheckAgt();
  void ToggleCurveFirst() { _curveFirstCheck->SetState(!IsCurveBeforeMode()); }
  void SelectionFirstPt();
  void ModifyPt();
  void OnSelectCurve();
  void HoldOnNormal();
  void RubberEndLine();
  void ModifyLine(const Ends& ends);
  void SetLinePickMode(bool pickable) const;

  void EndLine(std::optional<double> typedLength);
  std::optional<Ends> GetEndsOnNormal(std::optional<ZAXMathPoint2D> pointer, std::optional<double> typedLength) const;
  std::optional<Ends> GetEndsAtFoot() const;
  ZAXI2DPoint_var ProvideFoot();
  void ConstrainLine();

  ZAXISketch_var _sketch;
  Owned<ZAXIndicatePathElement> _curveAgent;
  Owned<ZAXSketchingAssistant> _startPointAssistant;
  Owned<ZAXSketchingAssistant> _freeEndAssistant;  // when the curve comes first
  Owned<ZAXSktCheckAgent> _curveFirstCheck, _symmetricCheck;
  Owned<ZAX2DDimension> _lengthValue;
  ZAXSktLine_var _sktLine;

  ZAXI2DCurve_var _curve;
  ZAXI2DPoint_var _pickedPoint;  // in place of the curve
  ZAXMathPoint2D _startCoord;    // what was given first: the free point, or the foot
  ZAXMathVector2D _footNormal;
  ZAXI2DLine_var _line;  // the preview, and then the result
};
