#pragma once

#include "foundation/ZAXEditor2DCstTangent.h"
#include "foundation/ZAXSkuElementPanel.h"
#include "host/sketch.h"

// Lists the control points of a spline, one of which is current. Points count from 1.
class ZAXPanelEdit2DSpline : public ZAXSkuElementPanel {
 public:
  // What becomes of the next point that the user picks.
  enum class Operation { AddAfter, AddBefore, Replace };

  ZAXPanelEdit2DSpline(ZAXCommand* command, const ZAXEditor2DCstTangent::Client& client);
  void Build() { PlaceElementTypeFrame({4, 0, 3}); }

  // Shows the points and whether the spline is closed. The tangent frame is left as it is.
  void Refresh(const ZAXList<ZAXI2DCstPoint_var>& points, int current, bool closed);

  // 0 while no line is selected.
  int GetSelectedIndex() const { return _list->GetSelect() + 1; }
  Operation GetOperation() const;
  bool IsCloseChecked() const { return _close->IsChecked(); }

  ZAXDlgMultiList& GetList() const { return *_list; }
  ZAXDlgCheckButton& GetCloseCheck() const { return *_close; }
  ZAXDlgPushButton& GetRemoveButton() const { return *_remove; }
  ZAXEditor2DCstTangent& GetTangentFrame() const { return *_tangentFrame; }

 private:
  ZAXDlgMultiList* _list;
  ZAXDlgRadioButton* _addBefore;
  ZAXDlgRadioButton* _replace;
  ZAXDlgCheckButton* _close;
  ZAXDlgEditor* _currentName;
  ZAXDlgPushButton* _remove;
  ZAXEditor2DCstTangent* _tangentFrame;
};
