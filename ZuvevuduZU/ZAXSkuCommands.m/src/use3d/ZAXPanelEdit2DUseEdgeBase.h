#pragma once

#include "foundation/ZAXSkuElementPanel.h"
#include "foundation/ZAXSkuSelectionListFrame.h"
#include "host/sketch/UseEdges.h"

// The references of a use-edge command, its near element and its options.
class ZAXPanelEdit2DUseEdgeBase : public ZAXSkuElementPanel {
 public:
  using Names = std::vector<ZAXUnicodeString>;

  void Build();

  // What "Clear selection" does in the menu of each list.
  std::function<void()> clearReferences;
  std::function<void()> clearNearElement;

  void SetReferenceLines(const Names& names) { Fill(_references, names); }
  void SetNearLines(const Names& names) { Fill(_near, names); }
  int GetReferenceCount() const { return _references->GetLineCount(); }
  // Shows which of the two lists the next pick goes to.
  void SelectField(bool isNear);

  ZAXUseEdgeOptions GetOptions() const;
  void SetOptions(ZAXUseEdgeOptions options);

  // A silhouette's panel has none but the first.
  ZAXDlgSelectorList* GetReferenceList() const { return _references->GetSelectorList(); }
  ZAXDlgSelectorList* GetNearList() const { return _near ? _near->GetSelectorList() : nullptr; }
  ZAXDlgCheckButton* GetNoCanonicityCheck() const { return _noCanonicity; }
  ZAXDlgCheckButton* GetExtrapolModeCheck() const { return _extrapolMode; }

 protected:
  struct Kind {
    ZAXString resourceClass;
    ZAXString verb;  // Ends the names of the reference label and list.
    bool isSilhouette = false;
  };

  ZAXPanelEdit2DUseEdgeBase(ZAXCommand* command, bool isEdit, Kind kind)
      : ZAXSkuElementPanel(command, "ZAXPanelEdit2DUseEdgeBase"), _isEdit(isEdit), _kind(std::move(kind)) {}

 private:
  static void Fill(ZAXSkuSelectionListFrame* list, const Names& names);
  ZAXSkuSelectionListFrame* AddList(ZAXDlgFrame& frame, int row, const ZAXString& label, const ZAXString& name);
  // Without a name for its item, the menu stays empty.
  void AddMenu(ZAXSkuSelectionListFrame* list, const ZAXString& name, const ZAXString& item,
               const std::function<void()>& clear);

  const bool _isEdit;
  const Kind _kind;
  ZAXSkuSelectionListFrame* _references = nullptr;
  ZAXSkuSelectionListFrame* _near = nullptr;
  ZAXDlgCheckButton* _noCanonicity = nullptr;
  ZAXDlgCheckButton* _extrapolMode = nullptr;
};

class ZAXPanelEdit2DIntersection : public ZAXPanelEdit2DUseEdgeBase {
 public:
  ZAXPanelEdit2DIntersection(ZAXCommand* command, bool isEdit)
      : ZAXPanelEdit2DUseEdgeBase(command, isEdit, {"ZAXPanelEdit2DIntersection", "Intersect"}) {}
};

class ZAXPanelEdit2DProjection : public ZAXPanelEdit2DUseEdgeBase {
 public:
  ZAXPanelEdit2DProjection(ZAXCommand* command, bool isEdit)
      : ZAXPanelEdit2DUseEdgeBase(command, isEdit, {"ZAXPanelEdit2DProjection", "Project"}) {}
};

class ZAXPanelEdit2DSilhouette : public ZAXPanelEdit2DUseEdgeBase {
 public:
  ZAXPanelEdit2DSilhouette(ZAXCommand* command, bool isEdit)
      : ZAXPanelEdit2DUseEdgeBase(command, isEdit, {"ZAXPanelEdit2DSilhouette", "Project", true}) {}
};
