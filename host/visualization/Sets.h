#pragma once

#include <list>
#include <unordered_map>

#include "host/system/PathElement.h"
#include "host/visualization/ModelEvents.h"

class ZAXRender;

ZAX_HANDLE(ZAXSO)

// A set of objects in the order of their arrival. A path stands for its leaf: two paths to one object are one member,
// which the object itself finds too. Adding, finding and removing take constant time.
class ZAXSO : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXSO, ZAXBaseUnknown)

  ZAXSO() = default;
  explicit ZAXSO(const ZAXListValZAXBaseUnknown_var& objects) { AddElements(objects); }

  // These answer whether the set has changed, and raise `changed` once if so.
  bool AddElement(const ZAXBaseUnknown_var& object);
  bool AddElements(const ZAXListValZAXBaseUnknown_var& objects);
  bool AddSO(const ZAXSO& other) { return AddElements(other.GetElements()); }
  bool RemoveElement(const ZAXBaseUnknown_var& object);
  bool RemoveIf(const std::function<bool(const ZAXBaseUnknown_var&)>& test);
  bool Empty();

  bool IsMember(const ZAXBaseUnknown_var& object) const;
  int GetSize() const { return static_cast<int>(_members.size()); }
  auto begin() const { return _members.begin(); }
  auto end() const { return _members.end(); }
  // Copies, which stay valid while the set changes.
  ZAXListValZAXBaseUnknown_var GetElements() const { return {begin(), end()}; }
  ZAXPathList GetPaths() const { return GetElements().OfType<ZAXPathElement>(); }

  ZAXEvent<> changed;

 private:
  using Members = std::list<ZAXBaseUnknown_var>;

  bool Insert(const ZAXBaseUnknown_var& object);
  bool Report(bool hasChanged);

  Members _members;
  std::unordered_map<const ZAXBaseUnknown*, Members::iterator> _places;
};

ZAX_HANDLE(ZAXISO)

// The interactive set: what commands show over the model. Members are drawn through ZAXI3DGeoVisu or ZAXI2DGeoVisu,
// afresh at every redraw; `changed` asks for one.
class ZAXISO : public ZAXSO, public ZAXIModelEvents {
  ZAX_CLASS(ZAXISO, ZAXSO)

  // Says that a member looks different now.
  void UpdateElement(const ZAXBaseUnknown_var& object);
  // While connected, the model events of the object count as dispatched to the set.
  void ConnectTo(const ZAXBaseUnknown_var& object);
  void DisconnectFrom(const ZAXBaseUnknown_var& object) { _connections.erase(object.GetImpl()); }
  void Dispatch(const ZAXModelEvent& event) override;

  void Draw(const ZAXRender& render) const;

 private:
  void Hear(const ZAXModelEvent& event);

  std::unordered_map<const ZAXBaseUnknown*, ZAXSubscription> _connections;
};
