#pragma once

#include "host/part/Preferences.h"
#include "host/sketch.h"

class ZAXMmuPartAgent;

// The modes that decide how 3D geometry is brought into a sketch, and the type of what it becomes there.
class ZAXSkuCmdServices {
 public:
  enum class IntersectEdgeMode { None = 0, Featurized = 1, C1 = 2 };
  struct DatumSetting {
    bool datum;
    bool locked;
  };

  static ZAXDatumMode GetDatumMode();
  // Ends a datum mode that was meant for one use; fails when there is none to end.
  static ZAXStatus ManageDatumModeAfterUse();
  // The datum mode of drawing views: the opposite of associative use-edges.
  static DatumSetting Get4VKDatumMode();
  static ZAXStatus Set4VKDatumMode(bool datum);

  static IntersectEdgeMode GetIntersectionEdgeMode();
  static ZAXStatus ConfigureFeaturizationModeAgent(ZAXMmuPartAgent* agent, IntersectEdgeMode mode);
  static bool IsNoFeaturizationModeAgent(const ZAXMmuPartAgent* agent);
  // Has a smooth intersection edge propagate by tangency.
  static ZAXStatus ConfigureTangentPropagationMode(const ZAXBaseUnknown_var& element);

  // None for an element without a name.
  static std::optional<ZAXUnicodeString> GetNameFromSupport(const ZAXBaseUnknown_var& element);
  static bool IsAVertexSelection(const ZAXPathElement_var& path);
  static ZAXBaseUnknown_var GetNextFatherElementFrom4VKMark(const ZAXPathElement_var& path);

  // Standard or construction. An operator passes the type on to its results: S_FALSE when none was changed.
  static ZAXStatus SetNewEltType(const ZAXBaseUnknown_var& element, EltType type);
};
