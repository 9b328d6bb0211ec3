// `print`, and its keys for the command, the sketch and the frame.

#include <nlohmann/json.hpp>
#include <ostream>

#include "standalone/command/Engine.h"
#include "standalone/script/Registry.h"
#include "standalone/script/Survey.h"

namespace script {
namespace {

// Writes the state of the application as one line of JSON, put together from the registered print
// keys. The keys here cover the running command, the sketch, the selection, the palette fields,
// the menu and the command headers. Surveyed facts become objects through the ToJson overloads,
// and AddShape adds the numbers that suit the curve. Coordinates and measures pass through Tidy,
// so that tiny numerical differences do not show in the output.
constexpr int kSampleCount = 65;

// Without the last digits' noise, and never minus zero.
double Tidy(double number) {
  constexpr double kPrintedPerUnit = 1e9;  // rounded to billionths
  // Adding 0.0 turns a negative zero into a plain one: -0.0000000001 rounds to -0 and comes out as
  // 0.
  return std::round(number * kPrintedPerUnit) / kPrintedPerUnit + 0.0;
}

Json ToJson(const ZAXMathPoint2D& point) { return Json::array({Tidy(point.x), Tidy(point.y)}); }

Json SamplesOf(const IDMCurve2D& curve) {
  const auto [start, end] = curve.GetRange();
  Json samples = Json::array();
  for (int i = 0; i < kSampleCount; ++i) {
    // The steps are equal in the curve's parameter, not in length. The divisor is 64.0, which
    // keeps the fraction from being cut to an integer and makes the first and last samples the two
    // ends of the range.
    samples.push_back(ToJson(curve.EvalPoint(std::lerp(start, end, i / (kSampleCount - 1.0)))));
  }
  return samples;
}

void AddShape(Json& json, const std::string& kind, const ZAXI2DCurve_var& curve) {
  // The centre data depend on the class of the curve, while the ends and samples below depend on
  // its kind. An arc held as a ZAXI2DCircle therefore gets a centre, a radius and both ends.
  if (const auto circle = curve.As<ZAXI2DCircle>()) {
    json["center"] = ToJson(circle->GetCenter());
    json["radius"] = Tidy(circle->GetRadius());
  } else if (const auto ellipse = curve.As<ZAXI2DEllipse>()) {
    const auto [center, major, minor, angle] = FactsOf(ellipse);
    json.update({{"center", ToJson(center)}, {"major", Tidy(major)}, {"minor", Tidy(minor)}, {"angle", Tidy(angle)}});
  }
  // A circle is complete with its centre and radius. Kinds other than line, arc and circle are
  // sampled, an ellipse included.
  if (kind == "line" || kind == "arc") {
    const auto [start, end] = EndsOf(curve);
    json["start"] = ToJson(start);
    json["end"] = ToJson(end);
  } else if (kind != "circle") {
    json["samples"] = SamplesOf(*curve);
  }
  // A line that lacks either end point is marked as unlimited, although its start and end are
  // still written.
  if (kind == "line" && !(curve->GetStartPoint() && curve->GetEndPoint())) json["unlimited"] = true;
}

Json ToJson(const ElementFacts& facts) {
  const auto& element = facts.element;
  Json json{{"name", element->GetName()}, {"kind", facts.kind}, {"construction", facts.construction}};
  if (const auto point = element.As<ZAXI2DPoint>()) {
    json["at"] = ToJson(point->GetPosition());
  } else {
    // Whatever is not a point is taken to be a curve, so the survey must yield nothing else.
    AddShape(json, facts.kind, element.As<ZAXI2DCurve>());
  }
  // This key and the next are written only in the unusual case; a reader takes their absence to
  // mean no axis, and pickable.
  if (element->GetEltType() == EltType::Axis) json["axis"] = true;
  if (!element->IsPickable()) json["pickable"] = false;
  return json;
}

Json ToJson(const ConstraintFacts& facts) {
  Json json{{"name", facts.name}, {"type", facts.type}, {"elements", NamesOf(facts.elements)}};
  // Whether a constraint is driving is told only together with a value.
  if (facts.value) json.update({{"value", Tidy(*facts.value)}, {"driving", facts.driving}});
  return json;
}

template <class Facts>
Json ToJsonArray(const std::vector<Facts>& all) {
  // Starts as an array, so that an empty survey is written as [] and not as null.
  Json array = Json::array();
  for (const auto& facts : all) array.push_back(ToJson(facts));
  return array;
}

const PrintKey kCommand("command", [](Script&) {
  const auto* command = Engine::Get().GetRunningCommand();
  // Without a running command the key is still written, with the value null.
  return command ? Json(command->GetName()) : Json();
});

const PrintKey kState("state", [](Script&) {
  const auto state = Engine::Get().GetStateName();
  return state ? Json(*state) : Json();
});

const PrintKey kElements("elements",
                         [](Script& script) { return ToJsonArray(SurveyElements(script.App().GetSketch())); });

const PrintKey kConstraints("constraints",
                            [](Script& script) { return ToJsonArray(SurveyConstraints(script.App().GetSketch())); });

const PrintKey kDof("dof", [](Script& script) { return Json(FreedomsOf(script.App().GetSketch())); });

const PrintKey kStatus("status", [](Script& script) { return Json(StatusOf(script.App().GetSketch())); });

const PrintKey kSelection("selection", [](Script&) { return Json(NamesOf(CurrentSelection().GetLeaves())); });

const PrintKey kFields("fields", [](Script&) {
  Json fields = Json::object();
  // A later field of the same name would overwrite the earlier one.
  for (const auto& facts : SurveyFields()) fields[facts.name] = Tidy(facts.field.value);
  return fields;
});

const PrintKey kMenu("menu", [](Script& script) { return Json(EntriesOf(script.App().GetMenu())); });

const PrintKey kHeaders("headers", [](Script&) {
  Json headers = Json::object();
  for (const auto* header : ZAXCommandHeader::GetHeaderList()) headers[header->GetId()] = StateOf(*header);
  return headers;
});

const Verb kPrint("print", [](Script& script, Arguments& arguments) {
  arguments.End();
  // Called for its effect alone and ahead of the keys, since some of them, such as "command" and
  // "state", read the engine without asking the script for its application.
  script.App();
  // What a reader looks for first comes first.
  ZAXList<std::string> keys{"command", "state", "elements", "constraints", "dof", "status", "selection"};
  // The leading keys keep their places, and the others follow in alphabetical order, as the table
  // is a sorted map.
  for (const auto& key : PrintKey::Names()) keys.AppendUnique(key);
  Json state;
  // The lookup is dereferenced without a test, so each name listed above must stay registered as a
  // key.
  for (const auto& key : keys) state[key] = (*PrintKey::Find(key))(script);
  // Written without indentation, so each print is a single line. Bytes that are not valid UTF-8
  // are replaced, where the default handler would throw, and endl flushes the line at once.
  script.Out() << state.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
});

}  // namespace
}  // namespace script
