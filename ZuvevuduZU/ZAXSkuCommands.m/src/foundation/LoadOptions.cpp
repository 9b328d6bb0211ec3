/*
 * Turns environment variables into one set of options, read a single time and shared by all
 * callers. GetLoadOptions holds the set in a local static, and a reference in this unit calls it
 * during static initialisation, so a variable changed later has no effect. Read fills in a default
 * wherever a number is missing or unreadable.
 */
#include "foundation/LoadOptions.h"

#include "host/settings.h"

namespace {

constexpr int kLastChamferMode = 2;
// Bits 0 and 2, so 5 when written as a decimal in the variable.
constexpr int kDefaultRotateOptions = 0b101;
constexpr int kDefaultScaleOptions = 0b101;
constexpr int kDefaultOldScaleOptions = 0b111;
constexpr int kDefaultTranslateOptions = 0b001;

// Only the presence of the variable counts, not what it says.
bool IsDefined(const char* name) { return ZAXGetEnv(name) != nullptr; }

int ReadChamferMode() {
  const auto mode = ReadEnvNumber("SKT_CHAMFER_DEFAULT_OPTION");
  // Anything outside 0 to 2 falls back to 2, as does a missing value: "1" gives 1, "3" and "-1"
  // give 2.
  return mode && *mode >= 0 && *mode <= kLastChamferMode ? *mode : kLastChamferMode;
}

// Asking here fixes the values at load, whichever command comes first.
[[maybe_unused]] const LoadOptions& kReadAtLoad = GetLoadOptions();

}  // namespace

std::optional<int> ReadEnvNumber(const char* name) {
  const auto value = ZAXGetEnvValue(name);
  return value ? ZAXUnicodeString(*value).ConvertToNum() : std::nullopt;
}

LoadOptions LoadOptions::Read() {
  const int defaultScaleOptions =
      ZAXSkuFLAGS::QOV_SKT_MOD_TRANSFORM_CMD ? kDefaultScaleOptions : kDefaultOldScaleOptions;
  // Designated initialisers must keep the order of the members in the struct. The two negated
  // entries are on unless their variable exists. The three transformation options take any
  // integer, without the range check of the chamfer mode.
  return {
      .visualFeedback = IsDefined("SKETCHER_XOR_VISU") ? Agent::XorPreview : Agent::Preview,
      .profileMode = IsDefined("LIVE_DRAW_WITH_SKETCH") ? ZAXCommandMode::Shared : ZAXCommandMode::Exclusive,
      .showBooleanPolygons = IsDefined("QOV_VISU_BOOL_POLYGON"),
      .showBooleanAnalysis = IsDefined("QOV_DEBUG_BOOL_INFO"),
      .resumeCurvatureAnalysis = !IsDefined("QOV12_SKT_CURVATURE_ANALYSIS_NO_RESUME"),
      .extrapolate = IsDefined("QOV_EXTRAPOL_MODE_AT_USEEDGE_CREATION"),
      .robustOffset = IsDefined("QOV_OFFSET_ROBUSTNESS"),
      .previewMultiple = !IsDefined("NO_PREVIEW_MULTI_CONTEXTUAL"),
      .oldOutputPlane = IsDefined("QOV_OLD_BEHAVIOR_OUTPUT_PLANE_CMD"),
      .forceMoreProfileOffset = IsDefined("QOV_FORCE_MORE_PROFILE_OFFSET"),
      .chamferMode = ReadChamferMode(),
      .rotateOptions = ReadEnvNumber("SKT_ROTATE_DEFAULT_OPTION").value_or(kDefaultRotateOptions),
      .scaleOptions = ReadEnvNumber("SKT_SCALE_DEFAULT_OPTION").value_or(defaultScaleOptions),
      .translateOptions = ReadEnvNumber("SKT_TRANSLATE_DEFAULT_OPTION").value_or(kDefaultTranslateOptions),
  };
}

const LoadOptions& GetLoadOptions() {
  static const LoadOptions options = LoadOptions::Read();
  return options;
}
