#include "host/constraint.h"
#include "host/knowledge.h"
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
