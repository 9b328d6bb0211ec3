#pragma once

#include <QImage>
#include <unordered_set>

#include "standalone/desktop/Backdrop.h"
#include "standalone/desktop/Figures.h"

// The picture of the sketch. What stands still is kept as an image, in which only what has changed is painted anew;
// what changes while the pointer moves is left out of the image and drawn over it. So a repaint costs what moves,
// whatever the size of the sketch.
class Scene {
 public:
  Scene(model::Sketch& sketch, const ZAXViewer& viewer);

  // After an input that was no move: colours by status are brought up to date, and what moved may now stand still.
  void Settle() { _settle = true; }
  // What lies behind the sketch has changed.
  void Invalidate() { _stale = _image.rect(); }

  // False when, to keep up with the user, it only stretched the last picture; it must be asked again without `hasty`.
  bool Paint(QPainter& painter, const Projection& projection, bool hasty);
  // The constraints within `reach` pixels, the nearest first.
  std::vector<model::Feature*> PickConstraints(QPointF pixel, double reach) const;

 private:
  struct Item {
    Handle<model::Feature> feature;
    ZAXGraphicAttributeSet style;
    QRectF box;  // In the image; empty for what is not in it.
  };
  // Oldest first.
  using Items = std::map<std::uint64_t, Item>;

  void Notice(model::Feature& feature);
  void DoubtStyle(model::Feature& feature);
  void TakeChanges();
  void Reset(const Projection& projection, double pixelRatio);
  void SettleItems();
  void Restyle(std::uint64_t id, Item& item);
  void Place(Item& item);
  void PaintStale();
  void PaintBackground(QPainter& painter);
  void Draw(ZAXRenderTarget& target, const Item& item) const;
  void DrawLayers(QPainter& painter, const std::vector<const Item*>& items) const;

  model::Sketch& _sketch;
  const ZAXViewer& _viewer;
  Backdrop _backdrop{_viewer};
  ZAXEventSubscriber _subscriptions;

  std::map<std::uint64_t, Handle<model::Feature>> _changed;
  Items _still;
  Items _moving;
  std::map<std::uint64_t, const Item*> _constraints;  // Those that are still.
  // Whose style the next settling must ask for again.
  std::unordered_set<std::uint64_t> _doubted;
  bool _doubtsAll = false;
  bool _showsDiagnosis = false;

  std::optional<Projection> _projection;
  QImage _image;
  QRectF _stale;
  bool _settle = true;
  bool _isSlow = false;
};
