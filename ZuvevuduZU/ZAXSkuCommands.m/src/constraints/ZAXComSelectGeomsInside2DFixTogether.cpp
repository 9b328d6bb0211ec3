/*
 * A single state takes fix-together sets through one agent. Once the agent has its value, the
 * geometries of those sets are put in the selection and the command ends; if the agent is
 * cancelled, the command goes to its cancel state instead.
 */
#include "host/command.h"
#include "host/constraint.h"
#include "host/sketch.h"

// Selects the geometry of a fix-together set.
class ZAXComSelectGeomsInside2DFixTogether : public ZAXStateCommand {
  ZAX_CLASS(ZAXComSelectGeomsInside2DFixTogether, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComSelectGeomsInside2DFixTogether)

  ZAXComSelectGeomsInside2DFixTogether() : Super("SelGeoms2DFixTogether", Agent::GlobalUndo) {}

  void BuildGraph() override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  bool IsAgentCancelled() const;
  void SelectGeometries();

  Owned<ZAXPathElementAgent> _featureAgent;
};

void ZAXComSelectGeomsInside2DFixTogether::BuildGraph() {
  _featureAgent =
      MakeAgent<ZAXPathElementAgent>({.suffix = "_FeatureAgent", .behavior = Agent::Pick | Agent::MultiPick});
  _featureAgent->SetElementType<ZAXI2DFixTogether>();
  AddCSOClient(_featureAgent);

  auto* state = GetInitialState("FixTogetherState", {_featureAgent});
  AddTransition(state, kEnd, IsOutputSetCondition(_featureAgent), Action(&Self::SelectGeometries));
  AddTransition(state, GetCancelState(), Condition(&Self::IsAgentCancelled));
}

void ZAXComSelectGeomsInside2DFixTogether::Cancel(ZAXCancelKind kind) {
  // Only a state cancel undoes anything; after any other kind the new selection stays.
  if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
}

bool ZAXComSelectGeomsInside2DFixTogether::IsAgentCancelled() const {
  // The last notification may be of another type; the cast then gives null and the transition is
  // not taken.
  const auto end = GetLastNotification().As<ZAXStateAgentEndNotification>();
  return end && end->GetType() == ZAXStateAgentEndNotification::Type::Cancelled;
}

void ZAXComSelectGeomsInside2DFixTogether::SelectGeometries() {
  for (const auto& set : LeavesOf<ZAXI2DFixTogether>(_featureAgent->GetListOfValues())) {
    const auto geometries = set->GetGeometries();
    // Each set is handed over back to front: geometries A, B, C go in as C, B, A.
    ZAXSktEditorToolbox::PutElemsInSO(geometries | std::views::reverse);
  }
}

ZAX_COMMAND(ZAXComSelectGeomsInside2DFixTogether)
