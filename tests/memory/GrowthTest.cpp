#include <malloc.h>

#include <fstream>

#include "standalone/command/Engine.h"
#include "standalone/dialog/MessageBoxes.h"
#include "tests/support/SketcherTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The sanitizer has an allocator of its own, of which the C library knows nothing. The C library counts the blocks in
// its cache of each thread as in use, and the tests run without that cache (see CMakeLists.txt).
std::ptrdiff_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class GrowthTest : public SketcherTest {
 protected:
  void SetUp() override {
    std::ostringstream scene;
    scene << std::ifstream(SCENE).rdbuf();
    Play(scene.str());
    Engine::Get().ClearHistory();
  }

  // The least that a batch of rounds adds. Caches fill and tables double in some batches, and where the heap lays out
  // a long run's blocks differently a few bytes can come and go for a dozen batches; but a leak shows in all.
  static std::ptrdiff_t GrowthOf(const std::function<void()>& round) {
    constexpr int kMostBatches = 24;
    constexpr int kRoundsInBatch = 4;
    auto least = std::numeric_limits<std::ptrdiff_t>::max();
    for (int batch = 0; batch < kMostBatches && least > 0; ++batch) {
      const auto before = BytesInUse();
      for (int i = 0; i < kRoundsInBatch; ++i) round();
      least = std::min(least, BytesInUse() - before);
    }
    return least;
  }

  // Starts the command, brings up its previews and gives it up. What it has done by then is undone.
  void Abandon(const std::string& header, const std::string& selection) {
    Play("select " + selection);
    if (!App().StartHeader(header)) return;
    Play("move 30 10\n move -20 -50\n click 25 10\n move 70 25\n move 38 30\n move 90 -30");
    while (Engine::Get().GetRunningCommand()) App().Escape();
    while (Engine::Get().CanUndo()) App().Undo();
    MessageBoxes::Get().ClearLog();
  }
};

TEST_F(GrowthTest, IsSeenWhereThereIsSome) {
  EXPECT_GT(GrowthOf([this] { Play("point 1 2"); }), 0);
}

TEST_F(GrowthTest, NoneFromCommandsThatLeaveNothing) {
  std::vector<std::string> headers;
  for (const auto* header : ZAXCommandHeader::GetHeaderList()) {
    if (!header->GetCommandClass().empty()) headers.push_back(header->GetId());
  }
  ASSERT_GT(headers.size(), 80u);
  for (const auto& header : headers) {
    for (const std::string selection : {"", "D K"}) {
      EXPECT_LE(GrowthOf([&] { Abandon(header, selection); }), 0) << header << " on \"" << selection << '"';
    }
  }
}

}  // namespace
