#include "foundation/AssistantElements.h"

#include "host/settings.h"
#include "host/visualization.h"

namespace {

constexpr ZAXArrowShape kArrow{.length = 15, .head = 2, .halfAngle = 0.3};

ZAXRep_var BuildTangents(std::initializer_list<ZAXMathPoint2D> feet, ZAXMathPoint2D cursor) {
  const ZAXColor color = ZAXSketcherSettings::GetSketcherSettings()->GetTraceColor();
  const auto rep = Make<ZAXCustomRep>();
  for (const ZAXMathPoint2D foot : feet) {
    rep->AddGP(Make<ZAX2DFixedArrowGP>(foot, cursor - foot, kArrow), {.color = color});
    rep->AddGP(Make<ZAX2DLineGP>(foot, cursor), {.color = color, .lineType = ZAXLineType::FineDashed});
  }
  return rep;
}

}  // namespace

ZAXRep_var ZAXSktLineForDefTan::BuildAssistantRep(ZAXMathPoint2D cursor) {
  const auto line = GetLineData(cursor);
  return line ? BuildTangents({line->origin}, cursor) : nullptr;
}

ZAXRep_var ZAXSktPointForDefTgInt::BuildAssistantRep(ZAXMathPoint2D cursor) {
  return BuildTangents({_first, _second}, cursor);
}

ZAX_TIE(ZAXISktStdAssistantVisu, ZAXSktLineForDefTan)
ZAX_TIE(ZAXISketchingElement, ZAXSktPointForCurve)
ZAX_TIE(ZAXISktStdAssistantVisu, ZAXSktPointForDefTgInt)
