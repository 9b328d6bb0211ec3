#pragma once

#include "host/assistant/Elements.h"

ZAX_HANDLE(ZAXI2DPoint)
ZAX_HANDLE(ZAXSketchingAssistant)
class AssistantFeedback;

// What the current event did to an assistant.
enum class ZAXSktValuation { None = -1, Indicated = 0, Moving = 1 };

// Takes a position from the pointer, snapped, or from the fields H and V and those of its element. Typing the last
// value that is free acts as a click. Nothing snaps while Shift is held.
//   _corner = MakePaletteAgent<ZAXSketchingAssistant>({"_Corner", "Corner", Agent::TrackingPoint});
class ZAXSketchingAssistant : public ZAXAcquisitionAgent {
  ZAX_CLASS(ZAXSketchingAssistant, ZAXAcquisitionAgent)
  static constexpr int kNoGrip = -1;

  // Without an element it has a ZAXSktPoint of its own. `grip` is the grip point that it gives a smart geometry.
  explicit ZAXSketchingAssistant(ZAXString name, ZAXISketchingElement_var element = nullptr, int grip = kNoGrip);
  ~ZAXSketchingAssistant() override;

  void SetCurrentElem(ZAXISketchingElement_var element, int grip = kNoGrip);
  int GetGrip() const { return _grip; }
  // Holds the pointer on the lock's locus until the agent is re-armed. A lock never becomes a model constraint.
  void AddLockCst(ZAXSktConstraint lock);
  // Forgets snaps, locks and typed coordinates, but not the position.
  void InitializeAcquisition() override;

  ZAXSktValuation GetValuation() const;
  bool IsMoving() const { return GetValuation() == ZAXSktValuation::Moving; }
  bool IsIndicated() const { return GetValuation() == ZAXSktValuation::Indicated; }
  // The same two as conditions of a transition.
  ZAXStateCondition WhenMoving() const;
  ZAXStateCondition WhenIndicated() const;

  // Of the last input taken; none before the first.
  const std::optional<ZAXSktModel>& GetModel() const { return _model; }
  std::optional<ZAXMathPoint2D> GetProjectedPos() const;
  // The point of the sketch that it snapped to, or null.
  ZAXI2DPoint_var GetCoincidentPoint() const;

  // Makes its snaps constraints on the element's model entities, once, and answers those.
  ZAXListValZAXBaseUnknown_var CreateModelConstraint();
  // The same after making `point` the model entity of its ZAXSktPoint, or the end of its ZAXSktLine.
  void ConstrainPoint(const ZAXBaseUnknown_var& point);
  // The coincident point, or else a new one that its snaps hold. Null without a position.
  ZAXI2DPoint_var GetOrCreatePoint();
  // Hands its snaps over to whoever will make the constraints.
  ZAXListPtrZAXSktConstraint TakeSnaps();

  // Draws the element's figure at the position. The agent does so itself unless it reports moves of a grip point.
  void ShowFigure();

  // Its coordinates H and V, then the values of its element.
  ZAXList<ZAXISktParameter_var> GetParams() const;
  std::vector<ZAXPaletteField> GetFields() const override;
  bool EnterField(const ZAXString& id, double value) override;

 protected:
  bool TakePointer(const ZAXPointerEvent& event) override;
  std::function<void()> KeepTyped() const override;
  void Disengage(ZAXCancelKind kind) override;
  void Dispose() override;

 private:
  void SelectGrip();
  ZAXListPtrZAXSktConstraint GetCoordinateLocks() const;
  std::optional<ZAXSktModel> Locate(ZAXMathPoint2D cursor, double reach);
  bool Offer(std::optional<ZAXSktModel> candidate, ZAXValuationState valuation);
  void Follow(const ZAXSktModel& model);
  bool TakeTyped(ZAXISktParameter& parameter);

  ZAXISketchingElement_var _element;
  int _grip;
  ZAXSktParameter_var _h;
  ZAXSktParameter_var _v;
  ZAXListPtrZAXSktConstraint _locks;
  std::optional<ZAXSktModel> _model;
  std::optional<ZAXMathPoint2D> _cursor;
  std::unique_ptr<AssistantFeedback> _feedback;
};
