/*
 * Leads from an element's outputs to the command that edits one of them. A single output starts
 * its edition at once, and two or more bring up a list. The panel adds its rows in the order of
 * its own output list, so a row number serves directly as the index. OK is insensitive while no
 * row is selected, and the transition tests the choice again, because a double click on the list
 * also sets off the OK agent.
 */
#include "use3d/ZAXComEdit2DOutputSelector.h"

#include "host/frame.h"
#include "use3d/OutputEditions.h"
#include "use3d/ZAXComEdit2DOutputProfile.h"

namespace {

void StartEditionOf(const ZAXI2DOutput_var& output) {
  if (output.Is<ZAXI2DProfile>()) {
    Make<ZAXComEdit2DOutputProfile>(output);
  } else {
    Make<ZAXComEdit2DOutput>(output);
  }
}

}  // namespace

std::pair<ZAXList<ZAXI2DOutput_var>, ZAXList<ZAXI2DOutput_var>> ZAXComEdit2DOutputSelector::FindOutputsOfSelection() {
  const auto selected = CurrentSelection().GetLeaves<ZAXI2DWFGeometry>();
  if (selected.size() != 1) return {};
  auto others = ZAXSkmRestrictedServices::SearchOutputs(selected.front(), ZAXOutputKind::NonProfile);
  return {ZAXSkmRestrictedServices::SearchOutputs(selected.front(), ZAXOutputKind::Profile), std::move(others)};
}

class ZAXPanelEdit2DOutputSelector : public ZAXDlgDialog {
 public:
  ZAXPanelEdit2DOutputSelector(ZAXCommand* command, ZAXList<ZAXI2DOutput_var> outputs)
      : ZAXDlgDialog(command, "ZAXPanelEdit2DOutputSelector"), _outputs(std::move(outputs)) {
    constexpr int kCharacters = 28;
    AddResourcePath(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXPanelEdit2DOutputSelector");
    AddAt<ZAXDlgLabel>({0, 0, 1, 1, Grid::Left}, "OutputSelection");
    _list = AddAt<ZAXDlgMultiList>({1, 0}, "OutputMultiList");
    _list->SetColumns({{GetResourceValueFromKey("OutputColumn.Title"), kCharacters}});
    SetGridRowsResizable({1});
    SetGridColumnsResizable({0});

    for (const auto& output : _outputs) _list->AddLine(output->GetName());
    // The first row is selected before the callback is attached, so OnListSelect is called by hand
    // to set OK and the highlight. Row 0 exists, as BuildGraph makes the panel only for two
    // outputs or more.
    _list->SetSelect(0);
    OnListSelect();
    _list->OnInput([this] { OnListSelect(); });
  }

  ZAXDlgMultiList* GetList() const { return _list; }
  // Null when no line is selected.
  ZAXI2DOutput_var GetSelectedOutput() const { return _list->GetSelect() < 0 ? nullptr : _outputs[_list->GetSelect()]; }

 private:
  void OnListSelect() {
    const auto output = GetSelectedOutput();
    SetOKSensitivity(output != nullptr);
    // The old highlight goes even when no row is selected, so an earlier output does not stay lit.
    ZAXFrmEditor::GetCurrentEditor()->GetHSO().Empty();
    if (output) ZAXSkuCom2DServices::HighLightElement(output, false);
  }

  const ZAXList<ZAXI2DOutput_var> _outputs;
  ZAXDlgMultiList* _list;
};

ZAXComEdit2DOutputSelector::ZAXComEdit2DOutputSelector(ZAXList<ZAXI2DOutput_var> outputProfiles,
                                                       const ZAXList<ZAXI2DOutput_var>& otherOutputs)
    : Super("ZAXComEdit2DOutputSelector"), _outputs(std::move(outputProfiles)) {
  _outputs.Append(otherOutputs);
}

// The header only declares the panel's class, so the destructor stands here, where that class is
// complete and _panel can be destroyed.
ZAXComEdit2DOutputSelector::~ZAXComEdit2DOutputSelector() = default;

void ZAXComEdit2DOutputSelector::BuildGraph() {
  if (_outputs.size() < 2) {
    if (!_outputs.empty()) StartEditionOf(_outputs.front());
    return;
  }
  _panel = MakeOwned<ZAXPanelEdit2DOutputSelector>(this, _outputs);
  _buttons = {*this, *_panel};
  // A double click on a line is as good as OK.
  _buttons.ok->AcceptOnNotify(_panel->GetList(), ZAXDlgMultiList::GetListActivateNotification());

  auto* state = GetInitialState("Edit2DOutputSelector", {_buttons.ok, _buttons.cancel, _buttons.close});
  AddTransition(
      state, kEnd,
      AndCondition(IsOutputSetCondition(_buttons.ok), [this] { return _panel->GetSelectedOutput() != nullptr; }),
      Action(&Self::StartChosenEdition));
  AddTransition(state, GetCancelState(), [this] { return _buttons.IsDismissed(); });
}

void ZAXComEdit2DOutputSelector::Activate(ZAXActivation /*activation*/) {
  // There is no panel when BuildGraph had fewer than two outputs to offer.
  if (!_panel) return;
  _panel->SetSensitivity(true);
  _panel->SetVisibility(true);
}

void ZAXComEdit2DOutputSelector::Desactivate() {
  if (_panel) _panel->SetSensitivity(false);
}

void ZAXComEdit2DOutputSelector::StartChosenEdition() { StartEditionOf(_panel->GetSelectedOutput()); }
