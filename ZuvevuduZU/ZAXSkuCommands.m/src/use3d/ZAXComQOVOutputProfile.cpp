/*
 * Creates a profile from the selection and leaves the dialog to an embedded profile edition. The
 * first transition has no condition and runs CreateOutputProfile, so the edition has its profile
 * and defaults before the editing state is entered. If the edition sets its output, mode, colour
 * and checks are remembered for the next run; any other end cancels this command.
 */
#include "host/frame.h"
#include "host/frame/Remembered.h"
#include "use3d/ZAXComEdit2DOutputProfile.h"

// Makes a profile of the selection, and has the user complete it in the profile's edition.
class ZAXComQOVOutputProfile : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVOutputProfile, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVOutputProfile)

  ZAXComQOVOutputProfile() : Super("ZAXComQOVOutputProfileImpl") {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    _edition = MakeOwned<ZAXComEdit2DOutputProfile>(ZAXComEdit2DOutputProfile::ForCreation{});
    auto* editing = AddDialogState("EditOutputProfile", {_edition});
    AddTransition(GetInitialState("InitState"), editing, {}, Action(&Self::CreateOutputProfile));
    AddTransition(editing, kEnd, IsOutputSetCondition(_edition), Action(&Self::StoreProfileSettings));
    AddTransition(editing, GetCancelState(), NotCondition(IsOutputSetCondition(_edition)), Action(&Self::ActCancel));
  }

  void Activate(ZAXActivation activation) override {
    if (activation == ZAXActivation::Resume) _edition->Activate(activation);
  }
  void Desactivate() override { _edition->Desactivate(); }
  // The edition takes back only what it has done itself.
  void Cancel(ZAXCancelKind kind) override {
    if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
  }

 private:
  // The kind of element that the last profile had goes first; without any, the remembered mode changes sides.
  static publishing::Geometries CollectSelection() {
    const auto selected = CurrentSelection().GetLeaves();
    auto& remembered = *_remembered;
    const bool prefersPoints = remembered && remembered->mode == ZAXProfileMode::Points;
    const auto points = publishing::Fitting(selected, ZAXProfileMode::Points);
    const auto curves = publishing::Fitting(selected, ZAXProfileMode::Explicit);
    // If Points is remembered and only curves are selected, the points are empty, so the mode
    // becomes Propagated and the curves are returned. When nothing is remembered, curves are tried
    // first and points are the fallback.
    if (const auto& preferred = prefersPoints ? points : curves; !preferred.empty()) return preferred;
    if (remembered) remembered->mode = prefersPoints ? ZAXProfileMode::Propagated : ZAXProfileMode::Points;
    return prefersPoints ? curves : points;
  }

  void CreateOutputProfile() {
    _profile = ZAXSkmOutputs::CreateOutputProfile(GetSketch(), CollectSelection());
    _edition->SetOutputProfile(_profile);
    // On the first run nothing is remembered, and the edition starts from the settings the new
    // profile already has.
    if (const auto& remembered = *_remembered) _edition->SetDefaultValues(*remembered);
  }

  void StoreProfileSettings() {
    *_remembered = {_profile->GetMode(), _profile->GetColor().value_or(publishing::kWhite), _profile->GetChecks()};
  }

  static inline ZAXRemembered<std::optional<ZAXComEdit2DOutputProfile::Settings>> _remembered;

  Owned<ZAXComEdit2DOutputProfile> _edition;
  ZAXI2DProfileDefinition_var _profile;
};

ZAX_COMMAND(ZAXComQOVOutputProfile)
