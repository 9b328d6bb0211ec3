// Handles: figures in the interactive set that the user points at, clicks and drags.
#pragma once

#include "host/command/Command.h"
#include "host/visualization/Reps.h"

enum class ZAXManipulationStyle { Passive = 0, AlongDirection = 1, InPlane = 2, AboutPoint = 3, AboutLine = 4 };

enum class ZAXManipulatorEvent {
  Preactivate,  // The pointer comes over the handle,
  EndPreactivate,
  Activate,  // presses it,
  EndActivate,
  BeginManipulate,  // drags it.
  Manipulate,
  EndManipulate,
};

// What a handle sends to its father.
class ZAXManipulatorNotification : public ZAXNotification {
  ZAX_CLASS(ZAXManipulatorNotification, ZAXNotification)

  explicit ZAXManipulatorNotification(ZAXManipulatorEvent happened) : event(happened) {}

  const ZAXManipulatorEvent event;
};

// A step of a drag, with the movement since the step before. The handle's figure has made it already.
template <class Transformation>
class ZAXDragNotification : public ZAXManipulatorNotification {
 public:
  explicit ZAXDragNotification(const Transformation& step)
      : ZAXManipulatorNotification(ZAXManipulatorEvent::Manipulate), transformation(step) {}

  const Transformation transformation;
};

using ZAXTransformationNotification = ZAXDragNotification<ZAXMathTransformation>;
using ZAXTransformation2DNotification = ZAXDragNotification<ZAXMathTransformation2D>;

ZAX_HANDLE(ZAXVisuHandle)

// It is picked on the lines and markers that its bag draws. Drags move the bag, and nothing moves it back.
class ZAXVisuHandle : public ZAXCommand, public ZAXI3DGeoVisu {
  ZAX_CLASS(ZAXVisuHandle, ZAXCommand)

  ZAXVisuHandle(ZAXCommand* father, ZAXString name, ZAXManipulationStyle style)
      : ZAXCommand(father, std::move(name)), _style(style) {}

  ZAXManipulationStyle GetStyle() const { return _style; }
  bool IsDraggable() const { return _style != ZAXManipulationStyle::Passive; }

  // Follows the pointer between two positions in the plane, as far as its style lets it, and tells its father.
  virtual void Drag(const ZAXMathPlane& plane, ZAXMathPoint2D from, ZAXMathPoint2D to) = 0;

 private:
  ZAXManipulationStyle _style;
};

class ZAX2DVisuHandle : public ZAXVisuHandle {
  ZAX_CLASS(ZAX2DVisuHandle, ZAXVisuHandle)

  ZAX2DVisuHandle(ZAXCommand* father, ZAXString name, Handle<ZAX2DBagRep> bag, ZAXManipulationStyle style)
      : ZAXVisuHandle(father, std::move(name), style), _bag(std::move(bag)) {}

  void SetTranslationDirection(ZAXMathVector2D direction) { _direction = Direction(direction); }
  void SetRotationPoint(ZAXMathPoint2D point) { _pivot = point; }

  ZAXRep_var BuildRep() override { return _bag; }
  void Drag(const ZAXMathPlane& plane, ZAXMathPoint2D from, ZAXMathPoint2D to) override;

 private:
  ZAXMathTransformation2D GetStep(ZAXMathPoint2D from, ZAXMathPoint2D to) const;

  Handle<ZAX2DBagRep> _bag;
  ZAXMathDirection2D _direction = ZAXMathI2D;
  ZAXMathPoint2D _pivot;
};

class ZAX3DVisuHandle : public ZAXVisuHandle {
  ZAX_CLASS(ZAX3DVisuHandle, ZAXVisuHandle)

  ZAX3DVisuHandle(ZAXCommand* father, ZAXString name, Handle<ZAX3DBagRep> bag, ZAXManipulationStyle style)
      : ZAXVisuHandle(father, std::move(name), style), _bag(std::move(bag)) {}

  void SetTranslationDirection(const ZAXMathVector& direction) { _direction = Direction(direction); }
  void SetTranslationPlane(const ZAXMathPlane& plane) { _plane = plane; }
  void SetRotationLine(const ZAXMathLine& line) { _axis = line; }

  ZAXRep_var BuildRep() override { return _bag; }
  void Drag(const ZAXMathPlane& plane, ZAXMathPoint2D from, ZAXMathPoint2D to) override;

 private:
  ZAXMathTransformation GetStep(const ZAXMathPoint& from, const ZAXMathPoint& to) const;

  Handle<ZAX3DBagRep> _bag;
  ZAXMathDirection _direction = ZAXMathI;
  ZAXMathPlane _plane;
  ZAXMathLine _axis{ZAXMathO, ZAXMathK};
};
