// What all editors promise alike, tried on the sketch that has every kind of element.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/SketcherTest.h"

namespace {

// One row of the table below. The title becomes the last part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
struct Edition {
  const char* title;
  const char* element;
  // Script lines played inside the open editor, separated by line breaks; the same text serves for
  // the cancelled and for the confirmed edition.
  const char* change;
  const char* flags = "";
};

// Played on top of the scene file. Free is picked by several rows of the table, so it has to exist
// before an editor opens. The point at 100 -30 must remain the last thing created, because the
// test ends by undoing back past it and expecting it gone.
constexpr const char* kFurtherElements = R"(
    select
    Free = point 100 -20
    start 2DUseEdgeProjection
    pick Block edge -55 50 10
    press OK
    select
    start 2DOffsetContour
    pick Block face -55 60 10
    type Offset 2
    select
    pick E
    start 2DOutputProfile
    press OK
    select
    Last = point 100 -30)";

// Ellipse.1 and Hyperbola.1 are edited twice by the table, once without this flag line and once
// with it.
constexpr const char* kWithoutLiveConics = "flag QOV_SKU_CONIC_MANIPULATION 0";
constexpr const char* kWithoutManipulators = "flag QOV_CST_POINT_MANIPULATION 0\n flag QOV13_MANIP_REVERSE_DIR 0";

constexpr Edition kEditions[] = {
    {"Point", "Free", "set X 90\n set Construction on"},
    {"Line", "L", "set StartPoint/X -5"},
    {"Circle", "Circle.3", "set CircleRadius 12\n set X 66"},
    {"Ellipse", "Ellipse.1", "set EllipseMinorRadius 5\n set X -35"},
    {"Parabola", "Parabola.1", "set Focus/Y 62\n set Apex/Y 55"},
    {"Hyperbola", "Hyperbola.1", "set ExcentricityValue 1.5\n set Focus/Y 73"},
    {"EllipseAtOK", "Ellipse.1", "set EllipseMajorRadius 14\n set 2DEllipsePanel/Angle 20", kWithoutLiveConics},
    {"HyperbolaAtOK", "Hyperbola.1", "set ExcentricityValue 1.5\n set Center/Y 60", kWithoutLiveConics},
    {"Conic", "Conic.1", "set SelectorPoint2 0\n click 25 83"},
    {"ConicType", "Conic.1", "set Construction on"},
    {"Connect", "Connect.1", "set FrameTension1 2\n press PushRevDir2"},
    {"ConnectByPanelAlone", "Connect.1", "set ComboContinuity1 0", kWithoutManipulators},
    {"ControlPoint", "CtrlPoint.2", "set X -48\n set TangentImposition on\n set Tangency 20"},
    {"ControlPointByPanelAlone", "CtrlPoint.6", "set TangentImposition on\n set Y 82", kWithoutManipulators},
    {"Spline", "Spline.1", "click -55 -25"},  // It keeps several changes apart.
    {"FixTogether", "FixTogether.1", "pick Free\n set NameEdt Bracket"},
    {"OffsetCurve", "OffsetCurve.1", "set Frame002/Offset 6"},
    {"OffsetOfASolid", "Offset.2", "set Frame002/Offset 4\n set ComboCornerType 1"},
    {"ProfileOffset", "ProfileOffset.1", "set GlobalOffsetProfileValue 4\n set GlobalOffsetProfileValue 5"},
    {"Projection", "Projection.1", "pick Block edge -55 70 10"},
    {"Intersection", "Intersection.2", "pick Ball"},
    {"Silhouette", "Silhouette.1", "set Construction on"},
    {"LinkedElement", "Line.12", "set Construction on"},
    {"Output", "Output.1", "pick Circle.3"},
    {"OutputAxis", "OutputAxis.1", "pick Free"},
    {"OutputPlane", "OutputPlane.1", "pick D"},
    {"OutputProfile", "Profile.2", "pick D\n set ProfileName Rim"},
};

class EveryEditor : public SketcherTest, public testing::WithParamInterface<Edition> {
 protected:
  // The flags go first, so that they already hold while the scene is built and not just when the
  // editor opens.
  void SetUp() override {
    std::ifstream scene(std::filesystem::path(SCENARIOS_FOLDER) / "whole/every-kind.sketch");
    Play(GetParam().flags);
    Play({std::istreambuf_iterator<char>(scene), {}});
    Play(kFurtherElements);
  }

  // With empty lines this opens the editor and changes nothing.
  void Edit(const std::string& lines) { Play(std::string("edit ") + GetParam().element + "\n" + lines); }
  // Waiting for idle makes sure that the editor has ended before the sketch is surveyed or undone.
  void Press(const std::string& button) { Play("press " + button + "\n expect idle"); }

  // The dropped keys may differ after an editor has been open although the sketch itself is the
  // same, so they would spoil the comparison.
  nlohmann::json Survey() {
    auto state = nlohmann::json::parse(Print());
    for (const char* key : {"selection", "headers", "messages"}) state.erase(key);
    return state;
  }

  // Empty when the sketch is as it was.
  std::string ChangesSince(const nlohmann::json& before) {
    // The difference is a JSON patch, so a failing test prints the paths that changed and not two
    // whole sketches.
    const auto changes = nlohmann::json::diff(before, Survey());
    return changes.empty() ? "" : changes.dump();
  }
};

// The two undos at the end count steps. The first takes back the confirmed edition, the second has
// to reach the creation of the point at 100 -30. Had the cancelled or the unchanged edition left a
// step, the second undo would be spent on it and the point would still be there.
TEST_P(EveryEditor, KeepsAChangeAsOneStepAndOtherwiseLeavesNoTrace) {
  const auto before = Survey();
  Edit(GetParam().change);
  Press("Cancel");
  EXPECT_EQ(ChangesSince(before), "") << "after Cancel";

  Edit("");
  // An editor may offer OK only after a change.
  Press(Try("expect sensitive OK").outcome == script::Outcome::Passed ? "OK" : "Cancel");
  EXPECT_EQ(ChangesSince(before), "") << "after OK without a change";

  Edit(GetParam().change);
  Press("OK");
  const auto after = Survey();
  // Without this check a change that does nothing would pass the comparisons after undo and redo.
  EXPECT_TRUE(after != before);
  // A single undo has to take back the whole edition, even where the change has two lines, as for
  // Point with its X and its Construction.
  Play("undo");
  EXPECT_EQ(ChangesSince(before), "") << "after undo";
  Play("redo");
  EXPECT_EQ(ChangesSince(after), "") << "after redo";

  // The first two editions have left no step between the change and the scene.
  Play("undo\n undo\n expect no point 100 -30");
}

INSTANTIATE_TEST_SUITE_P(Of, EveryEditor, testing::ValuesIn(kEditions),
                         [](const auto& info) { return info.param.title; });

}  // namespace
