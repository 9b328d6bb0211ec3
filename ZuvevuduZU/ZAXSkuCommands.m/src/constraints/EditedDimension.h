#pragma once

#include "host/knowledge.h"
#include "host/sketch.h"

// Whether the multi-edition shows and tracks tolerances.
bool AreTolerancesEdited();

// A dimension of the multi-edition, with the state in which it entered. An offset stands for its own dimension.
class EditedDimension {
 public:
  enum class ToleranceStatus { Unchanged = 0, Minimum = 1, Maximum = 2, Appeared = 3, Removed = 4 };

  // A driving dimension or an offset of the sketch, unless its value is locked.
  static bool IsEditable(const ZAXBaseUnknown_var& object, const ZAXISketch_var& sketch);
  explicit EditedDimension(const ZAXBaseUnknown_var& editable);

  const ZAXISpecObject_var& GetFeature() const { return _feature; }
  const ZAXIVqeParm_var& GetParameter() const { return _parameter; }
  // In millimetres or degrees.
  double GetInitialValue() const { return _initialValue; }

  // Takes note of its present state, and colours it for as long as that is not the initial one.
  void Track();
  // What has happened to the tolerance since it was last tracked.
  ToleranceStatus GetToleranceChange() const { return GetToleranceStatus(_trackedTolerance); }

  // Both leave a dimension of another magnitude alone, and the first also one that does not admit the value.
  void FollowValueOf(const EditedDimension& other) const;
  void FollowToleranceOf(const EditedDimension& other, ToleranceStatus change) const;

  void RestoreValue() const { _parameter->SetStoredValue(_initialValue); }
  void RestoreTolerance() const { _parameter->SetTolerance(_initialTolerance); }
  void RestoreColor() const { _feature.As<ZAXIVisProperties>()->SetColor(_initialColor); }

 private:
  using Tolerance = std::optional<ZAXVqeTolerance>;

  bool IsInInitialState() const;
  bool IsSameValue(double a, double b) const;
  ToleranceStatus GetToleranceStatus(const Tolerance& recorded) const;

  ZAXISpecObject_var _feature;
  ZAXIVqeParm_var _parameter;
  double _initialValue;
  Tolerance _initialTolerance;
  Tolerance _trackedTolerance;
  std::optional<ZAXColor> _initialColor;
};
