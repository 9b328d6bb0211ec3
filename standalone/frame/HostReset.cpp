/*
 * Puts process-wide state back, partly from snapshots and partly from defaults. The environment
 * and the switches are read once, during the first call of ResetHost, and written back at each
 * call, so whatever the process changed before that first call belongs to the baseline. Settings
 * and part preferences are copied from freshly constructed objects instead. Running commands are
 * escaped before the history, the journal, the headers and the part are cleared.
 */
#include "standalone/frame/HostReset.h"

#include <cstdlib>
#include <map>

#include "host/frame/Headers.h"
#include "host/part/Preferences.h"
#include "host/settings.h"
#include "standalone/command/Engine.h"
#include "standalone/dialog/MessageBoxes.h"
#include "standalone/part/Part.h"
#include "standalone/system/Resources.h"

extern char** environ;

namespace {

using Variables = std::map<std::string, std::string>;

Variables ReadEnvironment() {
  Variables variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    const auto equals = text.find('=');
    // Splits at the first equals sign, so "A=b=c" gives the name A and the value "b=c". An entry
    // without one is skipped.
    if (equals != text.npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  return variables;
}

void RestoreEnvironment(const Variables& original) {
  // Loops over a copy of the environment, because unsetenv changes environ itself.
  for (const auto& [name, value] : ReadEnvironment()) {
    if (!original.contains(name)) unsetenv(name.c_str());
  }
  for (const auto& [name, value] : original) setenv(name.c_str(), value.c_str(), true);
}

std::map<std::string_view, int> ReadSwitches() {
  std::map<std::string_view, int> switches;
  // The keys are views, so the names must outlive the map, which ResetHost keeps for the whole
  // process.
  for (const auto name : ZAXGetSwitchNames()) switches.emplace(name, *ZAXGetSwitch(name));
  return switches;
}

void ResetSettings() {
  const ZAXSketcherSettingsForPart defaults;
  using Settings = ZAXSketcherSettings;
  // A setting is reset only when its getter and setter stand here as a pair.
  constexpr std::pair<Settings::Getter, Settings::Setter> kEach[] = {
      {&Settings::GetSnapGrid, &Settings::SetSnapGrid},
      {&Settings::GetCreateCstDim, &Settings::SetCreateCstDim},
      {&Settings::GetCreateCstCplt, &Settings::SetCreateCstCplt},
      {&Settings::GetAutoCreateDimCst, &Settings::SetAutoCreateDimCst},
      {&Settings::GetDisplayGrid, &Settings::SetDisplayGrid},
      {&Settings::GetParam3DGrid, &Settings::SetParam3DGrid},
      {&Settings::GetDiagElts, &Settings::SetDiagElts},
      {&Settings::GetCursorCoordinates, &Settings::SetCursorCoordinates},
      {&Settings::GetGeometryConnection, &Settings::SetGeometryConnection},
      {&Settings::GetMiddlePointWarning, &Settings::SetMiddlePointWarning},
  };
  Settings& settings = *Settings::GetSketcherSettings();
  for (const auto& [get, set] : kEach) (settings.*set)((defaults.*get)(), false);
}

void ResetPreferences() {
  auto& preferences = ZAXMmuPartInfrastructurePreferences::Get();
  const ZAXMmuPartInfrastructurePreferences defaults;
  preferences.datumMode = defaults.datumMode;
  preferences.intersectionEdges = defaults.intersectionEdges;
  preferences.c1IntersectionEdges = defaults.c1IntersectionEdges;
}

}  // namespace

void ResetHost() {
  // Static locals are filled on the first call alone; later calls restore from them.
  static const Variables environment = ReadEnvironment();
  static const auto switches = ReadSwitches();
  RestoreEnvironment(environment);
  for (const auto& [name, value] : switches) ZAXSetSwitch(name, value);
  ResetSettings();
  ResetPreferences();
  ForgetRepositories();

  Engine& engine = Engine::Get();
  while (engine.GetRunningCommand()) engine.Escape();
  engine.Dispatch([] {});  // Carries out the destructions that wait for the end of an event.
  engine.ClearHistory();
  Journal::Get().Take(0);  // What was changed outside any event.
  ZAXCommandHeader::EmptyHeaderList();
  model::Part::Renew();
  MessageBoxes::Get().Reset();
}
