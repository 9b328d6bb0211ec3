/*
 * Plays sketch scripts on dimensions tied by an equivalence, whose members share one value. The
 * tests build the relation in code, then let scripts extend it, change a member or undo a
 * deletion, and read the result from the geometry.
 */
#include "host/constraint.h"
#include "host/knowledge.h"
#include "host/sketch.h"
#include "standalone/command/Engine.h"
#include "tests/support/SketcherTest.h"

TEST_F(SketcherTest, FreeDimensionsJoinTheEquivalenceOfASelectedOne) {
  Play(R"(A = line 0 10 20 10
          B = line 0 20 30 20
          C = circle 50 50 4
          KA = constrain length A
          KB = constrain length B
          KC = constrain radius C
          select KB KC
          start AddEquivalentDimensions
          expect dimension length 30)");
  const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("Sizes", ZAXVqeType::Length);
  // The lines measure 20 and 30 and the circle 4. Only KA enters this relation, so KB and KC take
  // its 20 when the menu command adds them. The two undos take back the 7, then the joining, which
  // returns the circle to 4.
  relation->AddParameter(Find<ZAXIDimCst>("KA")->GetParameter());
  Play(R"(select KB KA KC
          rightclick KA
          menu AddEquivalentDimensions
          expect no dimension length 30
          expect circle 50 50 20
          dimension KB 7
          expect circle 50 50 7
          undo
          undo
          expect circle 50 50 4)");
}

// A deleted dimension drops out of its equivalence and comes back with the undo of its deletion.
TEST_F(SketcherTest, AnEquivalentDimensionFollowsAgainOnceItsDeletionIsUndone) {
  Play(R"(A = line 0 10 20 10
          B = line 0 20 30 20
          KA = constrain length A
          KB = constrain length B)");
  const auto kept = Find<ZAXIDimCst>("KB");
  Engine::Get().Dispatch([&] {
    const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("Lengths", ZAXVqeType::Length);
    for (const char* name : {"KA", "KB"}) relation->AddParameter(Find<ZAXIDimCst>(name)->GetParameter());
  });
  // A Dispatch of its own makes the deletion a separate undo step. The undos below take back KA
  // 12, then the deletion, and leave the relation standing, so KB follows to 9.
  Engine::Get().Dispatch([&] { ZAXSkmRestrictedServices::Delete(kept); });
  Play("dimension KA 12\n expect dimension length 12\n expect no dimension length 20");
  EXPECT_NEAR(kept->GetParameter()->GetStoredValue(), 20, 1e-9);
  Play("undo\n undo\n dimension KA 9");
  EXPECT_NEAR(kept->GetParameter()->GetStoredValue(), 9, 1e-9);
}
