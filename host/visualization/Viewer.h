// Viewers, as plain objects that a window shows. Pixels count from the centre of the view, rightwards and upwards.
#pragma once

#include "host/system/Event.h"
#include "host/visualization/Reps.h"

// A parallel projection.
class ZAXViewpoint {
 public:
  // Its origin is the centre of the view, its directions point right and up, its normal at the eye.
  const ZAXMathPlane& GetScreenPlane() const { return _screen; }
  ZAXMathDirection GetSightDirection() const { return -_screen.GetNormal(); }
  // Pixels to a model millimetre.
  double GetZoom() const { return _zoom; }
  void Set(const ZAXMathPlane& screen, double zoom);

  ZAXMathPoint2D PixelOf(const ZAXMathPoint& point) const;
  ZAXMathLine RayAt(ZAXMathPoint2D pixel) const;

  // Heeded by whoever lets the user turn the view.
  bool rotationLocked = false;
  ZAXEvent<> modified;

 private:
  ZAXMathPlane _screen;
  double _zoom = 10;
};

// What is drawn over the view and stays put when that moves. Its coordinates are pixels.
class ZAX2DViewpoint {
 public:
  void AddFurtiveRep(ZAXRep_var rep) { _reps.push_back(std::move(rep)); }
  void RemoveFurtiveRep(const ZAXRep_var& rep) { std::erase(_reps, rep); }
  const std::vector<ZAXRep_var>& GetFurtiveReps() const { return _reps; }

 private:
  std::vector<ZAXRep_var> _reps;
};

struct ZAXMouseEvent {
  ZAXMathPoint2D pixel;
  bool shift = false;
  bool control = false;
};

ZAX_HANDLE(ZAXViewer)

class ZAXViewer : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXViewer, ZAXBaseUnknown)

  ~ZAXViewer() override;

  // The viewer of the sketch; null while there is none.
  static ZAXViewer* GetCurrentViewer();
  void MakeCurrent();

  ZAXViewpoint& GetMainViewpoint() { return _viewpoint; }
  const ZAXViewpoint& GetMainViewpoint() const { return _viewpoint; }
  ZAX2DViewpoint& GetOverlayViewpoint() { return _overlay; }

  // The plane in which 2D representations lie.
  const ZAXMathPlane& Get2DModePlane() const { return _plane; }
  void Set2DModePlane(const ZAXMathPlane& plane) { _plane = plane; }
  // The pixel of a position in that plane.
  ZAXMathPoint2D PixelOf(ZAXMathPoint2D position) const { return _viewpoint.PixelOf(_plane.EvalPoint(position)); }

  double GetPixelsPerMM() const { return _pixelsPerMM; }
  void SetGraphicSize(ZAXMathVector2D pixels) { _size = pixels; }

  const std::optional<ZAXMouseEvent>& GetLastMouseEvent() const { return _lastMouseEvent; }
  void SetLastMouseEvent(const ZAXMouseEvent& event) { _lastMouseEvent = event; }

  void AddRep(ZAXRep_var rep) { _reps.push_back(std::move(rep)); }
  // Pans and zooms so that the representations that were added fill the view.
  void Reframe();
  // Asks the window, through `drawRequested`, to call Render.
  void Draw() { drawRequested(); }
  // Draws the representations that were added, then the overlay.
  void Render(ZAXRenderTarget& target) const;

  ZAXEvent<> drawRequested;

 private:
  ZAXViewpoint _viewpoint;
  ZAX2DViewpoint _overlay;
  ZAXMathPlane _plane;
  double _pixelsPerMM = 4;
  ZAXMathVector2D _size{320, 240};
  std::optional<ZAXMouseEvent> _lastMouseEvent;
  std::vector<ZAXRep_var> _reps;
};

ZAX_HANDLE(ZAX3DViewer)

// A viewer whose view can be turned.
class ZAX3DViewer : public ZAXViewer {
  ZAX_CLASS(ZAX3DViewer, ZAXViewer)
};

bool QOV_Is3DViewer();

// From model to display coordinates. The part is edited by itself, not placed in an assembly, so they are the same.
constexpr ZAXMathTransformation2D QOV_GetAbsoluteMatrixToApplyfor2D() { return {}; }
constexpr ZAXMathTransformation QOV_GetAbsoluteMatrixToApplyfor3D() { return {}; }
constexpr ZAXMathPoint QOV_GetAbsolutePositionForISODisplay(const ZAXMathPoint& point) {
  return QOV_GetAbsoluteMatrixToApplyfor3D() * point;
}
