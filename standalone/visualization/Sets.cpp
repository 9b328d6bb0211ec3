/*
 * Keeps ordered sets of objects without duplicates and draws the interactive one. _members holds
 * the order and _places finds a member's position in it, so the two must change together. Changes
 * go through Report, which raises changed once for a whole batch and not at all if nothing
 * changed. The interactive set also hears model events, which remove or refresh its members.
 */
#include "host/visualization/Sets.h"

#include "host/visualization/Reps.h"

namespace {

// A path counts as its leaf, so two paths to one leaf are one member, and the leaf alone is enough
// to find or remove it.
const ZAXBaseUnknown* KeyOf(const ZAXBaseUnknown_var& object) {
  const auto path = object.As<ZAXPathElement>();
  return path ? path->GetLeaf().GetImpl() : object.GetImpl();
}

ZAXRep_var RepOf(const ZAXBaseUnknown_var& object) {
  // An object with both visualizations is drawn by its 3D one.
  if (const auto visu = object.As<ZAXI3DGeoVisu>()) return visu->BuildRep();
  const auto visu = object.As<ZAXI2DGeoVisu>();
  return visu ? visu->BuildRep() : nullptr;
}

}  // namespace

bool ZAXSO::Insert(const ZAXBaseUnknown_var& object) {
  if (!object) return false;
  const auto [place, isNew] = _places.try_emplace(KeyOf(object));
  if (isNew) place->second = _members.insert(_members.end(), object);
  return isNew;
}

bool ZAXSO::Report(bool hasChanged) {
  if (hasChanged) changed();
  return hasChanged;
}

bool ZAXSO::AddElement(const ZAXBaseUnknown_var& object) { return Report(Insert(object)); }

bool ZAXSO::AddElements(const ZAXListValZAXBaseUnknown_var& objects) {
  bool added = false;
  // The |= still calls Insert once added is true, where a short-circuiting || would skip the
  // remaining objects.
  for (const auto& object : objects) added |= Insert(object);
  return Report(added);
}

// Members are let go only once the set is whole again, since their destructors may come back to it.
bool ZAXSO::RemoveElement(const ZAXBaseUnknown_var& object) {
  Members removed;
  if (const auto place = _places.extract(KeyOf(object))) removed.splice(removed.end(), _members, place.mapped());
  return Report(!removed.empty());
}

bool ZAXSO::RemoveIf(const std::function<bool(const ZAXBaseUnknown_var&)>& test) {
  Members removed;
  for (auto next = _members.begin(); next != _members.end();) {
    // Stepped past before the splice, which moves this node into the other list; advancing from it
    // afterwards would leave _members.
    const auto member = next++;
    if (!test(*member)) continue;
    _places.erase(KeyOf(*member));
    removed.splice(removed.end(), _members, member);
  }
  return Report(!removed.empty());
}

bool ZAXSO::Empty() {
  return RemoveIf([](const auto&) { return true; });
}

bool ZAXSO::IsMember(const ZAXBaseUnknown_var& object) const { return _places.contains(KeyOf(object)); }

void ZAXISO::UpdateElement(const ZAXBaseUnknown_var& object) {
  if (IsMember(object)) changed();
}

void ZAXISO::ConnectTo(const ZAXBaseUnknown_var& object) {
  if (const auto events = object.As<ZAXIModelEvents>()) {
    // Keyed by object, so connecting to the same one again replaces the entry instead of adding a
    // second.
    _connections[object.GetImpl()] = events->dispatched.Subscribe([this](const ZAXModelEvent& event) { Hear(event); });
  }
}

void ZAXISO::Dispatch(const ZAXModelEvent& event) {
  // Publishes the event first, so its effect on the display is in place when Hear raises changed.
  ZAXIModelEvents::Dispatch(event);
  Hear(event);
}

void ZAXISO::Hear(const ZAXModelEvent& event) {
  if (dynamic_cast<const ZAXDelete*>(&event)) {
    RemoveElement(event.GetObject());
  } else {
    UpdateElement(event.GetObject());
  }
}

void ZAXISO::Draw(const ZAXRender& render) const {
  for (const auto& member : GetElements()) {
    if (const auto rep = RepOf(member)) rep->Draw(render);
  }
}
