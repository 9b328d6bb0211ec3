// The lines that make and change constraints directly in the model.

#include "host/knowledge.h"
#include "standalone/script/Registry.h"
#include "standalone/script/Survey.h"

namespace script {

// Reads names until the line ends or a number follows, and leaves that number to the caller as the
// value: "a b 20" gives two elements and leaves 20. The first word is taken as a name even if it
// is a number, so the list is not empty on return.
ZAXList<ZAXI2DWFGeometry_var> ReadElements(Script& script, Arguments& arguments) {
  ZAXList<ZAXI2DWFGeometry_var> elements;
  do {
    const auto name = arguments.Word("NAME");
    const auto element = script.Find(name).As<ZAXI2DWFGeometry>();
    if (!element) throw Refusal(Quote(name) + " is neither a point nor a curve");
    if (!elements.AppendUnique(element)) throw Refusal(Quote(name) + " is named twice");
  } while (!arguments.AtEnd() && !arguments.NextIsNumber());
  return elements;
}

namespace {

using Elements = ZAXList<ZAXI2DWFGeometry_var>;

constexpr std::size_t kMostElements = 3;

// Angles and distances may be zero, and an angle may be given in either sense; sizes must be positive.
double ReadValue(Cst type, Arguments& arguments) {
  if (type != Cst::Angle && type != Cst::Distance) return arguments.PositiveNumber("VALUE");
  const double value = arguments.Number("VALUE");
  if (type == Cst::Distance && value < 0) throw Refusal("VALUE must not be negative");
  return value;
}

// An offset has its value in a global parameter, a ZAXIDimCst in its own. Null stands for
// something that is neither, which the verb `dimension` turns into a refusal.
ZAXIVqeParm_var ParameterOf(const ZAXBaseUnknown_var& dimension) {
  if (const auto offset = dimension.As<ZAXI2DProfileOffset>()) return offset->GetGlobalParameter();
  return dimension.Is<ZAXIDimCst>() ? dimension.As<ZAXIDimCst>()->GetParameter() : nullptr;
}

// A new dimension takes its value without making its parameter, which would keep the name the dimension has before the
// line names it.
void GiveValue(const ZAXBaseUnknown_var& dimension, double value) {
  const auto constraint = dimension.As<ZAXICst>();
  const auto measure = dimension.As<ZAXIDimCst>();
  if (!constraint || !measure) return ParameterOf(dimension)->SetStoredValue(value);
  // SetValue takes angles in radians while the line gives degrees, so 90 becomes about 1.5708. The
  // parameter's stored value takes the number as written.
  constraint->SetValue(measure->IsAngular() ? value * ZAXDegreeToRadian : value);
}

// Null when the type does not suit the elements.
ZAXBaseUnknown_var CreateConstraint(const ZAXISketch_var& sketch, const std::string& type, Elements elements) {
  const auto factory = sketch.As<ZAXI2DConstraintFactory>();
  const auto code = CreationCodeOf(type);
  if (!code) return factory->CreateFixTogether(elements);
  if (code == Cst::ProfileOffset) {
    // The names are split in the middle into the two lists of the offset: a b c d gives (a, b) and
    // (c, d). Of three names the first list gets one and the second two.
    const auto middle = elements.begin() + elements.Size() / 2;
    return factory->CreateProfileOffset(Elements(elements.begin(), middle), Elements(middle, elements.end()));
  }
  if (elements.size() > kMostElements) return nullptr;
  // Missing elements become null, so that the three slots used below exist: two names give a, b
  // and null. The list is a copy, so the caller's elements stay as they are.
  elements.resize(kMostElements);
  // The third element of a distance is its direction. The exchange also empties the slot, so that
  // it is not passed as a third element too.
  const auto direction = code == Cst::Distance ? std::exchange(elements[2], nullptr) : nullptr;
  const auto constraint =
      ZAXSketchFactoryToolbox::CreateConstraint(*code, elements[0], elements[1], elements[2], direction);
  // A diameter is created with the code Radius, so only this attribute tells the two apart.
  if (constraint && code == Cst::Radius) {
    constraint->SetDimensionAttribute(type == "diameter" ? ZAXCstDimension::Diameter : ZAXCstDimension::Radius);
  }
  return constraint;
}

const SceneVerb kConstrain("constrain", [](Script& script, Arguments& arguments) -> Making {
  const auto type = arguments.Choice("constraint type", ConstraintTypes());
  const auto elements = ReadElements(script, arguments);
  std::optional<double> value;
  if (!arguments.AtEnd()) {
    const auto code = CreationCodeOf(type);
    if (!code || Get2DCstGenericType(*code) != ZAX2DCstGenericType::Dimension) {
      throw Refusal(Quote(type) + " takes no value");
    }
    value = ReadValue(*code, arguments);
  }
  // This runs after the verb's function has returned, so what was read above is captured by copy
  // and only the script by reference.
  return [=, &script] {
    const auto& sketch = script.App().GetSketch();
    const auto constraint = CreateConstraint(sketch, type, elements);
    if (!constraint) throw Refusal(Quote(type) + " does not suit these elements");
    // The value goes in before Solve, so that the geometry is solved for it and not for the value
    // the constraint was created with.
    if (value) GiveValue(constraint, *value);
    sketch->Solve();
    return constraint;
  };
});

const Verb kDimension("dimension", [](Script& script, Arguments& arguments) {
  const auto name = arguments.Word("NAME");
  const auto dimension = script.Find(name);
  const auto parameter = ParameterOf(dimension);
  if (!parameter) throw Refusal(Quote(name) + " is no dimension");
  const auto constraint = dimension.As<ZAXI2DConstraint>();
  if (constraint && constraint->GetMode() == ZAXCstMode::Measured) throw Refusal(Quote(name) + " is driven");
  // A dimension that is no ZAXI2DConstraint is treated as a profile offset, so its value must be
  // positive.
  const double value = ReadValue(constraint ? constraint->GetCreationCode() : Cst::ProfileOffset, arguments);
  arguments.End();
  script.ChangeModel([&] {
    parameter->SetStoredValue(value);
    script.App().GetSketch()->Solve();
  });
});

}  // namespace
}  // namespace script
