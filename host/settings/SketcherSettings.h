#pragma once

#include "host/system.h"
#include "host/system/Color.h"

// The user's options. A setter with `notify` has its notification sent by the next Commit.
class ZAXSketcherSettings : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXSketcherSettings, ZAXBaseUnknown)

  using Getter = bool (ZAXSketcherSettings::*)() const;
  using Setter = void (ZAXSketcherSettings::*)(bool on, bool notify);
  using Notification = ZAXEvent<>& (ZAXSketcherSettings::*)();

  // Never null.
  static ZAXSketcherSettings* GetSketcherSettings();

  // What Commit sends, for the group of each setting that has changed.
  ZAXEvent<>& SnapModification() { return _snapModification; }
  ZAXEvent<>& CpltModification() { return _cpltModification; }
  ZAXEvent<>& GridModification() { return _gridModification; }
  ZAXEvent<>& GeomUIModification() { return _geomUIModification; }
  ZAXEvent<>& Param3DGridModification() { return _param3DGridModification; }
  // Follows the others when there were several.
  ZAXEvent<>& MultiModification() { return _multiModification; }

  // Header "SnapGrid": the pointer snaps to the grid.
  bool GetSnapGrid() const { return _snapGrid; }
  void SetSnapGrid(bool on, bool notify);
  // Header "ValidateConstraint": typed values become dimensions.
  bool GetCreateCstDim() const { return _createCstDim; }
  void SetCreateCstDim(bool on, bool notify);
  // Header "CreateCstCplt": commands make geometric constraints.
  bool GetCreateCstCplt() const { return _createCstCplt; }
  void SetCreateCstCplt(bool on, bool notify);
  // Header "CreateAutoDimCst": new elements are dimensioned.
  bool GetAutoCreateDimCst() const { return _autoCreateDimCst; }
  void SetAutoCreateDimCst(bool on, bool notify);
  // Header "VisuGrid".
  bool GetDisplayGrid() const { return _displayGrid; }
  void SetDisplayGrid(bool on, bool notify);
  // Header "Skt3DGridParam": the grid is the part's and not the sketcher's own.
  bool GetParam3DGrid() const { return _param3DGrid; }
  void SetParam3DGrid(bool on, bool notify);
  // Header "VisuDiag": elements are coloured by their solving status.
  bool GetDiagElts() const { return _diagElts; }
  void SetDiagElts(bool on, bool notify);
  // Circles and ellipses get a centre point. This host always gives them one.
  bool GetCircleGrip() const { return _circleGrip; }
  // The coordinates are shown beside the pointer.
  bool GetCursorCoordinates() const { return _cursorCoordinates; }
  void SetCursorCoordinates(bool on, bool notify);
  // The automatic search connects the curves of the contours it visits.
  bool GetGeometryConnection() const { return _geometryConnection; }
  void SetGeometryConnection(bool on, bool notify);
  // A trim asks before it destroys a middle-point constraint.
  bool GetMiddlePointWarning() const { return _middlePointWarning; }
  void SetMiddlePointWarning(bool on, bool notify);

  void Commit();

  // The distance between two snapping positions of the grid, in millimetres.
  double GetGridStep() const { return 10; }
  // Free-hand traces, indications and guides.
  ZAXColor GetTraceColor() const { return {230, 120, 20}; }
  // The chain that the automatic search found.
  ZAXColor GetSearchColor() const { return {255, 0, 0}; }
  // What a new output profile starts with.
  ZAXColor GetProfileColor() const { return {30, 160, 60}; }

 private:
  void Write(bool& setting, bool on, bool notify, ZAXEvent<>& notification);

  bool _snapGrid = false;
  bool _createCstDim = true;
  bool _createCstCplt = true;
  bool _autoCreateDimCst = false;
  bool _displayGrid = true;
  bool _param3DGrid = false;
  bool _diagElts = true;
  bool _circleGrip = true;
  bool _cursorCoordinates = true;
  bool _geometryConnection = false;
  bool _middlePointWarning = true;

  ZAXEvent<> _snapModification;
  ZAXEvent<> _cpltModification;
  ZAXEvent<> _gridModification;
  ZAXEvent<> _geomUIModification;
  ZAXEvent<> _param3DGridModification;
  ZAXEvent<> _multiModification;
  ZAXList<ZAXEvent<>*> _pending;
};

// The settings of a part's sketch. An administrator could lock each of them; this host locks none.
class ZAXSketcherSettingsForPart : public ZAXSketcherSettings {
  ZAX_CLASS(ZAXSketcherSettingsForPart, ZAXSketcherSettings)

  static constexpr char kUnlocked = 'V';

  char LockSnapGrid() const { return kUnlocked; }
  char LockCreateCstDim() const { return kUnlocked; }
  char LockCreateCstCplt() const { return kUnlocked; }
  char LockAutoCreateDimCst() const { return kUnlocked; }
  char LockDisplayGrid() const { return kUnlocked; }
  char LockDiagElts() const { return kUnlocked; }
};
