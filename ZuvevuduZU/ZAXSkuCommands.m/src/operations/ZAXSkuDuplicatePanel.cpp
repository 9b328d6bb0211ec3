/*
 * Lays out the copy options row by row and keeps them in one list, so that switching duplication
 * on or off changes the sensitivity of them all. User input is passed on to the father as one of
 * two notifications, one for the number and one for the modes. The derived panel adds its checks
 * through the same list, after the base constructor has made its own.
 */
#include "operations/ZAXSkuDuplicatePanel.h"

#include "host/settings.h"
#include "host/sketch.h"

namespace {

constexpr int kMostCopies = 999;
constexpr int kNumberDigits = 3;

}  // namespace

ZAXSkuDuplicatePanel::ZAXSkuDuplicatePanel(Mode mode) : Super("DuplicatePanel") {
  if (mode == Mode::ManyCopies) {
    _numberSpinner = AddLabelled<ZAXDlgSpinner>({_rows++, 0}, "DupNumLabel", "NumDup", 1, kMostCopies);
    _numberSpinner->SetVisibleTextWidth(kNumberDigits);
    _numberSpinner->OnInput([this] { NotifyFather(Make<ZAXChangeNumberNotification>()); });
    _copyOptions.push_back(_numberSpinner);
  }
  // Not among the copy options: it has to stay usable while they are insensitive, or duplication
  // could not be switched on again.
  _duplicateCheck = AddAt<ZAXDlgCheckButton>({_rows++, 0, 2}, "DupCheck", true);
  _duplicateCheck->OnInput([this] { DuplicateCheckChanged(); });
  _cstCheck = AddCopyOption("CstCheck");
}

ZAXStatus ZAXSkuDuplicatePanel::SetNumber(int number, Dlg::Echo echo) {
  // Without a spinner any number is accepted and dropped, and GetNumber goes on answering 1.
  if (!_numberSpinner) return S_OK;
  const bool inRange = number >= 1 && number <= kMostCopies;
  _numberSpinner->SetValue(inRange ? number : 1, echo);
  return StatusOf(inRange);
}

ZAXDlgCheckButton* ZAXSkuDuplicatePanel::AddCopyOption(const ZAXString& name) {
  auto* check = AddAt<ZAXDlgCheckButton>({_rows++, 0, 2}, name);
  check->OnInput([this] { NotifyFather(Make<ZAXChangeDuplicationModeNotification>()); });
  _copyOptions.push_back(check);
  return check;
}

void ZAXSkuDuplicatePanel::DuplicateCheckChanged() {
  for (ZAXDialog* option : _copyOptions) option->SetSensitivity(GetDuplicateMode());
  NotifyFather(Make<ZAXChangeDuplicationModeNotification>());
}

ZAXSkuDuplicateCstPanel::ZAXSkuDuplicateCstPanel(Mode mode)
    : Super(mode),
      _internalCheck(AddCopyOption("InternalCstCheck")),
      _externalCheck(AddCopyOption("ExternalCstCheck")) {
  const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
  // In any other case _keepCheck stays null, which the getter and the setter both allow for.
  if (ZAXSkuFLAGS::QOV_SKT_MOD_TRANSFORM_CMD && sketch && sketch->IsAKindOf("PRTSketch")) {
    _keepCheck = AddCopyOption("KeepCstModeCheck");
  }
}

void ZAXSkuDuplicateCstPanel::SetKeepCstMode(bool on, Dlg::Echo echo) {
  if (_keepCheck) _keepCheck->SetState(on, echo);
}
