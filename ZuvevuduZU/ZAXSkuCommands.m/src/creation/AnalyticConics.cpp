// The ellipse, the parabola and the hyperbola.
#include "foundation/GripCommand.h"
#include "host/assistant/Conics.h"
#include "host/constraint.h"
#include "host/settings.h"

// Asks for its grip points in their order, unless a typed value makes one needless.
class GripSequence : public GripCommand {
  ZAX_CLASS(GripSequence, GripCommand)

 protected:
  explicit GripSequence(ZAXString name) : Super(std::move(name), Agent::OwnsPalette | Agent::KeepsFeedback) {}

  // A state for each grip point, at its number.
  void AddStates(std::initializer_list<const char*> names) {
    // The position in this array is the number of states added so far, so a sequence has at most
    // five. A sixth name would make `at` throw.
    constexpr std::array kPoints{"FirstPt", "SecondPt", "ThirdPt", "FourthPt", "FifthPt"};
    for (const char* name : names) {
      const ZAXString point = kPoints.at(_states.size());
      // Grip numbers start at 1 while the array starts at 0. The first name gets "FirstPt" and
      // number 1, the second "SecondPt" and number 2.
      _states.push_back(AddGripState(name, _states.Size() + 1, {"_Cplt" + point, point, Agent::Preview}));
    }
  }

  // A number past the last state stands for the end of the command. With the three states of the
  // ellipse, StateOf(4) is kEnd, so AddSteps needs no special case for the last grip.
  ZAXDialogState* StateOf(int grip) const { return grip <= _states.Size() ? _states.At(grip) : kEnd; }
  // The typed state is looked up when the condition is tested, not when the graph is built, so a
  // value typed later still counts. The condition holds `this` and must not outlive the command.
  ZAXStateCondition WhenTyped(int parameter) const {
    return [this, parameter] { return IsParamTyped(parameter); };
  }

  // After the shortcuts, which are tried first.
  void AddSteps() {
    for (int grip = 1; grip <= _states.Size(); ++grip) AddGripStep(StateOf(grip), StateOf(grip + 1));
  }

 private:
  ZAXList<ZAXDialogState*> _states;
};

class ZAXComQOVEllipseCtrRds : public GripSequence {
  ZAX_CLASS(ZAXComQOVEllipseCtrRds, GripSequence)
  ZAX_RESOURCES(ZAXComQOVEllipseCtrRds)

  ZAXComQOVEllipseCtrRds() : Super("ZAXComQOVEllipseCtrRds") {}

 private:
  using Assistant = ZAXSktAssistantEllipseCtrRds;

  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return Make<Assistant>(); }

  void BuildGraph2() override {
    AddStates({"Center", "MajorRadius", "MinorRadius"});
    // Two shortcuts to the end: from the centre when the parameters already have their values, and
    // from the major radius when the minor one is typed. Both must be added before AddSteps, whose
    // steps have no condition.
    AddGripStep(StateOf(Assistant::kCenter), kEnd, Condition(&Self::ParamsValuated));
    AddGripStep(StateOf(Assistant::kMajor), kEnd, WhenTyped(Assistant::kMinorRadius));
    AddSteps();
  }

  // The clicks that give the two radii leave no point in the sketch. The centre leaves one if the
  // setting for circle centres says so.
  bool GetGripPtCreationStatus(int grip) const override {
    if (grip == Assistant::kCenter) return ZAXSketcherSettings::GetSketcherSettings()->GetCircleGrip();
    return grip != Assistant::kMajor && grip != Assistant::kMinor;
  }

  void AutoDimCst() override {
    if (!QOV_IsAutoDimCstPossibleOnActiveSketch()) return;
    // An ellipse takes two dimensions, one for each radius, and both are put on the created curve.
    for (const Cst type : {Cst::MajorRadius, Cst::MinorRadius})
      QOV_CreateAutoDimCstOnElts(GetCreatedCurve(), nullptr, type);
  }
};

class ZAXComQOVParabolaFocus : public GripSequence {
  ZAX_CLASS(ZAXComQOVParabolaFocus, GripSequence)
  ZAX_RESOURCES(ZAXComQOVParabolaFocus)

  ZAXComQOVParabolaFocus() : Super("ZAXComQOVParabolaFocus") {}

 private:
  using Assistant = ZAXSktAssistantParabolaFocus;

  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return Make<Assistant>(); }
  // Grips numbered before the start shape the curve and leave no point; those from the start on
  // do.
  bool GetGripPtCreationStatus(int grip) const override { return grip >= Assistant::kStart; }

  void BuildGraph2() override {
    AddStates({"Focus", "Apex", "Pt1", "Pt2"});
    AddSteps();
  }
};

class ZAXComQOVHyperbolaFocus : public GripSequence {
  ZAX_CLASS(ZAXComQOVHyperbolaFocus, GripSequence)
  ZAX_RESOURCES(ZAXComQOVHyperbolaFocus)

  ZAXComQOVHyperbolaFocus() : Super("ZAXComQOVHyperbolaFocus") {}

 private:
  using Assistant = ZAXSktAssistantHyperbolaFocus;

  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return Make<Assistant>(); }
  bool GetGripPtCreationStatus(int grip) const override { return grip >= Assistant::kStart; }

  void BuildGraph2() override {
    AddStates({"Focus", "Center", "Apex", "Pt1", "Pt2"});
    // With the eccentricity typed, the centre leads straight to the start, and the states between
    // them are passed over. The step has to come before the plain one that AddSteps gives the same
    // state.
    AddGripStep(StateOf(Assistant::kCenter), StateOf(Assistant::kStart), WhenTyped(Assistant::kEccentricity));
    AddSteps();
  }
};

ZAX_COMMAND(ZAXComQOVEllipseCtrRds)
ZAX_COMMAND(ZAXComQOVParabolaFocus)
ZAX_COMMAND(ZAXComQOVHyperbolaFocus)
