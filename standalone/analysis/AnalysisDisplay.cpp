/*
 * Tells listeners when a sketch feature has been deleted, and an analysis display when its sketch
 * needs analysing again or enters or leaves edition. Deletions and revisions both wait for the
 * engine's eventDone: removals noted in between are told then, and the sketch compares its
 * revision with the last one that it saw.
 */
#include "host/sketch/AnalysisDisplay.h"
#include "host/frame/EditorEvents.h"
#include "standalone/command/Engine.h"
#include "standalone/sketch/Sketch.h"

namespace {

// Notes the deletions that somebody waits for, and tells of them once the sketch is whole again.
class Deletions : private ZAXEventSubscriber {
 public:
  explicit Deletions(model::Sketch& sketch) {
    AddCallback(sketch.changed, [this](model::Feature& feature, model::Change change) {
      if (change == model::Change::Removed && _events.contains(feature.Id())) _untold.push_back(feature.Id());
    });
    AddCallback(Engine::Get().eventDone, [this] {
      // The list is emptied before the calls, so a removal that a listener causes lands in a fresh
      // list and is told at a later eventDone.
      for (const std::uint64_t id : std::exchange(_untold, {})) _events.at(id)();
    });
  }

  ZAXEvent<>& Of(const model::Feature& feature) { return _events[feature.Id()]; }

 private:
  std::unordered_map<std::uint64_t, ZAXEvent<>> _events;
  std::vector<std::uint64_t> _untold;
};

}  // namespace

class FeatureEvents : public ZAXExtension, public ZAXISpecEvents {
  ZAX_CLASS(FeatureEvents, ZAXExtension)

  ZAXEvent<>& GetDeletionEvent() override {
    const auto feature = Extended<model::Feature>();
    return feature->Owner().Service<Deletions>().Of(*feature);
  }
};

ZAX_EXTENDS(FeatureEvents, "SketchFeature")
ZAX_TIE(ZAXISpecEvents, FeatureEvents)

class AnalysisDisplay : public ZAXExtension, public ZAXI2DAnalysisDisplay, private ZAXEventSubscriber {
  ZAX_CLASS(AnalysisDisplay, ZAXExtension)

  AnalysisDisplay() {
    AddCallback(Engine::Get().eventDone, [this] { RefreshIfChanged(); });
    // Runs at every change of the active object, so editionLeft can also be raised for a sketch
    // that was not in edition.
    AddCallback(ZAXEditorEvents::UIActiveObjectSet(), [this] { IsInEdition() ? editionEntered() : editionLeft(); });
  }

  ZAXCommand_var GetCompanion(const ZAXFrmEditor& editor) const override {
    const auto found = _companions.find(&editor);
    return found == _companions.end() ? nullptr : found->second;
  }
  void SetCompanion(const ZAXFrmEditor& editor, const ZAXCommand_var& companion) override {
    _companions[&editor] = companion;
  }
  ZAXIStRepsContainer_var GetRepsContainer() const override { return _container; }
  bool IsInEdition() const override { return ZAXSktEditorToolbox::GetActiveSketch() == Extended(); }

 private:
  // A running command changes the sketch at every pointer move, which is too often to analyse it.
  void RefreshIfChanged() {
    // Returning before _revision is touched keeps the change pending: if a command takes the
    // sketch from revision 7 to 12, a single refresh follows at the first eventDone without a
    // running command.
    if (Engine::Get().GetRunningCommand()) return;
    const std::uint64_t revision = Extended<model::Sketch>()->Revision();
    if (std::exchange(_revision, revision) != revision) refresh();
  }

  std::map<const ZAXFrmEditor*, ZAXCommand_var> _companions;
  const ZAXIStRepsContainer_var _container = Make<ZAXModelForRep>();
  std::uint64_t _revision = 0;
};

ZAX_EXTENDS(AnalysisDisplay, "PRTSketch")
ZAX_TIE(ZAXI2DAnalysisDisplay, AnalysisDisplay)
