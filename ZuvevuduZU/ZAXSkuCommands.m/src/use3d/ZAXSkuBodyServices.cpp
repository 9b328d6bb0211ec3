/*
 * Builds the 3D representations that show a body in a colour, with an arrow at the start of each
 * wire. GetBodyRepOrientInfo joins the coloured body and the arrows under one bag, and
 * GetSketchBodyRepOrientInfo calls it with the sketch's standard colour. A missing piece comes
 * back as null or an empty list, which the next step tests for.
 */
#include "ZAXSkuBodyServices.h"

#include "host/sketch/DefaultProperties.h"

std::vector<ZAXMathLine> ZAXSkuBodyServices::GetDomainOrientInfoBody(const ZAXBody_var& body) {
  if (!body) return {};
  std::vector<ZAXMathLine> starts;
  for (const ZAXWire& wire : body->GetWires()) starts.emplace_back(wire.start, wire.startTangent);
  return starts;
}

Handle<ZAX3DBagRep> ZAXSkuBodyServices::GetBodyRepWithColor(const ZAXBody_var& body, ZAXColor color) {
  const auto visu = body.As<ZAXI3DGeoVisu>();
  const auto rep = visu ? visu->BuildRep() : nullptr;
  if (!rep) return nullptr;
  const auto bag = Make<ZAX3DBagRep>();
  bag->SetColorRGBA(color);
  bag->SetLineType(ZAXLineType::Solid);
  bag->SetThickness(2);
  // Colour and thickness are the attributes named for inheritance, so the bag's values are meant
  // for the child; the line type is not among them.
  bag->SetInheritanceMode(ZAXInherit::kColor | ZAXInherit::kThickness);
  bag->AddChild(rep);
  return bag;
}

Handle<ZAX3DBagRep> ZAXSkuBodyServices::GetOrientInfoBodyRep(const ZAXBody_var& body) {
  constexpr ZAXGraphicAttributeSet kArrowLook{
      .color = ZAXPalette::kOrientation, .thickness = 2, .priority = ZAXGraphicAttributeSet::kTopPriority};
  const auto starts = GetDomainOrientInfoBody(body);
  // No wires means no arrows, and null spares the caller an empty bag.
  if (starts.empty()) return nullptr;
  const auto arrows = Make<ZAX3DCustomRep>();
  for (const auto& start : starts) arrows->AddGP(Make<ZAX3DFixedArrowGP>(start.origin, start.direction), kArrowLook);
  const auto bag = Make<ZAX3DBagRep>();
  bag->AddChild(arrows);
  return bag;
}

Handle<ZAX3DBagRep> ZAXSkuBodyServices::GetBodyRepOrientInfo(const ZAXBaseUnknown_var& feature, ZAXColor color) {
  const auto body = GetBody(feature);
  const auto colored = GetBodyRepWithColor(body, color);
  const auto arrows = GetOrientInfoBodyRep(body);
  // Both or nothing: a body that can be drawn but has no wires gives null too.
  if (!colored || !arrows) return nullptr;
  const auto bag = Make<ZAX3DBagRep>();
  bag->AddChild(colored);
  bag->AddChild(arrows);
  return bag;
}

Handle<ZAX3DBagRep> ZAXSkuBodyServices::GetSketchBodyRepOrientInfo(const ZAXISketch_var& sketch) {
  return GetBodyRepOrientInfo(sketch, GetStandardColorSketchGeom(sketch).value_or(kWhite));
}

std::optional<ZAXColor> ZAXSkuBodyServices::GetStandardColorSketchGeom(const ZAXISketch_var& sketch) {
  const auto defaults = sketch.As<ZAXISketchDefaultProperties>();
  return defaults ? std::optional(defaults->GetStandardColor()) : std::nullopt;
}
