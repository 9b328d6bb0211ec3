// The pointer's road: handles first, then the running command and, when none runs, the selection.

#include "host/constraint.h"
#include "host/dialog.h"
#include "host/frame/Extensions.h"
#include "host/frame/GraphicPath.h"
#include "host/settings.h"
#include "host/sketch.h"
#include "host/visualization.h"
#include "standalone/command/Engine.h"
#include "standalone/constraint/Solving.h"
#include "standalone/frame/Application.h"
#include "standalone/visualization/HandleDriver.h"

namespace {

using Kind = ZAXPointerEvent::Kind;

// Divided by the zoom this becomes a length in the sketch, so the reach looks the same on screen
// at any zoom. At a zoom of 10 it is 5 / 10 = 0.5.
constexpr double kReachPixels = 5;
// A hand that shakes by less than this still clicks.
constexpr double kDragThresholdPixels = 2;

bool IsIdle() { return !Engine::Get().GetRunningCommand(); }

// While the pointer drags, a failing solve names again what contradicted itself at the step before.
void Drag(const ZAXISketch_var& sketch, bool on) {
  if (!sketch) return;
  auto& solving = constraint::Solving::Of(*sketch.As<model::Sketch>());
  on ? solving.Drag() : solving.EndDrag();
}

// The event is a copy, so the caller's keeps its kind and can be sent again as another. Callers
// take false to mean that nobody used it, and then fall back to something else.
bool Send(ZAXPointerEvent event, Kind kind) {
  event.kind = kind;
  return Engine::Get().Pointer(event);
}

ZAXPathElement_var BestPick(const ZAXPointerEvent& event) {
  return event.picks.empty() ? nullptr : event.picks.front();
}

// The selected path remembers where it was clicked. An event from the tree has no position, and
// its path stays as it is.
ZAXPathElement_var WithPosition(const ZAXPathElement_var& path, const ZAXPointerEvent& event) {
  if (!path || !event.position) return path;
  return Make<ZAXGraphicPathElement>(path->GetObjects(), *event.position);
}

// The tree is no place in the sketch, so the window forgets its mouse position. A null path gives
// an event without picks, which acts like a click on nothing.
ZAXPointerEvent InTree(const ZAXPathElement_var& path, Modifiers keys = {}) {
  ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow()->SetMousePosition(std::nullopt);
  return {.picks = path.IsNull() ? ZAXPathList() : ZAXPathList{path}, .shift = keys.shift, .ctrl = keys.ctrl};
}

// Returning early keeps the set from being marked as changed, which would otherwise happen at each
// move over the same element. A null path just empties the set.
void SelectOnly(ZAXPathSet& set, const ZAXPathElement_var& path) {
  if (path && set.GetSize() == 1 && set.Contains(path->GetLeaf())) return;
  set.Empty();
  set.AddElement(path);
}

// A null path falls through to AddElement, which ignores it, so a ctrl click on nothing keeps the
// selection.
void Toggle(ZAXPathSet& set, const ZAXPathElement_var& path) {
  if (path && set.Contains(path->GetLeaf())) {
    set.RemoveElement(path);
  } else {
    set.AddElement(path);
  }
}

// The axes are everywhere, and a face may fill the view: neither is in the way of an area.
bool StartsArea(const ZAXPointerEvent& pressed) {
  const auto isDrawn = [](const ZAXPathElement_var& path) {
    return path->GetLeaf<ZAXI2DWFGeometry>() && !path->GetLeaf<ZAXI2DDirection>();
  };
  return (IsIdle() || Engine::Get().WantsSeveral()) && std::ranges::none_of(pressed.picks, isDrawn);
}

ZAXBaseUnknown_var OutlineOf(const ZAXMathBox2D& area) {
  const auto [low, high] = area;
  // The first corner is repeated to close the outline: for an area from (0, 0) to (4, 3) the lines
  // run through (4, 0), (4, 3) and (0, 3) back to (0, 0).
  const std::array<ZAXMathPoint2D, 5> corners{low, {high.x, low.y}, high, {low.x, high.y}, low};
  const auto bag = Make<ZAX2DBagRep>(QOV_GetAbsoluteMatrixToApplyfor2D());
  for (std::size_t i = 1; i < corners.size(); ++i) bag->AddChild(Make<ZAX2DLineRep>(corners[i - 1], corners[i]));
  bag->SetInheritanceMode(ZAXInherit::kColor | ZAXInherit::kLineType);
  bag->SetColorRGBA(ZAXSketcherSettings::GetSketcherSettings()->GetTraceColor());
  bag->SetLineType(ZAXLineType::Dashed);
  return Make<ZAXModelForRep>(bag);
}

void OpenEditor(const ZAXPathElement_var& path) {
  // Linked geometry is edited through the operator that makes it, a dimension of a group through the group.
  const bool isOwned = path->GetLeaf<ZAXI2DOutParameters>() || path->GetLeaf<ZAXIDimCst>();
  const auto owner = isOwned ? path->GetLeaf<ZAXISpecObject>()->GetFather() : nullptr;
  // The sketch itself does not count as an owner to edit, or a double click on a dimension
  // directly in it would open the sketch. Without an editable owner the object's own editor is
  // tried next.
  const auto ownerEdit = owner.Is<ZAXISketch>() ? nullptr : owner.As<ZAXIEdit>();
  if (const auto edit = ownerEdit ? ownerEdit : path->GetLeaf<ZAXIEdit>()) {
    edit->Activate(path);
  } else if (path->GetLeaf<ZAXIDimCst>()) {
    // A driven one has no value to edit, and the editor would offer all the others in its place.
    const auto constraint = path->GetLeaf<ZAXICst>();
    if (!constraint || constraint->GetMode() != ZAXCstMode::Measured) ZAXCommandHeader::StartCommand(kDimensionEditor);
  } else if (path->GetLeaf<ZAXISketch>()) {
    ZAXFrmEditor::GetCurrentEditor()->SetUIActiveObject(path);
  }
}

}  // namespace

ZAXPointerEvent Application::Locate(ZAXMathPoint2D position, Modifiers keys) {
  _window.SetMousePosition(position);
  _viewer->SetLastMouseEvent({_viewer->PixelOf(position), keys.shift, keys.ctrl});
  const double reach = kReachPixels / _viewer->GetMainViewpoint().GetZoom();
  return {.position = position,
          .picks = _picker.Pick(position, reach),
          .reach = reach,
          .shift = keys.shift,
          .ctrl = keys.ctrl};
}

std::optional<ZAXMathPoint2D> Application::PointAt(ZAXMathPoint2D position) const {
  std::optional<ZAXMathPoint2D> nearest;
  for (const auto& path : _picker.Pick(position, kReachPixels / _viewer->GetMainViewpoint().GetZoom())) {
    const auto point = path->GetLeaf<IDMPoint2D>();
    // Only a strictly smaller distance replaces the nearest, so among equally distant points the
    // first pick wins.
    if (point && (!nearest || Distance(point->GetPosition(), position) < Distance(*nearest, position)))
      nearest = point->GetPosition();
  }
  return nearest;
}

// Without a button down, a handle under the pointer comes before everything else and clears the
// prehighlight. Once a button is down, what was pressed decides: a handle keeps the drag to its
// end, even where the pointer leaves it.
void Application::Move(ZAXMathPoint2D position, Modifiers keys) {
  Engine::Get().Dispatch([&] {
    const auto event = Locate(position, keys);
    if (!_button && _handles->Move(position)) {
      _editor.GetPSO().Empty();
    } else if (!_button) {
      Hover(event);
    } else if (_button->onHandle) {
      Drag(_sketch, true);
      _handles->Move(position);
    } else {
      Drag(_sketch, true);
      DragTo(event);
    }
  });
}

void Application::Hover(const ZAXPointerEvent& event) {
  // The command learns of the move first, since what it wants prehighlighted may depend on it.
  if (!IsIdle()) Send(event, Kind::Move);
  SelectOnly(_editor.GetPSO(), IsIdle() ? BestPick(event) : Engine::Get().GetPrehighlight());
}

void Application::DragTo(const ZAXPointerEvent& event) {
  if (!_button->dragging) {
    const auto& pressed = _button->event;
    // With a reach of 0.5 the threshold is 0.5 * 2 / 5 = 0.2. Shorter moves do nothing, but once
    // it has been passed the drag goes on, even back to where it began.
    if (Distance(*pressed.position, *event.position) < event.reach * kDragThresholdPixels / kReachPixels) return;
    _button->dragging = true;
    // The drag begins with the event of the press, not with the present one, so it takes hold of
    // what lay under the pointer then. If that is accepted, the present position follows below as
    // the first Drag.
    if (!Send(pressed, Kind::BeginDrag) && StartsArea(pressed)) return FrameArea(*event.position);
  }
  if (_button->outline) return FrameArea(*event.position);
  if (!Send(event, Kind::Drag)) Hover(event);
}

void Application::FrameArea(ZAXMathPoint2D corner) {
  // The outline is made anew at each step. The old one must go before _button->outline is
  // overwritten, as nothing else would know it to remove it.
  _editor.GetISO().RemoveElement(_button->outline);
  _button->outline = OutlineOf(ZAXMathBox2D::Of(*_button->event.position, corner));
  _editor.GetISO().AddElement(_button->outline);
}

void Application::SelectArea(const ZAXMathBox2D& area, bool adds) {
  const ZAXPathList paths = Picker::PickIn(area);
  // A running command gets all the paths in one call, and the selection stays untouched whatever
  // the ctrl key says.
  if (!IsIdle()) return Engine::Get().PickSeveral(paths);
  if (!adds) _editor.GetCSO().Empty();
  _editor.GetCSO().AddSO(paths);
}

void Application::Press(ZAXMathPoint2D position, Modifiers keys) {
  // Braces evaluate in order, so the window and the viewer know the position before the handle is
  // pressed.
  Engine::Get().Dispatch([&] { _button = {.event = Locate(position, keys), .onHandle = _handles->Press(position)}; });
}

void Application::Release(ZAXMathPoint2D position, Modifiers keys) {
  // The state is cleared before the event is handled, so no later move can take the button as
  // still down. A release without a press does nothing.
  const auto button = std::exchange(_button, std::nullopt);
  if (!button) return;
  // Only SendClick sets this again. After a handle or an area, a double click must not open an
  // editor.
  _lastClickSelected = false;
  Engine::Get().Dispatch([&] {
    Drag(_sketch, false);
    const auto event = Locate(position, keys);
    if (button->onHandle) {
      _handles->Release();
    } else if (button->outline) {
      _editor.GetISO().RemoveElement(button->outline);
      SelectArea(ZAXMathBox2D::Of(*button->event.position, position), keys.ctrl);
    } else if (!button->dragging || !Send(event, Kind::EndDrag)) {  // A drag that means nothing to anyone is a click.
      SendClick(event);
    }
  });
}

void Application::Click(ZAXMathPoint2D position, Modifiers keys) {
  Move(position, keys);
  Press(position, keys);
  Release(position, keys);
}

void Application::SendClick(const ZAXPointerEvent& event) {
  // This has to be read before the click is sent, because the click may end the command and leave
  // the engine idle.
  _lastClickSelected = IsIdle();
  _editor.GetPSO().Empty();
  if (!IsIdle()) {
    Send(event, Kind::Click);
  } else if (event.ctrl) {
    Toggle(_editor.GetCSO(), WithPosition(BestPick(event), event));
  } else {
    _editor.GetCSO().Empty();
    _editor.GetCSO().AddElement(WithPosition(BestPick(event), event));
  }
}

void Application::DoubleClick(ZAXMathPoint2D position, Modifiers keys) {
  Engine::Get().Dispatch([&] {
    if (!_handles->Pick(position)) SendDoubleClick(Locate(position, keys));
  });
}

void Application::SendDoubleClick(const ZAXPointerEvent& event) {
  const auto path = BestPick(event);
  if (!IsIdle()) {
    Send(event, Kind::DoubleClick);
  } else if (path && _lastClickSelected) {  // A first click that ended a command was not meant to edit its result.
    // The first click may have been a ctrl click that left others selected or took this one out,
    // so the selection is made to be this element alone.
    SelectOnly(_editor.GetCSO(), path);
    OpenEditor(path);
  }
}

void Application::RightClick(ZAXMathPoint2D position, Modifiers keys) {
  Move(position, keys);
  SendRightClick(Locate(position, keys));
}

// Takes two events: in the first a running command may fill the menu, in the second the entries
// are built from it. When that gives none, or no command runs, the menu of the object under the
// pointer is built instead.
void Application::SendRightClick(ZAXPointerEvent event) {
  Menu menu;
  Engine::Get().Dispatch([&] {
    if (IsIdle()) return;
    _commandMenu = MakeOwned<ZAXDlgContextualMenu>("ViewerMenu");
    event.menu = _commandMenu.Get();
    Send(event, Kind::Context);
  });
  Engine::Get().Dispatch([&] {
    if (event.menu) menu = BuildItemMenu(*event.menu);
    const auto path = BestPick(event);
    if (!menu.empty() || path.IsNull()) return;
    // A right click on a selected element keeps the whole selection, so that the menu can apply to
    // all of it.
    if (!_editor.GetCSO().Contains(path->GetLeaf())) SelectOnly(_editor.GetCSO(), path);
    menu = BuildObjectMenu(path->GetLeaf(), _library);
  });
  // This must come after both events, as AfterEvent clears the menu at the end of each.
  OpenMenu(std::move(menu));
}

void Application::ClickInTree(const ZAXPathElement_var& path, Modifiers keys) {
  Engine::Get().Dispatch([&] { SendClick(InTree(path, keys)); });
}

void Application::DoubleClickInTree(const ZAXPathElement_var& path) {
  // When no command runs this also sets _lastClickSelected, without which the double click would
  // open nothing.
  ClickInTree(path);
  Engine::Get().Dispatch([&] { SendDoubleClick(InTree(path)); });
}

void Application::RightClickInTree(const ZAXPathElement_var& path) { SendRightClick(InTree(path)); }
