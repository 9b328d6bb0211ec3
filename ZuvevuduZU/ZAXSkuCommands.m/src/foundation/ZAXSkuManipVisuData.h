#pragma once

#include "host/visualization/Handles.h"

// One step of a drag in the sketch plane: a translation or a counterclockwise turn, by the handle's style.
struct ManipStep {
  ZAXMathVector2D translation;
  double angle = 0;
};

// The handles of a manipulator and their representations, which are in the interactive set for as long as it lives.
// It speaks sketch coordinates, whether the handles are 2D or 3D. Handles are numbered from 1.
class ZAXSkuManipVisuData : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXSkuManipVisuData, ZAXBaseUnknown)

  ZAXSkuManipVisuData(const ZAXMathPlane& plane, bool is3D) : _plane(plane), _is3D(is3D) {}
  ~ZAXSkuManipVisuData() override;

  // One handle for each style. Those that are not manipulable only show their figure.
  void Build(ZAXCommand* father, const std::vector<ZAXManipulationStyle>& styles, bool manipulable);
  int GetHandleCount() const { return _parts.Size(); }
  ZAXCustomRep& GetCustomRep(int handle) const { return *_parts.At(handle).figure; }
  // Null for one that is not manipulable.
  ZAXVisuHandle_var GetHandle(int handle) const { return _parts.At(handle).shown.As<ZAXVisuHandle>(); }

  void ResetCustomReps() const;
  void Refresh() const;

  void SetTranslationDirection(int handle, ZAXMathVector2D direction) const;
  void SetRotationLine(int handle, const ZAXMathLine& line) const;
  // No movement for a notification that tells of none.
  ManipStep ReadStep(const ZAXNotification_var& notification) const;

 private:
  struct Part {
    ZAXBaseUnknown_var shown;  // a handle or a model object
    ZAXCustomRep_var figure;
  };

  template <class VisuHandle, class Matrix>
  void AddPart(ZAXCommand* father, const ZAXString& prefix, const Matrix& matrix, ZAXManipulationStyle style,
               bool manipulable);
  ZAXMathPlane GetDisplayedPlane() const;

  ZAXMathPlane _plane;
  bool _is3D;
  ZAXList<Part> _parts;
};
