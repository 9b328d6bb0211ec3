// What commands show over the sketch: handles, labels and other passing figures.

#include <nlohmann/json.hpp>

#include "host/visualization/Handles.h"
#include "standalone/script/Registry.h"
#include "standalone/visualization/HandleDriver.h"
#include "standalone/visualization/Recording.h"

namespace script {
namespace {

// Reads back what the interactive set shows in the viewer, so that a script can print it or check
// it. Feedback records the whole set, and the labels and strokes are taken from that one
// recording. ShownHandles records each handle by itself instead, to learn its extent and colour.
// The check for a single handle draws nothing and asks the application's handle driver to pick at
// a point. No recording outlives the line that asked for it.
ZAXISO& InteractiveSet(Script& script) { return script.App().GetEditor().GetISO(); }

// The set's own figures are recorded first, then the viewer renders into the same recording, so
// the result holds both.
Recording Feedback(Script& script) {
  Recording drawn = Recording::Of(InteractiveSet(script), &script.App().GetViewer());
  script.App().GetViewer().Render(drawn);
  return drawn;
}

struct ShownHandle {
  ZAXVisuHandle_var handle;
  ZAXMathBox2D box;
  bool highlighted;  // drawn in the highlight colour
};

std::vector<ShownHandle> ShownHandles(Script& script) {
  const ZAXViewer& viewer = script.App().GetViewer();
  std::vector<ShownHandle> shown;
  for (const auto& handle : InteractiveSet(script).GetElements().OfType<ZAXVisuHandle>()) {
    const Recording figure = Recording::Of(*handle->BuildRep(), &viewer);
    const auto box = figure.GetBox(viewer.Get2DModePlane());
    // One stroke in the highlight colour is enough, even if the rest of the handle is drawn in
    // others.
    const bool highlighted = std::ranges::any_of(
        figure.strokes, [](const auto& stroke) { return stroke.attributes.color == ZAXPalette::kHighlight; });
    // A handle whose figure covers nothing in the sketch plane is left out, so it is neither
    // printed nor counted.
    if (!box.IsEmpty()) shown.push_back({handle, box, highlighted});
  }
  return shown;
}

ZAXList<std::string> Labels(Script& script) {
  ZAXList<std::string> texts;
  for (const auto& label : Feedback(script).labels) texts.push_back(label.text);
  return texts;
}

const PrintKey kPrintHandles("handles", [](Script& script) {
  Json handles = Json::array();
  for (const auto& [handle, box, highlighted] : ShownHandles(script)) {
    handles.push_back({{"name", handle->GetName()},
                       {"draggable", handle->IsDraggable()},
                       {"highlighted", highlighted},
                       {"low", {box.low.x, box.low.y}},
                       {"high", {box.high.x, box.high.y}}});
  }
  return handles;
});

const PrintKey kPrintLabels("labels", [](Script& script) { return Json(std::vector<std::string>(Labels(script))); });

const Expectation kHandles("handles", [](Script& script, Arguments& arguments) {
  auto shown = ShownHandles(script);
  // The optional word has to be taken before HasCount, which reads the next word as the number.
  if (arguments.Take("highlighted")) std::erase_if(shown, [](const auto& handle) { return !handle.highlighted; });
  return HasCount(std::ssize(shown), arguments);
});

const Expectation kHandle("handle", [](Script& script, Arguments& arguments) -> Finding {
  const auto handle = script.App().GetHandles().Pick(arguments.Point());
  return {handle != nullptr, handle ? "there is " + handle->GetName() : "no handle is within reach"};
});

const Expectation kLabel("label", [](Script& script, Arguments& arguments) -> Finding {
  const auto labels = Labels(script);
  return {labels.Contains(arguments.Word("TEXT")), "the view has " + (labels.empty() ? "none" : Join(labels, 20))};
});

const Expectation kFeedback("feedback", [](Script& script, Arguments& arguments) -> Finding {
  // Measured on the screen, so the distance allowed in the sketch shrinks as the view zooms in: at
  // ten pixels per unit, half a pixel is 0.05 units.
  constexpr double kPixels = 0.5;
  const ZAXViewer& viewer = script.App().GetViewer();
  const ZAXMathPoint2D pixel = viewer.PixelOf(arguments.Point());
  // Stays infinite when nothing is drawn, which fails the comparison and selects the message that
  // there is none.
  double nearest = ZAXMathInfinite;
  for (const auto& stroke : Feedback(script).strokes) {
    nearest = std::min(nearest, stroke.PixelsTo(pixel, viewer.GetMainViewpoint()));
  }
  return {nearest <= kPixels,
          nearest == ZAXMathInfinite ? "there is none" : "it is " + Format(nearest) + " pixels off"};
});

}  // namespace
}  // namespace script
