// The three commands that draw an arc from three clicks.
#include "ZAXComQOVGenericCircle3Pts.h"
#include "ZAXComQOVGenericCircleCtrRds.h"
#include "creation/WrapperCommand.h"

class ArcCommand : public WrapperCommand {
 protected:
  explicit ArcCommand(ZAXString name) : WrapperCommand(std::move(name), Agent::GlobalUndo) {}

  // Meant to be called from BuildGraph. CreationDone is shared, so the three arcs differ just in
  // the agent and its setup.
  template <class GenericCircle>
  GenericCircle& WrapArc(const ZAXString& suffix) {
    // Done before the agent is made, so that it does not start from what was selected earlier.
    ZAXSktEditorToolbox::EmptySO();
    _genericCircle = MakeAgent<GenericCircle>({suffix, "ArcCmd"}, ZAXSmartGeomRole::Element);
    Wrap("CreateArc", _genericCircle);
    // The field has the base type, so that one field serves both kinds of agent. The cast holds
    // because the agent was made as a GenericCircle just above. The reference lets the caller set
    // it up further and is good while the field keeps the agent.
    return static_cast<GenericCircle&>(*_genericCircle);
  }

 private:
  void CreationDone(const ZAXI2DCurve_var& arc) override {
    if (QOV_IsAutoDimCstPossibleOnActiveSketch()) QOV_CreateAutoDimCstOnElts(arc, nullptr, Cst::Radius);
    WrapperCommand::CreationDone(arc);
  }

  Owned<ZAXComQOVGenericGeomCreation> _genericCircle;
};

// Centre, start, end.
class ZAXComQOVArcCtrRds : public ArcCommand {
  ZAX_CLASS(ZAXComQOVArcCtrRds, ArcCommand)
  ZAX_RESOURCES(ZAXComQOVArcCtrRds)

  ZAXComQOVArcCtrRds() : Super("ZAXComQOVArcCtrRdsImpl") {}
  void BuildGraph() override { WrapArc<ZAXComQOVGenericCircleCtrRds>("_GenericCircleCmd"); }
};

// Start, middle, end.
class ZAXComQOVArc3Pts : public ArcCommand {
  ZAX_CLASS(ZAXComQOVArc3Pts, ArcCommand)
  ZAX_RESOURCES(ZAXComQOVArc3Pts)

  ZAXComQOVArc3Pts() : Super("ZAXComQOVArc3PtsImpl") {}
  void BuildGraph() override { WrapArc<ZAXComQOVGenericCircle3Pts>("_GenericCircleeCmd"); }
};

// Start, end, middle.
class ZAXComQOVArc3Pts132 : public ArcCommand {
  ZAX_CLASS(ZAXComQOVArc3Pts132, ArcCommand)
  ZAX_RESOURCES(ZAXComQOVArc3Pts132)

  ZAXComQOVArc3Pts132() : Super("ZAXComQOVArc3Pts132Impl") {}
  // The same agent as for ZAXComQOVArc3Pts, switched so that the second click is the end and the
  // third the middle.
  void BuildGraph() override { WrapArc<ZAXComQOVGenericCircle3Pts>("_GenericCircleCmd").Set132Mode(); }
};

ZAX_COMMAND(ZAXComQOVArcCtrRds)
ZAX_COMMAND(ZAXComQOVArc3Pts)
ZAX_COMMAND(ZAXComQOVArc3Pts132)
