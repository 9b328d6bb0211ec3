#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "host/system.h"
#include "host/system/Color.h"

ZAX_HANDLE(ZAXISpecObject)
ZAX_HANDLE(ZAXIAlias)
ZAX_HANDLE(ZAXIDescendants)
ZAX_HANDLE(ZAXIMechanicalProperties)
ZAX_HANDLE(ZAXIVisProperties)
ZAX_HANDLE(ZAXIPrtPart)

// A feature. It keeps its identity through undo and redo. Once deleted or undone it IsNull: it can still be read,
// and refuses every change.
class ZAXISpecObject : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISpecObject)

  // "Line.1", unless it was given an alias.
  virtual ZAXString GetName() const = 0;
  // The late type: "2DLine", "PRTSketch".
  const ZAXString& GetType() const { return IsA(); }
  virtual ZAXISpecObject_var GetFather() const = 0;
};

class ZAXIAlias : public virtual ZAXISpecObject {
  ZAX_INTERFACE(ZAXIAlias)

  ZAXString GetAlias() const { return GetName(); }
  // An empty alias brings the default name back.
  virtual void SetAlias(const ZAXString& alias) = 0;
};

class ZAXIDescendants : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIDescendants)

  // Everything below, at any depth, oldest first.
  virtual ZAXList<ZAXISpecObject_var> GetAllChildren() const = 0;
  // The same one by one, without a list that holds them all: a large sketch has no room in the caches for that.
  virtual void ForEachChild(const std::function<void(ZAXISpecObject&)>& visit) const {
    for (const auto& child : GetAllChildren()) {
      if (child) visit(*child);
    }
  }

  // Those that answer the interface: `sketch->GetChildren<ZAXI2DCurve>()`.
  template <class Interface>
  ZAXList<Handle<Interface>> GetChildren() const {
    return GetAllChildren().template OfType<Interface>();
  }
};

// A feature that can be switched off without being deleted.
class ZAXIMechanicalProperties : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIMechanicalProperties)

  virtual bool IsInactive() const = 0;
  virtual void Activate() = 0;
  virtual void Inactivate() = 0;
};

enum class ZAXPointSymbol : std::uint8_t { Default = 0, Circle = 4, Square = 6 };

// How a feature is drawn. The viewers follow by themselves, and so does undo.
class ZAXIVisProperties : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIVisProperties)

  // What is hidden is not picked or snapped to either.
  virtual bool IsShown() const = 0;
  virtual void SetShown(bool shown) = 0;
  // Previews are made unpickable, which also stops the pointer from snapping to them.
  virtual bool IsPickable() const = 0;
  virtual void SetPickable(bool pickable) = 0;
  // None: the colour of its type and solving status.
  virtual std::optional<ZAXColor> GetColor() const = 0;
  virtual void SetColor(std::optional<ZAXColor> color) = 0;
  virtual ZAXPointSymbol GetSymbol() const = 0;
  virtual void SetSymbol(ZAXPointSymbol symbol) = 0;
};

// The root of the features.
class ZAXIPrtPart : public virtual ZAXISpecObject, public virtual ZAXIDescendants {
  ZAX_INTERFACE(ZAXIPrtPart)
};
