/*
 * Builds a dialog around a navigable 3D view that starts with the screen plane and zoom of the
 * current main viewer, when there is one. The constructor also settles how the dialog closes: with
 * a button for the owner to listen to, or with a callback that hides it. Create goes on to add a
 * representation and draw; code that uses the constructor directly calls AddRep and Draw itself.
 */
#include "foundation/ZAXPanel3DViewer.h"

#include "host/frame.h"
#include "host/sketch.h"

namespace {
constexpr ZAXDlgStyle kNoButtons = 0;
constexpr ZAXMathVector2D kViewPixels{320, 240};
}  // namespace

ZAXPanel3DViewer::ZAXPanel3DViewer(ZAXCommand* owner, const ZAXUnicodeString& title, const ZAXMathPlane& plane,
                                   Closing closing)
    : ZAXDlgDialog(owner, "ZAXPanel3DViewer", kNoButtons),
      _view(AddAt<ZAXNavigation3DViewer>({0, 0}, "ZAXPanel3DViewer", kViewPixels)) {
  SetTitle(title);
  SetGridRowsResizable({0});
  SetGridColumnsResizable({0});

  ZAX3DViewer& viewer = _view->GetViewer();
  viewer.Set2DModePlane(plane);
  if (const ZAXViewer* main = ZAXFrmLayout::GetCurrentLayout()->GetCurrentViewer()) {
    viewer.GetMainViewpoint().Set(main->GetMainViewpoint().GetScreenPlane(), main->GetMainViewpoint().GetZoom());
  }

  if (closing == Closing::ByOwner) {
    _closeButton = AddAt<ZAXDlgPushButton>({1, 0, 1, 1, Grid::Right}, "PushButtonClose");
    _closeButton->SetTitle(ZAXMsgCatalog::BuildMessage("ZuvevuduZU", "ZuvevuduZU.ZAXPanel3DViewer.CloseBtnTitle"));
  } else {
    // Closing is the only input of a dialog without buttons.
    OnInput([this] { SetVisibility(false); });
  }
}

Owned<ZAXPanel3DViewer> ZAXPanel3DViewer::Create(const ZAXUnicodeString& title, ZAXCommand* owner,
                                                 const ZAXRep_var& rep, const ZAXBaseUnknown_var& element) {
  // An element that is itself a sketch gives its own plane, otherwise the sketch found on its
  // geometry does. Without either, the default plane stands in.
  auto sketch = element.As<ZAXISketch>();
  if (!sketch) sketch = ZAXSketchDataToolbox::GetSketchOnGeometry(element);
  auto panel =
      MakeOwned<ZAXPanel3DViewer>(owner, title, sketch ? sketch->GetPlane() : ZAXMathPlane(), Closing::ByOwner);
  panel->AddRep(rep);
  panel->Draw();
  return panel;
}

void ZAXPanel3DViewer::AddRep(const ZAXRep_var& rep) {
  if (!rep) return;
  _view->GetViewer().AddRep(rep);
  _view->GetViewer().Reframe();
}
