/*
 * Asks the user whether a curve may be relimited although constraints hold it, and after a yes
 * replaces a length constraint by a distance between the curve's ends. MayRelimit asks both
 * questions and converts last, while CheckLengthToDist converts as soon as its own question is
 * answered. InitSketchOperators finds the sketch that the later steps share, and _resumeFlag lets
 * the pick record survive a pause of the command.
 */
#include "foundation/ZAXComQOVRelimitationBase.h"

#include "host/settings.h"

namespace {

ZAXList<ZAXI2DConstraint_var> DrivingConstraints(const ZAXBaseUnknown_var& element) {
  const auto block = element.As<ZAXIBloc>();
  return block ? block->ListConstraints(ZAXCstVal_Mode_Constrained) : ZAXList<ZAXI2DConstraint_var>();
}

// Sees only constraints in constrained mode. Null means either that the element is no ZAXIBloc or
// that none of its constraints has the type.
ZAXI2DConstraint_var FindConstraint(const ZAXBaseUnknown_var& element, Cst type) {
  for (const auto& constraint : DrivingConstraints(element)) {
    if (constraint->GetCreationCode() == type) return constraint;
  }
  return nullptr;
}

}  // namespace

void ZAXComQOVRelimitationBase::Activate(ZAXActivation /*activation*/) {
  if (!_resumeFlag) _pickRecord.clear();
}

void ZAXComQOVRelimitationBase::Cancel(ZAXCancelKind kind) {
  // A state cancel that needs an undo ends here, with neither the update nor CancelCleanup. Below,
  // an undo skips the update but still cleans up.
  if (QOV_IsAStateCancelNotif(kind) && IsUndoAtCancelNecessary()) return ExecuteUndoAtEnd();
  if (!_sketch) return;
  if (kind != ZAXCancelKind::Undo) _sketch->Update();
  CancelCleanup(kind);
}

bool ZAXComQOVRelimitationBase::InitSketchOperators() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (_sketch) SetBehavior(Agent::OwnsPalette | Agent::GlobalUndo);
  return bool(_sketch);
}

bool ZAXComQOVRelimitationBase::IsLastNotificationActivate() const {
  return _elementAgent && _elementAgent->GetValuationState() == ZAXValuationState::Valued &&
         GetLastNotification().Is<ZAXActivate>();
}

// Exactly two records in this order count: an overlap's end before its start gives false, as does
// an empty record.
bool ZAXComQOVRelimitationBase::TestPickRecord() const {
  return _pickRecord.size() == 2 && _pickRecord[0].kind == ZAXIntersectionKind::OverlapStart &&
         _pickRecord[1].kind == ZAXIntersectionKind::OverlapEnd;
}

void ZAXComQOVRelimitationBase::ShowSuperImposedWarning() const { ShowWarning("SuperImposed"); }

bool ZAXComQOVRelimitationBase::CheckLengthToDist(const ZAXBaseUnknown_var& curve, Curve which,
                                                  bool warnInDraftingView) {
  if (!curve) return false;
  if (!FindConstraint(curve, Cst::Length)) return true;
  return MayConvertLength(which, warnInDraftingView) && ConvertLengthToDist(curve);
}

bool ZAXComQOVRelimitationBase::MayConvertLength(Curve which, bool warnInDraftingView) const {
  if (ZAXSkuCom2DServices::IsDraftingView(_sketch)) {
    if (warnInDraftingView) ShowWarning("LengthToDistDrafting4VK");
    return false;
  }
  return AskAbout(which, "LengthToDist");
}

bool ZAXComQOVRelimitationBase::MayRelimit(const ZAXBaseUnknown_var& curve, Curve which, bool warnInDraftingView) {
  if (!curve) return false;
  const bool hasLength = bool(FindConstraint(curve, Cst::Length));
  if (hasLength && !MayConvertLength(which, warnInDraftingView)) return false;
  // The order matters: if the user accepts the length question and declines the midpoint one, the
  // && stops before ConvertLengthToDist and the length constraint stays.
  return CheckMiddlePoint(curve, which) && (!hasLength || ConvertLengthToDist(curve));
}

bool ZAXComQOVRelimitationBase::CheckMiddlePoint(const ZAXBaseUnknown_var& curve, Curve which) const {
  if (!curve) return false;
  const bool mustAsk =
      ZAXSketcherSettings::GetSketcherSettings()->GetMiddlePointWarning() && FindConstraint(curve, Cst::Midpoint);
  return !mustAsk || AskAbout(which, "CheckMiddlePoint");
}

bool ZAXComQOVRelimitationBase::ConvertLengthToDist(const ZAXBaseUnknown_var& element) {
  const auto curve = element.As<ZAXI2DCurve>();
  const ZAXI2DConstraint_var length = FindConstraint(curve, Cst::Length);
  if (!length) return false;
  // The distance is created before the length is deleted, so a failure here leaves the curve
  // constrained as it was.
  const ZAXI2DConstraint_var distance = ZAXSketchFactoryToolbox::CreateConstraint(
      Cst::Distance, curve->GetStartPoint(), curve->GetEndPoint(), length->GetElement(2));
  if (!distance) return false;

  const auto from = length.As<ZAXIDimCst>();
  const auto to = distance.As<ZAXIDimCst>();
  // The parameter and the label position are read from the length, hence before its deletion.
  to->SetParameter(from->GetParameter());
  to->SetLabelPosition(from->GetLabelPosition());
  ZAXSkmRestrictedServices::Delete(length);
  return true;
}

bool ZAXComQOVRelimitationBase::ShowWarning(const ZAXSkuCom2DServices::Case& texts, ZAXDlgStyle style) const {
  // The log names the running command, whichever class the text comes from.
  const ZAXString key = texts.message + ".Message";
  const ZAXUnicodeString message(GetResourceText(key).GetText(), ZAX_FRAMEWORK "." + GetResourceClass() + "." + key);
  const ZAXDlgAnswer answer = ZAXFrmNotify(style).DisplayBlocked(message, GetResourceText(texts.title + ".Title"));
  // An information box gives false whatever the answer; for other styles anything but No counts as
  // agreement.
  return style != Box::Information && answer != ZAXDlgAnswer::No;
}

// Picks the texts by curve: First with "LengthToDist" passes on "LengthToDist" and
// "FirstLengthToDist", while Only passes the plain subject twice.
bool ZAXComQOVRelimitationBase::AskAbout(Curve which, const ZAXString& subject) const {
  const char* const ordinal = which == Curve::First ? "First" : which == Curve::Second ? "Second" : "";
  return ShowWarning({subject, ordinal + subject}, Box::Question);
}
