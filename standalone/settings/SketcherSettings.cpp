/*
 * Stores sketcher options and tells listeners about changes in batches. A setter writes its value
 * at once and, if asked to notify, queues the notification for that group of options. Commit then
 * sends what is queued, so listeners hear nothing of a change before it.
 */
#include "host/settings/SketcherSettings.h"

ZAXSketcherSettings* ZAXSketcherSettings::GetSketcherSettings() {
  static ZAXSketcherSettingsForPart settings;
  return &settings;
}

void ZAXSketcherSettings::SetCreateCstDim(bool on, bool notify) {
  // Automatic dimensions depend on this setting, and their header listens to the second notification.
  if (notify && on != _createCstDim) _pending.AppendUnique(&_geomUIModification);
  // Write must follow the comparison above, because it overwrites the value compared there.
  Write(_createCstDim, on, notify, _cpltModification);
}

void ZAXSketcherSettings::SetSnapGrid(bool on, bool notify) { Write(_snapGrid, on, notify, _snapModification); }

void ZAXSketcherSettings::SetCreateCstCplt(bool on, bool notify) {
  Write(_createCstCplt, on, notify, _cpltModification);
}

void ZAXSketcherSettings::SetAutoCreateDimCst(bool on, bool notify) {
  Write(_autoCreateDimCst, on, notify, _cpltModification);
}

void ZAXSketcherSettings::SetDisplayGrid(bool on, bool notify) { Write(_displayGrid, on, notify, _gridModification); }

void ZAXSketcherSettings::SetParam3DGrid(bool on, bool notify) {
  Write(_param3DGrid, on, notify, _param3DGridModification);
}

void ZAXSketcherSettings::SetDiagElts(bool on, bool notify) { Write(_diagElts, on, notify, _geomUIModification); }

void ZAXSketcherSettings::SetCursorCoordinates(bool on, bool notify) {
  Write(_cursorCoordinates, on, notify, _geomUIModification);
}

void ZAXSketcherSettings::SetGeometryConnection(bool on, bool notify) {
  Write(_geometryConnection, on, notify, _cpltModification);
}

void ZAXSketcherSettings::SetMiddlePointWarning(bool on, bool notify) {
  Write(_middlePointWarning, on, notify, _cpltModification);
}

void ZAXSketcherSettings::Write(bool& setting, bool on, bool notify, ZAXEvent<>& notification) {
  // The exchange stores the value even when notify is false; setting the same value again queues
  // nothing.
  if (std::exchange(setting, on) != on && notify) _pending.AppendUnique(&notification);
}

void ZAXSketcherSettings::Commit() {
  // The queue is emptied before the calls, so a listener that changes a setting adds to a fresh
  // queue and not to the one being walked.
  const auto pending = std::exchange(_pending, {});
  for (const auto* notification : pending) (*notification)();
  // Turning on SetCreateCstDim with notify queues two notifications, so that one change is enough
  // to send this one too.
  if (pending.size() > 1) _multiModification();
}
