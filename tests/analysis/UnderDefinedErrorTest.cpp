// Whether an under-defined sketch counts as an error, which the user sets where no script reaches.
#include "host/settings.h"
#include "tests/support/SketcherTest.h"

namespace {

using UnderDefinedError = SketcherTest;

// When it does, a curve made by construction is excused; the user-interface level and the sketch's version decide.
TEST_F(UnderDefinedError, ExcusesWhatIsMadeByConstructionOnlyUnderItsLevel) {
  ZAXSysSettingRepository::GetRepository("Sketcher").WriteAttr("QOV_settings_UnderDefUpdateErr", 1);
  Play(R"(A = line 0 10 20 10
          B = line 60 40 80 40
          start 2DConnect
          switch Spline
          click 18 10
          click 62 40)");
  const struct {
    bool counts, anyVersion;
    const char* status;
  } cases[] = {{true, true, "\"Constrained by construction\""},
               {true, false, "\"Constrained by construction\""},
               {false, true, "Under-defined"}};
  for (const auto& [counts, anyVersion, status] : cases) {
    ZAXSktUILevelManager::QOV15_UNDER_DEFINED_ERROR = counts;
    ZAXSktUILevelManager::QOV16_NO_VERSION_FOR_UNDER_DEFINED_ERROR = anyVersion;
    Play("start 2DAnalyse\n set TabContainer001 TabPage003");
    Play(ZAXString("expect row MultiList003 6 Connect.1 ") + status);
    Play("escape");
  }
  ZAXSktUILevelManager::QOV15_UNDER_DEFINED_ERROR = ZAXSktUILevelManager::QOV16_NO_VERSION_FOR_UNDER_DEFINED_ERROR =
      true;
  ZAXSysSettingRepository::GetRepository("Sketcher").WriteAttr("QOV_settings_UnderDefUpdateErr", 0);
}

}  // namespace
