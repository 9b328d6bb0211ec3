// What the sketch publishes, and which way its contours run.

#include <nlohmann/json.hpp>

#include "host/geometry/TopologicalAnalysis.h"
#include "host/sketch/Outputs.h"
#include "standalone/script/Controls.h"
#include "standalone/script/Registry.h"
#include "standalone/script/Survey.h"

namespace script {
namespace {

// The first three in the order of ZAXPublishedAs.
const ZAXList<std::string> kOutputKinds{"element", "axis", "plane", "profile"};
// Indexed by the number of a profile's mode, so the order must follow that enumeration from zero.
const std::vector<std::string> kProfileModes{"points", "explicit", "propagated"};

// The form of a single-element output is the index of its word. An output of any other class gets
// the last word, so "profile" must stay at the end of the list.
std::string KindOfOutput(const ZAXI2DOutput_var& output) {
  const auto single = output.As<ZAXI2DElementOutput>();
  return single ? kOutputKinds[static_cast<int>(single->GetForm())] : kOutputKinds.back();
}

// A lone geometry is wrapped in a list, so that callers can treat both sorts of output alike.
ZAXList<ZAXI2DWFGeometry_var> PublishedBy(const ZAXI2DOutput_var& output) {
  const auto profile = output.As<ZAXI2DProfile>();
  return profile ? profile->GetOutputGeometry() : ZAXList<ZAXI2DWFGeometry_var>{output->GetGeometry()};
}

auto OutputsOf(Script& script) { return script.App().GetSketch()->GetChildren<ZAXI2DOutput>(); }

std::vector<ZAXMathLine2D> OrientationsOf(Script& script) {
  const ZAXSkmTopologicalAnalysis analysis(script.App().GetSketch());
  std::vector<ZAXMathLine2D> starts;
  // Domains are numbered from 1. One without orientation information is skipped, so the result can
  // be shorter than the number of domains.
  for (int domain = 1; domain <= analysis.GetNbDomains(); ++domain) {
    if (const auto start = analysis.GetDomainOrientationInfo(domain)) starts.push_back(*start);
  }
  return starts;
}

const SceneVerb kOutput("output", [](Script& script, Arguments& arguments) -> Making {
  // The kind and the elements are copied into the making, which runs after this function has
  // returned.
  const auto kind = arguments.Choice("KIND", kOutputKinds);
  const auto elements = ReadElements(script, arguments);
  if (kind == kOutputKinds.back()) {
    return [=, &script] { return ZAXSkmOutputs::CreateOutputProfile(script.App().GetSketch(), elements); };
  }
  return [=] {
    // Locate counts from 1 and the enumeration from 0: "axis" is found at 2 and becomes form 1.
    // Only a single element can be published this way, and any other number leaves the output
    // null.
    const auto form = static_cast<ZAXPublishedAs>(kOutputKinds.Locate(kind) - 1);
    const auto output = elements.size() == 1 ? ZAXSkmOutputs::CreateOutput(elements.front(), form) : nullptr;
    // Reached for a wrong number of elements as well as for an element that cannot take this form.
    if (!output) throw Refusal("that makes no output of the kind " + Quote(kind));
    return output;
  };
});

const PrintKey kPrintOutputs("outputs", [](Script& script) {
  Json outputs = Json::array();
  for (const auto& output : OutputsOf(script)) {
    Json json{{"name", output->GetName()}, {"kind", KindOfOutput(output)}, {"elements", NamesOf(PublishedBy(output))}};
    // The inputs, mode and checks are written only for a profile definition, so a reader must not
    // count on these keys in every entry.
    if (const auto profile = output.As<ZAXI2DProfileDefinition>()) {
      // The four names are bound by position and must keep the order in which GetChecks returns
      // its members.
      const auto [connexity, tangency, curvature, manifold] = profile->GetChecks();
      json["inputs"] = NamesOf(profile->GetInputs());
      json["mode"] = kProfileModes[static_cast<int>(profile->GetMode())];
      json["checks"] = {
          {"connexity", connexity}, {"tangency", tangency}, {"curvature", curvature}, {"manifold", manifold}};
    }
    outputs.push_back(json);
  }
  return outputs;
});

const PrintKey kPrintOrientations("orientations", [](Script& script) {
  Json starts = Json::array();
  for (const auto& [origin, direction] : OrientationsOf(script)) {
    starts.push_back({{"start", {origin.x, origin.y}}, {"direction", {direction.x, direction.y}}});
  }
  return starts;
});

const Expectation kOutputCount("outputs", [](Script& script, Arguments& arguments) {
  const auto kind = arguments.Choice("KIND", kOutputKinds);
  return HasCount(std::ranges::count(OutputsOf(script), kind, KindOfOutput), arguments);
});

const Expectation kPublishes("output", [](Script& script, Arguments& arguments) -> Finding {
  const auto output = script.Find(arguments.Word("NAME")).As<ZAXI2DOutput>();
  if (!output) throw Refusal("NAME is no output");
  const auto published = PublishedBy(output);
  // The order of the elements does not matter, but their number does: an output of A and B matches
  // "B A" and not "A" alone.
  return {std::ranges::is_permutation(published, ReadElements(script, arguments)),
          "it publishes " + Join(NamesOf(published), 20)};
});

const Expectation kOrientation("orientation", [](Script& script, Arguments& arguments) {
  // The first point is the start. The second is turned into a vector from the origin, so (1, 0)
  // means along the x axis. Braces evaluate from left to right, which keeps the two reads in
  // order.
  const ZAXMathLine2D wanted{arguments.Point(), arguments.Point() - ZAXMathO2D};
  Finding finding{false, "the contours start"};
  for (const auto& [origin, direction] : OrientationsOf(script)) {
    // The loop goes on after a match, so that the message lists the start of every contour. The
    // vectors are added to the origin because the comparison is between points, and so their
    // length counts as well as their angle.
    finding.holds |= IsNear(origin, wanted.origin) && IsNear(ZAXMathO2D + direction, ZAXMathO2D + wanted.direction);
    finding.found += " at " + Format(origin) + " along " + Format(ZAXMathO2D + direction) + ";";
  }
  return finding;
});

const Expectation kColor("color", [](Script& script, Arguments& arguments) -> Finding {
  const auto look = script.Find(arguments.Word("NAME")).As<ZAXIVisProperties>();
  // An object without visual properties is refused, while one that has them but no colour set can
  // be checked with "none".
  if (!look) throw Refusal("NAME has no colour");
  const auto color = look->GetColor();
  // Two empty optionals are equal, so "none" holds exactly when no colour is set. Without that
  // word the colour is read from the line.
  return {
      color == (arguments.Take("none") ? std::nullopt : std::optional(ReadColor(arguments))),
      color ? "it is " + Format(color->red) + " " + Format(color->green) + " " + Format(color->blue) : "it has none"};
});

}  // namespace
}  // namespace script
