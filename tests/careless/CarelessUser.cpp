/*
 * Invents one script line at a time by weighted chance, from the sketch, the open dialogs, the
 * listening agents and the menu as they are at that moment. NextLine picks a habit, and the
 * habit's method writes the line or returns an empty one, which makes NextLine pick again. All
 * chance comes from one seeded generator, so adding, removing or reordering a draw changes the
 * rest of the run for a given seed. The last pointer position and the last start are remembered,
 * so that later lines can build on them.
 */
#include "tests/careless/CarelessUser.h"

#include "host/settings.h"
#include "host/visualization/Handles.h"
#include "standalone/command/Engine.h"
#include "standalone/dialog/OpenDialogs.h"
#include "standalone/dialog/UserInput.h"
#include "standalone/part/Part.h"
#include "standalone/script/Controls.h"
#include "standalone/script/Survey.h"
#include "standalone/visualization/Recording.h"

namespace {

using Words = std::vector<std::string>;

const Words kVariables{"QOV_DEBUG_BOOL_INFO",
                       "QOV_VISU_BOOL_POLYGON",
                       "QOV_BOOL_MAX_ELT",
                       "QOV12_SKT_CURVATURE_ANALYSIS_NO_RESUME",
                       "QOV_EXTRAPOL_MODE_AT_USEEDGE_CREATION",
                       "QOV_OFFSET_ROBUSTNESS",
                       "NO_PREVIEW_MULTI_CONTEXTUAL",
                       "LIVE_DRAW_WITH_SKETCH",
                       "QOV_OLD_BEHAVIOR_OUTPUT_PLANE_CMD",
                       "QOV_FORCE_MORE_PROFILE_OFFSET",
                       "QOV_SKT_PROFILE_TANGENCY_RANGE",
                       "QOV_FORCE_PHANTOM_GEOM_FOR_PLQ",
                       "SKETCHER_XOR_VISU",
                       "SKT_ROTATE_DEFAULT_OPTION",
                       "SKT_SCALE_DEFAULT_OPTION",
                       "SKT_TRANSLATE_DEFAULT_OPTION",
                       "SKT_CHAMFER_DEFAULT_OPTION"};

std::string Text(double number) { return ZAXUnicodeString::BuildFromNum(number, 6).GetText(); }
std::string Text(ZAXMathPoint2D position) { return Text(position.x) + " " + Text(position.y); }
// Names with a space are quoted so that the script reads them as one word.
std::string Quoted(const std::string& word) { return word.find(' ') == std::string::npos ? word : '"' + word + '"'; }

// Positions on the manipulator handles that are shown.
std::vector<ZAXMathPoint2D> GetHandlePositions(Application& application) {
  const ZAXViewer& viewer = application.GetViewer();
  std::vector<ZAXMathPoint2D> positions;
  for (const auto& handle : application.GetEditor().GetISO().GetElements().OfType<ZAXVisuHandle>()) {
    // The last point of each stroke stands for a place to grab, projected onto the sketch plane,
    // since scripts take plane coordinates.
    for (const auto& stroke : Recording::Of(*handle->BuildRep(), &viewer).strokes) {
      positions.push_back(viewer.Get2DModePlane().Project(stroke.points.back()));
    }
  }
  return positions;
}

}  // namespace

// Call this before the first NextLine: it decides whether the user is patient, which is otherwise
// left at false. That draw comes before the early return, so it is made even when no settings are
// turned.
Words CarelessUser::Configure() {
  _isPatient = Chance(0.5);
  Words lines;
  if (Chance(0.5)) return lines;
  for (const auto name : ZAXGetSwitchNames()) {
    if (Chance(0.4)) lines.push_back("flag " + std::string(name) + (Chance(0.7) ? " 0" : " 1"));
  }
  for (const auto& name : kVariables) {
    if (Chance(0.15)) lines.push_back("env " + name + " " + std::to_string(_random() % 64));
  }
  return lines;
}

std::string CarelessUser::NextLine(Application& application) {
  // The helpers read the application through this pointer, so they may only run from within
  // NextLine.
  _application = &application;
  const bool isRunning = Engine::Get().GetRunningCommand() != nullptr;
  // How often each is done while a command runs, and while none does.
  const std::vector<std::tuple<int, int, std::function<std::string()>>> habits{
      {_isPatient ? 1 : 2, 40, [this] { return Start(); }},
      {22, 1, [this] { return Point("move"); }},
      {30, 5, [this] { return Point("click"); }},
      {2, 8, [this] { return Point("dblclick"); }},
      {2, 8, [this] { return Point("rightclick"); }},
      {3, 1, [this] { return Drag(); }},
      {5, 1, [this] { return UseTree("pick"); }},
      {0, 8, [this] { return UseTree("edit"); }},
      {1, 4, [this] { return UseTree("rightclick"); }},
      {1, 20, [this] { return Select(); }},
      {14, 0, [this] { return UsePalette(); }},
      {60, 60, [this] { return UseDialog(); }},
      {400, 400, [this] { return UseMenu(); }},
      {_isPatient ? 3 : 10, 8, [this] { return Interrupt(); }},
  };
  // Each habit's index is entered as often as its weight says, so a plain draw from the list is a
  // weighted one. With no command running the weights add up to 564, which gives Start 40 chances
  // in 564; a weight of 0 keeps a habit out. The menu's 400 counts only while there are entries,
  // since an empty line leads to another draw.
  std::vector<std::size_t> lots;
  for (std::size_t i = 0; i < habits.size(); ++i) {
    lots.insert(lots.end(), isRunning ? std::get<0>(habits[i]) : std::get<1>(habits[i]), i);
  }
  // The loop ends because Point and Interrupt have a weight in both columns and never return an
  // empty line.
  std::string line;
  while (line.empty()) line = std::get<2>(habits[OneOf(lots)])();
  return line;
}

std::string CarelessUser::Start() {
  // Commands remember their options, so some states are only met in a second go.
  if (_isPatient && !_lastStart.empty() && Chance(0.4)) return _lastStart;
  // Even with a favourite, about one start in five is drawn from all the commands.
  const bool isChoosy = !_favourite.empty() && Chance(0.8);
  if (!isChoosy && Chance(0.08)) return "run " + OneOf(ZAXFillDictionary::GetCreatableClasses());
  Words ids;
  for (const auto* header : ZAXCommandHeader::GetHeaderList()) {
    // A pick filter left on would waste the rest of the run.
    const bool isFilter = header->IsAKindOf(ZAXAfrSelectionTypeHeader::ClassName());
    // When choosy, the identifier alone decides, so a pick filter that matches the favourite gets
    // in. Otherwise a filter has a chance of 0.1 for each draw, and other headers always qualify.
    const bool isWanted = isChoosy ? header->GetId().find(_favourite) != std::string::npos : !isFilter || Chance(0.1);
    if (header->IsAvailable() && isWanted) ids.push_back(header->GetId());
  }
  // When no header qualifies, the remembered start is cleared as well, so there is nothing to
  // repeat next time.
  _lastStart = ids.empty() ? "" : "start " + OneOf(ids);
  return _lastStart;
}

// The cases are tried in turn, so each chance applies only to what the earlier ones let through:
// 0.12 for the old position, then 0.05 of the remaining 0.88, or 0.044. It starts with the old
// position exactly, then a near miss of at most 0.002 in each direction, then a point straight
// above or below it or on the horizontal axis.
ZAXMathPoint2D CarelessUser::AnyPosition() {
  if (Chance(0.12)) return _pointer;
  if (Chance(0.05)) return _pointer + ZAXMathVector2D{Between(-0.002, 0.002), Between(-0.002, 0.002)};
  if (Chance(0.06))
    return Chance(0.5) ? ZAXMathPoint2D{_pointer.x, Between(-60, 60)} : ZAXMathPoint2D{Between(-60, 60), 0};
  if (Chance(0.01)) return {Between(-1e6, 1e6), Between(-1e6, 1e6)};
  if (Chance(0.12)) {
    // With no handles shown, control falls through to the cases below.
    const auto handles = GetHandlePositions(*_application);
    if (!handles.empty()) return OneOf(handles);
  }
  if (Chance(0.65)) {
    const auto elements = _application->GetSketch()->GetChildren<ZAXI2DWFGeometry>();
    const auto curve = Chance(0.7) ? OneOf(elements.OfType<IDMCurve2D>()) : nullptr;
    // Takes a point at a random parameter within the curve's range, ends included at the start, or
    // else the position of a point element.
    const ZAXMathPoint2D on =
        curve ? curve->EvalPoint(std::lerp(curve->GetRange().start, curve->GetRange().end, Between(0, 1)))
              : OneOf(elements.OfType<IDMPoint2D>())->GetPosition();
    // Elements may have been placed up to a million away by the case above; anything beyond 1e4 is
    // passed over for a position near the origin.
    if (Distance(on, ZAXMathO2D) < 1e4) return on;
  }
  // Rounding before the division gives one decimal: x from -80 to 100 and y from -60 to 80, in
  // steps of 0.1.
  return {std::round(Between(-800, 1000)) / 10, std::round(Between(-600, 800)) / 10};
}

std::string CarelessUser::AnyName() { return Quoted(OneOf(model::Part::Current().GetAllChildren())->GetName()); }

// Most commands that read the selection, and most agents, want elements of one kind: curves, corners and free points,
// dimensions. Among all that the part holds, those of a kind would seldom come together.
std::string CarelessUser::NameOfAKind(int kind) {
  const auto& sketch = *_application->GetSketch();
  // A sketch without elements of the kind asked for falls back to any name of the part, so a line
  // is still produced.
  const auto nameOf = [this](const auto& elements) {
    return elements.empty() ? AnyName() : Quoted(OneOf(elements).template As<ZAXISpecObject>()->GetName());
  };
  switch (kind) {
    case 0:
      return nameOf(sketch.GetChildren<ZAXI2DCurve>());
    case 1:
      return nameOf(sketch.GetChildren<ZAXI2DPoint>());
    case 2:
      return nameOf(sketch.GetChildren<ZAXI2DConstraint>());
    default:
      return AnyName();
  }
}

// Of what a pick agent that listens now takes, by its types; empty when none listens. A click seldom finds an element
// of a rare kind, such as a free point or a dimension.
std::string CarelessUser::NameWanted() {
  // What a picker makes of a path is for itself and its commands alone.
  struct Peek : ZAXPathElementAgent {
    using ZAXPathElementAgent::Resolve;
  };
  std::vector<ZAXPathElementAgent*> pickers;
  for (const auto& agent : Engine::Get().GetListeningAgents()) {
    if (const auto picker = agent.As<ZAXPathElementAgent>()) pickers.push_back(picker.Get());
  }
  auto* const picker = OneOf(pickers);
  if (!picker) return "";
  Words names;
  for (const auto& child : model::Part::Current().GetAllChildren()) {
    // Peek only opens access to Resolve. The pointer it yields belongs to the base class, so it
    // can be applied to any picker, and no Peek is ever created.
    const auto taken = (picker->*&Peek::Resolve)(ZAXSktEditorToolbox::BuildPath(child));
    // A picker may turn a path into another element; the name counts only if the very child comes
    // out.
    if (taken && taken->GetLeaf() == child) names.push_back(Quoted(child->GetName()));
  }
  return OneOf(names);
}

// Mostly whole numbers of a usable size, up to 12 or up to 80 with equal chance. The rest are
// zero, negative, tiny and huge values and round angles; zero is listed twice and so drawn twice
// as often.
std::string CarelessUser::AnyValue() {
  if (Chance(0.7)) return Text(std::round(Between(1, Chance(0.5) ? 12 : 80)));
  return OneOf(Words{"0", "0", "-5", "-40", "0.0000001", "0.001", "0.5", "1", "90", "180", "360", "-180", "1000",
                     "1000000", "-1000000"});
}

std::string CarelessUser::Point(const std::string& verb) {
  _pointer = AnyPosition();
  return verb + " " + Text(_pointer) + (verb == "click" && Chance(0.1) ? " ctrl" : "");
}

// Short, since a drag is played in steps of a few pixels.
std::string CarelessUser::Drag() {
  const auto handles = GetHandlePositions(*_application);
  const ZAXMathPoint2D from = handles.empty() ? AnyPosition() : OneOf(handles);
  // The pointer is left where the drag ends, so that later positions can start from there.
  _pointer = from + ZAXMathVector2D{Between(-8, 8), Between(-8, 8)};
  return "drag " + Text(from) + " " + Text(_pointer);
}

std::string CarelessUser::UseTree(const std::string& verb) {
  if (verb != "pick") return verb + " " + AnyName();
  if (Chance(0.4)) {
    // Falls through to a name by kind when no picker listens or none of the elements suits it.
    if (auto wanted = NameWanted(); !wanted.empty()) return "pick " + wanted;
  }
  if (Chance(0.6)) return "pick " + NameOfAKind(_random() % kKinds);
  const auto owner = OneOf(model::Part::Current().GetOwnFeatures());
  return "pick " + Quoted(owner->GetName()) + " " + OneOf(Words{"face", "edge", "vertex"}) + " " + Text(AnyPosition()) +
         " " + Text(Between(-30, 30));
}

std::string CarelessUser::Select() {
  const int kind = OneOf(std::array{0, 0, 1, 2, 3});  // Curves are wanted most.
  std::string line = "select";
  // All names are of the one kind drawn above, and the same one may come up twice. One time in
  // nine the count is 0, and the line is a bare "select".
  for (int count = OneOf(std::array{0, 1, 1, 1, 2, 2, 3, 4, 8}); count > 0; --count) line += " " + NameOfAKind(kind);
  return line;
}

std::string CarelessUser::UsePalette() {
  const auto agent = OneOf(Engine::Get().GetPaletteAgents());
  if (const auto check = agent.As<ZAXSktCheckAgent>()) {
    // Asks for the opposite of the current state, so that the line always changes something.
    return "check " + Quoted(check->GetResourceID()) + (check->GetState() ? " off" : " on");
  }
  if (const auto bar = agent.As<ZAXCmdSwitchAgent>()) return "switch " + Quoted(OneOf(bar->GetItems()).name);
  const auto field = agent ? OneOf(agent->GetFields()) : ZAXPaletteField();
  return field.id.empty() ? "" : "type " + Quoted(field.id) + " " + AnyValue();
}

std::string CarelessUser::UseDialog() {
  const auto dialog = OneOf(GetOpenDialogs());
  if (!dialog) return "";
  if (Chance(0.2)) {
    const DialogButton button = Chance(0.5) ? kDialogButtons.front() : OneOf(kDialogButtons);
    // Close is tried whether or not the dialog has that style; other buttons only when the dialog
    // has them.
    const bool isThere = button.button == Dlg::Close || dialog->HasStyle(button.button);
    return isThere ? "press " + Quoted(dialog->GetName() + "/" + button.name) : "";
  }
  auto controls = script::ListControls(dialog);
  // Keeps push buttons and controls that hold a value, and of those only what is shown and
  // enabled, as a user could reach nothing else.
  std::erase_if(controls, [](const auto& named) {
    const ZAXDialog_var& control = named.control;
    return !(script::HoldsValue(control) || control.Is<ZAXDlgPushButton>()) || !user::IsShown(*control) ||
           !user::IsEnabled(*control);
  });
  const auto named = OneOf(controls);
  return named.control ? UseControl(Quoted(named.GetPath()), named.control) : "";
}

std::string CarelessUser::UseControl(const std::string& path, const ZAXBaseUnknown_var& control) {
  if (control.Is<ZAXDlgPushButton>()) return "press " + path;
  const std::string set = "set " + path + " ";
  if (const auto toggle = control.As<ZAXDlgToggle>()) return set + (toggle->IsChecked() ? "off" : "on");
  if (const auto tabs = control.As<ZAXDlgTabContainer>()) return set + Quoted(OneOf(tabs->GetChildren())->GetName());
  if (control.Is<ZAXDlgColorCombo>()) return set + "200 30 30";
  if (control.Is<ZAXDlgEditor>() && Chance(0.5)) return set + OneOf(Words{"\"\"", "Name", "a/b", "\" x \""});
  const auto choice = control.As<ZAXDlgChoice>();
  if (!choice) return set + AnyValue();

  // The lower bound of 1 avoids a division by zero for an empty list, for which the row is then 0.
  const auto row = [&] { return std::to_string(_random() % std::max(choice->GetLineCount(), 1)); };
  if (choice.Is<ZAXDlgSelectorList>() && Chance(0.2))
    return Chance(0.5) ? "rightclick " + path : "activate " + path + " " + row();
  // Drawn in a statement of its own, ahead of the chance and the second row, because the language
  // does not fix the order in which the operands of + are evaluated.
  const std::string first = row();
  return set + first + (choice->HasStyle(Dlg::MultiSelect) && Chance(0.4) ? " " + row() : "");
}

std::string CarelessUser::UseMenu() {
  const auto entry = OneOf(script::EntriesOf(_application->GetMenu()));
  return entry.empty() ? "" : "menu " + Quoted(entry);
}

std::string CarelessUser::Interrupt() {
  // Repeats act as weights: undo comes up 4 times in 13, and "hold none" twice as often as "hold
  // shift", so the key is soon released.
  return OneOf(Words{"escape", "escape", "undo", "undo", "undo", "undo", "redo", "redo", "tick 3", "answer no",
                     "hold shift", "hold none", "hold none"});
}
