/*
 * Holds display settings of a sketch: a filter that shows or hides by type, a stored list of
 * filters, and whether the 3D background is open. The extension keeps these itself and asks the
 * sketch it extends for the background and the plane.
 */
#include "host/frame.h"
#include "host/sketch/Display.h"

namespace {

// The type whose switch decides for this one.
ZAXCstType SwitchOf(ZAXCstType type) {
  // Shows(Radius) thus asks after Distance, and Shows(Equal) after Coincident.
  switch (type) {
    case ZAXCstType::Length:
    case ZAXCstType::Radius:
    case ZAXCstType::Curvilinear:
      return ZAXCstType::Distance;
    case ZAXCstType::Midpoint:
    case ZAXCstType::Equidistant:
    case ZAXCstType::Equal:
      return ZAXCstType::Coincident;
    default:
      return type;
  }
}

}  // namespace

void ZAXCstDisplayFilter::SetTypeShown(ZAXCstType type, bool shown) {
  if (shown) {
    _hidden.erase(type);
  } else {
    _hidden.insert(type);
  }
}

bool ZAXCstDisplayFilter::Shows(ZAXCstType type) const {
  // The switches count only in ByType mode; of the other modes, All shows everything and the rest
  // nothing.
  return _mode == Mode::ByType ? IsTypeShown(SwitchOf(type)) : _mode == Mode::All;
}

class SketchDisplay : public ZAXExtension,
                      public ZAXIDimProvider,
                      public ZAXISketchUIFrmRadioHeader,
                      public ZAXISketchUI3DVisu {
  ZAX_CLASS(SketchDisplay, ZAXExtension)

  ZAXCstDisplayFilter& GetFilter() override { return _filter; }
  ZAXRawCollint GetStoredFilters() const override { return _storedFilters; }
  void SetStoredFilters(ZAXRawCollint filters) override { _storedFilters = std::move(filters); }

  ZAX3DBackground OpenBackground() override {
    // Set before the event, so that listeners already see the sketch's own background, and a
    // change they make to it is in the answer.
    _backgroundIsOpen = true;
    backgroundOpened();
    return GetShownBackground();
  }
  void CloseBackground() override { _backgroundIsOpen = false; }
  ZAX3DBackground GetShownBackground() const override {
    return _backgroundIsOpen ? ZAXSkmRestrictedServices::Get3DBackground(Extended<ZAXISketch>())
                             : ZAX3DBackground::Usual;
  }

  void SwitchClipping(ZAXFrmWindow& window) override {
    // Any clipping plane in the window is taken off, whichever it is; only a window without one
    // gets the plane of the sketch.
    window.SetClippingPlane(window.GetClippingPlane() ? std::nullopt
                                                      : std::optional(Extended<ZAXISketch>()->GetPlane()));
  }

 private:
  ZAXCstDisplayFilter _filter;
  ZAXRawCollint _storedFilters;
  bool _backgroundIsOpen = false;
};

ZAX_EXTENDS(SketchDisplay, "PRTSketch")
ZAX_TIE(ZAXIDimProvider, SketchDisplay)
ZAX_TIE(ZAXISketchUIFrmRadioHeader, SketchDisplay)
ZAX_TIE(ZAXISketchUI3DVisu, SketchDisplay)
