/*
 * Diagnoses the active sketch, shows the result as text in a small panel and, unless the sketch is
 * well defined, highlights the elements concerned and turns their points into circles.
 * RefreshStatus does this both on entry to the initial state and on resume. The button leads to a
 * second state that runs ZAXCom2DAnalyse on its diagnosis page with the panel hidden; from there
 * the command ends without coming back. The symbols that the points had are kept in _markedPoints
 * until they are restored.
 */
#include "analysis/ZAXCom2DAnalyse.h"
#include "host/frame.h"

class ZAXPanel2DLightAnalyse : public ZAXFrmDialog {
 public:
  explicit ZAXPanel2DLightAnalyse(ZAXCommand* command)
      : ZAXFrmDialog(command, "ZAXPanel2DLightAnalyse", Dlg::Cancel),
        status(AddAt<ZAXDlgEditor>({0, 0}, "EditorSolvingStatus", Dlg::ReadOnly)),
        fullAnalysis(AddAt<ZAXDlgPushButton>({0, 1}, "PushBFullAnalyse")) {
    SetGridColumnsResizable({0});
    status->SetVisibleTextWidth(30);
    status->AddResourcePath(ZAX_FRAMEWORK);
  }

  ZAXDlgEditor* const status;
  ZAXDlgPushButton* const fullAnalysis;
};

// Tells the solving status of the sketch, points out the geometry that is to blame, and leads to the full analysis.
class ZAXCom2DLightAnalyse : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DLightAnalyse, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DLightAnalyse)

  explicit ZAXCom2DLightAnalyse(const ZAXCommandArgument& argument)
      : Super("ZAXCom2DLightAnalyseImpl", Agent::GlobalUndo),
        _context(static_cast<ZAXCom2DAnalyse::Context>(argument.Get<int>())) {}

  void BuildGraph() override {
    _panel = MakeOwned<ZAXPanel2DLightAnalyse>(this);
    _closeAgent = MakeListener({"_CloseAgent"}, _panel, ZAXFrmDialog::GetDiaCANCELNotification());
    // The window's own close box sets the same agent as the Cancel button, so both take the same
    // exit.
    _closeAgent->AcceptOnNotify(_panel, ZAXFrmDialog::GetWindCloseNotification());
    _fullAnalysisAgent = MakeListener({"_FullAnalyseAgent", {}, Agent::Repeats}, _panel->fullAnalysis,
                                      ZAXDlgPushButton::GetPushBActivateNotification());
    _fullAnalysis = MakeOwned<ZAXCom2DAnalyse>(ZAXCom2DAnalyse::Page::Diagnosis, _context);

    auto* initial = GetInitialState("InitialState", {_closeAgent, _fullAnalysisAgent});
    auto* second = AddDialogState("SecondState", {_fullAnalysis});
    initial->SetEnterAction(Action(&Self::RefreshStatus));
    second->SetEnterAction([this] { _panel->SetVisibility(false); });

    AddTransition(initial, second, IsOutputSetCondition(_fullAnalysisAgent));
    AddTransition(initial, kEnd, IsOutputSetCondition(_closeAgent), ZAXCom2DAnalyse::Finish);
    AddTransition(second, kEnd, IsOutputSetCondition(_fullAnalysis));
  }

  void Activate(ZAXActivation activation) override {
    if (activation != ZAXActivation::Resume) return;
    // While the full analysis runs, the resume belongs to it; RefreshStatus would bring the hidden
    // panel back.
    _fullAnalysis->IsRunning() ? _fullAnalysis->Activate(activation) : RefreshStatus();
  }

  void Cancel(ZAXCancelKind /*kind*/) override { RestorePointSymbols(); }

 private:
  void RefreshStatus() {
    const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
    _panel->SetVisibility(true);
    _panel->fullAnalysis->SetSensitivity(sketch != nullptr);
    if (!sketch) return;
    // The update comes before the diagnosis, which therefore sees the view in its updated state.
    if (ZAXSkuCom2DServices::IsDraftingView(sketch)) sketch->Update();

    const analysis::Diagnosis diagnosis = analysis::Diagnose(sketch);
    _panel->status->SetText(diagnosis.GetText());
    if (diagnosis.status == ZAXSolvingStatus::WellDefined) return;
    if (auto* editor = ZAXFrmEditor::GetCurrentEditor()) editor->GetHSO().Empty();
    // Has to precede the marking. A point still marked by an earlier refresh would otherwise have
    // its circle recorded as the symbol to go back to.
    RestorePointSymbols();
    for (const auto& point : diagnosis.concerned.OfType<ZAXI2DPoint>()) {
      _markedPoints.emplace_back(point, point->GetSymbol());
      point->SetSymbol(ZAXPointSymbol::Circle);
    }
    ZAXSktEditorToolbox::PutElemsInSO(diagnosis.concerned, ZAXElementSet::Highlight);
  }

  void RestorePointSymbols() {
    // The list is emptied as it is taken, so a further call restores nothing until points are
    // marked again.
    for (const auto& [point, symbol] : std::exchange(_markedPoints, {})) point->SetSymbol(symbol);
  }

  const ZAXCom2DAnalyse::Context _context;
  Owned<ZAXPanel2DLightAnalyse> _panel;
  Owned<ZAXDialogAgent> _closeAgent;
  Owned<ZAXDialogAgent> _fullAnalysisAgent;
  Owned<ZAXCom2DAnalyse> _fullAnalysis;
  std::vector<std::pair<ZAXI2DPoint_var, ZAXPointSymbol>> _markedPoints;  // with the symbols they had
};

ZAX_COMMAND(ZAXCom2DLightAnalyse)
