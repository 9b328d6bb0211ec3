/*
 * Shows the orientation of each domain of the active sketch as an arrow and inverts a domain when
 * its arrow is activated. One command owns the arrows and the analysis; the other wraps it and,
 * where there is a body to show, adds a 3D viewer. The inverted signal links the two: it is sent
 * after each inversion, undo and redo, and makes the viewer draw the body afresh.
 */
#include "use3d/OrientationCommands.h"

#include "ZAXSkuBodyServices.h"

namespace {

// The sketch's body with its arrows, as they were at the last Refresh.
class OrientedBodyRep : public ZAXRep {
 public:
  explicit OrientedBodyRep(ZAXISketch_var sketch) : _sketch(std::move(sketch)) { Refresh(); }

  // The representation is a snapshot, so this has to be called after an inversion and before the
  // viewer draws again.
  void Refresh() { _content = ZAXSkuBodyServices::GetSketchBodyRepOrientInfo(_sketch); }
  bool IsEmpty() const { return !_content; }

 private:
  void DrawContent(const ZAXRender& render) const override {
    if (_content) _content->Draw(render);
  }

  const ZAXISketch_var _sketch;
  ZAXRep_var _content;
};

}  // namespace

ZAXSkuDomainOrientCmd::ZAXSkuDomainOrientCmd(ZAXString name)
    : Super(std::move(name), Agent::Option, ZAXCommandMode::Agent),
      _sketch(ZAXSktEditorToolbox::GetActiveSketch()),
      _analysis(_sketch) {
  ZAXAssert(_sketch != nullptr, Assertion::BoolIsFalse, "no sketch is being edited");
  // Domains are numbered from 1. One whose arrow cannot be placed gets no entry, so the map may
  // have gaps and is keyed by domain number.
  for (int domain = 1; domain <= _analysis.GetNbDomains(); ++domain) {
    auto arrow = MakeManipulator<ZAXSkuDirManip>(this, true);
    if (PlaceArrow(domain, *arrow)) _arrows.emplace(domain, std::move(arrow));
  }
}

void ZAXSkuDomainOrientCmd::BuildGraph() {
  _activationAgent = MakeOwned<ZAXDialogAgent>("ArrowActivationAgent", Agent::Repeats);
  _activationAgent->AcceptOnNotify(nullptr, ZAXSkuActivateNotification::MetaObject());
  auto* state = GetInitialState("InitialState", {_activationAgent});
  AddTransition(state, state, IsOutputSetCondition(_activationAgent), Action(&Self::InvertActivatedDomain));
}

void ZAXSkuDomainOrientCmd::Cancel(ZAXCancelKind /*kind*/) {
  if (_sketch) _sketch->Evaluate();
}

bool ZAXSkuDomainOrientCmd::HighlightArrows(bool on) {
  for (const auto& [domain, arrow] : _arrows) arrow->SetHighlight(on);
  return !_arrows.empty();
}

bool ZAXSkuDomainOrientCmd::PlaceArrow(int domain, ZAXSkuDirManip& arrow) const {
  const auto start = _analysis.GetDomainOrientationInfo(domain);
  return start && arrow.SetOriginAndDirection(start->origin, start->direction);
}

void ZAXSkuDomainOrientCmd::InvertActivatedDomain() {
  // Made ready for the next click first, so that the agent can fire again even if no active arrow
  // is found below.
  _activationAgent->InitializeAcquisition();
  const auto clicked = std::ranges::find_if(_arrows, [](const auto& entry) { return entry.second->GetActiveHandle(); });
  if (clicked == _arrows.end()) return;
  // Otherwise this arrow would still count as active at the next click and could be found in place
  // of the one chosen.
  clicked->second->ResetActiveHandle();
  _analysis.InvertDomainOrientation(clicked->first);

  // The same step serves now, for undo and for redo, because it reads the current orientation from
  // the analysis and does not turn the arrow itself. It keeps the domain number and looks the
  // arrow up again.
  const auto show = [this, domain = clicked->first] { ShowInversion(domain); };
  show();
  AddToUndoStep(show, show);
}

void ZAXSkuDomainOrientCmd::ShowInversion(int domain) {
  PlaceArrow(domain, *_arrows.at(domain));
  inverted();
}

ZAXSkuSketchOrientCmd::ZAXSkuSketchOrientCmd(ZAXCommand* father, ZAXCommandMode mode)
    : Super("ZAXSkuSketchOrientCmd", 0, mode) {
  SetFather(father);
}

void ZAXSkuSketchOrientCmd::BuildGraph() {
  // Has to come first: it creates the panel and the child command that the state below is built
  // from.
  if (!Initialize()) return RequestDelayedDestruction();
  if (_panel) {
    _closeAgent = MakeOwned<ZAXDialogAgent>("3DViewer");
    _closeAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetWindCloseNotification());
    _closeAgent->AcceptOnNotify(_panel->GetCloseButton(), ZAXPanel3DViewer::GetCloseNotification());
  }
  auto* state = GetInitialState("InitialState", {_closeAgent, _domainOrientation});
  if (_panel) AddTransition(state, kEnd, IsOutputSetCondition(_closeAgent));
}

bool ZAXSkuSketchOrientCmd::Initialize() {
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch) return false;
  const bool isEmbedded = GetStartMode() == ZAXCommandMode::Agent;
  const auto body = Make<OrientedBodyRep>(sketch);
  if (!body->IsEmpty()) {
    _panel = ZAXPanel3DViewer::Create(GetResourceText("3DViewerTitle"), this, body, sketch);
  } else if (!isEmbedded) {
    // A command of its own is pointless without a body to show, whereas an embedded one can still
    // offer the arrows in the sketch.
    return false;
  }

  _domainOrientation = MakeOwned<ZAXSkuDomainOrientCmd>("DomainOrientationAgent");
  if (isEmbedded) return true;
  // Reached only when the command runs on its own, and then the panel exists, since an empty body
  // has already led to a return. The body is refreshed before the panel draws it.
  AddCallback(_domainOrientation->inverted, [this, body] {
    body->Refresh();
    _panel->Draw();
  });
  _panel->SetVisibility(true);
  _domainOrientation->HighlightArrows(true);
  return true;
}

ZAX_COMMAND(ZAXSkuDomainOrientCmd)
ZAX_COMMAND(ZAXSkuSketchOrientCmd)
