/*
 * Connects four toolbar headers to the sketch being edited: the 3D background choice, clipping,
 * the view lock and the switch between standard and construction. The background, clipping and
 * construction headers pass a press on only while there is something for it to act on. The
 * background and construction headers also subscribe to events when their toolbar representation
 * is created, so that changes made elsewhere show on them.
 */
#include "workshop/SwitchHeaders.h"

#include <ranges>

#include "ZAXSkuCmdServices.h"
#include "ZAXSkuCom2DServices.h"
#include "host/frame/EditorEvents.h"
#include "host/settings.h"
#include "host/visualization/Viewer.h"

ZAXSketcher3DBackgroundRadioHeader::ZAXSketcher3DBackgroundRadioHeader(ZAXString id)
    : SketcherHeader(std::move(id)), _sketch(ZAXSktEditorToolbox::GetActiveSketchForm<ZAXISketchUIFrmRadioHeader>()) {}

// _sketch is tested before the subscriptions, which is why ShowMode can use it without a test.
// Both handlers are in place before the background is opened, so that its opening can be shown
// too.
void ZAXSketcher3DBackgroundRadioHeader::CreateToolbarRep() {
  _unavailable = false;
  if (!_sketch) return;
  _opening = _sketch->backgroundOpened.Subscribe([this] { ShowMode(); });
  _undoing = ZAXEditorEvents::AfterUndoOrRedo().Subscribe([this] { ShowMode(); });
  _sketch->OpenBackground();
}

void ZAXSketcher3DBackgroundRadioHeader::ShowMode() {
  SetSelect(static_cast<int>(_sketch->GetShownBackground()) + 1, false);
}

void ZAXSketcher3DBackgroundRadioHeader::DestroyToolbarRep() {
  if (_sketch && !_unavailable) _sketch->CloseBackground();
}

void ZAXSketcher3DBackgroundRadioHeader::BecomeUnavailable() {
  // Set before the base call, so that a DestroyToolbarRep from then on does not close the
  // background; CreateToolbarRep clears it again.
  _unavailable = true;
  Super::BecomeUnavailable();
}

std::optional<ZAXSwitchHeaderClipping::Target> ZAXSwitchHeaderClipping::FindTarget() {
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketchForm<ZAXISketchUI3DVisu>();
  ZAXFrmWindow* const window = ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  if (!sketch || !window || !Query<ZAX3DViewer>(window->GetViewer())) return std::nullopt;
  return Target{sketch, *window};
}

void ZAXSketcher3DBackgroundRadioHeader::Press() {
  if (ZAXSktEditorToolbox::GetActiveSketch()) Super::Press();
}

void ZAXSwitchHeaderClipping::Press() {
  if (FindTarget()) Super::Press();
}

void ZAXSwitchHeaderClipping::SetCheck(bool /*checked*/, bool /*notify*/) {
  // The state asked for is not used: the sketch is given only the window. The target is looked up
  // anew, since Press just tests that there is one and keeps nothing.
  if (const auto target = FindTarget()) target->sketch->SwitchClipping(target->window);
}

void ZAXSwitchHeaderLockRotate::SetCheck(bool checked, bool /*notify*/) { QOV_LockCurrentViewPoint(checked); }

ZAXSwitchHeaderInSelect::ZAXSwitchHeaderInSelect(ZAXString id) : SketcherHeader(std::move(id)) {
  if (ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor()) _selection = &editor->GetCSO();
}

void ZAXSwitchHeaderInSelect::CreateToolbarRep() {
  // The first representation subscribes and the last one to go unsubscribes; with two, the count
  // runs 1, 2, 1, 0. As there is no subscription without _selection, OnCSOChange uses it without a
  // test.
  if (++_representationCount == 1 && _selection)
    _subscription = _selection->changed.Subscribe([this] { OnCSOChange(); });
  if (const auto sketch = ZAXSktEditorToolbox::GetActiveSketch()) ShowType(sketch->GetNewEltType());
}

void ZAXSwitchHeaderInSelect::DestroyToolbarRep() {
  if (--_representationCount != 0 || !_selection) return;
  _subscription = nullptr;
  ShowType(EltType::Standard);
}

void ZAXSwitchHeaderInSelect::Press() {
  if (ZAXSktEditorToolbox::GetActiveSketch()) Super::Press();
}

void ZAXSwitchHeaderInSelect::SetCheck(bool checked, bool /*notify*/) {
  const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch) return;
  const EltType type = checked ? EltType::Construction : EltType::Standard;
  sketch->SetNewEltType(type);
  if (_selection) SetSelectionEltType(type);
  ShowType(type);
}

void ZAXSwitchHeaderInSelect::OnCSOChange() {
  const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch) return;
  // With nothing selected the header shows the type for new elements. A selection without a
  // standard or construction element gives no type, and the header keeps what it shows.
  if (const auto type = _selection->IsEmpty() ? sketch->GetNewEltType() : GetSelectionEltType()) ShowType(*type);
}

std::optional<EltType> ZAXSwitchHeaderInSelect::GetSelectionEltType() const {
  const auto element = _selection->FindLeaf<ZAXI2DProperties>(
      [](const auto& properties) { return properties->IsStandardOrConstruction(); });
  return element ? std::optional(element->GetEltType()) : std::nullopt;
}

// Construction geometry may drop out of a published profile, so the user is asked about that.
void ZAXSwitchHeaderInSelect::SetSelectionEltType(EltType type) {
  // Only the change to construction is guarded; on the way back to standard nothing is held back
  // and no question comes.
  const bool guardProfiles = ZAXSkuFLAGS::QOV14_PROFILE && type == EltType::Construction;
  ZAXList<ZAXI2DProperties_var> heldBack;
  for (const auto& element : _selection->GetLeaves<ZAXI2DProperties>()) {
    if (!element->IsStandardOrConstruction()) continue;
    if (guardProfiles && element->GetEltType() == EltType::Standard &&
        ZAXSkmRestrictedServices::IsGeometryReferencedByOutput(element.As<ZAXI2DWFGeometry>(),
                                                               ZAXOutputKind::Profile)) {
      heldBack.push_back(element);
    } else {
      ZAXSkuCmdServices::SetNewEltType(element, type);
    }
  }
  // One question covers all the elements held back, after the others have changed. Of three
  // standard lines with one in a profile, two change at once and the third only after a yes.
  if (heldBack.empty() || !ZAXSkuCom2DServices::Ask(ClassName(), "OutputProfileSetEltTypeConstruction")) return;
  for (const auto& element : std::views::reverse(heldBack)) element->SetEltType(type);
}
