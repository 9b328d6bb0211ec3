#include "edition/ZAXPanelEdit2DOffset.h"

#include "host/settings.h"

namespace {

// The rows of the two combos.
enum { kSharp, kRound };
enum { kIntersect, kProject };

}  // namespace

ZAXPanelEdit2DOffset::ZAXPanelEdit2DOffset(ZAXCommand* command, bool is3D, Client client)
    : ZAXSkuElementPanel(command, "ZAXPanelEdit2DOffset"), _is3D(is3D), _client(std::move(client)) {}

void ZAXPanelEdit2DOffset::Build(const ZAXIVqeParm_var& offset) {
  SetGridRowsResizable({0, 1, 2});
  SetGridColumnsResizable({0});
  auto* frame = AddAt<ZAXDlgFrame>({0, 0}, "Frame001");
  frame->SetGridColumnsResizable({1});
  _corner = frame->AddLabelled<ZAXDlgCombo>({0, 0}, "LabelCornerType", "ComboCornerType");
  _corner->AddItems({"Sharp", "Round"});
  _corner->SetSelect(kSharp);

  BuildDefinition(offset);
  if (_is3D) BuildPropagation();
  PlaceElementTypeFrame({4, 0});
}

void ZAXPanelEdit2DOffset::BuildDefinition(const ZAXIVqeParm_var& offset) {
  auto* frame = AddAt<ZAXDlgFrame>({1, 0}, "Frame002");
  frame->SetGridColumnsResizable({1});
  _offsetList = AddElementList(*frame, 0, "OffsetElem");
  _offsetList->OnInput([this] { NotifyFather(Make<ZAXSketchUINotifFrameEltRef>()); });
  frame->AddLabelled<ZAXVqeParamFrame>({1, 0}, "LabelOffsetValue", "ParameterEditorOffsetValue", offset);
  if (!_is3D) return;

  _mode = frame->AddLabelled<ZAXDlgCombo>({2, 0}, "LabelMode", "ComboModeType");
  _mode->AddItems({"Intersect", "Project"});
  _mode->SetSelect(kIntersect);
  if (ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR) return;
  _noCanonicity = frame->AddAt<ZAXDlgCheckButton>({3, 0, 2}, "NoCanonicity");
  _extrapolation = frame->AddAt<ZAXDlgCheckButton>({4, 0, 2}, "ExtrapolMode");
  for (auto* check : {_noCanonicity, _extrapolation}) check->OnInput(_client.optionModified);
}

void ZAXPanelEdit2DOffset::BuildPropagation() {
  _propagationFrame = AddAt<ZAXDlgFrame>({2, 0}, "Frame003");
  _propagationFrame->SetGridColumnsResizable({1});
  auto* buttons = _propagationFrame->AddLabelled<ZAXDlgFrame>({0, 0}, "LabelPropag", "Frame024");
  buttons->SetDefaultOrientation(ZAXDlgOrientation::Horizontal);
  _propagations[ZAXPropagationMode::None] = buttons->Add<ZAXDlgRadioButton>("RadioButtonNoPropag", true);
  _propagations[ZAXPropagationMode::Tangent] = buttons->Add<ZAXDlgRadioButton>("RadioButtonTgPropag");
  _propagations[ZAXPropagationMode::Point] = buttons->Add<ZAXDlgRadioButton>("RadioButtonPtPropag");
  for (const auto& [mode, button] : _propagations) button->OnInput(_client.optionModified);

  _initialList = AddElementList(*_propagationFrame, 1, "InitElem");
  _initialList->OnInput([this] { NotifyFather(Make<ZAXSketchUINotifFrameEltInit>()); });
}

ZAXDlgSelectorList* ZAXPanelEdit2DOffset::AddElementList(ZAXDlgFrame& frame, int row, const ZAXString& role) {
  auto* list = frame.AddLabelled<ZAXDlgSelectorList>({row, 0}, "Label" + role, "SelectorList" + role);
  list->SetVisibleTextHeight(1);
  auto* menu = list->Add<ZAXSkuBaseContextualMenu>(role + "Menu");
  menu->OnInput([this, list, menu] { OnSelectorMenu(*list, *menu); });
  return list;
}

void ZAXPanelEdit2DOffset::OnSelectorMenu(ZAXDlgSelectorList& list, ZAXDlgContextualMenu& menu) {
  if (!list.IsSelect(0)) list.SetSelect(0, Dlg::Notify);
  if (&list != _initialList || !_hasInitialElement) return;
  menu.AddItem("Delete", GetResourceValueFromKey("DeleteElts.Title"))->OnInput(_client.removeInitialElement);
}

ZAXOffsetCornerType ZAXPanelEdit2DOffset::GetCornerType() const {
  return _corner->IsSelect(kRound) ? ZAXOffsetCornerType::Round : ZAXOffsetCornerType::Sharp;
}

void ZAXPanelEdit2DOffset::SetCornerType(ZAXOffsetCornerType type) {
  _corner->SetSelect(type == ZAXOffsetCornerType::Round ? kRound : kSharp);
}

ZAXOffsetMode ZAXPanelEdit2DOffset::GetMode() const {
  if (!_mode || !_mode->IsSensitive()) return ZAXOffsetMode::None;
  return _mode->IsSelect(kIntersect) ? ZAXOffsetMode::Intersect : ZAXOffsetMode::Project;
}

void ZAXPanelEdit2DOffset::SetMode(ZAXOffsetMode mode) {
  if (!_mode) return;
  // An edge has no mode: the list keeps what it showed.
  _mode->SetSensitivity(mode != ZAXOffsetMode::None);
  if (mode != ZAXOffsetMode::None) _mode->SetSelect(mode == ZAXOffsetMode::Intersect ? kIntersect : kProject);
}

ZAXPropagationMode ZAXPanelEdit2DOffset::GetPropagation() const {
  for (const auto& [mode, button] : _propagations) {
    if (button->IsChecked()) return mode;
  }
  return ZAXPropagationMode::None;
}

void ZAXPanelEdit2DOffset::SetPropagation(ZAXPropagationMode propagation) {
  if (_is3D) _propagations.at(propagation)->SetState(true);
}

void ZAXPanelEdit2DOffset::SetPropagationSensitivity(bool sensitive) {
  if (_is3D) _propagationFrame->SetSensitivity(sensitive);
}

ZAXUseEdgeOptions ZAXPanelEdit2DOffset::GetOptions() const {
  if (!_noCanonicity) return {};
  return {.canonical = !_noCanonicity->IsChecked(), .extrapolated = _extrapolation->IsChecked()};
}

void ZAXPanelEdit2DOffset::SetOptions(ZAXUseEdgeOptions options) {
  if (!_noCanonicity) return;
  _noCanonicity->SetState(!options.canonical);
  _noCanonicity->SetSensitivity(options.canonical);
  _extrapolation->SetState(options.extrapolated);
}

void ZAXPanelEdit2DOffset::SetOffsetElemLine(const std::optional<ZAXUnicodeString>& name) {
  ShowName(_offsetList, name);
}

void ZAXPanelEdit2DOffset::SetInitElemLine(const std::optional<ZAXUnicodeString>& name) {
  _hasInitialElement = name.has_value();
  ShowName(_initialList, name);
}

void ZAXPanelEdit2DOffset::ShowName(ZAXDlgSelectorList* list, const std::optional<ZAXUnicodeString>& name) const {
  if (list) list->SetLine(0, name.value_or(GetResourceValueFromKey("NoSelection")));
}

void ZAXPanelEdit2DOffset::SelectList(ZAXDlgSelectorList* chosen, ZAXDlgSelectorList* other) {
  if (chosen) chosen->SetSelect(0);
  if (other) other->ClearSelect();
}
