/*
 * A panel opens on the last point entered, and confirming it runs CreatePointFromPanel, which
 * creates the point, dimensions it if dimensions are enabled and leaves it as the sole selection.
 */
#include "creation/ZAXComQOVByCoordinates.h"
#include "foundation/ZAXPanel2DPoint.h"
#include "host/frame/Remembered.h"

// A point from typed coordinates.
class ZAXComQOVPointXY : public ZAXComQOVByCoordinates {
  ZAX_CLASS(ZAXComQOVPointXY, ZAXComQOVByCoordinates)
  ZAX_RESOURCES(ZAXComQOVPointXY)

  ZAXComQOVPointXY() : Super("ZAXComQOVPointXY") {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    _panel = MakeOwned<ZAXPanel2DPoint>(this, _lastPoint);
    _panel->Build();
    BuildPanelGraph("PointData", _panel, Action(&Self::CreatePointFromPanel));
  }

 private:
  void CreatePointFromPanel() {
    // The entry is remembered before the point is created, so it comes back in the next panel even
    // if creation fails.
    _lastPoint = _panel->GetPoint();
    const auto sketch = GetSketch();
    const auto point = sketch->CreatePoint(GetPosition(_lastPoint));
    if (!point) return;

    if (sketch->GetNewEltType() == EltType::Standard) point->SetEltType(EltType::Standard);
    if (AreDimensionsEnabled()) Dimension(point, _panel->GetPointEditorPage());
    SelectAlone(point);
  }

  static inline ZAXRemembered<ZAXMathPoint2D> _lastPoint{ZAXMathO2D};
  Owned<ZAXPanel2DPoint> _panel;
};

ZAX_COMMAND(ZAXComQOVPointXY)
