// What a sketch says about how it is shown. Only the background mode takes part in undo.
#pragma once

#include <set>

#include "host/sketch/Services.h"

class ZAXFrmWindow;

// Which constraints the viewer draws.
class ZAXCstDisplayFilter {
 public:
  enum class Mode { None = 0, All = 1, ByType = 2 };

  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode) { _mode = mode; }
  // The choice for a type, which counts in the mode ByType alone.
  bool IsTypeShown(ZAXCstType type) const { return !_hidden.contains(type); }
  void SetTypeShown(ZAXCstType type, bool shown);
  // Has the viewers follow the changes made so far.
  void Update() const { updated(); }

  // Lengths and radii go with distances, and the relations that have no switch of their own with coincidences.
  bool Shows(ZAXCstType type) const;

  ZAXEvent<> updated;

 private:
  Mode _mode = Mode::All;
  std::set<ZAXCstType> _hidden;
};

// Answered by a sketch, as are the two below.
ZAX_HANDLE(ZAXIDimProvider)
class ZAXIDimProvider : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIDimProvider)

  virtual ZAXCstDisplayFilter& GetFilter() = 0;
  // The choices that were saved with the sketch, which hold over the filter when it is opened; empty for none.
  virtual ZAXRawCollint GetStoredFilters() const = 0;
  virtual void SetStoredFilters(ZAXRawCollint filters) = 0;
};

ZAX_HANDLE(ZAXISketchUIFrmRadioHeader)
class ZAXISketchUIFrmRadioHeader : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchUIFrmRadioHeader)

  // From now on the part is shown as the sketch's own mode says, which is answered.
  virtual ZAX3DBackground OpenBackground() = 0;
  // The part is shown as usual again; the sketch keeps its mode.
  virtual void CloseBackground() = 0;
  virtual ZAX3DBackground GetShownBackground() const = 0;

  ZAXEvent<> backgroundOpened;
};

ZAX_HANDLE(ZAXISketchUI3DVisu)
class ZAXISketchUI3DVisu : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchUI3DVisu)

  // Has the window cut the part at the sketch's plane, or stop doing so.
  virtual void SwitchClipping(ZAXFrmWindow& window) = 0;
};
