/*
 * Builds a regular polygon by leading one assistant through up to three grips: centre, radius and
 * number of sides. The switch bar chooses the circle that the radius refers to, and the check box
 * fixes the number of sides, in which case the last grip is skipped. Both choices are handed to
 * the assistant as soon as they change, but are remembered for the next polygon only when this one
 * is finished.
 */
#include "foundation/GripCommand.h"
#include "foundation/LoadOptions.h"
#include "host/assistant/Polygon.h"
#include "host/constraint.h"
#include "host/frame/Remembered.h"

// A regular polygon, from its centre, its radius and its number of sides.
class ZAXComQOVPolygon : public GripCommand {
  ZAX_CLASS(ZAXComQOVPolygon, GripCommand)
  ZAX_RESOURCES(ZAXComQOVPolygon)

  ZAXComQOVPolygon() : Super("ZAXComQOVPolygon", Agent::OwnsPalette) {}

 private:
  using Assistant = ZAXSktAssistantPolygon;
  enum Item { kInCircle = 1, kCircumCircle = 2 };

  ZAXISktSmartGeometry_var CreateSmartGeometry() override { return _assistant; }
  bool GetGripPtCreationStatus(int) const override { return false; }

  void BuildGraph2() override {
    _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>({"_SwitchBar", "SwitchBar", Agent::Option},
                                                       std::vector<ZAXString>{"InCircle", "CircumCircle"});
    // ApplyPolygonMethod reads the bar, so the remembered item has to be set before it is called.
    _switchAgent->SetCurrentItem(_lastPolygonMethod);
    ApplyPolygonMethod();
    _defaultNbSidesCheck =
        MakePaletteAgent<ZAXSktCheckAgent>({"_DefaultNbSidesAgt", "DefaultNbSides", Agent::NoUndoStep});
    _defaultNbSidesCheck->SetState(Assistant::_DefaultNbSides->has_value());
    _assistant->PresetNbSides(Assistant::_DefaultNbSides);

    const ZAXBehavior feedback = GetLoadOptions().visualFeedback;
    auto* centre = AddGripState("CentreState", Assistant::kCenter, {"_Centre", "Centre", feedback}, {_switchAgent});
    auto* radius = AddGripState("RadiusState", Assistant::kRadius, {"_Radius", "Radius", feedback},
                                {_switchAgent, _defaultNbSidesCheck});
    auto* sides =
        AddGripState("NbSidesState", Assistant::kNbSides, {"_NbSides", "NbSides", feedback}, {_defaultNbSidesCheck});

    for (auto* state : {centre, radius}) {
      AddTransition(state, state, IsLastModifiedAgentCondition(_switchAgent), Action(&Self::ApplyPolygonMethod));
    }
    for (auto* state : {radius, sides}) {
      AddTransition(state, state, IsLastModifiedAgentCondition(_defaultNbSidesCheck),
                    Action(&Self::ChangeDefaultNbSides));
    }
    AddGripStep(centre, radius);
    // Listed ahead of the unconditional step to the sides, which would otherwise hold as well.
    AddGripStep(radius, kEnd, Condition(&Self::IsDefaultNbSidesSet), Action(&Self::EndPolygon));
    AddGripStep(radius, sides);
    AddGripStep(sides, kEnd, {}, Action(&Self::EndPolygon));
  }

  bool IsDefaultNbSidesSet() const { return _defaultNbSidesCheck->GetState(); }
  bool IsByInCircle() const { return _switchAgent->GetCurrentItem() == kInCircle; }
  // An empty result means that the user is to be asked. With the box ticked at 6 sides, 6 is
  // stored at the end, and the next command starts with the box ticked and finishes at the radius.
  std::optional<int> GetDefaultNbSides() const {
    return IsDefaultNbSidesSet() ? std::optional(_assistant->GetNbSides()) : std::nullopt;
  }

  void ApplyPolygonMethod() {
    using Method = Assistant::Method;
    _assistant->SetMethodOfPolygonCreation(IsByInCircle() ? Method::InCircle : Method::CircumCircle);
  }

  void ChangeDefaultNbSides() { _assistant->PresetNbSides(GetDefaultNbSides()); }

  void EndPolygon() {
    // Stored here and not at each change, so a polygon that is given up leaves the remembered
    // choices alone.
    Assistant::_DefaultNbSides = GetDefaultNbSides();
    _lastPolygonMethod = _switchAgent->GetCurrentItem();
  }

  void Cancel2(ZAXCancelKind) override {
    ZAXSktEditorToolbox::PutElemsInSO(GetCreatedElemsList());
    const auto circles = GetCreatedElemsList().OfType<IDMCircle2D>();
    if (circles.empty() || !QOV_IsAutoDimCstPossibleOnActiveSketch()) return;
    // The radius goes on the circle that the polygon was made by, which is the last circle created
    // for the inner one and the first for the outer one. If there is just one circle, both are the
    // same.
    QOV_CreateAutoDimCstOnElts(IsByInCircle() ? circles.back() : circles.front(), nullptr, Cst::Radius);
  }

  // Static, so one command hands its choice on to the next.
  static inline ZAXRemembered<int> _lastPolygonMethod{kInCircle};

  const Handle<Assistant> _assistant = Make<Assistant>();
  Owned<ZAXCmdSwitchAgent> _switchAgent;
  Owned<ZAXSktCheckAgent> _defaultNbSidesCheck;
};

ZAX_COMMAND(ZAXComQOVPolygon)
