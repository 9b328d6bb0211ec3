#pragma once

#include "foundation/ZAXSkuManipulatorBase.h"

// A manipulator whose whole figure is highlighted while a handle is pointed at or dragged.
class HighlightingManip : public ZAXSkuManipulatorBase {
 protected:
  using ZAXSkuManipulatorBase::ZAXSkuManipulatorBase;

  bool IsHighlighted() const { return _highlighted; }

 private:
  // The host has moved the figure of that handle already.
  virtual void Follow(int handle, ZAXMathVector2D translation) = 0;

  void Highlight(bool on);
  void OnPreactivate(int handle) override;
  void OnEndPreactivate(int handle) override;
  void OnBeginManipulate(int handle) override;
  void OnManipulate(int handle, const ManipStep& step) override;
  void OnEndManipulate(int handle) override;

  bool _highlighted = false;
};

// Two points that are dragged freely, and the line between them.
class ZAXSkuConicManip : public HighlightingManip {
  ZAX_CLASS(ZAXSkuConicManip, ZAXSkuManipulatorBase)

  explicit ZAXSkuConicManip(ZAXCommand* owner);

  void SetPoints(ZAXMathPoint2D first, ZAXMathPoint2D second);
  std::pair<ZAXMathPoint2D, ZAXMathPoint2D> GetPoints() const { return {_first.dragged, _second.dragged}; }

 private:
  struct Grip {
    ZAXMathPoint2D drawn;
    ZAXMathPoint2D dragged;
  };

  void Follow(int handle, ZAXMathVector2D translation) override;
  void BuildRep() override;
  void DrawCross(int handle, ZAXMathPoint2D at) const;

  Grip _first;
  Grip _second;
};

// The rectangle around an ellipse. Each side slides along an axis and the opposite one mirrors it, so the centre stays.
class ZAXSkuEllipseManip : public HighlightingManip {
  ZAX_CLASS(ZAXSkuEllipseManip, ZAXSkuManipulatorBase)

  explicit ZAXSkuEllipseManip(ZAXCommand* owner);

  void SetEllipse(const ZAXEllipseData& ellipse);
  // Major, then minor. A drag may make the second the larger.
  std::pair<double, double> GetRadii() const { return {_axes[0].radius, _axes[1].radius}; }
  // It turns round when a side is dragged past the centre.
  ZAXMathDirection2D GetMajorDirection() const { return _axes[0].direction; }

 private:
  // Handles 1 and 2 are the ends of the major axis, 3 and 4 those of the minor one.
  struct Axis {
    ZAXMathDirection2D direction = ZAXMathI2D;
    double radius = 0;
    std::array<ZAXMathPoint2D, 2> ends;  // where the sides are drawn, before the host's own move
  };

  void Follow(int handle, ZAXMathVector2D translation) override;
  void BuildRep() override;

  std::array<Axis, 2> _axes;
};
