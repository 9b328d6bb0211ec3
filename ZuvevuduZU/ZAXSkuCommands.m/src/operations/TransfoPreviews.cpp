// What lets the interactive set draw a transformation command: a marker at its first point, and lines to the others.
#include "ZAX2DTransfoComVisuAdapter.h"
#include "host/visualization.h"
#include "operations/ZAXComQOVTransfoBase.h"

// Passes the command's points on as a flat list of x and y in turn, the form that the
// representation below reads. Without a command it fails and leaves the list as it was.
class ZAXE2DTransfoComVisu : public ZAX2DTransfoComVisuAdapter {
  ZAX_CLASS(ZAXE2DTransfoComVisu, ZAX2DTransfoComVisuAdapter)

  ZAXStatus GetPreviewPoints(ZAXRawColldouble& coordinates) const override {
    const auto command = Extended<ZAXComQOVTransfoBase>();
    if (!command) return E_FAIL;
    coordinates.clear();
    for (const auto [x, y] : command->GetPreviewPoints()) coordinates.Append({x, y});
    return S_OK;
  }
};

// Draws from the points that the interface answers and so knows nothing of the command itself.
// Without an active sketch, or when the points cannot be had, there is no representation.
class ZAXETransfoCom3DGeoVisu : public ZAXExtIVisu {
  ZAX_CLASS(ZAXETransfoCom3DGeoVisu, ZAXExtIVisu)

  ZAXRep_var BuildRep() override {
    const auto source = Extended<ZAXI2DTransfoComVisu>();
    const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
    ZAXRawColldouble coordinates;
    if (!sketch || !source || Failed(source->GetPreviewPoints(coordinates))) return nullptr;

    const auto bag = Make<ZAXSkuBag2DTo3DAdapterRep>(QOV_GetAbsoluteMatrixToApplyfor2D());
    // An odd count would leave the last x without its y. Such a list, like an empty one, gives an
    // empty bag and not null.
    if (!coordinates.empty() && coordinates.size() % 2 == 0) {
      const ZAXMathPoint2D first{coordinates[0], coordinates[1]};
      bag->AddChild(Make<ZAX2DPointRep>(first, ZAXMarkerSymbol::Ring));
      // The lines fan out from the first point and do not follow one another. For (0, 0), (5, 0)
      // and (5, 5) there is a ring at (0, 0) and a line from there to each of the other two.
      for (std::size_t i = 2; i < coordinates.size(); i += 2) {
        bag->AddChild(Make<ZAX2DLineRep>(first, ZAXMathPoint2D{coordinates[i], coordinates[i + 1]}));
      }
    }
    // A 3D viewer needs the plane of the sketch to place the drawing; elsewhere the bag is used as
    // it is.
    return QOV_Is3DViewer() ? ZAXRep_var(Make<ZAX2DTo3DRep>(bag, sketch->GetPlane())) : ZAXRep_var(bag);
  }
};

// Adds nothing to its base; it is there to be tied to the commands below.
class ZAXETransfoComModelEvent : public ZAXExtIModelEvents {
  ZAX_CLASS(ZAXETransfoComModelEvent, ZAXExtIModelEvents)
};

// Keeps the list of commands in one place, so that the three extensions apply to the same ones.
#define EXTEND_TRANSFORMATIONS(Interface, Class)                                \
  ZAX_EXTENDS(Class, "ZAXComQOVRotate", "ZAXComQOVScale", "ZAXComQOVTranslate") \
  ZAX_TIE(Interface, Class)

EXTEND_TRANSFORMATIONS(ZAXI2DTransfoComVisu, ZAXE2DTransfoComVisu)
EXTEND_TRANSFORMATIONS(ZAXI3DGeoVisu, ZAXETransfoCom3DGeoVisu)
EXTEND_TRANSFORMATIONS(ZAXIModelEvents, ZAXETransfoComModelEvent)
