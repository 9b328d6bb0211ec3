/*
 * Shows either a bound length parameter or a read-only one of its own, and SetElement switches
 * between the two. A change of a followed parameter goes to the client first and is then reported
 * as input.
 */
#include "foundation/ZAXEditor2DValueCheck.h"

ZAXEditor2DValueCheck::ZAXEditor2DValueCheck(ZAXString name, Lead lead, ZAXIVqeParm_var parameter,
                                             std::function<void()> client)
    : ZAXDlgFrame(std::move(name)),
      _client(std::move(client)),
      _tempParm(ZAXExtremeScaleServices::CreateVolatileLength("TempValue", 0)),
      _boundParm(std::move(parameter)) {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU." + GetName());
  _tempParm->SetUserAccess(ZAXVqeAccess::ReadOnly);

  auto* leadFrame = AddAt<ZAXDlgFrame>({1, 0}, "ValueCheckFrame");
  if (lead == Lead::Check) {
    _check = leadFrame->Add<ZAXDlgCheckButton>("ValCheckBtn");
    _check->OnInput(_client);
  } else {
    leadFrame->Add<ZAXDlgLabel>("LabelValue");
  }
  _editor = AddAt<ZAXVqeParamFrame>({1, 1}, "", _boundParm ? _boundParm : _tempParm);
}

ZAXStatus ZAXEditor2DValueCheck::SetElement(const ZAXIVqeParm_var& parameter) {
  // Must be worked out before _boundParm is overwritten.
  const bool isBoundAlready = parameter && parameter == _boundParm;
  // Dropping the old callback first keeps a parameter that is bound again from reporting each
  // change twice.
  if (_boundParm) RemoveCallbacksOn(_boundParm->valueChanged);
  _boundParm = parameter;
  if (_boundParm) FollowBoundParameter();
  // The constructor binds its parameter without a callback, which is why the callback is attached
  // before this return.
  if (isBoundAlready) return E_INVALIDARG;

  _editor->SetParameter(_boundParm ? _boundParm : _tempParm);
  if (_check) _check->SetState(_boundParm != nullptr);
  return S_OK;
}

void ZAXEditor2DValueCheck::FollowBoundParameter() {
  AddCallback(_boundParm->valueChanged, [this] {
    _client();
    ReportInput(Make<ZAXSketchUINotifValueChange>());
  });
}
