/*
 * Walks the user through the grips of a conic arc, while the assistant holds the geometry. The
 * checks pick the path: AddToggle reacts to a click on one of them, AddGripStep moves on once a
 * grip is given. A tangent that has been taken is recorded in _firstTgteDone or _secondTgteDone,
 * which decide how many passing points are still asked for.
 */
#include "foundation/GripCommand.h"
#include "foundation/LoadOptions.h"
#include "host/assistant/Conics.h"

// A conic arc between two ends. Three checks choose its further conditions: points, tangents, or their intersection.
class ZAXComQOVConic : public GripCommand {
  ZAX_CLASS(ZAXComQOVConic, GripCommand)
  ZAX_RESOURCES(ZAXComQOVConic)

  ZAXComQOVConic() : Super("ZAXComQOVConic", Agent::OwnsPalette) {}

 private:
  using Assistant = ZAXSktAssistantConic;
  using Check = Handle<ZAXSktCheckAgent>;

  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return Make<Assistant>(); }
  bool GetGripPtCreationStatus(int) const override { return false; }

  void BuildGraph2() override {
    _checkFirstTgte = MakePaletteAgent<ZAXSktCheckAgent>({"_CheckFirstTgte", "Tgte1"});
    _checkSecondTgte = MakePaletteAgent<ZAXSktCheckAgent>({"_CheckSecondTgte", "Tgte2"});
    _checkTwoTgtes = MakePaletteAgent<ZAXSktCheckAgent>({"_CheckTwoTgtes", "TwoTgtes"});
    const Check first = _checkFirstTgte, second = _checkSecondTgte, both = _checkTwoTgtes;

    auto* start = AddState(Assistant::kStart, "FirstPtLim", {first, second, both});
    auto* end = AddState(Assistant::kEnd, "SecondPtLim", {first, second, both});
    auto* passing1 = AddState(Assistant::kPassing1, "FirstPt", {second, both});
    auto* passing2 = AddState(Assistant::kPassing2, "SecondPt");
    auto* passing3 = AddState(Assistant::kPassing3, "ThirdPt");
    auto* startTangent = AddState(Assistant::kStartTangent, "FirstTgte", {first, second});
    auto* endTangent = AddState(Assistant::kEndTangent, "SecondTgte", {second});
    auto* intersection = AddState(Assistant::kIntersection, "TwoTgtes");
    auto* shoulder = AddState(Assistant::kShoulder, "Excentricity");

    for (const Check& check : {first, second, both}) AddToggle(start, start, check);
    for (const Check& check : {second, both}) AddToggle(end, end, check);
    // Switching the first check on after the start is given goes back for its tangent; switching
    // it off in startTangent returns to end. The second check links passing1 and endTangent in the
    // same way.
    AddToggle(end, startTangent, first);
    AddToggle(passing1, endTangent, second);
    AddToggle(passing1, intersection, both);
    AddToggle(startTangent, end, first);
    AddToggle(startTangent, startTangent, second);
    AddToggle(endTangent, passing1, second);

    const auto hasOneTangent = Condition(&Self::HasOneTangent);
    const auto takeSecond = Action(&Self::TakeSecondTangent);
    // Guarded steps stand before the plain step from the same state, which would otherwise always
    // win. With no check on, the path is start, end, passing1, passing2, passing3: five points.
    AddGripStep(start, startTangent, WhenOn(first));
    AddGripStep(start, end);
    AddGripStep(end, endTangent, WhenOn(second));
    AddGripStep(end, intersection, WhenOn(both));
    AddGripStep(end, passing1);
    AddGripStep(passing1, passing2);
    // One tangent replaces the third passing point, so four points and a tangent finish the conic.
    AddGripStep(passing2, kEnd, hasOneTangent);
    AddGripStep(passing2, passing3);
    AddGripStep(passing3, kEnd);
    AddGripStep(startTangent, end, {}, Action(&Self::TakeFirstTangent));
    // The guard is read before takeSecond sets its flag. It holds here if the first tangent was
    // taken, so both are now known and only the shoulder is left. If not, passing1 follows.
    AddGripStep(endTangent, shoulder, hasOneTangent, takeSecond);
    AddGripStep(endTangent, passing1, {}, takeSecond);
    AddGripStep(intersection, shoulder);
    AddGripStep(shoulder, kEnd);
    AddTransition(shoulder, kEnd, Condition(&Self::IsEccentricityTyped));
  }

  ZAXDialogState* AddState(int grip, const ZAXString& resourceID, const Agents& checks = {}) {
    const ZAXString name = "Pt" + std::to_string(grip);
    return AddGripState(name, grip, {"_Cplt" + name, resourceID, GetLoadOptions().visualFeedback}, checks);
  }

  // The check steers the graph, so an undo takes it back with the state.
  void AddToggle(ZAXDialogState* from, ZAXDialogState* to, const Check& check) {
    const auto toggle = [check] { check->SetState(!check->GetState()); };
    // The click has already changed the check, so going forward only rearms it. Flipping is its
    // own inverse and serves both undo and redo.
    AddTransition(from, to, IsLastModifiedAgentCondition(check),
                  {[check] { check->InitializeAcquisition(); }, toggle, toggle});
  }

  static ZAXStateCondition WhenOn(const Check& check) {
    return [check] { return check->GetState(); };
  }
  bool HasOneTangent() const { return _firstTgteDone != _secondTgteDone; }
  // Typed beforehand, it has completed the conic with the tangents, unless those are parallel.
  bool IsEccentricityTyped() const { return IsParamTyped(Assistant::kEccentricity) && GetCreatedCurve(); }

  void TakeFirstTangent() { Freeze(_checkFirstTgte, _firstTgteDone); }
  void TakeSecondTangent() { Freeze(_checkSecondTgte, _secondTgteDone); }

  void Freeze(const Check& check, bool& done) {
    SetUndoably(done, true);
    // The end state still lists the first check, and a click there would lead back to a tangent
    // already taken. Undo makes the check sensitive again.
    const auto freeze = [check] { check->SetSensitivity(false); };
    AddToUndoStep([check] { check->SetSensitivity(true); }, freeze);
    freeze();
  }

  Owned<ZAXSktCheckAgent> _checkFirstTgte, _checkSecondTgte, _checkTwoTgtes;
  bool _firstTgteDone = false;
  bool _secondTgteDone = false;
};

ZAX_COMMAND(ZAXComQOVConic)
