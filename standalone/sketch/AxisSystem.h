#pragma once

#include "standalone/sketch/Analytic.h"

namespace model {

// The origin and the two axes: a point and two unlimited lines that can be neither changed nor deleted.
class AxisSystem : public Feature, public virtual ZAXI2DAxis {
 public:
  explicit AxisSystem(Sketch& sketch);

  Point& Origin() const { return *_origin; }
  Line& H() const { return *_h; }
  Line& V() const { return *_v; }

  ZAXI2DPoint_var GetOrigin() const override { return _origin; }
  ZAXI2DDirection_var GetHDirection() const override { return _h.As<ZAXI2DDirection>(); }
  ZAXI2DDirection_var GetVDirection() const override { return _v.As<ZAXI2DDirection>(); }
  bool Contains(const ZAXBaseUnknown_var& element) const override {
    return element == _origin || element == _h || element == _v;
  }

 protected:
  bool CanBeDeleted() const override { return false; }

 private:
  Handle<Point> _origin;
  Handle<Line> _h;
  Handle<Line> _v;
};

}  // namespace model
