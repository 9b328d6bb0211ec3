#pragma once

#include <optional>

#include "host/system/Event.h"
#include "host/system/List.h"
#include "host/visualization/Attributes.h"

// Tells the visualization that an object is to be drawn anew. Features need not: the viewers follow the sketch.
class ZAXModelEvent {
 public:
  explicit ZAXModelEvent(ZAXBaseUnknown_var object) : _object(std::move(object)) {}
  virtual ~ZAXModelEvent() = default;

  const ZAXBaseUnknown_var& GetObject() const { return _object; }
  // What dispatching the event changes, for those that do more than ask for a redraw.
  virtual void Apply() const {}

 private:
  ZAXBaseUnknown_var _object;
};

// The object's shape or properties have changed. The others say what has, though all are drawn anew alike.
using ZAXModify = ZAXModelEvent;
using ZAXSkuModifyMatrixNotification = ZAXModelEvent;
using ZAXSkuModifyNbOccurenceNotification = ZAXModelEvent;
using ZAXSkuModifyObjectListNotification = ZAXModelEvent;
using ZAXSkuModifyTransfoUIModel = ZAXModelEvent;

// Takes the object out of the interactive set that it is dispatched to.
class ZAXDelete : public ZAXModelEvent {
 public:
  using ZAXModelEvent::ZAXModelEvent;
};

// A passing emphasis, which is no part of the model.
struct ZAXVolatileAttributes {
  ZAXColor color;
  int thickness = 1;
};

// Gives an object an emphasis or, with none, takes it away.
class ZAXModifyVolatileGAttr : public ZAXModelEvent {
 public:
  ZAXModifyVolatileGAttr(ZAXBaseUnknown_var object, std::optional<ZAXVolatileAttributes> attributes)
      : ZAXModelEvent(std::move(object)), _attributes(attributes) {}
  void Apply() const override;

 private:
  std::optional<ZAXVolatileAttributes> _attributes;
};

// Leaves elements of a sketch out of the display, or brings them back. The model does not change.
class ZAXSkuModifyRefUnRefNotification : public ZAXModelEvent {
 public:
  ZAXSkuModifyRefUnRefNotification(ZAXBaseUnknown_var sketch, ZAXListValZAXBaseUnknown_var elements, bool shown)
      : ZAXModelEvent(std::move(sketch)), _elements(std::move(elements)), _shown(shown) {}
  void Apply() const override;

 private:
  ZAXListValZAXBaseUnknown_var _elements;
  bool _shown;
};

ZAX_HANDLE(ZAXIModelEvents)

// Answered by previews that the interactive set connects to. Deriving from it is enough.
class ZAXIModelEvents : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIModelEvents)

  virtual void Dispatch(const ZAXModelEvent& event);

  ZAXEvent<const ZAXModelEvent&> dispatched;
};

class ZAXExtIModelEvents : public ZAXExtension, public ZAXIModelEvents {
  ZAX_CLASS(ZAXExtIModelEvents, ZAXExtension)
};

// Dispatches an event about any object, through its model events if it has some.
void DispatchModelEvent(const ZAXModelEvent& event);
