/*
 * Paints the sketch from two sets of items: those at rest, drawn into an image, and those that
 * moved, drawn over it at each full paint. Callbacks only note what changed or whose style is in
 * doubt; the work waits for Paint. There TakeChanges lifts changed items out of the image,
 * SettleItems puts them back once Settle was called, and PaintStale redraws the part of the image
 * that either has touched. An item's box ties it to that part, so it must cover all that the image
 * shows of the item.
 */
#include "standalone/desktop/Scene.h"

#include <QElapsedTimer>

#include "host/settings.h"
#include "host/sketch.h"
#include "host/sketch/Display.h"
#include "standalone/constraint/Solving.h"
#include "standalone/desktop/Look.h"
#include "standalone/visualization/ModelDisplay.h"

namespace {

constexpr int kSlowPicture = 40;  // milliseconds

// The part of the sketch's plane that the view shows; empty when it is seen edge-on.
ZAXMathBox2D VisibleBox(const ZAXViewer& viewer, QSizeF size) {
  // The four corners of the view, at half its size either way from the middle, are sent as rays
  // onto the plane. A corner whose ray misses the plane adds nothing.
  const ZAXMathPlane& plane = viewer.Get2DModePlane();
  ZAXMathBox2D box;
  for (const double x : {-0.5, 0.5}) {
    for (const double y : {-0.5, 0.5}) {
      const auto corner = plane.Intersect(viewer.GetMainViewpoint().RayAt({x * size.width(), y * size.height()}));
      if (corner) box.Add(plane.Project(*corner));
    }
  }
  return box;
}

}  // namespace

Scene::Scene(model::Sketch& sketch, const ZAXViewer& viewer) : _sketch(sketch), _viewer(viewer) {
  // Features that exist already raise no change, so they are queued by hand and enter by the same
  // path as later ones.
  for (const auto& feature : sketch.AllFeatures()) Notice(*feature);
  _subscriptions.AddCallback(sketch.changed, [this](model::Feature& feature, model::Change change) {
    if (change != model::Change::Users) Notice(feature);
    if (change == model::Change::Appearance) DoubtStyle(feature);
  });
  _subscriptions.AddCallback(constraint::Solving::Of(sketch).verdictLapsed,
                             [this](model::Feature& feature) { DoubtStyle(feature); });
  _subscriptions.AddCallback(Query<ZAXIDimProvider>(&sketch)->GetFilter().updated, [this] { _doubtsAll = true; });
  _subscriptions.AddCallback(ModelDisplay::Get().changed, [this](const ZAXModelEvent&) { _doubtsAll = true; });
}

// Its users are hidden with it, and some show its status.
void Scene::DoubtStyle(model::Feature& feature) {
  _doubted.insert(feature.Id());
  feature.ForEachUser([this](model::Feature& user) { _doubted.insert(user.Id()); });
}

void Scene::Notice(model::Feature& feature) { _changed.emplace(feature.Id(), &feature); }

void Scene::TakeChanges() {
  // The queue is emptied before the loop. It holds one entry per feature, however often that
  // feature changed since the last paint.
  for (auto& [id, feature] : std::exchange(_changed, {})) {
    if (const auto still = _still.find(id); still != _still.end()) {
      _stale |= still->second.box;
      // The entry stays in _still, hidden and with an empty box, so that the pointer in
      // _constraints keeps its target. The old box has joined the stale area, which wipes the
      // figure from the image.
      still->second.box = {};
      _moving[id].style = std::exchange(still->second.style, {.hidden = true});
    }
    if (feature->IsNull()) {
      _moving.erase(id);
      // Goes before the entry in _still that it points to.
      _constraints.erase(id);
      _still.erase(id);
      continue;
    }
    // Until the next settling it keeps the colour of its status, which would be dear to ask for at every move.
    Item& item = _moving[id];
    const bool keepsColor = !item.style.hidden && feature->IsPickable() && (item.feature || _still.contains(id));
    const ZAXColor color = item.style.color;
    item = {feature, StyleOf(*feature, false)};
    if (keepsColor) item.style.color = color;
  }
}

void Scene::Reset(const Projection& projection, double pixelRatio) {
  _projection = projection;
  // The image is sized in device pixels but painted in the view's own: an area of 800 by 600 at a
  // ratio of 2 gives 1600 by 1200.
  _image = QImage((projection.GetArea().size() * pixelRatio).toSize(), QImage::Format_RGB32);
  _image.setDevicePixelRatio(pixelRatio);
  _stale = projection.GetArea();
  // Boxes are in pixels of the projection, so a new one makes them all invalid.
  for (auto& [id, item] : _still) Place(item);
}

void Scene::Place(Item& item) {
  // The item is drawn once into a probe, which only measures. Both the box it leaves and the box
  // it takes become stale, the one to be wiped and the other to be painted.
  Probe probe(*_projection);
  Draw(probe, item);
  _stale |= std::exchange(item.box, probe.GetBox());
  _stale |= item.box;
}

void Scene::Restyle(std::uint64_t id, Item& item) {
  // Its entry in _still must stay hidden, or it would be painted into the image and over it as
  // well.
  if (_moving.contains(id)) return;
  const auto style = StyleOf(*item.feature, true);
  if (std::exchange(item.style, style) != style) Place(item);
}

void Scene::SettleItems() {
  std::erase_if(_moving, [this](const auto& entry) {
    const auto& [id, item] = entry;
    // A preview is about to move again.
    if (!item.feature->IsPickable()) return false;
    // It enters hidden, so that Restyle sees a difference for any visible style and places it.
    // That has to wait until this loop has taken it out of _moving, as Restyle passes over what is
    // there.
    const Item& still = _still[id] = {item.feature, {.hidden = true}};
    if (!item.feature->AsElement()) _constraints.emplace(id, &still);
    _doubted.insert(id);
    return true;
  });
  const bool showsDiagnosis = ZAXSketcherSettings::GetSketcherSettings()->GetDiagElts();
  _doubtsAll |= std::exchange(_showsDiagnosis, showsDiagnosis) != showsDiagnosis;
  if (std::exchange(_doubtsAll, false)) {
    for (auto& [id, item] : _still) Restyle(id, item);
  }
  for (const std::uint64_t id : std::exchange(_doubted, {})) {
    if (const auto still = _still.find(id); still != _still.end()) Restyle(id, still->second);
  }
}

void Scene::Draw(ZAXRenderTarget& target, const Item& item) const {
  if (!item.style.hidden) DrawFeature(ZAXRender(target, &_viewer).Styled(item.style), *item.feature);
}

void Scene::DrawLayers(QPainter& painter, const std::vector<const Item*>& items) const {
  Canvas canvas(painter, *_projection);
  // Layers are the outer loop, so a higher priority covers a lower one whatever the age; within a
  // layer the given order holds.
  for (int layer = 0; layer < static_cast<int>(Layer::Count); ++layer) {
    for (const Item* item : items) {
      if (item->style.priority == layer) Draw(canvas, *item);
    }
  }
}

void Scene::PaintBackground(QPainter& painter) {
  painter.fillRect(_projection->GetArea(), ToQt(Colors::kPaper));
  Canvas canvas(painter, *_projection);
  const ZAXRender render(canvas, &_viewer);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const ZAXMathBox2D visible = VisibleBox(_viewer, _projection->GetArea().size());
  if (!visible.IsEmpty()) DrawPaper(render, visible);
  _backdrop.Paint(painter, *_projection);
}

void Scene::PaintStale() {
  // Rounded outwards to whole pixels, so that no half-covered edge is left over: 10.2 to 20.7
  // becomes 10 to 21.
  const QRect area = std::exchange(_stale, {}).toAlignedRect();
  if (area.isEmpty()) return;
  std::vector<const Item*> items;
  for (const auto& [id, item] : _still) {
    if (item.box.intersects(area)) items.push_back(&item);
  }
  QPainter painter(&_image);
  // Items that only reach into the area are drawn whole, but their pixels outside it stay as they
  // are.
  painter.setClipRect(area);
  PaintBackground(painter);
  DrawLayers(painter, items);
}

bool Scene::Paint(QPainter& painter, const Projection& projection, bool hasty) {
  const bool isNewView = _projection != projection;
  // The old picture is stretched only if the last full paint of a new view took over 40
  // milliseconds. Queued changes and _projection are left alone, so the next full paint still sees
  // a new view.
  if (const auto place =
          isNewView && hasty && _isSlow && _projection ? _projection->PlaceIn(projection) : std::nullopt) {
    painter.fillRect(projection.GetArea(), ToQt(Colors::kPaper));
    painter.drawImage(*place, _image);
    return false;
  }
  QElapsedTimer timer;
  timer.start();
  // The order matters: changed items leave the image before Reset measures the rest, settling
  // needs the new projection to place items, and only then is the stale area complete.
  TakeChanges();
  if (isNewView) Reset(projection, painter.device()->devicePixelRatio());
  if (_backdrop.Refresh()) _stale = projection.GetArea();
  if (std::exchange(_settle, false)) SettleItems();
  PaintStale();
  if (isNewView) _isSlow = timer.elapsed() > kSlowPicture;

  painter.drawImage(0, 0, _image);
  std::vector<const Item*> moving;
  for (const auto& [id, item] : _moving) moving.push_back(&item);
  DrawLayers(painter, moving);
  return true;
}

std::vector<model::Feature*> Scene::PickConstraints(QPointF pixel, double reach) const {
  std::multimap<double, model::Feature*> near;
  for (const auto& [id, item] : _constraints) {
    // The box is a cheap first test. It also rules out constraints that are moving, since theirs
    // is empty.
    if (!item->box.contains(pixel) || item->feature.IsNull() || !item->feature->IsPickable()) continue;
    Probe probe(*_projection, pixel);
    Draw(probe, *item);
    if (probe.GetDistance() <= reach) near.emplace(probe.GetDistance(), item->feature.Get());
  }
  const auto features = std::views::values(near);
  return {features.begin(), features.end()};
}
