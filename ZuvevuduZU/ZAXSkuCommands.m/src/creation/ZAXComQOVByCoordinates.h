#pragma once

#include "foundation/ZAXEditor2DPoint.h"
#include "host/command.h"
#include "host/constraint.h"
#include "host/sketch.h"

// Creates an element at coordinates typed in a panel. They count from the origin, or from a point that the user picks.
class ZAXComQOVByCoordinates : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVByCoordinates, ZAXComBase)
  using ZAXComBase::ZAXComBase;

 protected:
  // Shows the panel. The state that follows a pick is named like the first, with "WithRef" behind it.
  void BuildPanelGraph(const ZAXString& firstState, const ZAXDlgDialog_var& panel, const ZAXDiaAction& create);

  ZAXMathPoint2D GetPosition(ZAXMathPoint2D typed) const;
  // Holds the point at its place from the reference, by the values of that page of the panel.
  void Dimension(const ZAXI2DPoint_var& point, ZAXEditor2DPoint::Page page) const;
  static void SelectAlone(const ZAXBaseUnknown_var& element);

  Owned<ZAXPathElementAgent> _refAgent;

 private:
  void SelectReferencePoint();

  ZAXI2DPoint_var _refPoint;  // Null for the origin.
  Owned<ZAXDialogAgent> _okAgent, _cancelAgent;
};
