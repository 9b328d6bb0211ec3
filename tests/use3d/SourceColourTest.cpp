/*
 * Copies a line's colour with the section flag off and then on, and compares what the receiving
 * lines end up with.
 */
#include "host/settings.h"
#include "tests/support/SketcherTest.h"
#include "use3d/UseEdges.h"

namespace {

using SourceColour = SketcherTest;

// Only in the section environment does a copy take its source's colour.
TEST_F(SourceColour, IsCopiedOnlyInTheSectionEnvironment) {
  Play("Source = line 0 0 10 0\n First = line 0 5 10 5\n Second = line 0 9 10 9");
  const ZAXColor red{200, 10, 10};
  Find<ZAXI2DLine>("Source")->SetColor(red);
  const ZAXList<ZAXI2DWFGeometry_var> first{Find<ZAXI2DWFGeometry>("First")};
  use_edges::CopySourceColour(Find<ZAXI2DLine>("Source"), first);
  EXPECT_EQ(first.front()->GetColor(), std::nullopt);

  // The flag is static and outlives the test, so it is reset at the end; EXPECT rather than ASSERT
  // lets that line run after a failure.
  ZAXUILevelManager::WRQ_SECTION_PROJECT = true;
  const ZAXList<ZAXI2DWFGeometry_var> second{Find<ZAXI2DWFGeometry>("Second")};
  use_edges::CopySourceColour(Find<ZAXI2DLine>("Source"), second);
  EXPECT_EQ(second.front()->GetColor(), red);
  ZAXUILevelManager::WRQ_SECTION_PROJECT = false;
}

}  // namespace
