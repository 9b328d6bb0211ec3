#pragma once

#include "host/command.h"
#include "host/constraint.h"

class ZAXPanel2DProfileOffset;

// Edits the global value of a profile offset, and gives its elements values of their own. Every change is applied at
// once. Rows of the list count from 0, indices of the profile offset from 1.
class ZAXComEdit2DProfileOffset : public ZAXComBase {
  ZAX_CLASS(ZAXComEdit2DProfileOffset, ZAXComBase)
  ZAX_RESOURCES(ZAXComEdit2DProfileOffset)

  // A profile offset or one of its dimensions; for anything else the command ends at once.
  explicit ZAXComEdit2DProfileOffset(const ZAXCommandArgument& object);
  ~ZAXComEdit2DProfileOffset() override;

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

  // Null for what is neither a profile offset nor a constraint of one.
  static ZAXI2DProfileOffset_var GetProfileOffsetFromCst(const ZAXBaseUnknown_var& object);
  // The base element of a local constraint; null for anything else.
  static ZAXI2DWFGeometry_var GetGeomFromLocalCst(const ZAXBaseUnknown_var& constraint);

 private:
  void Initialize();
  bool CheckSelection() const;
  void SelElement();

  void GlobalModify();
  void LocalModify();
  void LocalModifyList();
  void MoreLessModify();

  void SetPanel();
  void FillList();
  void FollowUndo();
  void BindGlobalFrame();
  void HighlightGeomsWithoutLocal();
  void HighlightLocalElts(int row);
  void HighlightPair(int row) const;

  ZAXIVqeParm_var GetLocalParameter(int row) const;
  std::vector<int> GetRowsWithoutLocal() const;
  // The local constraint of a base element, or for null the global one.
  ZAXIDimCst_var FindConstraint(const ZAXI2DWFGeometry_var& base) const;

  const ZAXI2DProfileOffset_var _profileOffset;
  const ZAXI2DWFGeometry_var _preselectedGeometry;
  Owned<ZAXPanel2DProfileOffset> _panel;
  Owned<ZAXDialogAgent> _okAgent;
  Owned<ZAXDialogAgent> _cancelAgent;
  Owned<ZAXDialogAgent> _closeAgent;
  Owned<ZAXPathElementAgent> _elementAgent;
  // Where the list goes back to when the user selects no row, or several.
  std::optional<int> _rememberedRow;
};
