#include "standalone/visualization/Display.h"

Display& Display::Get() {
  // Never destroyed: the objects it holds must not outlive their library at exit.
  static Display& display = *new Display;
  return display;
}

const ZAXVolatileAttributes* Display::FindEmphasis(const ZAXBaseUnknown_var& object) const {
  const auto found = _emphases.find(object);
  return found == _emphases.end() ? nullptr : &found->second;
}

void Display::SetEmphasis(const ZAXBaseUnknown_var& object, const std::optional<ZAXVolatileAttributes>& attributes) {
  _emphases.erase(object);
  if (attributes) _emphases.emplace(object, *attributes);
}

void Display::SetLeftOut(const ZAXBaseUnknown_var& object, bool leftOut) {
  _leftOut.erase(object);
  if (leftOut) _leftOut.insert(object);
}

void ZAXModifyVolatileGAttr::Apply() const { Display::Get().SetEmphasis(GetObject(), _attributes); }

void ZAXSkuModifyRefUnRefNotification::Apply() const {
  for (const auto& element : _elements) Display::Get().SetLeftOut(element, !_shown);
}

static void Publish(const ZAXModelEvent& event) {
  event.Apply();
  Display::Get().changed(event);
}

void ZAXIModelEvents::Dispatch(const ZAXModelEvent& event) {
  Publish(event);
  dispatched(event);
}

void DispatchModelEvent(const ZAXModelEvent& event) {
  if (const auto events = event.GetObject().As<ZAXIModelEvents>()) return events->Dispatch(event);
  Publish(event);
}
