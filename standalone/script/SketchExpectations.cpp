// What `expect` can ask about the sketch.

#include "standalone/script/Registry.h"
#include "standalone/script/Survey.h"

namespace script {
namespace {

// Largest distance, inclusive, at which a curve still counts as passing through a position.
constexpr double kThroughTolerance = 0.05;
// Keeps failure messages short in crowded sketches; the search itself looks at the full list.
constexpr std::size_t kMostListed = 12;

// The elements of one kind and, if the next word says so, of one type.
std::vector<ElementFacts> ReadCandidates(Script& script, const std::string& kind, Arguments& arguments) {
  const bool construction = arguments.Take("construction");
  // Tried when "construction" was not taken, so of "construction standard" the second word stays
  // behind for the check at the line's end.
  const bool standard = !construction && arguments.Take("standard");
  auto elements = SurveyElements(script.App().GetSketch());
  std::erase_if(elements, [&](const ElementFacts& facts) {
    // With neither word both flags are false and the kind alone decides. With "construction", a
    // standard element meets the second branch, which is true, and is erased; a construction
    // element meets `standard`, which is false, and stays.
    return facts.kind != kind || (facts.construction ? standard : construction);
  });
  return elements;
}

// As a line of the script would give it.
std::string Describe(const ElementFacts& facts) {
  const auto& element = facts.element;
  std::string text = element->GetName() + " = " + facts.kind + " ";
  if (const auto point = element.As<ZAXI2DPoint>()) {
    text += Format(point->GetPosition());
  } else if (const auto circle = element.As<ZAXI2DCircle>()) {
    text += Format(circle->GetCenter()) + " " + Format(circle->GetRadius());
    const auto [start, end] = EndsOf(circle);
    // Direction from the center in degrees: for a center of 0 0, an end at 0 5 gives 90.
    const auto angleOf = [&](ZAXMathPoint2D at) {
      return Format(NormalizeAngle((at - circle->GetCenter()).Angle()) * ZAXRadianToDegree);
    };
    if (facts.kind == "arc") text += " " + angleOf(start) + " " + angleOf(end);
  } else if (const auto ellipse = element.As<IDMEllipse2D>()) {
    const auto [center, major, minor, angle] = FactsOf(ellipse);
    text += Format(center) + " " + Format(major) + " " + Format(minor) + " " + Format(angle);
  } else {
    // Curves without a form of their own here, such as splines, are told by their two ends, so two
    // different ones can read alike.
    const auto [start, end] = EndsOf(element.As<IDMCurve2D>());
    text += Format(start) + " " + Format(end);
  }
  return text + (facts.construction ? " construction" : "");
}

std::string Describe(const std::vector<ElementFacts>& elements) {
  std::vector<std::string> texts;
  // Elements past the limit add an empty text, which spares describing them but keeps the count
  // for Join: 15 elements give 12 descriptions and 3 blanks.
  for (const auto& facts : elements) texts.push_back(texts.size() < kMostListed ? Describe(facts) : "");
  return "found " + (texts.empty() ? "none" : Join(texts, kMostListed));
}

// Looks for the first candidate that passes the test. On success the finding describes that
// element, which is what a failing `expect no` reports; otherwise it lists the candidates. Callers
// read the geometry beforehand, because ReadCandidates takes the words that follow it. The kind
// has to be one whose elements implement Interface, since the cast result goes to the test
// unchecked.
template <class Interface, class Test>
Finding Exists(Script& script, const std::string& kind, Arguments& arguments, Test matches) {
  const auto candidates = ReadCandidates(script, kind, arguments);
  for (const auto& facts : candidates) {
    if (matches(facts.element.As<Interface>())) return {true, Describe(std::vector{facts})};
  }
  return {false, Describe(candidates)};
}

const Expectation kPoint("point", [](Script& script, Arguments& arguments) {
  const auto position = arguments.Point();
  return Exists<ZAXI2DPoint>(script, "point", arguments,
                             [&](const auto& point) { return IsNear(point->GetPosition(), position); });
});

const Expectation kLine("line", [](Script& script, Arguments& arguments) {
  const auto a = arguments.Point();
  const auto b = arguments.Point();
  return Exists<ZAXI2DLine>(script, "line", arguments, [&](const auto& line) {
    const auto [start, end] = EndsOf(line);
    // A line has no direction here: 0 0 10 0 also matches one drawn from 10 0 to 0 0.
    return (IsNear(start, a) && IsNear(end, b)) || (IsNear(start, b) && IsNear(end, a));
  });
});

const Expectation kCircle("circle", [](Script& script, Arguments& arguments) {
  const auto center = arguments.Point();
  const double radius = arguments.Number("R");
  return Exists<ZAXI2DCircle>(script, "circle", arguments, [&](const auto& circle) {
    return IsNear(circle->GetCenter(), center) && IsNear(circle->GetRadius(), radius);
  });
});

// Compares end positions and not angles, so 0 and 360 mean the same end. With center 5 5, radius
// 10, from 0 to 90, the ends are 15 5 and 5 15. Their order matters: EndsOf gives them
// counter-clockwise, so from 90 to 0 is the other part of the circle.
const Expectation kArc("arc", [](Script& script, Arguments& arguments) {
  const auto center = arguments.Point();
  const double radius = arguments.Number("R");
  const auto from = Polar(radius, arguments.Number("FROM") * ZAXDegreeToRadian);
  const auto to = Polar(radius, arguments.Number("TO") * ZAXDegreeToRadian);
  return Exists<ZAXI2DCircle>(script, "arc", arguments, [&](const auto& arc) {
    const auto [start, end] = EndsOf(arc);
    return IsNear(arc->GetCenter(), center) && IsNear(arc->GetRadius(), radius) && IsNear(start, center + from) &&
           IsNear(end, center + to);
  });
});

const Expectation kEllipse("ellipse", [](Script& script, Arguments& arguments) {
  const auto center = arguments.Point();
  const double major = arguments.Number("MAJOR");
  const double minor = arguments.Number("MINOR");
  const double angle = arguments.Number("ANGLE");
  return Exists<IDMEllipse2D>(script, "ellipse", arguments, [&](const auto& ellipse) {
    const auto facts = FactsOf(ellipse);
    // Axis angles repeat every 180 degrees. A found 179.9999 against a wanted 0 leaves a remainder
    // of -0.0001, where a plain difference would fail.
    return IsNear(facts.center, center) && IsNear(facts.major, major) && IsNear(facts.minor, minor) &&
           IsNear(std::remainder(facts.angle - angle, 180), 0);
  });
});

const Expectation kThrough("through", [](Script& script, Arguments& arguments) {
  // Skips the first kind, "point", which is no curve; this depends on the order in ElementKinds.
  const auto kind = arguments.Choice("kind", {ElementKinds().begin() + 1, ElementKinds().end()});
  const auto position = arguments.Point();
  return Exists<IDMCurve2D>(script, kind, arguments, [&](const auto& curve) {
    return curve->Project(position, ZAXCurveExtent::Limits).distance <= kThroughTolerance;
  });
});

// The count comes last, after the optional type word, as in `expect count line construction 3`.
// The message lists the elements too, to show what was counted.
const Expectation kCount("count", [](Script& script, Arguments& arguments) -> Finding {
  const auto elements = ReadCandidates(script, arguments.Choice("kind", ElementKinds()), arguments);
  return {std::ssize(elements) == arguments.Count("N"),
          "the count is " + std::to_string(elements.size()) + ": " + Describe(elements)};
});

std::vector<ConstraintFacts> ReadConstraints(Script& script, Arguments& arguments) {
  const auto type = arguments.Choice("constraint type", ConstraintTypes());
  auto constraints = SurveyConstraints(script.App().GetSketch());
  // Goes by type name and not by creation code, since "radius" and "diameter" share one code.
  std::erase_if(constraints, [&](const ConstraintFacts& facts) { return facts.type != type; });
  return constraints;
}

const Expectation kConstraints("constraints", [](Script& script, Arguments& arguments) {
  const auto count = std::ssize(ReadConstraints(script, arguments));
  // HasCount is given the arguments because the wanted number has not been read yet.
  return HasCount(count, arguments);
});

// One matching value is enough. The loop still visits the rest, so that the message can list the
// values found. Angles are compared in degrees, as SurveyConstraints converts them.
const Expectation kDimension("dimension", [](Script& script, Arguments& arguments) -> Finding {
  const auto constraints = ReadConstraints(script, arguments);
  const double wanted = arguments.Number("VALUE");
  bool holds = false;
  std::vector<std::string> values;
  for (const auto& facts : constraints) {
    // Constraints without a value can neither match nor be listed.
    if (!facts.value) continue;
    holds = holds || IsNear(*facts.value, wanted);
    values.push_back(Format(*facts.value));
  }
  return {holds, "found " + (values.empty() ? "none" : Join(values, kMostListed))};
});

const Expectation kDof("dof", [](Script& script, Arguments& arguments) {
  return HasCount(FreedomsOf(script.App().GetSketch()), arguments);
});

const Expectation kStatus("status", [](Script& script, Arguments& arguments) -> Finding {
  const auto wanted = arguments.Choice("status", Statuses());
  const auto status = StatusOf(script.App().GetSketch());
  return {status == wanted, "the sketch is " + status};
});

}  // namespace
}  // namespace script
