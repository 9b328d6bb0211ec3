// Headers that act on the host at once, without a command.
#pragma once

#include "ZAXSwitchHeaderLockRotate.h"
#include "host/frame.h"
#include "host/sketch/Display.h"

// How the part shows behind the sketch. Its items are the commands that set the mode; it only reads it.
class ZAXSketcher3DBackgroundRadioHeader : public SketcherHeader<ZAXFrmRadioHeader> {
  ZAX_CLASS(ZAXSketcher3DBackgroundRadioHeader, ZAXFrmRadioHeader)

  explicit ZAXSketcher3DBackgroundRadioHeader(ZAXString id);

  void CreateToolbarRep() override;
  void DestroyToolbarRep() override;
  void BecomeUnavailable() override;
  // Outside the sketch no item can set the mode, and the choice stays.
  void Press() override;

 private:
  void ShowMode();

  ZAXISketchUIFrmRadioHeader_var _sketch;
  ZAXSubscription _opening, _undoing;
  bool _unavailable = false;
};

class ZAXSwitchHeaderClipping : public SketcherHeader<ZAXCheckHeader> {
  ZAX_CLASS(ZAXSwitchHeaderClipping, ZAXCheckHeader)

  explicit ZAXSwitchHeaderClipping(ZAXString id) : SketcherHeader(std::move(id)) {}

  // Without a sketch in a 3D window there is nothing to cut, and the mark stays.
  void Press() override;
  void SetCheck(bool checked, bool notify) override;

 private:
  struct Target {
    ZAXISketchUI3DVisu_var sketch;
    ZAXFrmWindow& window;
  };
  static std::optional<Target> FindTarget();
};

// Checked for construction: the type of the selected elements or, with nothing selected, of those to come.
class ZAXSwitchHeaderInSelect : public SketcherHeader<ZAXCheckHeader> {
  ZAX_CLASS(ZAXSwitchHeaderInSelect, ZAXCheckHeader)

  explicit ZAXSwitchHeaderInSelect(ZAXString id);

  void CreateToolbarRep() override;
  void DestroyToolbarRep() override;
  // Outside the sketch there is no type to set, and the mark stays.
  void Press() override;
  void SetCheck(bool checked, bool notify) override;

 private:
  void OnCSOChange();
  // Of the first selected element that is standard or construction.
  std::optional<EltType> GetSelectionEltType() const;
  void SetSelectionEltType(EltType type);
  void ShowType(EltType type) { Super::SetCheck(type == EltType::Construction, false); }

  ZAXCSO* _selection = nullptr;
  ZAXSubscription _subscription;
  int _representationCount = 0;
};
