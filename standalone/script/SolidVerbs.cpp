// The part's solids, their cells, and the links of the sketch to them.

#include <nlohmann/json.hpp>

#include "host/sketch/Services.h"
#include "host/sketch/UseEdges.h"
#include "standalone/part/Part.h"
#include "standalone/part/Solid.h"
#include "standalone/script/Registry.h"
#include "standalone/script/Survey.h"

namespace script {
namespace {

using Kind = solid::Cell::Kind;

// The prefix names the words in refusals: "D" gives DX, DY and DZ. The braces guarantee that they
// are read from left to right.
solid::Vector ReadVector(Arguments& arguments, const std::string& prefix) {
  return {arguments.Number(prefix + "X"), arguments.Number(prefix + "Y"), arguments.Number(prefix + "Z")};
}

solid::Point ReadPosition(Arguments& arguments) { return ZAXMathO + ReadVector(arguments, ""); }

// The solid's shape is built while the line is parsed, but joins the part when MakeObject runs the
// maker. The closure therefore holds copies; references to the verb's locals would dangle by then.
Making Adding(const ZAXString& stem, const solid::Brep& brep) {
  return [=] { return model::Part::Current().AddSolid(stem, brep); };
}

const SceneVerb kBox("box", [](Script&, Arguments& arguments) {
  const auto corner = ReadPosition(arguments);
  const solid::Vector size{arguments.PositiveNumber("DX"), arguments.PositiveNumber("DY"),
                           arguments.PositiveNumber("DZ")};
  return Adding("Box", solid::Brep::MakeBox(corner, size));
});

const SceneVerb kCylinder("cylinder", [](Script&, Arguments& arguments) {
  const auto base = ReadPosition(arguments);
  const auto height = ReadVector(arguments, "D");
  const double radius = arguments.PositiveNumber("R");
  // Components may be zero or negative as long as the vector has length: 0 0 -5 is a height of 5,
  // while 0 0 0 is refused.
  if (height.Norm() <= geometry::kResolution) throw Refusal("the cylinder has no height");
  return Adding("Cylinder", solid::Brep::MakeCylinder({{base, base + height}, radius}));
});

const SceneVerb kSphere("sphere", [](Script&, Arguments& arguments) {
  // Braces fix the order, position before radius; as plain function arguments the two reads could
  // happen in either order.
  return Adding("Sphere", solid::Brep::MakeSphere({ReadPosition(arguments), arguments.PositiveNumber("R")}));
});

// Makes a finder that reads a position and picks the solid's nearest cell of the given kind. The
// finders below are globals, so the closure keeps its own copies of word and kind.
CellFinder FinderOf(const std::string& word, Kind kind) {
  return {word, [=](const ZAXBaseUnknown_var& object, Arguments& arguments) {
            const auto position = ReadPosition(arguments);
            const auto solid = object.As<model::Solid>();
            // An object that is no solid and a solid without such a cell both give null, and so
            // the same refusal.
            const auto cell = solid ? solid->FindNearest(kind, position) : nullptr;
            if (!cell) throw Refusal(Quote(NameOf(object)) + " has no " + word);
            return ZAXSktEditorToolbox::BuildPath(cell);
          }};
}

const CellFinder kFace = FinderOf("face", Kind::Face);
const CellFinder kEdge = FinderOf("edge", Kind::Edge);
const CellFinder kVertex = FinderOf("vertex", Kind::Vertex);

// Read with at(), so an operator type without an entry throws std::out_of_range, which Carry
// reports as a fault. The words must match the choices of `expect links`.
const std::map<ZAXOperatorType, std::string> kLinkTypes{{ZAXOperatorType::Projection, "projection"},
                                                        {ZAXOperatorType::Intersection, "intersection"},
                                                        {ZAXOperatorType::Silhouette, "silhouette"},
                                                        {ZAXOperatorType::Offset, "offset"}};

auto LinksOf(Script& script) { return script.App().GetSketch()->GetChildren<ZAXI2DUseEdgeOperator>(); }

// "B", or "B/Face.3", as the panels and the tree show it.
std::string SourceName(const ZAXBaseUnknown_var& source) {
  const ZAXString label = ZAXSkmRestrictedServices::GetName(source);
  // Sources without a label fall back to the feature's name or class.
  return label.empty() ? NameOf(source) : label;
}

const PrintKey kSolids("solids", [](Script&) { return Json(NamesOf(model::Part::Current().GetSolids())); });

const PrintKey kLinks("links", [](Script& script) {
  Json links = Json::array();
  for (const auto& link : LinksOf(script)) {
    Json json{{"name", link->GetName()},
              {"type", kLinkTypes.at(link->GetOperatorType())},
              {"source", SourceName(link->GetInputs().front())},
              {"results", NamesOf(link->GetResults())},
              {"active", !link->IsInactive()}};
    // The key is left out, and not set to null, for a link without a near element.
    if (const auto near = link->GetNearElement()) json["near"] = SourceName(near);
    links.push_back(json);
  }
  return links;
});

const Expectation kLinkCount("links", [](Script& script, Arguments& arguments) {
  const auto word = arguments.Choice("TYPE", {"projection", "intersection", "silhouette", "offset", "inactive"});
  const auto counts = [&](const auto& link) {
    // "inactive" counts across the types, while a type word counts active and inactive links
    // alike. With two projections, one of them inactive, `projection` gives 2 and `inactive` gives
    // 1.
    return word == "inactive" ? link->IsInactive() : word == kLinkTypes.at(link->GetOperatorType());
  };
  return HasCount(std::ranges::count_if(LinksOf(script), counts), arguments);
});

}  // namespace
}  // namespace script
