// Making and changing the features through which a sketch publishes its geometry. They are its children.
#pragma once

#include "host/sketch/Operators.h"

ZAX_HANDLE(ZAXI2DElementOutput)
ZAX_HANDLE(ZAXI2DProfileDefinition)

enum class ZAXPublishedAs {
  Element,  // "2DOutput": any point or curve
  Axis,     // "2DOutputAxis": the sketch's normal through a point
  Plane,    // "2DOutputPlane": the upright plane through a line, which is then in none of the sketch's domains
};

// The output of one element. It goes with that element.
class ZAXI2DElementOutput : public virtual ZAXI2DOutput {
  ZAX_INTERFACE(ZAXI2DElementOutput)

  virtual ZAXPublishedAs GetForm() const = 0;
  // False for an element that cannot be published in this form.
  virtual bool SetGeometry(const ZAXI2DWFGeometry_var& geometry) = 0;
};

enum class ZAXProfileMode {
  Points = 0,
  Explicit = 1,
  Propagated = 2,  // The inputs, and the standard curves that go on from them up to a free end or a branch.
};

// What a profile is meant to be.
struct ZAXProfileChecks {
  bool connexity = false;
  bool tangency = false;
  bool curvature = false;
  bool manifold = false;

  bool operator==(const ZAXProfileChecks&) const = default;
};

// What it is.
struct ZAXProfileAnalysis {
  bool homogeneous = true;
  bool manifold = true;
  bool connex = true;
  bool tangencyContinuous = true;
  bool curvatureContinuous = true;
  bool selfIntersecting = false;
};

// Every profile answers it. Its output geometry follows its inputs, its mode and the sketch by itself. One that loses
// its last input goes on publishing what is left of that geometry until it gets new inputs, and goes with the last of
// it.
class ZAXI2DProfileDefinition : public virtual ZAXI2DProfile, public virtual ZAXIVisProperties {
  ZAX_INTERFACE(ZAXI2DProfileDefinition)

  virtual ZAXProfileMode GetMode() const = 0;
  virtual void SetMode(ZAXProfileMode mode) = 0;
  virtual ZAXProfileChecks GetChecks() const = 0;
  virtual void SetChecks(const ZAXProfileChecks& checks) = 0;

  virtual ZAXList<ZAXI2DWFGeometry_var> GetInputs() const = 0;
  // Repeats are left out, and so is what is no point or curve of its sketch.
  virtual void SetInputs(const ZAXList<ZAXI2DWFGeometry_var>& inputs) = 0;

  // Of its output geometry; none when that has no shape.
  virtual std::optional<ZAXProfileAnalysis> Analyse() const = 0;
};

class ZAXSkmOutputs {
 public:
  // Null for an element that cannot be published in this form.
  static ZAXI2DElementOutput_var CreateOutput(const ZAXI2DWFGeometry_var& geometry, ZAXPublishedAs form);
  // In mode Points when it is given points alone, else Explicit; in the settings' colour. It may start empty.
  static ZAXI2DProfileDefinition_var CreateOutputProfile(const ZAXISketch_var& sketch,
                                                         const ZAXList<ZAXI2DWFGeometry_var>& inputs);
};
