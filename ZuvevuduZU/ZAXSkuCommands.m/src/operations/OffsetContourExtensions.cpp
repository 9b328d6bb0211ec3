// How the assistant has the offset previewed, and made.
#include "ZAXSkuCom2DServices.h"
#include "host/visualization.h"
#include "operations/ZAXSktAssistantOffsetContour.h"

// Makes the offset's curves first and then turns the snaps gathered by the assistant into
// constraints, which need those curves to exist. Whatever is made is added to the list of the
// caller.
class ZAXSktAssistantOffsetContourExtIModelAccess : public ZAXSktIModelAccesAdapter {
  ZAX_CLASS(ZAXSktAssistantOffsetContourExtIModelAccess, ZAXSktIModelAccesAdapter)

  ZAXStatus CreateModel(ZAXListValZAXBaseUnknown_var& created) override {
    const auto element = Extended<ZAXSktAssistantOffsetContour>();
    const ZAXStatus status = element->CreateModelElements(created);
    // Anything but plain success leaves before the snaps are taken, so their list is still whole.
    if (status != S_OK) return status;

    // The list is emptied before the first constraint is made, so a later call does not make the
    // same ones again.
    for (const auto& snap : std::exchange(GetRegCstList(), {})) {
      if (!IsTransferred(snap.type) || JoinsFixedElements(snap, *element)) continue;
      // The constraint may come back null, in which case the snap is dropped and the others go on.
      if (const auto constraint = UnlessOverDefining(snap.CreateModel(*element))) created.push_back(constraint);
    }
    element->DropIdleModelPoint();
    return status;
  }

 private:
  static bool IsTransferred(ZAXSktCstType type) {
    using enum ZAXSktCstType;
    return type == ThroughPoint || type == OnCurve || type == Tangent || type == Midpoint || type == Coincident;
  }

  // A constraint between two fixed elements could move neither of them. Both have to be fixed for
  // the snap to be dropped, and without an analysis of the sketch it is kept.
  static bool JoinsFixedElements(const ZAXSktConstraint& snap, ZAXISketchingElement& element) {
    const auto subject = element.GetModelAccess(snap.access, snap.position);
    const auto analysis = ZAXSketchDataToolbox::GetSketchOnGeometry(subject).As<ZAXI2DConstraintAnalysis>();
    return analysis && ZAXSkuCom2DServices::IsFixed(analysis, subject) &&
           ZAXSkuCom2DServices::IsFixed(analysis, snap.parent);
  }
};

ZAX_TIE(ZAXISktModelAccess, ZAXSktAssistantOffsetContourExtIModelAccess)
ZAX_EXTENDS(ZAXSktAssistantOffsetContourExtIModelAccess, "ZAXSktAssistantOffsetContour")

class ZAXSktAssistantOffsetContourVisu2D : public ZAXExtension, public ZAXISktStdAssistantVisu {
  // Draws the preview from the sides that the element works out itself, so the cursor is not
  // needed here. With no sides there is nothing to draw and the answer is null.
  ZAX_CLASS(ZAXSktAssistantOffsetContourVisu2D, ZAXExtension)

  ZAXRep_var BuildAssistantRep(ZAXMathPoint2D /*cursor*/) override {
    constexpr ZAXColor kPreviewColor{60, 190, 240};
    const auto sides = Extended<ZAXSktAssistantOffsetContour>()->BuildResultReps();
    if (sides.empty()) return nullptr;

    const auto bag = Make<ZAX2DBagRep>();
    for (const auto& side : sides) bag->AddChild(side);
    // The children take colour and line type from the bag, so both are set once for all sides.
    bag->SetInheritanceMode(ZAXInherit::kColor | ZAXInherit::kLineType);
    bag->SetColorRGBA(kPreviewColor);
    bag->SetLineType(ZAXLineType::FineDashed);
    // Otherwise the preview could be picked in place of the curves beneath it.
    bag->SetPickable(false);
    return bag;
  }
};

ZAX_TIE(ZAXISktStdAssistantVisu, ZAXSktAssistantOffsetContourVisu2D)
ZAX_EXTENDS(ZAXSktAssistantOffsetContourVisu2D, "ZAXSktAssistantOffsetContour")
