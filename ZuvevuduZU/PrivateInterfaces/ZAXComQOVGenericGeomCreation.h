#pragma once

#include "host/assistant.h"

// Ends a generic creation sub-command and takes back what it made.
ZAX_NOTIFICATION(ZAXSktInterruptWithUndo)

// Base of the sub-commands that draw one line or one circle. A father sets its options, puts it into a state, and reads
// the result with GetGeom when its output is set. Its graph is built when that state is first entered.
class ZAXComQOVGenericGeomCreation : public ZAXComBaseSmartGeom {
  ZAX_CLASS(ZAXComQOVGenericGeomCreation, ZAXComBaseSmartGeom)
  ZAX_RESOURCES(ZAXComQOVGenericGeomCreation)

  // An unlimited line or a full circle, or else a segment or an arc.
  using RelimitMode = ZAXSktLimitType;
  // Whether the user gives the first point, or the father does.
  enum class Start { Asked, Given };

  // Null until this run has made its element.
  template <class Interface = ZAXI2DCurve>
  Handle<Interface> GetGeom() const {
    return _exportedGeometry.As<Interface>();
  }
  // Where the click that ended the last run was; none for a line or an arc about a centre, and before a click has ended
  // one.
  std::optional<ZAXMathPoint2D> GetLastClickPos() const { return _lastClickPosition; }

  void SetRelimitMode(RelimitMode mode) { _relimitMode = mode; }
  RelimitMode GetRelimitMode() const { return _relimitMode; }
  // From the next activation on.
  void SetEltShape(EltType shape) { _elementShape = shape; }

  // With this off the sketch gets nothing, and GetGeomData answers the curve that was drawn.
  void SetCreateModelGeometry(bool create) { _createModelGeometry = create; }
  bool IsCreateModelGeometry() const override { return _createModelGeometry; }
  IDMCurve2D_var GetGeomData() const;

  // Does nothing before the graph is built.
  void ForceInterrupt();

  void BuildGraph() override;
  void Activate2() override;
  ZAXDialogState* GetInitialState(const ZAXString& name, const Agents& agents = {}) override;
  ZAXDialogState* AddDialogState(const ZAXString& name, const Agents& agents = {}) override;

 protected:
  ZAXComQOVGenericGeomCreation(ZAXString name, ZAXSmartGeomRole role, Start start);

  void Cancel2(ZAXCancelKind kind) override;

  bool IsStartGiven() const { return _start == Start::Given; }
  bool IsLimited() const { return _relimitMode == RelimitMode::Limited; }
  ZAXSketchingAssistant_var MakePointAgent(int grip, const ZAXString& suffix, const ZAXString& resourceID,
                                           ZAXBehavior behavior = 0);
  // In this state the preview follows the pointer.
  void AddRubberBand(ZAXDialogState* state);
  void KeepLastClickPos();

  // Actions that export the element once it exists, and tell the father.
  void SetGripPoint2();
  virtual void RubberElem2();

  enum class Notify { No, Father };
  // What the exported element answers.
  virtual const ZAXMetaClass& GetExportedIID() const = 0;
  // Exports the first created element of that kind, once in a run.
  void ExportGeom(Notify notify);
  // Null clears the result. The father hears only of a new element.
  void SetExportedGeom(const ZAXBaseUnknown_var& element, Notify notify);

 private:
  ZAXDialogState* MakeInterruptible(ZAXDialogState* state);
  void EndActionWithUndoRegister() { ExecuteUndoAtEnd(); }

  const Start _start;
  RelimitMode _relimitMode = RelimitMode::Limited;
  EltType _elementShape = EltType::Standard;
  bool _createModelGeometry = true;
  Owned<ZAXDialogAgent> _interruptAgent;
  ZAXBaseUnknown_var _exportedGeometry;
  std::optional<ZAXMathPoint2D> _lastClickPosition;
};

// One whose father can say where it starts. That holds from the next activation on.
class ZAXComQOVGenericChainable : public ZAXComQOVGenericGeomCreation {
  ZAX_CLASS(ZAXComQOVGenericChainable, ZAXComQOVGenericGeomCreation)

  // The element shares the point. What is no point changes nothing.
  virtual void SetStartPoint(const ZAXBaseUnknown_var& point);
  void SetStartPoint(ZAXMathPoint2D position) { _startPoint = ZAXSktGripData{position}; }

 protected:
  using ZAXComQOVGenericGeomCreation::ZAXComQOVGenericGeomCreation;

  const std::optional<ZAXSktGripData>& GetStartPoint() const { return _startPoint; }

 private:
  std::optional<ZAXSktGripData> _startPoint;
};
