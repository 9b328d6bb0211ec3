#pragma once

#include "foundation/ZAXComQOVRelimitationBase.h"
#include "foundation/ZAXSkuIndications.h"
#include "host/frame/Remembered.h"
#include "host/geometry/Relimitation.h"
#include "operations/CornerPoints.h"
#include "operations/FreeHandStroke.h"

// The base of the corner and the chamfer, which put a joint between two curves. The curves are picked one by one or
// through their common point, come with selected corner points (ContextualSelection.cpp), or are crossed by a free-hand
// stroke (ContextualFreeHand.cpp). Previews are real elements.
//
// A subclass's BuildGraph calls BuildAgents, AddStates for each way of giving its values, and then CompleteGraph.
class ZAXComQOVContextual : public ZAXComQOVRelimitationBase {
  ZAX_CLASS(ZAXComQOVContextual, ZAXComQOVRelimitationBase)
  ZAX_RESOURCES(ZAXComQOVContextual)

  using ZAXComQOVRelimitationBase::ZAXComQOVRelimitationBase;

 protected:
  static constexpr double kFirstFreeHandValue = 5 * ZAXZuvevuduZUTolerance::GetReferenceLength();

  // What a joint is to satisfy.
  struct Wish {
    std::optional<ZAXMathPoint2D> point = {};
    std::optional<double> value = {};
  };
  // Those that a commit has made; any may be null.
  struct Dimensions {
    ZAXI2DConstraint_var value, angle, secondLength;
  };
  // Where the command waits for values: with one picked pair, and with selected corner points.
  struct States {
    ZAXDialogState* rubber;
    ZAXDialogState* selection;
  };

  // False without a sketch.
  bool BuildAgents(const ZAXString& valueResource, bool offersDefaultRadius);
  // The states are entered while `applies` holds, and commit when `isTyped` does. `fields` follow the switch.
  States AddStates(const ZAXString& rubber, const ZAXString& selection, const Agents& fields, ZAXStateCondition applies,
                   ZAXStateCondition isTyped);
  // Answers the free-hand states, which show `fields`.
  std::array<ZAXDialogState*, 3> CompleteGraph(const Agents& fields);

  // Null where there is no such joint.
  virtual ZAXI2DCurve_var CreatePreview(const CurvePair& pair, const Wish& wish) = 0;
  virtual bool UpdatePreview(const ZAXI2DCurve_var& preview, const CurvePair& pair, const Wish& wish) = 0;
  // The value of a preview. Further fields follow it too.
  virtual double Measure(const ZAXI2DCurve_var& preview, const CurvePair& pair) = 0;
  // Relimits the curves at the joint and constrains it. None, with nothing changed, when that cannot be done.
  virtual std::optional<Dimensions> Commit(const ZAXI2DCurve_var& joint, const ZAXCornerSide& first,
                                           const ZAXCornerSide& second) = 0;
  virtual void ShowImpossibleWarning() const = 0;

  virtual bool IsValidValue(double /*value*/) const { return true; }
  // Whether curves that overlap as the pick record says are refused.
  virtual bool CheckSuperimposition() const { return true; }
  // After a commit on selected points.
  virtual void LinkMultiValues(const ZAXList<ZAXI2DConstraint_var>& /*angles*/) {}
  static void TieValues(const ZAXList<ZAXI2DConstraint_var>& dimensions);

  virtual void OnFreeHandSwitched() {}
  // What the free-hand mode starts with: the values that it last made a joint of.
  virtual void InitValue();
  virtual void RememberValue(double value) { _lastValue = value; }
  bool IsFreeHandModeOn() const { return _stroke->IsOn(); }

  // Has the previews follow the pointer, once that has moved.
  void Rubber();
  bool IsValueTyped();

  static inline ZAXRemembered<std::optional<double>> _lastDefaultRadius;

  Owned<ZAX2DDimension> _valueAgent;
  Owned<ZAXSktCheckAgent> _defaultRadiusAgent;  // may be null
  std::optional<double> _defaultRadius;

 private:
  // The items of the switch.
  enum Item { kTrimAll = 1, kTrimFirst, kNoTrim, kStandardLine, kConstructionLine, kConstructionLineNoTrim };

  struct Joint {
    CurvePair curves;
    ZAXI2DCurve_var preview = nullptr;  // IsNull until one could be made, and after an undo
  };

  bool IsLastNotificationActivate() const override;
  bool IsUndoAtCancelNecessary() const override;
  void CancelCleanup(ZAXCancelKind kind) override;

  Owned<ZAXIndicatePathElement> MakePickAgent(const ZAXString& suffix, ZAXStateCondition filter);
  bool FilterFirstElement() const;
  void PickFirstElement();
  void PickSecondElement();
  void TakePair(const CurvePair& pair);
  void ComputePickRecord(const CurvePair& pair);
  void OfferLinesToCrossing(bool offered);
  bool AreCurvesSuperimposed() const { return TestPickRecord() && CheckSuperimposition(); }

  bool HasPreview() const;
  // Makes or changes the joint's preview. False, with nothing changed, where that is impossible.
  bool Reshape(Joint& joint, const Wish& wish);
  void ShowValue(double value);
  // What the switch asks for, and what is left of that once the user has answered the questions.
  ZAXCornerSide WantedSide(const ZAXI2DCurve_var& curve, Curve which) const;
  ZAXCornerSide DecideSide(const ZAXI2DCurve_var& curve, Curve which);
  // Commits the preview, first giving it the value if there is one. Where either fails, the preview goes.
  std::optional<Dimensions> Validate(Joint& joint, const Wish& wish);
  // The other joints of a linked curve go on with the arc that now stands for it.
  void ReplaceCurve(const ZAXI2DCurve_var& curve, const ZAXI2DCurve_var& arc);
  void ValidateByClick();
  void ValidateByValue();

  bool ConfirmDefaultRadius();
  void SetDefaultRadius(bool checked, std::optional<double> radius);
  void ToggleDefaultRadius();

  // ContextualSelection.cpp
  bool TakeCornerPoints(const ZAXList<ZAXI2DPoint_var>& points);
  void ReadPreselection();
  // Points may also be selected while the command waits for its first element.
  void OfferSelection();
  bool AnalyseMultiSelection();
  void EnterSelection();
  std::size_t PickReferencePoint(ZAXMathPoint2D cursor) const;
  bool DoPreviewsIntersect() const;
  void GiveValueToPreviews(double value);
  double UpdateMultiPreviews(ZAXMathPoint2D cursor);
  void CommitMultiSelection();

  // ContextualFreeHand.cpp
  std::array<ZAXDialogState*, 3> AddFreeHandStates(const Agents& fields);
  void SwitchFreeHand(bool on);
  void AddFreeHandElement();
  void ValidateFreeHand();

  static inline ZAXRemembered<int> _lastItem{kTrimAll};
  static inline ZAXRemembered<bool> _lastFreeHand{false};
  static inline ZAXRemembered<double> _lastValue{0};

  Owned<ZAXIndicatePathElement> _firstAgent, _secondAgent;
  Owned<ZAXPathElementAgent> _pointsAgent;
  ZAXDialogState* _firstState = nullptr;
  ZAXDialogState* _secondState = nullptr;
  ZAXI2DCurve_var _firstCurve;
  ZAXMathPoint2D _firstPick;
  std::vector<Joint> _joints;
  ZAXList<ZAXI2DPoint_var> _cornerPoints;  // one for each joint, when those come from a selection
  double _lastMultiValue = 0;
  Owned<ZAXSkuBreakCmdManip> _referenceManip;

  std::optional<FreeHandStroke> _stroke;
  ZAXI2DCurve_var _crossedCurve;  // the first of a pair
  ZAXMathPoint2D _crossing;
};
