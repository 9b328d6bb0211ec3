#include <gmock/gmock.h>

#include "standalone/frame/HostReset.h"

namespace {

// Every test starts on the host that a process of its own would give it, whichever tests ran before it.
class FreshHost : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetHost(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshHost);
  return RUN_ALL_TESTS();
}
