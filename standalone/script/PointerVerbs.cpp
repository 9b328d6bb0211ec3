// The pointer, in the viewer and in the tree.

#include "host/sketch.h"
#include "host/visualization.h"
#include "standalone/dialog/UserInput.h"
#include "standalone/script/Controls.h"
#include "standalone/script/Registry.h"

namespace script {
namespace {

// Turns script lines into pointer input: moves, clicks and drags at sketch positions, and clicks
// in the tree on named objects. The keys set by the hold verb are kept in the script and go along
// with later viewer actions and tree picks until another hold replaces them. Names become tree
// paths through PathOf, and ReadTreeItem can narrow such a path to one cell of the object. The
// verbs finish reading their words before they send anything to the application.
constexpr double kDragStepPixels = 5;
// A drag across the whole plane takes longer steps, or it would take minutes.
constexpr double kMostDragSteps = 10000;

ZAXMathPoint2D ReadLastPoint(Arguments& arguments) {
  const auto position = arguments.Point();
  arguments.End();
  return position;
}

ZAXPathElement_var PathOf(Script& script, const std::string& name) {
  return ZAXSktEditorToolbox::BuildPath(script.Find(name));
}

// NAME, or NAME followed by one of its cells.
ZAXPathElement_var ReadTreeItem(Script& script, Arguments& arguments) {
  const auto name = arguments.Word("NAME");
  auto path = PathOf(script, name);
  // When no kinds of cell are registered there is nothing to choose from, and a further word is
  // left for End.
  if (!arguments.AtEnd() && !CellFinder::Names().empty()) {
    // The finder receives the object at the leaf of the path and reads its own words, so End can
    // only come afterwards.
    path = (*CellFinder::Find(arguments.Choice("kind of cell", CellFinder::Names())))(path->GetLeaf(), arguments);
  }
  arguments.End();
  return path;
}

const Verb kHold("hold", [](Script& script, Arguments& arguments) {
  const auto key = arguments.Choice("key", {"shift", "ctrl", "none"});
  arguments.End();
  // Both keys are set each time: "shift" lets go of ctrl, and "none" matches neither and releases
  // both.
  script.HoldKeys({.shift = key == "shift", .ctrl = key == "ctrl"});
});

const Verb kMove("move", [](Script& script, Arguments& arguments) {
  const auto position = ReadLastPoint(arguments);
  script.App().Move(position, script.HeldKeys());
});

const Verb kClick("click", [](Script& script, Arguments& arguments) {
  const auto position = arguments.Point();
  // A copy, so the word "ctrl" affects this click only and the held keys stay as they are.
  auto keys = script.HeldKeys();
  if (arguments.Take("ctrl")) keys.ctrl = true;
  arguments.End();
  script.App().Click(position, keys);
});

const Verb kDoubleClick("dblclick", [](Script& script, Arguments& arguments) {
  const auto position = ReadLastPoint(arguments);
  // The double click is preceded by an ordinary click at the same position.
  script.App().Click(position, script.HeldKeys());
  script.App().DoubleClick(position, script.HeldKeys());
});

const Verb kDrag("drag", [](Script& script, Arguments& arguments) {
  const auto way = arguments.Points(2);
  const auto keys = script.HeldKeys();
  auto& application = script.App();
  // Dividing by the zoom turns pixels into sketch units: at a zoom of 10, five pixels are 0.5
  // units.
  const double step = kDragStepPixels / application.GetViewer().GetMainViewpoint().GetZoom();

  // The pointer arrives at the start before the button goes down.
  application.Move(way.front(), keys);
  application.Press(way.front(), keys);
  for (std::size_t i = 1; i < way.size(); ++i) {
    // Equal steps, so that the last of a leg is not a tiny one.
    const double steps = std::min(std::ceil(Distance(way[i - 1], way[i]) / step), kMostDragSteps);
    // The last k equals steps, so each leg ends exactly on its point. A leg of 12 pixels takes
    // three steps of 4 pixels, and one without length takes none.
    for (int k = 1; k <= steps; ++k) application.Move(Lerp(way[i - 1], way[i], k / steps), keys);
  }
  application.Release(way.back(), keys);
});

// False when the line names no list of an open dialog.
bool RightClickList(Script& script, Arguments arguments) {
  // The arguments are a copy here, so when no list has this name the caller can still read the
  // same words as a tree item.
  const auto name = arguments.Word("NAME");
  const auto list = LookUpControl(name, IsA<ZAXDlgSelectorList>).As<ZAXDlgSelectorList>();
  if (!list) return false;
  arguments.End();
  if (!user::IsShown(*list) || !user::IsEnabled(*list)) throw Refusal(Quote(name) + " is hidden or insensitive");
  const auto menu = user::OpenMenu(*list);
  // A list that offers no menu hands over an empty one.
  script.App().OpenMenu(menu ? BuildItemMenu(*menu) : Menu());
  return true;
}

const Verb kRightClick("rightclick", [](Script& script, Arguments& arguments) {
  // A leading number means a position in the viewer. Otherwise a list in an open dialog goes
  // before an object of the same name in the tree.
  if (arguments.NextIsNumber()) {
    const auto position = ReadLastPoint(arguments);
    script.App().RightClick(position, script.HeldKeys());
    return;
  }
  if (RightClickList(script, arguments)) return;
  const auto path = ReadTreeItem(script, arguments);
  script.App().RightClickInTree(path);
});

const Verb kPick("pick", [](Script& script, Arguments& arguments) {
  const auto path = ReadTreeItem(script, arguments);
  script.App().ClickInTree(path, script.HeldKeys());
});

const Verb kEdit("edit", [](Script& script, Arguments& arguments) {
  const auto path = ReadTreeItem(script, arguments);
  script.App().DoubleClickInTree(path);
});

const Verb kSelect("select", [](Script& script, Arguments& arguments) {
  // All names are resolved before the selection is touched. A line without names passes on an
  // empty list.
  ZAXPathList paths;
  while (!arguments.AtEnd()) paths.push_back(PathOf(script, arguments.Word("NAME")));
  script.App().Select(paths);
});

}  // namespace
}  // namespace script
