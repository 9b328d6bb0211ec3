/*
 * Builds the tabbed dialog of the sketch analysis, with a list and a row of buttons on each page.
 * The pages have to be added in the order of the Page enumeration, because GetPage and
 * GetCurrentList take the index of the selected tab for a page. Host switches decide which
 * controls exist; those left out stay null, and the methods that show the hidden state or enable
 * controls pass over them.
 */
#include "analysis/ZAXPanel2DAnalyse.h"

#include "host/settings.h"

namespace {

// Governs more than the third tab: the hide buttons of every page and the invert and fix-together
// buttons depend on it too.
bool HasDiagnosisPage() { return !ZAXSkuFLAGS::QOV8_NO_DIAG_SKETCH_ANALYSIS; }

// Its first column, and that row, take the spare room.
template <class Frame>
Frame* Stretched(Frame* frame, int row = 0) {
  frame->SetGridRowsResizable({row});
  frame->SetGridColumnsResizable({0});
  return frame;
}

ZAXDlgEditor* AddStatus(ZAXDlgTabPage& page, const ZAXString& frame, const ZAXString& name) {
  auto* editor = Stretched(page.AddAt<ZAXDlgFrame>({0, 0}, frame))->AddAt<ZAXDlgEditor>({0, 0}, name, Dlg::ReadOnly);
  editor->AddResourcePath(ZAX_FRAMEWORK);
  return editor;
}

ZAXDlgMultiList* AddList(ZAXDlgFrame& frame, const ZAXString& name, ZAXDlgStyle style, int lines,
                         const std::vector<int>& widths) {
  auto* list = frame.AddAt<ZAXDlgMultiList>({0, 0}, name, style);
  list->AddResourcePath(ZAX_FRAMEWORK);
  list->SetVisibleTextHeight(lines);
  list->SetColumnTextWidths(widths);
  return list;
}

// Buttons of one kind share their texts, whatever their page.
ZAXDlgPushButton* AddAction(ZAXDlgFrame& bar, int column, const ZAXString& name, const ZAXString& kind) {
  auto* button = bar.AddAt<ZAXDlgPushButton>({0, column}, name);
  // The name tells the buttons apart and the kind selects the texts: PushButtonDelete,
  // PushButtonDelete2 and PushButtonDelete3 all use those of Delete.
  button->AddResourcePath("ZAXPanel2DAnalyse", kind);
  return button;
}

void OfferOpposite(const ZAXPanel2DAnalyse::Buttons& buttons, bool hidden) {
  for (ZAXDlgPushButton* button : buttons) {
    if (button) button->SetTitle(button->GetResourceValueFromKey(hidden ? "ShowTitle" : "Title"));
  }
}

}  // namespace

ZAXPanel2DAnalyse::ZAXPanel2DAnalyse(ZAXCommand* command, bool hasInvertButton)
    : ZAXFrmDialog(command, "ZAXPanel2DAnalyse", Dlg::Cancel),
      tabs(Stretched(this)->AddAt<ZAXDlgTabContainer>({0, 0}, "TabContainer001")) {
  BuildGeometryPage(hasInvertButton);
  BuildProjectionPage();
  if (HasDiagnosisPage()) {
    BuildDiagnosisPage();
  } else {
    // Placed in row 1 of the dialog, below the tabs, so it stays in view whichever page is
    // selected.
    hideConstraintsCheck = AddAt<ZAXDlgCheckButton>({1, 0, 1, 1, Grid::Left}, "HideConstraintsButton");
  }
}

void ZAXPanel2DAnalyse::BuildGeometryPage(bool hasInvertButton) {
  // Row 1 holds the frame of the list, which thus grows with the dialog, while the status above
  // and the buttons below keep their height.
  auto& page = *Stretched(tabs->Add<ZAXDlgTabPage>("TabPage001"), 1);
  generalStatus = AddStatus(page, "Frame023", "EditorGeneralStatus");
  auto& details = *Stretched(page.AddAt<ZAXDlgFrame>({1, 0}, "Frame001"));
  geometryList = AddList(details, "MultiList001", Dlg::MultiSelect, 20, {10, 4, 15});

  auto& bar = *page.AddAt<ZAXDlgFrame>({2, 0}, "Frame009");
  construction = AddAction(bar, 0, "PushButtonConstruction", "Construction");
  close = AddAction(bar, 1, "PushButtonClose", "CloseProfile");
  remove[0] = AddAction(bar, 2, "PushButtonDelete", "Delete");
  // Without the diagnosis page the bar ends at column 2, and the remaining buttons of this page
  // stay null.
  if (!HasDiagnosisPage()) return;
  AddHideButtons(bar, Page::Geometry, 3);
  if (hasInvertButton) invert = AddAction(bar, 5, "PushBtnInvertOrient", "InvertOrientation");
  // The hide buttons fill columns 3 and 4. With an invert button in 5 this one goes to 6;
  // otherwise it takes 5 and leaves no gap.
  fixTogether = AddAction(bar, hasInvertButton ? 6 : 5, "PushButtonFixT", "FixTogether");
}

void ZAXPanel2DAnalyse::BuildProjectionPage() {
  // There is no status on this page, so the list frame sits in row 0, the default row that
  // Stretched lets grow.
  projectionPage = Stretched(tabs->Add<ZAXDlgTabPage>("TabPage002"));
  auto& details = *Stretched(projectionPage->AddAt<ZAXDlgFrame>({0, 0}, "Frame002"));
  projectionList = AddList(details, "MultiList002", Dlg::MultiSelect | Dlg::Sortable, 15, {8, 10, 4, 10, 6});

  auto& bar = *details.AddAt<ZAXDlgFrame>({1, 0}, "Frame024");
  isolate = AddAction(bar, 0, "PushButtonIsolate", "Isolate");
  inactivate = AddAction(bar, 1, "PushButtonInactive", "Activity");
  remove[1] = AddAction(bar, 2, "PushButtonDelete2", "Delete");
  reroute = AddAction(bar, 3, "PushButtonReroute", "Reroute");
  if (HasDiagnosisPage()) AddHideButtons(bar, Page::Projections, 4);
}

void ZAXPanel2DAnalyse::BuildDiagnosisPage() {
  auto& page = *Stretched(tabs->Add<ZAXDlgTabPage>("TabPage003"), 1);
  solvingStatus = AddStatus(page, "Frame0032", "EditorSolvingStatus");
  auto& details = *Stretched(page.AddAt<ZAXDlgFrame>({1, 0}, "Frame003"));
  std::vector widths{10, 10, 12, 8};
  if (ZAXSkuFLAGS::QOV_SKETCHANALYSIS_SCALECHECK) widths.push_back(10);
  diagnosisList = AddList(details, "MultiList003", Dlg::MultiSelect | Dlg::Sortable, 15, widths);

  auto& bar = *details.AddAt<ZAXDlgFrame>({2, 0}, "Frame0031");
  AddHideButtons(bar, Page::Diagnosis, 0);
  // The two hide buttons take columns 0 and 1. Without this switch remove[2] stays null.
  if (ZAXSktUILevelManager::QOV15_UNDER_DEFINED_ERROR) remove[2] = AddAction(bar, 2, "PushButtonDelete3", "Delete");
}

void ZAXPanel2DAnalyse::AddHideButtons(ZAXDlgFrame& bar, Page page, int column) {
  const auto index = static_cast<std::size_t>(page);
  // Pages count from 0 but the names from 1: Page::Diagnosis has index 2 and gives PushButtonHide3
  // and PushButtonHideConstrGeo3.
  const ZAXString number = std::to_string(index + 1);
  hideConstraints[index] = AddAction(bar, column, "PushButtonHide" + number, "HideConstraints");
  hideConstruction[index] = AddAction(bar, column + 1, "PushButtonHideConstrGeo" + number, "HideConstruction");
}

void ZAXPanel2DAnalyse::ShowConstraintsHidden(bool hidden) {
  OfferOpposite(hideConstraints, hidden);
  // The check box and the hide buttons never exist together, so just one of these two lines has a
  // visible effect.
  if (hideConstraintsCheck) hideConstraintsCheck->SetState(hidden);
}

void ZAXPanel2DAnalyse::ShowConstructionHidden(bool hidden) { OfferOpposite(hideConstruction, hidden); }

void ZAXPanel2DAnalyse::Enable(std::initializer_list<ZAXDialog*> controls, bool sensitive) {
  for (ZAXDialog* control : controls) {
    if (control) control->SetSensitivity(sensitive);
  }
}
