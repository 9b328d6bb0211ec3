/*
 * Builds and updates the panel in which references, a near element and two options are shown.
 * Build creates the controls according to `_kind` and `_isEdit`, and has to run before the other
 * methods are used. The lists only mirror what the command holds: Fill rewrites their lines, while
 * the menus call the command's clear callbacks.
 */
#include "use3d/ZAXPanelEdit2DUseEdgeBase.h"

namespace {

constexpr int kListWidth = 20;  // characters
constexpr int kReferenceLines = 3;

}  // namespace

void ZAXPanelEdit2DUseEdgeBase::Build() {
  AddResourcePath(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXPanelEdit2DUseEdgeBase");
  AddResourcePath(ZAX_FRAMEWORK, ZAX_FRAMEWORK "." + _kind.resourceClass);
  auto* base = AddAt<ZAXDlgFrame>({0, 0}, "FrameBase");
  base->SetGridColumnsResizable({0});
  base->SetGridRowsResizable({0});
  PlaceElementTypeFrame({1, 0});

  auto* inputs = base->AddAt<ZAXDlgFrame>({0, 0}, "FrameInputs");
  inputs->SetGridColumnsResizable({1});
  inputs->SetGridRowsResizable({0});
  _references =
      AddList(*inputs, 0, (_isEdit ? "RefElemToReplace" : "RefElemTo") + _kind.verb, "RefElemListTo" + _kind.verb);
  // Only creation can gather several references, so only then is the list made three lines high.
  if (!_isEdit) GetReferenceList()->SetVisibleTextHeight(kReferenceLines);
  // In edit mode the item name is empty, so the menu offers no clearing: the reference can be
  // replaced but not removed.
  AddMenu(_references, "RefCtxtlMenu", _isEdit ? "" : "DeleteRefContextualMenu", clearReferences);
  // From here on a silhouette has no controls, so `_near` and both check boxes stay null. The
  // methods below test for that.
  if (_kind.isSilhouette) return;

  _near = AddList(*inputs, 1, "NearElem", "NearElemList");
  AddMenu(_near, "NearCtxtlMenu", "DeleteNearContextualMenu", clearNearElement);

  auto* approximation = base->AddAt<ZAXDlgFrame>({1, 0}, "FrameApproxim");
  approximation->SetGridColumnsResizable({1});
  _noCanonicity = approximation->AddAt<ZAXDlgCheckButton>({0, 0}, "NoCanonicity");
  _extrapolMode = approximation->AddAt<ZAXDlgCheckButton>({1, 0}, "ExtrapolMode");
}

ZAXSkuSelectionListFrame* ZAXPanelEdit2DUseEdgeBase::AddList(ZAXDlgFrame& frame, int row, const ZAXString& label,
                                                             const ZAXString& name) {
  auto* list = frame.AddLabelled<ZAXSkuSelectionListFrame>({row, 0}, label, name);
  list->GetSelectorList()->SetVisibleTextWidth(kListWidth);
  return list;
}

void ZAXPanelEdit2DUseEdgeBase::AddMenu(ZAXSkuSelectionListFrame* list, const ZAXString& name, const ZAXString& item,
                                        const std::function<void()>& clear) {
  auto* menu = list->Add<ZAXSkuBaseContextualMenu>(name);
  // `clear` is held by reference, so the function passed in must live as long as the menu; Build
  // passes members of the panel. It is read when the menu opens.
  menu->OnInput([=, this, &clear] {
    if (list->GetLineCount() == 0) return;
    if (!item.empty()) {
      menu->AddItem(item, GetResourceValueFromKey("ClearSelectionContextualMenu.Title"))->OnInput(clear);
    }
    list->SelectAllLines();
  });
}

void ZAXPanelEdit2DUseEdgeBase::Fill(ZAXSkuSelectionListFrame* list, const Names& names) {
  if (!list) return;
  // Read before the list is reset, as the selection is lost with the lines. A list that was not
  // current must not look current after refilling.
  const bool isCurrent = list->GetSelectorList()->GetSelect() >= 0;
  list->ResetList();
  for (const auto& name : names) list->AddType(name.GetText());
  if (!isCurrent) list->ClearHighlight();
}

// Highlights one field and clears the other, which shows where the next pick will go.
void ZAXPanelEdit2DUseEdgeBase::SelectField(bool isNear) {
  isNear ? _references->ClearHighlight() : _references->SelectAllLines();
  if (_near) isNear ? _near->SelectAllLines() : _near->ClearHighlight();
}

ZAXUseEdgeOptions ZAXPanelEdit2DUseEdgeBase::GetOptions() const {
  // The box says "no canonicity", so its state is inverted: checked gives canonical false. Without
  // the boxes the result is canonical true and extrapolated false.
  return {.canonical = !_noCanonicity || !_noCanonicity->IsChecked(),
          .extrapolated = _extrapolMode && _extrapolMode->IsChecked()};
}

void ZAXPanelEdit2DUseEdgeBase::SetOptions(ZAXUseEdgeOptions options) {
  // Inverts the value in the same way as GetOptions, so options survive a round trip through the
  // boxes.
  if (_noCanonicity) _noCanonicity->SetState(!options.canonical);
  if (_extrapolMode) _extrapolMode->SetState(options.extrapolated);
}
