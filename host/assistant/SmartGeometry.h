// Smart geometry: a sketching element that makes its own model from a few positions, its grip points, counted from 1.
#pragma once

#include "host/assistant/Agent.h"
#include "host/command/StateCommand.h"

ZAX_HANDLE(ZAXISktSmartGeometry)
ZAX_HANDLE(ZAXI2DWFGeometry)

struct ZAXSktGripData {
  ZAXMathPoint2D position;
  IDMPoint2D_var point = nullptr;  // the point of the sketch that it was given on
  bool becomesPoint = true;        // whether the model may get a new point for it
};

class ZAXISktSmartGeometry : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktSmartGeometry)

  // Chooses the grip point that the pointer stands for, and that SetGripPointData gives.
  virtual ZAXStatus SetStep(int grip) = 0;
  virtual ZAXStatus SetGripPointData(const ZAXSktGripData& data) = 0;
  // Takes a grip point back at an undo. One that completes the element never is.
  virtual void UnsetGripPoint(int /*grip*/) {}
  // Forgets grip points and typed values.
  virtual void Reset() = 0;
};

class ZAXIGripPointGeometry : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIGripPointGeometry)

  // Whether the grip points and typed values define it.
  virtual bool IsComplete() const = 0;
};

class ZAXISktComplexParamGeometry : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktComplexParamGeometry)

  // A parameter has just been typed. Answers the position of the grip point once the pointer has no more say in it.
  virtual std::optional<ZAXMathPoint2D> SetParamValue(double value) = 0;
};

// Keeps the snaps of the grip points until the element is complete.
class ZAXISktModelAccess : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktModelAccess)

  virtual ZAXListPtrZAXSktConstraint& GetRegCstList() = 0;
  // Appends what it makes: the main curve first, then other curves, points and constraints.
  virtual ZAXStatus CreateModel(ZAXListValZAXBaseUnknown_var& created) = 0;
};

class ZAXSktIModelAccesAdapter : public ZAXExtension, public ZAXISktModelAccess {
  ZAX_CLASS(ZAXSktIModelAccesAdapter, ZAXExtension)

  ZAXListPtrZAXSktConstraint& GetRegCstList() override { return _registered; }

 private:
  ZAXListPtrZAXSktConstraint _registered;
};

// Tells the father of a sub-command what that has drawn.
class ZAXQOVGenericGeomCreation : public ZAXNotification {
  ZAX_CLASS(ZAXQOVGenericGeomCreation, ZAXNotification)

  explicit ZAXQOVGenericGeomCreation(ZAXI2DWFGeometry_var geometry) : _geometry(std::move(geometry)) {}
  const ZAXI2DWFGeometry_var& GetGeometry() const { return _geometry; }

 private:
  ZAXI2DWFGeometry_var _geometry;
};

// How much of a run's end a smart-geometry command sees to.
enum class ZAXSmartGeomRole {
  Piece,    // A sub-command whose father does it all.
  Element,  // A sub-command that dimensions its element and solves.
  Command,  // A command of its own, which does that too and is rolled back when it is interrupted.
};

// A command that draws one smart geometry. A subclass makes that, one agent for each grip point, and its graph:
//   AddTransition(second, second, Condition(&Self::OnPrevaluation), Action(&Self::RubberElem));
//   AddTransition(second, kEnd, Condition(&Self::OnValuation), Action(&Self::SetGripPoint));
class ZAXComBaseSmartGeom : public ZAXComBase {
  ZAX_CLASS(ZAXComBaseSmartGeom, ZAXComBase)

  explicit ZAXComBaseSmartGeom(ZAXString name, ZAXSmartGeomRole role = ZAXSmartGeomRole::Command);

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Cancel(ZAXCancelKind kind) override;
  void InitializeAcquisition() override;

  // Starts a drawing afresh. An override calls this one first.
  virtual void Activate2();

  const ZAXISktSmartGeometry_var& GetSmartGeometry() const { return _smartGeometry; }
  ZAXISketchingElement_var GetCurrentElement() const { return _smartGeometry.As<ZAXISketchingElement>(); }
  // Empty until the element is complete.
  const ZAXListValZAXBaseUnknown_var& GetCreatedElemsList() const { return _created; }
  // The first of them that is a curve, or null.
  IDMCurve2D_var GetCreatedCurve() const;
  // The agents of its grip points; none before the graph is built.
  ZAXList<ZAXDialogAgent_var> GetAgents() const;

 protected:
  // Called once each, in this order.
  virtual ZAXISktSmartGeometry_var CreateSmartGeometry() = 0;
  virtual void BuildGraph2() = 0;
  // At every end; after a normal one, AutoDimCst follows.
  virtual void Cancel2(ZAXCancelKind /*kind*/) {}
  virtual void AutoDimCst() {}
  // Whether the grip point may become a point of the model.
  virtual bool GetGripPtCreationStatus(int /*grip*/) const { return true; }
  virtual bool IsCreateModelGeometry() const { return true; }
  virtual bool IsUndoAtInterruptNecessary() const { return true; }

  // The command keeps it, and shows its fields in the palette.
  ZAXSketchingAssistant_var MakeGripAgent(int grip, const ZAXAgentSetup& setup);
  // That of the last modified agent, or ZAXSketchingAssistant::kNoGrip.
  int GetActiveGripPoint() const;

  // Conditions: this event is a move, or an indication, of one of its grip points.
  bool OnPrevaluation() const;
  bool OnValuation() const;
  // Every parameter is typed, and the first grip point is known or is being indicated.
  bool ParamsValuated() const;
  // Parameters count from 1.
  bool IsParamTyped(int position) const;

  // Actions. The grip point that completes the element creates its model.
  void RubberElem();
  void SetGripPoint();

 private:
  ZAXSketchingAssistant_var GetActiveAgent() const;
  void GiveGripPoint(int grip, const ZAXSktGripData& data, const ZAXListPtrZAXSktConstraint& snaps);
  void MakeUndoable(int grip, const ZAXSktGripData& data, const ZAXListPtrZAXSktConstraint& snaps);

  ZAXSmartGeomRole _role;
  ZAXISktSmartGeometry_var _smartGeometry;
  std::vector<Owned<ZAXSketchingAssistant>> _gripAgents;
  ZAXListValZAXBaseUnknown_var _created;
};
