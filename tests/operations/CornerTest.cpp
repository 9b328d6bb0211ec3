/*
 * Drives the corner command by script and, after each change of its selection, reads from the
 * palette whether construction lines can be chosen.
 */
#include "host/command.h"
#include "standalone/command/Engine.h"
#include "tests/support/SketcherTest.h"

namespace {

// An item that no bar holds counts as not offered, just like one that is shown but insensitive.
// The first item of that name decides.
bool IsOffered(const ZAXString& item) {
  for (const auto& bar : Engine::Get().GetPaletteAgents().OfType<ZAXCmdSwitchAgent>()) {
    for (const auto& [name, sensitive] : bar->GetItems()) {
      if (name == item) return sensitive;
    }
  }
  return false;
}

TEST_F(SketcherTest, CornerOffersConstructionLinesOnlyWhereTheyCanBeMade) {
  Play("A = line 10 10 70 10\n B = line 70 10 70 40\n C = line 70 40 10 40\n line 10 40 10 10");
  Play("select A.start C.start\n start 2DCorner");
  EXPECT_TRUE(IsOffered("ConstrLine"));
  Play("escape\n select B.start B.end\n start 2DCorner");
  EXPECT_FALSE(IsOffered("ConstrLine")) << "the two corners share a side";
  Play("escape\n select\n start 2DCorner\n pick A\n pick C");
  EXPECT_FALSE(IsOffered("ConstrLine")) << "parallel lines do not cross";
  Play("undo");
  EXPECT_TRUE(IsOffered("ConstrLine"));
}

}  // namespace
