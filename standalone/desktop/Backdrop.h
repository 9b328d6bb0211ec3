#pragma once

#include <QImage>

#include "host/frame/Editor.h"
#include "standalone/desktop/Canvas.h"
#include "standalone/part/SolidView.h"

// The part's solids behind the sketch. Their picture is kept until they or the view change.
class Backdrop {
 public:
  explicit Backdrop(const ZAXViewer& viewer) : _viewer(viewer) {}

  // Takes note of what there is to show now, and answers whether that has changed.
  bool Refresh();
  void Paint(QPainter& painter, const Projection& projection);

 private:
  void Render(const Projection& projection, double pixelRatio);

  const ZAXViewer& _viewer;
  model::SolidView _view;
  std::optional<Projection> _projection;
  QImage _image;
};

// Outlines the solids and cells of the set, and tints their faces.
void EmphasizeSolids(QPainter& painter, const Projection& projection, const ZAXViewer& viewer, const ZAXPathSet& set,
                     ZAXColor color);
// Where the solids that are shown lie on the screen's plane.
ZAXMathBox2D BoxOfSolids(const ZAXMathPlane& screen);
