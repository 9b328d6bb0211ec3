/*
 * Reverses a curvilinear dimension by deleting it and creating another with its first two elements
 * swapped. The constraint comes from the argument or, at the start, from a selection of exactly
 * one element. A one-shot command selects the new constraint and ends; otherwise the command
 * stays, displays a representation of the new sense, and reverses its own result again at each
 * further activation.
 */
#include "host/command.h"
#include "host/constraint.h"
#include "host/constraint/CurvilinearRep.h"
#include "host/frame.h"
#include "host/settings.h"
#include "host/sketch.h"

// Reverses a curvilinear dimension. Unless it is one-shot, it then shows the new sense until a double click.
class ZAXComToggleCurvCst : public ZAXStateCommand {
  ZAX_CLASS(ZAXComToggleCurvCst, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComToggleCurvCst)

  explicit ZAXComToggleCurvCst(const ZAXCommandArgument& argument);

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Cancel(ZAXCancelKind) override { ZAXSkt2DCurvilinearCstServices::Remove3DRepFromISO(_rep); }

 private:
  ZAXComToggleCurvCst(const ZAXBaseUnknown_var& constraint, bool oneShot);

  void ToggleConstraint();

  ZAXI2DConstraint_var _constraint;
  bool _oneShot;
  Owned<ZAXIndicationAgent> _doubleClickAgent;
  // The representation on display, handed to the services to be created and, in Cancel, to be
  // removed.
  ZAXModelForRep_var _rep;
};

// One-shot when the caller names a constraint or when the flag is on; with neither, the command
// stays until the double click.
ZAXComToggleCurvCst::ZAXComToggleCurvCst(const ZAXCommandArgument& argument)
    : ZAXComToggleCurvCst(argument.Get<ZAXBaseUnknown_var>(),
                          argument.Get<ZAXBaseUnknown_var>() || ZAXSkuFLAGS::QOV_CURV_CST_ORIENT_MANIP) {}

ZAXComToggleCurvCst::ZAXComToggleCurvCst(const ZAXBaseUnknown_var& constraint, bool oneShot)
    : Super("ZAXComToggleCurvCstImpl", 0, oneShot ? ZAXCommandMode::Shared : ZAXCommandMode::Exclusive),
      _constraint(constraint.As<ZAXI2DConstraint>()),
      _oneShot(oneShot) {}

void ZAXComToggleCurvCst::BuildGraph() {
  _doubleClickAgent = MakeAgent<ZAXIndicationAgent>({.suffix = "_KMWDoubleClickAgent", .behavior = Agent::DoubleClick});
  AddTransition(GetInitialState("Initstate", {_doubleClickAgent}), kEnd, IsOutputSetCondition(_doubleClickAgent));
}

void ZAXComToggleCurvCst::Activate(ZAXActivation activation) {
  // Asked for first, so that the early return below ends a one-shot command too.
  if (_oneShot) RequestDelayedDestruction();
  auto& selection = CurrentSelection();
  // Once running, it only ever reverses what it has made itself.
  if (activation == ZAXActivation::Start && !_constraint && selection.GetSize() == 1) {
    // Elements are numbered from 1, so this is the only one selected.
    _constraint = selection.GetElement(1)->GetLeaf<ZAXI2DConstraint>();
  }
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch || _constraint.IsNull() || _constraint->GetCstType() != ZAXCstType::Curvilinear) return;
  // The selection may still hold the constraint that is about to be deleted.
  if (_oneShot) selection.Empty();
  ToggleConstraint();
  sketch->Update();
}

void ZAXComToggleCurvCst::ToggleConstraint() {
  // Everything the new constraint needs is read before the old one is deleted.
  const auto from = _constraint->GetElement(1);
  const auto to = _constraint->GetElement(2);
  const auto curve = _constraint->GetElement(3);
  const Cst type = _constraint->GetCreationCode();
  const ZAXCstMode mode = _constraint->GetMode();
  ZAXSkmRestrictedServices::Delete(_constraint);

  // A dimension from A to B along the curve becomes one from B to A along the same curve.
  _constraint = ZAXSketchFactoryToolbox::CreateConstraint(type, to, from, curve);
  // If the creation fails, _constraint stays null and a later resumption stops at the null check
  // in Activate.
  if (!_constraint) return;
  // The mode is not among the creation arguments, so it has to be carried over separately.
  _constraint->SetMode(mode);
  if (_oneShot) {
    ZAXSktEditorToolbox::PutElemInSO(_constraint);
  } else {
    ZAXSkt2DCurvilinearCstServices::CreateRepForCurvilinearCst(_rep, curve.As<ZAXI2DCurve>(), to.As<ZAXI2DPoint>(),
                                                               from.As<ZAXI2DPoint>());
  }
}

ZAX_COMMAND(ZAXComToggleCurvCst)
