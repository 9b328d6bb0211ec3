/*
 * Collects curves for a curvature analysis and passes them to a companion object, which is
 * obtained for the current editor and sketch. The start activation leads at once into the edition
 * state, where picks and empty clicks loop back until the end agent is set. The companion is given
 * the selection and end agents, and is held from StartEdition until Cancel releases it.
 */
#include "analysis/ZAXCmd2DCurvatureAnalysisNoFeature.h"
#include "host/sketch.h"

// Lets the user choose the curves of the curvature analysis. The dialog of the analysis ends it.
class ZAXCom2DCurvatureAnalysis : public ZAXComBase {
  ZAX_CLASS(ZAXCom2DCurvatureAnalysis, ZAXComBase)
  ZAX_RESOURCES(ZAXCom2DCurvatureAnalysis)

  ZAXCom2DCurvatureAnalysis() : Super("ZAXCom2DCurvatureAnalysisImpl", 0, ZAXCommandMode::Shared) {}

  void BuildGraph() override {
    constexpr ZAXBehavior kPicks = Agent::Pointer | Agent::Tooltip | Agent::MultiPick | Agent::Prehighlights;
    _editionAgent = MakeAgent<ZAXDialogAgent>({"_Edition", {}, Agent::NoUndoStep});
    _endAgent = MakeAgent<ZAXDialogAgent>({"_EndEdition", {}, Agent::NoUndoStep});
    _selectionAgent = MakeAgent<ZAXPathElementAgent>({"_Selection", {}, kPicks | Agent::NoUndoStep});
    _selectionAgent->SetOrderedTypeList<ZAXI2DWFGeometry>();
    AddCSOClient(_selectionAgent);
    _emptyClickAgent = MakeAgent<ZAXIndicatePathElement>({"_EmptySelection", {}, Agent::NoUndoStep});
    _emptyClickAgent->SetMode(ZAXIndicatePathElement::Mode::ElementOrPosition);

    auto* initial = GetInitialState("InitialState", {_editionAgent});
    auto* edition = AddDialogState("EditionState", {_endAgent, _selectionAgent, _emptyClickAgent});

    AddTransition(initial, edition, IsOutputSetCondition(_editionAgent), Action(&Self::StartEdition));
    AddTransition(edition, edition, IsOutputSetCondition(_selectionAgent), Action(&Self::SelectionChanged));
    AddTransition(edition, edition, IsOutputSetCondition(_emptyClickAgent), Action(&Self::EmptySelection));
    AddTransition(edition, kEnd, IsOutputSetCondition(_endAgent));
  }

  void Activate(ZAXActivation activation) override {
    if (activation == ZAXActivation::Start) {
      // Fires the first transition without any user input, so that StartEdition runs as its
      // action.
      _editionAgent->Accept();
    } else if (!IsDestructionRequested()) {
      StartEdition();  // A second run, stacked on this one, has closed the dialog.
    }
  }

  void Cancel(ZAXCancelKind /*kind*/) override {
    // The member is cleared before the release, so a repeated Cancel finds null and releases
    // nothing twice.
    if (const auto companion = std::exchange(_companion, nullptr)) companion->ReleaseCommand();
  }

 private:
  using Companion = ZAXCmd2DCurvatureAnalysisNoFeature;

  Companion::Elements GetSelectionElements() const {
    return LeavesOf<ZAXI2DWFGeometry>(_selectionAgent->GetListOfValues());
  }

  void StartEdition() {
    _editionAgent->InitializeAcquisition();
    _companion = Companion::For(*ZAXFrmEditor::GetCurrentEditor(), GetSketch());
    // Without a companion there is nothing to edit, and the command asks for its own end.
    if (!_companion) return RequestDelayedDestruction();
    _companion->Edit({_selectionAgent, _endAgent});
  }

  void SelectionChanged() {
    _companion->UpdateInputs(GetSelectionElements());
    // Re-arms the agent once its values are read, so that the looping transition waits for the
    // next pick.
    _selectionAgent->InitializeAcquisition();
  }

  void EmptySelection() {
    // A null value means that the click hit no element. The present selection then replaces the
    // inputs, where SelectionChanged only updates them.
    if (!_emptyClickAgent->GetValue()) _companion->ReplaceInputs(GetSelectionElements());
    _emptyClickAgent->InitializeAcquisition();
  }

  Owned<ZAXDialogAgent> _editionAgent;
  Owned<ZAXDialogAgent> _endAgent;
  Owned<ZAXPathElementAgent> _selectionAgent;
  Owned<ZAXIndicatePathElement> _emptyClickAgent;
  Handle<Companion> _companion;
};

ZAX_COMMAND(ZAXCom2DCurvatureAnalysis)
