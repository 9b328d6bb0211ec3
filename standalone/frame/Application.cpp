#include "standalone/frame/Application.h"

#include <malloc.h>

#include "host/frame/EditorEvents.h"
#include "host/frame/Extensions.h"
#include "host/sketch.h"
#include "host/visualization.h"
#include "standalone/command/Engine.h"
#include "standalone/frame/ActiveWorkshop.h"
#include "standalone/part/Part.h"
#include "standalone/visualization/HandleDriver.h"

namespace {

// A large solve frees megabytes that the next one needs again. Handing them back to the system in between would cost
// it a quarter of its time.
void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
}

}  // namespace

Application::Application()
    : _library("ZAXSkuCommands"), _viewer(Make<ZAX3DViewer>()), _window(&_editor, _viewer.Get()) {
  KeepFreedMemory();
  model::Part::Renew();
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  _viewer->Set2DModePlane(_sketch->GetPlane());
  _handles = std::make_unique<HandleDriver>(_editor.GetISO(), *_viewer);
  _handles->SetPointFinder([this](ZAXMathPoint2D position) { return PointAt(position); });
  _workshop = std::make_unique<ActiveWorkshop>(_editor.GetCSO());
  _viewer->MakeCurrent();
  ZAXFrmLayout::GetCurrentLayout()->SetCurrentWindow(&_window);

  Engine& engine = Engine::Get();
  engine.Dispatch([] {});  // Closes the step in which the part was made, which nobody may undo.
  engine.ClearHistory();
  _subscriptions.AddCallback(engine.eventDone, [this] { AfterEvent(); });
  _subscriptions.AddCallback(Journal::Get().restored, [this] { _modelWasRestored = true; });
  _subscriptions.AddCallback(engine.failed, [this](const std::string& error) {
    _editor.UnsetRepeatedCommand();
    _errors.push_back(error);
  });
}

Application::~Application() {
  _editor.UnsetRepeatedCommand();
  Engine& engine = Engine::Get();
  while (engine.GetRunningCommand()) engine.Escape();
  ZAXEditorEvents::Closed()(_editor);
  engine.ClearHistory();
  ZAXFrmLayout::GetCurrentLayout()->SetCurrentWindow(nullptr);
}

ZAX3DViewer& Application::GetViewer() const { return *_viewer; }

const ZAXCmdWorkshop_var& Application::GetWorkshop() const { return _workshop->GetLayout(); }

bool Application::StartHeader(const ZAXString& id, bool repeat) {
  auto* header = ZAXCommandHeader::GetHeaderFromList(id);
  if (!header || !header->IsAvailable()) return false;
  const bool isOption = dynamic_cast<ZAXCheckHeader*>(header);
  if (!isOption) _editor.UnsetRepeatedCommand();
  Engine::Get().Dispatch([&] {
    // The workshop's commands need a sketch, so after an exit their buttons lead back into it.
    if (!header->GetCommandClass().empty()) _editor.SetUIActiveObject(ZAXSktEditorToolbox::BuildPath(_sketch));
    header->Press();
  });
  // A command that is done as soon as it starts would repeat for ever.
  if (repeat && !isOption && header->IsRepeatable() && Engine::Get().GetRunningCommand()) {
    _editor.SetRepeatedCommand(id);
    if (const auto command = Query<ZAXIRepeatableCommand>(Engine::Get().GetRunningCommand())) command->SetRepeatMode();
  }
  return true;
}

bool Application::RunCommand(const ZAXString& className, const ZAXCommandArgument& argument) {
  if (!ZAXFillDictionary::FindCreationFunction(className)) return false;
  _editor.UnsetRepeatedCommand();
  Engine::Get().Dispatch([&] { ZAXCreateCommand(className, argument); });
  return true;
}

void Application::Escape() {
  _editor.UnsetRepeatedCommand();
  Engine::Get().Escape();
}

bool Application::Undo() {
  // An undo that ends the command must not have it start again.
  const ZAXString repeated = _editor.GetRepeatedCommand();
  _editor.UnsetRepeatedCommand();
  const bool undone = Engine::Get().Undo();
  if (Engine::Get().GetRunningCommand()) _editor.SetRepeatedCommand(repeated);
  return undone;
}

bool Application::Redo() { return Engine::Get().Redo(); }

void Application::Tick() {
  Engine::Get().Dispatch([] { ZAXApplication::MainApplication()->FireRecurringEvent(); });
}

void Application::Select(const ZAXPathList& paths) {
  Engine::Get().Dispatch([&] {
    _editor.GetCSO().Empty();
    _editor.GetCSO().AddSO(paths);
  });
}

void Application::Choose(MenuEntry entry) {
  if (entry.sensitive && !entry.IsSeparator()) Engine::Get().Dispatch(entry.choose);
}

void Application::AfterEvent() {
  _menu.clear();
  _editor.GetCSO().DispatchChange();
  // The same objects are selected, but headers show their properties, which may be others now.
  if (std::exchange(_modelWasRestored, false)) _editor.GetCSO().changed();
  _editor.GetHSO().DispatchChange();
  _editor.GetPSO().DispatchChange();
  const ZAXString repeated = _editor.GetRepeatedCommand();
  if (!repeated.empty() && !Engine::Get().GetRunningCommand()) StartHeader(repeated, true);
}
