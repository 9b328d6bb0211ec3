// All the headers, under both layouts and both generations of the use-edge commands.
#include "host/settings.h"
#include "standalone/command/Engine.h"
#include "standalone/system/Resources.h"
#include "tests/support/SketcherTest.h"

namespace {

// The first bool of the parameter picks the layout switch, the second the generation of the
// use-edge commands.
class EveryHeader : public SketcherTest, public testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  EveryHeader() {
    // The switches are set before App() is called, so that the application is asked for with them
    // already in force.
    std::tie(ZAXSkvFLAGS::KSV_PLQ_IN, ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR) = GetParam();
    ZAXUILevelManager::WRQ_SECTION_PROJECT = ZAXUILevelManager::WRQ_SECTION_PROJECT2 = true;
    CheckTexts();
    App();
  }

  static bool StartsACommandOfTheLibrary(const ZAXCommandHeader& header) {
    const bool isPlaceholder = header.GetId() == "OpenInNewWnd" || header.GetId() == "2DSectionComponentsFilter";
    return header.GetLibrary() == "ZAXSkuCommands" && !isPlaceholder;
  }
};

TEST_P(EveryHeader, HasATitleAHelpAndAnIcon) {
  for (const ZAXCommandHeader* header : ZAXCommandHeader::GetHeaderList()) {
    SCOPED_TRACE(header->GetId());
    EXPECT_NE(header->GetTitle(), "");
    EXPECT_NE(header->GetHelp(), "");
    // An icon is asked of a header that is both available and visible; title and help are asked of
    // all.
    if (header->IsAvailable() && header->IsVisible()) {
      EXPECT_TRUE(FindResourceFile("icons/" + header->GetId() + ".svg"));
    }
  }
}

// With each selection in turn, since many commands end at once without the one they need.
TEST_P(EveryHeader, StartsItsCommandWhichShowsItsTextsAndCanBeLeft) {
  Play(R"(L = line 10 10 40 10
          A = arc 40 20 10 -90 90
          S = spline 0 40 20 55 45 42
          D = constrain length L
          B = box 60 0 0 10 10 10)");
  // Without this the undo loop below would also take away the geometry just drawn, and later
  // selections would find nothing.
  Engine::Get().ClearHistory();
  for (const ZAXCommandHeader* header : ZAXCommandHeader::GetHeaderList()) {
    if (!StartsACommandOfTheLibrary(*header)) continue;
    for (const std::string selection : {"", "L A", "S", "D", "B"}) {
      SCOPED_TRACE(header->GetId() + " on: " + selection);
      Play("select " + selection + "\n start " + header->GetId());
      // This header's command passes control to another, so the running class is not the one it
      // names.
      const bool handsOver = header->GetId() == "2DAddControlPointTangencyCurv";
      // A command that has already ended leaves no running command, and the class check is
      // skipped.
      if (const ZAXCommand* command = Engine::Get().GetRunningCommand(); command && !handsOver) {
        EXPECT_TRUE(command->IsAKindOf(header->GetCommandClass())) << command->IsA();
      }
      // After leaving, every step is undone so that the next selection meets the same scene.
      Play("escape\n expect idle");
      while (App().Undo()) continue;
    }
  }
}

// Two bools each way make four runs of each test.
INSTANTIATE_TEST_SUITE_P(Layouts, EveryHeader, testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
