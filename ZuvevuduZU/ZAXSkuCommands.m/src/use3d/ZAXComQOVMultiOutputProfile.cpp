/*
 * Lists the domains found in the sketch and makes one profile of each that the user chooses. Picks
 * in the sketch and clicks in the list both end in _chosenDomains, which holds domain numbers
 * counted from 1, while list rows count from 0. ShowChoice then brings the highlight, the
 * select-all box and OK into line with it. The analysis is made once, with the command, and fills
 * the list, so rows and domain numbers stay matched.
 */
#include "host/frame.h"
#include "host/frame/Remembered.h"
#include "host/geometry/TopologicalAnalysis.h"
#include "use3d/Publishing.h"

class ZAXPanelMultiOutputProfile : public ZAXDlgDialog {
 public:
  ZAXPanelMultiOutputProfile(ZAXCommand* command, ZAXColor proposed)
      : ZAXDlgDialog(command, "ZAXPanelMultiOutputProfile") {
    constexpr int kCharacters = 18;
    constexpr int kLines = 15;
    color = AddLabelled<ZAXDlgColorCombo>({0, 0}, "ColorLabel", "ColorCombo", proposed);
    selectAll = AddAt<ZAXDlgCheckButton>({1, 0, 2, 1, Grid::Left}, "SelectAllCheckBtn");
    AddAt<ZAXDlgSeparator>({2, 0, 2}, "Separator");
    domains = AddAt<ZAXDlgMultiList>({3, 0, 2}, "GeomsList", Dlg::MultiSelect);
    domains->SetColumns({{domains->GetResourceValueFromKey("ColumnTitle"), kCharacters}});
    domains->SetVisibleTextHeight(kLines);
    SetGridRowsResizable({3});
    SetGridColumnsResizable({0, 1});
    // Nothing is chosen yet; ShowChoice makes OK sensitive once a domain is.
    SetOKSensitivity(false);
  }

  ZAXDlgColorCombo* color;
  ZAXDlgCheckButton* selectAll;
  ZAXDlgMultiList* domains;
};

// Publishes each chosen domain of the sketch as a profile.
class ZAXComQOVMultiOutputProfile : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVMultiOutputProfile, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVMultiOutputProfile)

  ZAXComQOVMultiOutputProfile() : Super("ZAXComQOVMultiOutputProfileImpl", Agent::GlobalUndo) {}

  void BuildGraph() override;
  void Activate(ZAXActivation /*activation*/) override { ShowPanel(true); }
  void Desactivate() override { ShowPanel(false); }

 private:
  static bool IsValidForProfile(const ZAXBaseUnknown_var& element);
  static ZAXUnicodeString Describe(const ZAXSkmDomain& domain);

  void CreatePanel();
  void TakeOverSelection();
  void ShowPanel(bool shown);
  void OnDomainsPicked();
  void OnListSelect();
  void OnSelectAll();
  void ShowChoice();
  void CreateProfiles();

  // Being static, it outlives the command, so the next run proposes the colour last used.
  static inline ZAXRemembered<ZAXColor> _rememberedColor{publishing::kWhite};

  const ZAXSkmTopologicalAnalysis _analysis{GetSketch()};
  ZAXRawCollint _chosenDomains;  // in the order of their choosing
  Owned<ZAXPanelMultiOutputProfile> _panel;
  PanelButtons _buttons;
  Owned<ZAXPathElementAgent> _elementAgent;
};

void ZAXComQOVMultiOutputProfile::BuildGraph() {
  CreatePanel();
  _buttons = {*this, *_panel};
  _elementAgent =
      MakeAgent<ZAXPathElementAgent>({.suffix = "_EltSelAgent", .behavior = Agent::Pick | Agent::MultiPick});
  _elementAgent->SetElementType<ZAXI2DWFGeometry>();
  _elementAgent->SetFilter(
      [this] { return std::ranges::any_of(LeavesOf(_elementAgent->GetListOfValues()), IsValidForProfile); });

  auto* state = GetInitialState("", {_elementAgent});
  AddTransition(state, state, IsOutputSetCondition(_elementAgent), Action(&Self::OnDomainsPicked));
  _buttons.AddTo(*this, state, Action(&Self::CreateProfiles));
  // This comes last, because it sets off the agent as a pick would, and the transition that
  // answers must already be there.
  TakeOverSelection();
}

void ZAXComQOVMultiOutputProfile::CreatePanel() {
  _panel = MakeOwned<ZAXPanelMultiOutputProfile>(this, _rememberedColor);
  _panel->domains->OnInput([this] { OnListSelect(); });
  _panel->selectAll->OnInput([this] { OnSelectAll(); });
  for (int number = 1; number <= _analysis.GetNbDomains(); ++number) {
    _panel->domains->AddLine(Describe(_analysis.GetDomain(number)));
  }
}

void ZAXComQOVMultiOutputProfile::TakeOverSelection() {
  ZAXPathList paths = CurrentSelection().GetElements();
  std::erase_if(paths, [](const ZAXPathElement_var& path) { return !IsValidForProfile(path->GetLeaf()); });
  // With nothing usable selected, the agent is left untouched and waits for a first pick.
  if (paths.empty()) return;
  _elementAgent->SetListOfValues(std::move(paths));
  _elementAgent->SetValuation();
}

void ZAXComQOVMultiOutputProfile::ShowPanel(bool shown) {
  _panel->SetSensitivity(shown);
  _panel->SetVisibility(shown);
}

bool ZAXComQOVMultiOutputProfile::IsValidForProfile(const ZAXBaseUnknown_var& element) {
  const auto geometry = element.As<ZAXI2DWFGeometry>();
  // Construction elements are refused, and so is geometry that an output already refers to.
  return publishing::IsOwnGeometry(geometry) && geometry->GetEltType() != EltType::Construction &&
         !ZAXSkmRestrictedServices::IsGeometryReferencedByOutput(geometry);
}

ZAXUnicodeString ZAXComQOVMultiOutputProfile::Describe(const ZAXSkmDomain& domain) {
  const auto geometry = domain.GetGeometry();
  // A single element goes by its own name, with the name of its operator and a slash in front when
  // it is an operator's result. A larger domain shows its size, so five elements end in "(5", the
  // word for curves and ")".
  if (geometry.size() == 1) {
    const auto result = geometry.front().As<ZAXI2DOutParameters>();
    return (result ? result->GetOperator()->GetName() + "/" : "") + geometry.front()->GetName();
  }
  const auto word = [](const ZAXString& key) {
    return ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXCom2DAnalyse." + key);
  };
  return word("StrProfile") + " (" + ZAXUnicodeString::BuildFromNum(geometry.Size()) + " " + word("StrCurves") + ")";
}

void ZAXComQOVMultiOutputProfile::OnDomainsPicked() {
  ZAXRawCollint picked;
  // The filter lets a gathering through as a whole, so each of its elements is judged here.
  for (const auto& element : LeavesOf(_elementAgent->GetListOfValues())) {
    if (!IsValidForProfile(element)) continue;
    // Two picked curves may lie in the same domain. It must enter the list once, since the
    // toggling below would otherwise choose it and drop it again.
    for (const int number : _analysis.GetDomains(element)) picked.AppendUnique(number);
  }
  _elementAgent->InitializeAcquisition();
  for (const int number : picked) {
    // A pick toggles: with 1 and 3 chosen, picking 3 and 4 leaves 1 and 4, which are rows 0 and 3
    // below.
    if (!_chosenDomains.RemoveValue(number)) _chosenDomains.push_back(number);
  }

  std::vector<int> rows;
  for (const int number : _chosenDomains) rows.push_back(number - 1);
  _panel->domains->SetSelectedRows(std::move(rows));
  ShowChoice();
}

void ZAXComQOVMultiOutputProfile::OnListSelect() {
  // Here the list leads, so the former choice is dropped and built anew from the selected rows.
  _chosenDomains.clear();
  for (const int row : _panel->domains->GetSelectedRows()) _chosenDomains.push_back(row + 1);
  ShowChoice();
}

void ZAXComQOVMultiOutputProfile::OnSelectAll() {
  _panel->selectAll->IsChecked() ? _panel->domains->SelectAll() : _panel->domains->ClearSelect();
  // The rows were changed by code, so this call carries them over into _chosenDomains.
  OnListSelect();
}

void ZAXComQOVMultiOutputProfile::ShowChoice() {
  publishing::Geometries chosen;
  for (const int number : _chosenDomains) chosen.Append(_analysis.GetDomain(number).GetGeometry());
  publishing::HighlightOnly(chosen);
  // The box follows the choice both ways: dropping one domain by a pick unticks it.
  _panel->selectAll->SetState(_chosenDomains.Size() == _analysis.GetNbDomains());
  _panel->SetOKSensitivity(!_chosenDomains.empty());
}

void ZAXComQOVMultiOutputProfile::CreateProfiles() {
  _rememberedColor = _panel->color->GetColor();
  for (const int number : _chosenDomains) {
    const ZAXSkmDomain& domain = _analysis.GetDomain(number);
    const auto profile = ZAXSkmOutputs::CreateOutputProfile(GetSketch(), domain.GetGeometry());
    // A domain that yields no profile is passed over, and the others are still published.
    if (!profile) continue;
    // Only a domain without any curve gets the Points mode.
    profile->SetMode(domain.HasCurves() ? ZAXProfileMode::Propagated : ZAXProfileMode::Points);
    publishing::SetProfileColor(profile, _rememberedColor);
  }
}

ZAX_COMMAND(ZAXComQOVMultiOutputProfile)
