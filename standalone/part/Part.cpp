/*
 * Holds the one open document and the list of its solids. The document is made on the first
 * request and dropped by Renew, after which the next request makes another. Solids stay in the
 * list when they are undone and are filtered out on reading, so that a redo finds them in their
 * old place.
 */
#include "standalone/part/Part.h"

#include "standalone/part/Solid.h"

namespace model {
namespace {

Handle<Part>& OpenPart() {
  static auto& part = *new Handle<Part>;  // Never destroyed: the journal and the library's statics hold its features.
  return part;
}

}  // namespace

Part& Part::Current() {
  if (!OpenPart()) OpenPart() = Make<Part>();
  return *OpenPart();
}

void Part::Renew() { OpenPart() = nullptr; }

Part::Part() : _sketch(Make<Sketch>(*this, "Sketch.1", ZAXMathPlane())) {}

Part::~Part() = default;

Handle<Solid> Part::AddSolid(const ZAXString& stem, const solid::Brep& brep) {
  const auto solids = GetSolids();
  const auto isTaken = [&](const ZAXString& name) {
    return std::ranges::any_of(solids, [&](const auto& solid) { return solid->GetName() == name; });
  };
  // Takes the lowest free number: with Box.1 and Box.3 present the next is Box.2. Undone solids do
  // not count, so their names can be given again.
  int number = 1;
  while (isTaken(stem + "." + std::to_string(number))) ++number;
  _solids.push_back(Make<Solid>(*this, stem + "." + std::to_string(number), brep));
  _solids.back()->Begin();
  return _solids.back();
}

std::vector<Handle<Solid>> Part::GetSolids() const {
  auto solids = _solids;
  // An undone solid reports itself as null.
  std::erase_if(solids, [](const auto& solid) { return solid.IsNull(); });
  return solids;
}

ZAXList<ZAXISpecObject_var> Part::GetOwnFeatures() const {
  ZAXList<ZAXISpecObject_var> features = GetSolids();
  features.push_back(_sketch);
  return features;
}

const ZAXMetaClass* Part::GetLateType() const { return &fct_FindMetaObject("MechanicalPart"); }

// Lists the direct children first and then those of the sketch.
ZAXList<ZAXISpecObject_var> Part::GetAllChildren() const {
  ZAXList<ZAXISpecObject_var> children = GetOwnFeatures();
  children.Append(_sketch->GetAllChildren());
  return children;
}

}  // namespace model
