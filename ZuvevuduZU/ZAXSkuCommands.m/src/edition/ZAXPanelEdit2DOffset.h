#pragma once

#include <map>

#include "foundation/ZAXSkuElementPanel.h"
#include "host/sketch/Offsets.h"

// The dialog of an offset. That of an offset curve has no mode, options, propagation or initial element: these read
// as none, and ignore what is written. A click in an element list sends ZAXSketchUINotifFrameEltRef or ...EltInit.
class ZAXPanelEdit2DOffset : public ZAXSkuElementPanel {
 public:
  struct Client {
    std::function<void()> optionModified;
    std::function<void()> removeInitialElement;
  };

  ZAXPanelEdit2DOffset(ZAXCommand* command, bool is3D, Client client);
  void Build(const ZAXIVqeParm_var& offset);

  ZAXOffsetCornerType GetCornerType() const;
  void SetCornerType(ZAXOffsetCornerType type);
  // None while the list is insensitive.
  ZAXOffsetMode GetMode() const;
  void SetMode(ZAXOffsetMode mode);
  ZAXPropagationMode GetPropagation() const;
  void SetPropagation(ZAXPropagationMode propagation);
  void SetPropagationSensitivity(bool sensitive);
  ZAXUseEdgeOptions GetOptions() const;
  // What has lost its canonicity cannot get it back.
  void SetOptions(ZAXUseEdgeOptions options);

  // None shows that there is no element.
  void SetOffsetElemLine(const std::optional<ZAXUnicodeString>& name);
  void SetInitElemLine(const std::optional<ZAXUnicodeString>& name);
  // Marks the list that a pick goes to.
  void SelectOffsetElemList() { SelectList(_offsetList, _initialList); }
  void SelectInitElemList() { SelectList(_initialList, _offsetList); }

 private:
  void BuildDefinition(const ZAXIVqeParm_var& offset);
  void BuildPropagation();
  ZAXDlgSelectorList* AddElementList(ZAXDlgFrame& frame, int row, const ZAXString& role);
  void OnSelectorMenu(ZAXDlgSelectorList& list, ZAXDlgContextualMenu& menu);
  void ShowName(ZAXDlgSelectorList* list, const std::optional<ZAXUnicodeString>& name) const;
  static void SelectList(ZAXDlgSelectorList* chosen, ZAXDlgSelectorList* other);

  const bool _is3D;
  const Client _client;
  ZAXDlgCombo* _corner = nullptr;
  ZAXDlgSelectorList* _offsetList = nullptr;
  ZAXDlgCombo* _mode = nullptr;
  ZAXDlgCheckButton* _noCanonicity = nullptr;
  ZAXDlgCheckButton* _extrapolation = nullptr;
  ZAXDlgFrame* _propagationFrame = nullptr;
  std::map<ZAXPropagationMode, ZAXDlgRadioButton*> _propagations;
  ZAXDlgSelectorList* _initialList = nullptr;
  bool _hasInitialElement = false;
};
