#pragma once

#include "use3d/Publishing.h"
#include "use3d/ZAXPanelEdit2DOutputProfile.h"

// Edits an output profile. Every change is made at once, and Cancel takes them all back.
class ZAXComEdit2DOutputProfile : public ZAXComBase {
  ZAX_CLASS(ZAXComEdit2DOutputProfile, ZAXComBase)
  ZAX_RESOURCES(ZAXComEdit2DOutputProfile)

  struct ForCreation {};
  struct Settings {
    ZAXProfileMode mode;
    ZAXColor color;
    ZAXProfileChecks checks;
  };

  // Of the first profile that publishes the one selected element.
  ZAXComEdit2DOutputProfile();
  explicit ZAXComEdit2DOutputProfile(const ZAXBaseUnknown_var& profile);
  // A sub-command, which is handed its new profile before it starts.
  explicit ZAXComEdit2DOutputProfile(ForCreation);

  void SetOutputProfile(const ZAXI2DProfileDefinition_var& profile) { _profile = profile; }
  void SetDefaultValues(const Settings& defaults) { _defaults = defaults; }

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  void CreatePanelAndAgents();
  void ApplyDefaults();
  void AskInputsHelp();
  void FillPanel();
  void UpdateWarning();
  ZAXColor GetProfileColor() const { return _profile->GetColor().value_or(publishing::kWhite); }

  publishing::Geometries GetFittingPicks() const;
  void OnElementsPicked() { ToggleInputs(GetFittingPicks()); }
  void OnName();
  void OnColor() { publishing::SetProfileColor(_profile, _panel->color->GetColor()); }
  void OnMode();
  void OnOption();
  void RemoveSelectedInputs();
  void OnInputListSelect();
  void OnOutputListSelect();

  void ToggleInputs(const publishing::Geometries& elements);
  void SetMode(ZAXProfileMode mode, ZAXProfileChecks checks);
  void AfterModification();

  ZAXI2DProfileDefinition_var _profile;
  std::optional<Settings> _defaults;
  bool _modified = false;
  Owned<ZAXPanelEdit2DOutputProfile> _panel;
  PanelButtons _buttons;
  Owned<ZAXPathElementAgent> _elementAgent;
  Owned<ZAXDialogAgent> _nameAgent, _colorAgent, _modeAgent, _optionAgent;
};
