// The use-edge commands without a panel: one pick, or the selection, and they are done.

#include "ZAXSkuCmdServices.h"
#include "ZAXSkuSelectionServices.h"
#include "host/dialog/MessageBox.h"
#include "host/frame.h"
#include "host/settings.h"
#include "use3d/UseEdges.h"
#include "use3d/ZAXSkuAxisFilteringAgent.h"

// Intersects with the sketch's plane.
class ZAXComQOVUseEdge : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVUseEdge, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVUseEdge)

  // The suffix is that of the names of its messages.
  explicit ZAXComQOVUseEdge(ZAXString name = "ZAXComQOVUseEdgeImpl", ZAXString suffix = "Int")
      : Super(std::move(name), Agent::GlobalUndo), _suffix(std::move(suffix)) {}

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Cancel(ZAXCancelKind kind) override;

 protected:
  // Derived commands differ only in these hooks; filtering, the loop over the picks, error
  // handling and the closing message are shared.
  virtual bool AcceptBodies() const { return true; }
  virtual bool AcceptWireElements() const { return true; }
  virtual Owned<ZAXMmuPartAgent> CreateSelectionAgent() {
    return use_edges::MakeIntersectionAgent(*this, {}, _sketch->GetPlane());
  }
  virtual bool IsElementAccepted(const ZAXBaseUnknown_var& element) const {
    return !use_edges::IsParallelPlane(element, _sketch->GetPlane()) && element != _sketch;
  }
  virtual void CreateFromElement(const ZAXPathElement_var& path) { Import(ZAXOperatorType::Intersection, path); }

  // Answers what it has made.
  ZAXList<ZAXI2DWFGeometry_var> Import(ZAXOperatorType type, const ZAXPathElement_var& path);

  ZAXISketch_var _sketch;

 private:
  bool IsUsable(const ZAXBaseUnknown_var& element) const;
  void ActCreate();
  void CreateFromPath(const ZAXPathElement_var& path);
  void ReportEnd();

  const ZAXString _suffix;
  Owned<ZAXMmuPartAgent> _agent;
  ZAXList<ZAXI2DWFGeometry_var> _created;
  ZAXDatumMode _datumMode = ZAXDatumMode::Off;
  int _results = 0;  // An operator counts as one, and so does each element of a datum.
  // Elements that came without an operator. They are counted in _results too, so this never
  // exceeds it.
  int _datumElements = 0;
  ZAXStatus _diagnosis = S_OK;
  ZAXUnicodeString _specialText;
};

void ZAXComQOVUseEdge::BuildGraph() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!_sketch) return RequestDelayedDestruction();
  _agent = CreateSelectionAgent();
  use_edges::ConfigureReferenceAgent(*_agent, {AcceptBodies(), AcceptWireElements()});
  // A gathering of picks goes through when any of them is of use; ActCreate leaves out the others.
  _agent->SetFilter([this] {
    return std::ranges::any_of(LeavesOf(_agent->GetListOfValues()),
                               [this](const ZAXBaseUnknown_var& element) { return IsUsable(element); });
  });
  _agent->SetBehavior(Agent::Pick | Agent::MultiPick);

  auto* initial = GetInitialState("");
  auto* select = AddDialogState("SelElem", {_agent});
  AddTransition(initial, select);
  AddTransition(select, kEnd, IsOutputSetCondition(_agent), Action(&Self::ActCreate));
}

void ZAXComQOVUseEdge::Activate(ZAXActivation activation) {
  if (activation == ZAXActivation::Resume || CurrentSelection().IsEmpty()) return;
  // What was selected beforehand is treated as a pick. If the agent takes none of it, the user is
  // told and the command goes on waiting for a pick.
  _agent->SetListOfValuesToSelect(CurrentSelection().GetElements()) ? _agent->SetValuation() : ReportEnd();
}

void ZAXComQOVUseEdge::Cancel(ZAXCancelKind /*kind*/) {
  if (!_sketch) return;
  // However the command ends, new geometry is solved before the sketch is updated.
  if (!_created.empty()) _sketch->Solve(_created);
  _sketch->Update();
}

bool ZAXComQOVUseEdge::IsUsable(const ZAXBaseUnknown_var& element) const {
  return use_edges::ComesFromOutside(element, _sketch) && IsElementAccepted(element);
}

void ZAXComQOVUseEdge::ActCreate() {
  // Kept in a field, so that Import and ReportEnd go by the same mode, even after
  // ManageDatumModeAfterUse has run.
  _datumMode = ZAXSkuCmdServices::GetDatumMode();
  for (const auto& path : _agent->GetListOfValues()) {
    if (IsUsable(path->GetLeaf())) CreateFromPath(path);
  }
  if (_results > 0) ZAXSkuCmdServices::ManageDatumModeAfterUse();
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemsInSO(_created);
  // No message appears when every result belongs to an operator and no special text was left.
  if (_results == 0 || _datumElements > 0 || !_specialText.IsEmpty()) ReportEnd();
}

void ZAXComQOVUseEdge::CreateFromPath(const ZAXPathElement_var& path) {
  const auto element = path->GetLeaf();
  const std::size_t before = _created.size();
  try {
    for (const auto& body :
         AcceptBodies() ? use_edges::SplitIntoBodies(element) : ZAXListValZAXBaseUnknown_var{element}) {
      // An element that is its own body keeps the path it was picked by; a body split off from it
      // needs a path built for it.
      CreateFromElement(body == element ? path : ZAXSktEditorToolbox::BuildPath(body));
    }
  } catch (const ZAXError& error) {
    // If earlier picks gave three elements and this one two before it failed, the list goes from
    // five back to three. The loop in ActCreate then carries on with the next pick.
    _created.resize(before);
    // Only this error brings its own text to the user.
    if (dynamic_cast<const ZAXMfErrSelfDescendingImport*>(&error)) _specialText = error.what();
  }
}

ZAXList<ZAXI2DWFGeometry_var> ZAXComQOVUseEdge::Import(ZAXOperatorType type, const ZAXPathElement_var& path) {
  const auto [feature, geometry, diagnosis] =
      ZAXSkmUseEdges::Create(_sketch, type, path->GetLeaf(), {.datum = _datumMode != ZAXDatumMode::Off});
  // A later success does not clear the failure, so the closing message can still name its cause.
  if (Failed(diagnosis)) _diagnosis = diagnosis;
  _created.Append(geometry);
  // An operator with four elements adds 1 here, while four elements without one add 4 to both
  // counters.
  _results += feature ? 1 : geometry.Size();
  if (!feature) {
    _datumElements += geometry.Size();
    use_edges::CopySourceColour(path->GetLeaf(), geometry);
  }
  return geometry;
}

void ZAXComQOVUseEdge::ReportEnd() {
  // A special text wins over the datum counts, and these win over the diagnosis.
  ZAXUnicodeString text = _specialText;
  if (text.IsEmpty() && _datumElements > 0) {
    // In datum mode, elements without an operator are what the user asked for, so there is nothing
    // to report.
    if (_datumMode != ZAXDatumMode::Off) return;
    const bool allDatum = _datumElements == _results;
    // Five of five gives the "NoAss" message followed by "5)", and two of five gives the "Partial"
    // one followed by "2 / 5)". Only the closing bracket is added here, so the opening one has to
    // stand in the message.
    text = GetResourceText((allDatum ? "NoAss" : "Partial") + _suffix + ".Message") + std::to_string(_datumElements) +
           (allDatum ? ")" : " / " + std::to_string(_results) + ")");
  } else if (text.IsEmpty()) {
    text = GetResourceText(_diagnosis == E_UPDATECYCLE ? "Cycle.Message" : "No" + _suffix + ".Message");
  }
  ZAXFrmNotify(Box::Information).DisplayBlocked(text, GetResourceText("No" + _suffix + "Box.Title"));
  // The command may go on after a message, as it does from Activate, and the next attempt must not
  // report an old cause.
  _diagnosis = S_OK;
}

namespace {

// What the projection and the silhouette have in common.
class ViewAlongNormal : public ZAXComQOVUseEdge {
 protected:
  // Both derived commands share this suffix, so they look up the same message keys, such as
  // "NoProj.Message".
  explicit ViewAlongNormal(ZAXString name) : ZAXComQOVUseEdge(std::move(name), "Proj") {}

  // CreateFromPath therefore hands over the picked element whole instead of splitting it into
  // bodies.
  bool AcceptBodies() const override { return false; }
  Owned<ZAXMmuPartAgent> CreateSelectionAgent() override { return MakeAgent<ZAXSkuAxisFilteringAgent>({}); }
  // A plane has something to show only as a bounded face.
  bool IsElementAccepted(const ZAXBaseUnknown_var& element) const override {
    const auto face = element.As<ZAXIRSur>();
    return element != _sketch && (!element.Is<ZAXPlane>() || (face && !face->IsInfinite()));
  }
};

}  // namespace

class ZAXComQOVUseEdgeProj : public ViewAlongNormal {
  ZAX_CLASS(ZAXComQOVUseEdgeProj, ZAXComQOVUseEdge)
  ZAX_RESOURCES(ZAXComQOVUseEdgeProj)

  ZAXComQOVUseEdgeProj() : ViewAlongNormal("ZAXComQOVUseEdgeProjImpl") {}

 private:
  // A face that is not projected whole is projected edge by edge.
  void CreateFromElement(const ZAXPathElement_var& path) override {
    const auto face = path->GetLeaf<ZAXIRSur>();
    if (face && face->IsInfinite()) return;
    // Anything but a face is projected as it is, while a face needs the flag for that. The edges
    // below serve a face without the flag, and also any whole projection that gave nothing.
    if (!face || ZAXSkuFLAGS::QOV7_OFFSET) {
      const auto geometry = Import(ZAXOperatorType::Projection, path);
      use_edges::AdoptAxis(_sketch, path->GetLeaf(), geometry);
      if (!geometry.empty()) return;
    }
    for (const auto& edge : ZAXSkuSelectionServices::ExtractEdgesPath(path)) Import(ZAXOperatorType::Projection, edge);
  }
};

// The host has one way to take a silhouette, so the argument that asks for an older one changes nothing.
class ZAXComQOVUseEdgeSilh : public ViewAlongNormal {
  ZAX_CLASS(ZAXComQOVUseEdgeSilh, ZAXComQOVUseEdge)
  ZAX_RESOURCES(ZAXComQOVUseEdgeSilh)

  ZAXComQOVUseEdgeSilh() : ViewAlongNormal("ZAXComQOVUseEdgeSilhImpl") {}

 private:
  bool AcceptWireElements() const override { return false; }
  // The answer can be ignored, as Import has already listed and counted what it made.
  void CreateFromElement(const ZAXPathElement_var& path) override { Import(ZAXOperatorType::Silhouette, path); }
};

ZAX_COMMAND(ZAXComQOVUseEdge)
ZAX_COMMAND(ZAXComQOVUseEdgeProj)
ZAX_COMMAND(ZAXComQOVUseEdgeSilh)
