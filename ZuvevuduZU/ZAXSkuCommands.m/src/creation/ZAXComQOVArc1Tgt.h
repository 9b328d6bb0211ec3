#pragma once

#include "creation/TangentArcPreview.h"
#include "foundation/ZAXComQOVRelimitationBase.h"
#include "host/assistant.h"
#include "host/frame/Remembered.h"

// An arc that leaves a curve tangentially and, as an option, a second corner: a further arc from the end of the first
// to a free point or to another curve.
class ZAXComQOVArc1Tgt : public ZAXComQOVRelimitationBase {
  ZAX_CLASS(ZAXComQOVArc1Tgt, ZAXComQOVRelimitationBase)
  ZAX_RESOURCES(ZAXComQOVArc1Tgt)

  ZAXComQOVArc1Tgt() : Super("ZAXComQOVArc1Tgt") {}

  void BuildGraph() override;

 protected:
  bool IsUndoAtCancelNecessary() const override { return _run.arcs[kFirst].GetArc() || _run.arcs[kSecond].GetArc(); }
  void CancelCleanup(ZAXCancelKind /*kind*/) override {}

 private:
  enum Which { kFirst, kSecond };
  enum TrimItem { kTrim = 1, kNoTrim = 2 };

  struct Radius {
    std::optional<double> fixed;
    bool isDefault = false;       // an earlier run has fixed it
    bool becomesDefault = false;  // the arc's radius is to be that of the next run
  };

  // All that an undo takes back, beside the model.
  struct Run {
    std::array<TangentArcPreview, 2> arcs;
    std::array<Radius, 2> radii;
    ZAXI2DPoint_var coincidentPoint;  // on which the end of the first arc has snapped
    // Once the first arc is made. The second borrows its end, so that this point stays where it is.
    ZAXI2DCircle_var firstArc;
    ZAXI2DPoint_var firstArcEnd;
    ZAXI2DCurve_var secCurve;       // once picked
    ZAXI2DCurve_var cornerCurve;    // on which the second arc ends, as it shows now
    ZAXMathPoint2D cornerPosition;  // which says where that corner lies
  };

  struct RadiusAgents {
    Owned<ZAX2DDimension> dim;
    Owned<ZAXSktCheckAgent> defaultCheck;
  };

  void MakeRadiusAgents(Which which, const ZAXAgentSetup& dim, const ZAXAgentSetup& check);
  void MakePointerAgents();
  void MakeOptionAgents();
  void AddFirstArcTransitions(ZAXDialogState* endPoint, ZAXDialogState* crossing, ZAXDialogState* next);
  void AddSecondArcTransitions(ZAXDialogState* secCurve, ZAXDialogState* secCorner);
  // The action, made undoable.
  ZAXDiaAction Step(ZAXDiaAction action);

  // Options and radii.
  bool IsSecCornerOn() const { return _secCornerCheck->GetState(); }
  bool IsPointIndicMoving() const { return _elementAgent->GetValuationState() == ZAXValuationState::Hovered; }
  bool CheckRadius(Which which, const std::function<bool(double)>& admits);
  void SetRadius(Which which);
  void ChangeDefaultRadius(Which which);
  void ChangeSecCorner();
  void ShowRadii();

  // The first arc.
  void SelectCurve();
  void FollowEndPoint();
  void SelectEndPoint();
  void FollowCrossingPoint();
  void CreateFirstArc();
  void TrimFirstCurve(const ZAXI2DCircle_var& arc);

  // The second.
  bool CheckSecCurvePoint() const;
  void FollowSecCurvePoint();
  void SelectSecCurve();
  bool ShowCorner(const ZAXI2DCurve_var& curve, ZAXMathPoint2D position, std::optional<double> radius);
  void UpdateSecCornerArc();
  bool ShowSecRadius(double radius);
  void ShowJunction();
  void RestoreFirstArcEnd();
  void LeaveSecondCorner();
  void CreateSecondArc();
  void JoinArcs(const ZAXI2DCircle_var& second);

  // What both creations end with. The arc may be null.
  void Complete(Which which, const ZAXI2DCircle_var& arc);

  // From the last run that made an arc.
  static inline ZAXRemembered<std::array<std::optional<double>, 2>> _lastRadii;
  static inline ZAXRemembered<int> _lastTrimChoice{kTrim};
  static inline ZAXRemembered<bool> _lastSecCorner{false};
  static inline ZAXRemembered<bool> _lastSecCornerNoTrim{false};

  Owned<ZAXIndicatePathElement> _curveAgent, _secCurveAgent;
  Owned<ZAXSketchingAssistant> _endPointAgent, _secCurvePointAgent;
  std::array<RadiusAgents, 2> _radiusAgents;
  Owned<ZAXSktCheckAgent> _secCornerCheck, _secCornerNoTrimCheck;
  Run _run;
};
