#pragma once

#include "foundation/ZAXEditor2DDirection.h"
#include "foundation/ZAXEditor2DPoint.h"
#include "foundation/ZAXSkuElementPanel.h"

// The two ends of a line, and its length and angle, kept in step.
class ZAXPanelEdit2DLine : public ZAXSkuElementPanel {
 public:
  static constexpr unsigned kLockStart = 1;
  static constexpr unsigned kLockEnd = 2;
  static constexpr unsigned kLockDirection = 4;
  static constexpr unsigned kLockType = 8;

  struct Values {
    ZAXMathPoint2D start;
    ZAXMathPoint2D end;
    bool operator==(const Values&) const = default;
  };

  ZAXPanelEdit2DLine(ZAXCommand* command, const Values& values);
  void Build(unsigned lockMask) override;

  Values GetValues() const { return {_startFrame->GetPoint(), _endFrame->GetPoint()}; }
  void SetValues(const Values& values);

 private:
  void UpdateDirectionFromPoints();
  void UpdatePointFromDirection();

  ZAXEditor2DPoint* _startFrame;
  ZAXEditor2DPoint* _endFrame;
  ZAXEditor2DDirection* _directionFrame;
  unsigned _lockMask = 0;
};
