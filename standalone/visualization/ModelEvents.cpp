/*
 * Keeps one shared record of emphasised and left-out objects, fed by model events.
 * DispatchModelEvent sends an event through its object if that can dispatch, and otherwise
 * straight to Publish, which applies and announces it.
 */
#include "standalone/visualization/ModelDisplay.h"

ModelDisplay& ModelDisplay::Get() {
  // Never destroyed: the objects it holds must not outlive their library at exit.
  static ModelDisplay& display = *new ModelDisplay;
  return display;
}

const ZAXVolatileAttributes* ModelDisplay::FindEmphasis(const ZAXBaseUnknown_var& object) const {
  const auto found = _emphases.find(object);
  return found == _emphases.end() ? nullptr : &found->second;
}

void ModelDisplay::SetEmphasis(const ZAXBaseUnknown_var& object,
                               const std::optional<ZAXVolatileAttributes>& attributes) {
  // Erased first because emplace leaves an existing entry as it is. Without attributes, the
  // erasure alone ends the emphasis.
  _emphases.erase(object);
  if (attributes) _emphases.emplace(object, *attributes);
}

void ModelDisplay::SetLeftOut(const ZAXBaseUnknown_var& object, bool leftOut) {
  _leftOut.erase(object);
  if (leftOut) _leftOut.insert(object);
}

void ZAXModifyVolatileGAttr::Apply() const { ModelDisplay::Get().SetEmphasis(GetObject(), _attributes); }

void ZAXSkuModifyRefUnRefNotification::Apply() const {
  for (const auto& element : _elements) ModelDisplay::Get().SetLeftOut(element, !_shown);
}

static void Publish(const ZAXModelEvent& event) {
  // Applied before it is announced, so that listeners to changed read the new state.
  event.Apply();
  ModelDisplay::Get().changed(event);
}

void ZAXIModelEvents::Dispatch(const ZAXModelEvent& event) {
  Publish(event);
  dispatched(event);
}

void DispatchModelEvent(const ZAXModelEvent& event) {
  if (const auto events = event.GetObject().As<ZAXIModelEvents>()) return events->Dispatch(event);
  Publish(event);
}
