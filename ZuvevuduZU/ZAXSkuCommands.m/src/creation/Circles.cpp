// The two commands that draw a full circle, by its radius or by its diameter.
#include "ZAXComQOVGenericCircle3Pts.h"
#include "ZAXComQOVGenericCircleCtrRds.h"
#include "ZAXSkuPreferenceServices.h"
#include "creation/WrapperCommand.h"

constexpr const char* kRepository = "ZAXZuvevuduZUPreferences";

template <class GenericCircle>
class CircleCommand : public WrapperCommand {
 public:
  // A preference that is absent or 0 leaves the button as it is. ChangeDiameter runs in either
  // case, so that the circle agent agrees with the button from the start.
  void Activate(ZAXActivation) override {
    if (ZAXSkuPreferenceServices::ReadPreference(kRepository, _preference).value_or(0)) _checkAgent->SetState(true);
    ChangeDiameter();
  }

 protected:
  // The preference keeps the choice of the diameter from one session to the next.
  CircleCommand(ZAXString name, ZAXString preference)
      : WrapperCommand(std::move(name), Agent::OwnsPalette | Agent::GlobalUndo), _preference(std::move(preference)) {}

  // Has to run before Activate, CreationDone and Finish, which use both agents without a test.
  // BuildGraph of each derived class does so.
  void WrapCircle(Owned<GenericCircle> generic) {
    _checkAgent = MakePaletteAgent<ZAXSktCheckAgent>({"_Check", "Diam"});
    _genericCircle = std::move(generic);
    // Makes a full circle of an agent that the arc commands use as well.
    _genericCircle->SetRelimitMode(RelimitMode::Unlimited);
    // The check agent comes with its action, so a change of the button during the command reaches
    // the circle agent at once.
    Wrap("CreateCircle", _genericCircle, _checkAgent, Action(&CircleCommand::ChangeDiameter));
  }

 private:
  bool IsDiameter() const { return _checkAgent->GetState(); }

  void ChangeDiameter() {
    _genericCircle->SetRadialType(IsDiameter() ? ZAXSktRadialType::Diameter : ZAXSktRadialType::Radius);
  }

  void CreationDone(const ZAXI2DCurve_var& circle) override {
    // A radius that was constrained during the input becomes a diameter if the button is on. The
    // other constraints among the created elements, such as a coincidence, are left alone.
    for (const ZAXICst_var& constraint : _genericCircle->GetCreatedElemsList().template OfType<ZAXICst>()) {
      if (IsDiameter() && constraint->GetCstType() == ZAXCstType::Radius) {
        constraint->SetDimensionAttribute(ZAXCstDimension::Diameter);
      }
    }
    if (QOV_IsAutoDimCstPossibleOnActiveSketch()) {
      // The constraint type passed below is Radius in both cases; the mode alone tells a diameter
      // from a radius.
      const auto mode = IsDiameter() ? ZAXAutoDimMode::Diameter : ZAXAutoDimMode::Radius;
      QOV_CreateAutoDimCstOnElts(circle, nullptr, Cst::Radius, mode, _genericCircle->GetLastClickPos());
    }
    WrapperCommand::CreationDone(circle);
  }

  // Stores the button as it stands at the end, under the key that Activate reads.
  void Finish() override { ZAXSkuPreferenceServices::WritePreference(kRepository, _preference, IsDiameter()); }

  const ZAXString _preference;
  Owned<ZAXSktCheckAgent> _checkAgent;
  Owned<GenericCircle> _genericCircle;
};

// From its centre. With an argument other than 0, a point that is selected alone becomes that.
class ZAXComQOVCircleCtrRds : public CircleCommand<ZAXComQOVGenericCircleCtrRds> {
  ZAX_CLASS(ZAXComQOVCircleCtrRds, CircleCommand)
  ZAX_RESOURCES(ZAXComQOVCircleCtrRds)

  explicit ZAXComQOVCircleCtrRds(const ZAXCommandArgument& argument)
      : Super("ZAXComQOVCircleCtrRdsImpl", "SKUDefaultCircleCtrDiameter"), _keepPreselection(argument.Get<int>()) {}

  void BuildGraph() override {
    // With argument 0 the selection is emptied before the agent is made. With another value it
    // stays, and the agent is told to use it.
    if (!_keepPreselection) ZAXSktEditorToolbox::EmptySO();
    WrapCircle(
        MakeAgent<ZAXComQOVGenericCircleCtrRds>({"_GenericCircleCmd"}, ZAXSmartGeomRole::Element, _keepPreselection));
  }

 private:
  // The argument is an int, and a value other than 0 counts as true.
  const bool _keepPreselection;
};

// Through three points.
class ZAXComQOVCircle3Pts : public CircleCommand<ZAXComQOVGenericCircle3Pts> {
  ZAX_CLASS(ZAXComQOVCircle3Pts, CircleCommand)
  ZAX_RESOURCES(ZAXComQOVCircle3Pts)

  ZAXComQOVCircle3Pts() : Super("ZAXComQOVCircle3PtsImpl", "SKUDefaultCircle3PtsDiameter") {}

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    WrapCircle(MakeAgent<ZAXComQOVGenericCircle3Pts>({"_GenericCircleeCmd", "CircleCmd"}, ZAXSmartGeomRole::Element));
  }
};

ZAX_COMMAND(ZAXComQOVCircleCtrRds)
ZAX_COMMAND(ZAXComQOVCircle3Pts)
