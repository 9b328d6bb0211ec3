/*
 * Lays out the dialog for an output profile and fills it from a profile definition. The
 * constructor builds the rows from top to bottom: name, colour and mode, the input list, the
 * checks, a warning and the output list. Show copies a definition into the controls, and the owner
 * reads them back through the public members and getters. Deleting an input is left to the
 * callback given at construction.
 */
#include "use3d/ZAXPanelEdit2DOutputProfile.h"

#include "use3d/Publishing.h"

ZAXPanelEdit2DOutputProfile::ZAXPanelEdit2DOutputProfile(ZAXCommand* command, std::function<void()> deleteInput)
    : ZAXDlgDialog(command, "ZAXPanelEdit2DOutputProfile") {
  name = AddLabelled<ZAXDlgEditor>({0, 0, 2}, "ProfileNameLabel", "ProfileName");
  color = AddLabelled<ZAXDlgColorCombo>({1, 0, 2}, "ProfileColorLabel", "ProfileColor", publishing::kWhite);
  mode = AddLabelled<ZAXDlgCombo>({2, 0, 2}, "ProfileModeLabel", "ProfileMode");
  // The position of a line stands for the ZAXProfileMode value, since SetSelect and GetMode cast
  // between the two. Lines must therefore be added in the order of the enumeration.
  for (const ZAXString line : {"0", "1", "2"}) mode->AddLine(GetResourceValueFromKey("ProfileMode.Combo.Label" + line));
  mode->SetSelect(static_cast<int>(ZAXProfileMode::Explicit));

  inputs = AddList(3, "InputMultiList", 6);
  auto* menu = inputs->Add<ZAXSkuBaseContextualMenu>("ListCtxtlMenu");
  menu->OnInput([this, menu, deleteInput = std::move(deleteInput)] {
    // The callback is captured by value and copied into the item, so it is still there the next
    // time the menu opens.
    menu->AddItem("DeleteInput", GetResourceValueFromKey("DeleteInput.Title"))->OnInput(deleteInput);
  });

  auto* checks = AddAt<ZAXDlgFrame>({4, 0, 3}, "Check");
  tangency = checks->AddAt<ZAXDlgCheckButton>({0, 0}, "Tangency");
  connexity = checks->AddAt<ZAXDlgCheckButton>({0, 1}, "Connexity");
  manifold = checks->AddAt<ZAXDlgCheckButton>({0, 2}, "Manifold");
  curvature = checks->AddAt<ZAXDlgCheckButton>({1, 0}, "Curvature");

  _warningIcon = AddAt<ZAXDlgLabel>({5, 0, 1, 1, Grid::Right}, "WarningIcon");
  _warningIcon->SetIconName("I_Warning");
  _warningText = AddAt<ZAXDlgLabel>({5, 1, 2}, "WarningMsg");
  // Starts with the warning hidden; both labels must exist by now.
  SetWarning({});

  AddAt<ZAXDlgSeparator>({6, 0, 3}, "Separator");
  outputs = AddList(7, "OutputMultiList", 5);
  // Rows 3 and 7 hold the two lists, which take up the extra height when the dialog grows.
  SetGridRowsResizable({3, 7});
  SetGridColumnsResizable({2});
}

ZAXDlgMultiList* ZAXPanelEdit2DOutputProfile::AddList(int row, const ZAXString& listName, int lines) {
  constexpr int kCharacters = 18;
  auto* list = AddAt<ZAXDlgMultiList>({row, 0, 3}, listName, Dlg::MultiSelect);
  list->SetColumns({{list->GetResourceValueFromKey("ColumnTitle"), kCharacters}});
  list->SetVisibleTextHeight(lines);
  return list;
}

void ZAXPanelEdit2DOutputProfile::Show(const ZAXI2DProfileDefinition& profile) {
  name->SetText(profile.GetName());
  // A profile without a colour shows white, the same default as in the constructor.
  color->SetColor(profile.GetColor().value_or(publishing::kWhite));
  mode->SetSelect(static_cast<int>(profile.GetMode()));

  const ZAXProfileChecks checks = profile.GetChecks();
  connexity->SetState(checks.connexity);
  tangency->SetState(checks.tangency);
  curvature->SetState(checks.curvature);
  manifold->SetState(checks.manifold);
  // For points these three checks are greyed but still show their stored state. Connexity is left
  // out and stays available.
  for (auto* check : {tangency, curvature, manifold})
    check->SetSensitivity(profile.GetMode() != ZAXProfileMode::Points);

  FillList(*inputs, profile.GetInputs());
  FillList(*outputs, profile.GetOutputGeometry());
}

void ZAXPanelEdit2DOutputProfile::FillList(ZAXDlgMultiList& list, const ZAXList<ZAXI2DWFGeometry_var>& elements) {
  list.ClearLine();
  for (const auto& element : elements) list.AddLine(element->GetName());
}

void ZAXPanelEdit2DOutputProfile::SetWarning(const ZAXUnicodeString& text) {
  _warningText->SetTitle(text);
  _warningText->SetVisibility(!text.IsEmpty());
  _warningIcon->SetVisibility(!text.IsEmpty());
}
