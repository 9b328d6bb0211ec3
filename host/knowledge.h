// The knowledge engine: parameters, their units and ranges, and the relation that keeps dimensions equal.
// A parameter's editor is a dialog control, ZAXVqeParamFrame.
#pragma once

#include <optional>

#include "host/system.h"

ZAX_HANDLE(ZAXIVqeParm)
ZAX_HANDLE(ZAXIEquivalentDimensions)

enum class ZAXVqeType { Length, Angle, Real, Integer };

// The unit in which values of a type are stored and shown: millimetres, degrees, or none.
struct ZAXVqeUnit {
  std::string_view symbol;
  double perSI = 1;

  double ConvertFromSI(double value) const { return value * perSI; }
  // "12.5 mm"
  ZAXUnicodeString Format(double storedValue) const;
};

// Binds what the user may enter, not what a program writes.
enum class ZAXVqeAccess { ReadOnly = 1, Editable = 3 };

struct ZAXVqeBound {
  enum class Kind { None = 0, Inclusive = 1, Exclusive = 2 };

  static constexpr ZAXVqeBound Inclusive(double value) { return {Kind::Inclusive, value}; }
  static constexpr ZAXVqeBound Exclusive(double value) { return {Kind::Exclusive, value}; }

  Kind kind = Kind::None;
  double value = 0;
};

// The stored values that the user may enter, and the step of the editor's spinner.
struct ZAXVqeRange {
  static constexpr ZAXVqeRange Between(double minimum, double maximum, double step = 1) {
    return {ZAXVqeBound::Inclusive(minimum), ZAXVqeBound::Inclusive(maximum), step};
  }

  bool Contains(double storedValue) const;

  ZAXVqeBound lower;
  ZAXVqeBound upper;
  double step = 1;
};

// The deviations that a dimension allows, as stored values.
struct ZAXVqeTolerance {
  bool operator==(const ZAXVqeTolerance&) const = default;

  double minimum = 0;
  double maximum = 0;
};

// The value in millimetres or degrees.
class ZAXIParmAsStored : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIParmAsStored)

  virtual double GetStoredValue() const = 0;
  virtual void SetStoredValue(double value) = 0;
};

// Raised at once by every real change, a program's too, after the model has followed. Undo raises none.
class ZAXIParmEvents : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIParmEvents)

  ZAXEvent<> valueChanged;
  ZAXEvent<> toleranceChanged;
};

class ZAXIParmTolerance : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIParmTolerance)

  virtual std::optional<ZAXVqeTolerance> GetTolerance() const = 0;
  virtual void SetTolerance(std::optional<ZAXVqeTolerance> tolerance) = 0;
};

// A named number. It ignores values that are not finite; an integer rounds what it is given.
class ZAXIVqeParm : public ZAXIParmAsStored, public ZAXIParmEvents, public ZAXIParmTolerance {
  ZAX_INTERFACE(ZAXIVqeParm)

  virtual const ZAXString& GetName() const = 0;
  virtual ZAXVqeType GetType() const = 0;
  // The feature that the parameter belongs to; null for a volatile one.
  virtual ZAXBaseUnknown_var GetFather() const = 0;

  // The parameter's own value is in metres or radians.
  virtual double GetValue() const = 0;
  virtual void Valuate(double value) = 0;
  // The value with its unit.
  virtual ZAXUnicodeString Show() const = 0;

  virtual const ZAXVqeRange& GetRange() const = 0;
  virtual void SetRange(const ZAXVqeRange& range) = 0;
  virtual ZAXVqeAccess GetUserAccess() const = 0;
  virtual void SetUserAccess(ZAXVqeAccess access) = 0;
  void SetEditable(bool editable) { SetUserAccess(editable ? ZAXVqeAccess::Editable : ZAXVqeAccess::ReadOnly); }

  virtual ZAXIEquivalentDimensions_var GetEquivalentDimensions() const = 0;
};

// Keeps its parameters at one value: valuating any of them valuates all.
class ZAXIEquivalentDimensions : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIEquivalentDimensions)

  virtual const ZAXUnicodeString& GetName() const = 0;
  virtual ZAXVqeType GetType() const = 0;
  // The parameters leave the relations they were in and take the common value, all of them before the owner of any
  // hears of it, so that a sketch solves once for them all. Refuses those of another type and answers whether it took
  // every one.
  virtual bool AddParameters(const ZAXList<ZAXIVqeParm_var>& parameters) = 0;
  bool AddParameter(const ZAXIVqeParm_var& parameter) { return AddParameters({parameter}); }
  // In metres or radians.
  virtual void Valuate(double value) = 0;
};

// Something selectable that stands for a parameter, such as a dimension.
class ZAXIParmSelector : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIParmSelector)

  virtual ZAXIVqeParm_var GetSelectedParameter() const = 0;
};

class ZAXParmDictionary {
 public:
  // The relation lives as long as it has parameters. The first one gives the common value.
  static ZAXIEquivalentDimensions_var CreateEquivalentDimensions(const ZAXUnicodeString& name, ZAXVqeType type);
};

// Volatile parameters belong to no model and take no part in undo. They are made from values in the sketch's units.
class ZAXExtremeScaleServices {
 public:
  static ZAXIVqeParm_var CreateVolatileLength(const ZAXString& name, double millimetres);
  static ZAXIVqeParm_var CreateVolatileAngle(const ZAXString& name, double radians);
  static ZAXIVqeParm_var CreateVolatileLiteral(ZAXVqeType type, const ZAXString& name, double storedValue = 0);

  static ZAXVqeUnit GetCurrentUnit(ZAXVqeType type);
};
