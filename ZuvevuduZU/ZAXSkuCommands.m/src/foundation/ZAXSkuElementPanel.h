#pragma once

#include <optional>

#include "foundation/ZAXEditor2DElementType.h"

// A dialog about one element, which may show an element-type frame below its other controls.
class ZAXSkuElementPanel : public ZAXDlgDialog {
 public:
  using ZAXDlgDialog::ZAXDlgDialog;

  // Makes insensitive the items whose bits `lockMask` sets, and sensitive the others; again whenever what holds the
  // element changes. A panel that locks nothing has nothing to do.
  virtual void Build(unsigned /*lockMask*/) {}
  // Comes before the panel is built.
  void CreateElementTypeFrame(EltType current) { _typeFrame = Add<ZAXEditor2DElementType>("EltType", current); }
  // Null without one.
  ZAXEditor2DElementType* GetElementTypeFrame() const { return _typeFrame; }
  EltType GetElementType() const { return _typeFrame ? _typeFrame->GetElementType() : EltType::Standard; }
  // The type chosen in the frame; none without a frame, where the type was not offered and stays.
  std::optional<EltType> GetOfferedElementType() const {
    return _typeFrame ? std::optional(_typeFrame->GetElementType()) : std::nullopt;
  }
  void SetEditOutputVisible(bool visible) {
    if (_typeFrame) _typeFrame->SetEditOutputVisible(visible);
  }

 protected:
  void PlaceElementTypeFrame(const ZAXDlgGridConstraints& cell, bool locked = false) {
    if (!_typeFrame) return;
    _typeFrame->SetGridConstraints(cell);
    _typeFrame->SetLocked(locked);
  }

 private:
  ZAXEditor2DElementType* _typeFrame = nullptr;
};
