#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "standalone/command/Engine.h"
#include "standalone/dialog/MessageBoxes.h"
#include "tests/support/SketcherTest.h"

// Every allocation of the process counts its bytes here, and fails while a budget is set and would be passed, as it
// does when the system has no more to give: memory that is given back makes room again.
namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> budget{0};  // none

void* Allocate(std::size_t size) {
  const std::size_t limit = budget.load(std::memory_order_relaxed);
  if (limit != 0 && inUse.load(std::memory_order_relaxed) + size > limit) throw std::bad_alloc();
  void* const block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  inUse += malloc_usable_size(block);
  return block;
}

void Free(void* block) {
  if (!block) return;
  inUse -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

namespace {

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }

namespace {

// Sets a budget of so much more than is in use for its lifetime.
class Budget {
 public:
  explicit Budget(std::size_t more) { budget = inUse + more; }
  Budget(const Budget&) = delete;
  ~Budget() { budget = 0; }
};

class OutOfMemoryTest : public SketcherTest {
 protected:
  // A row of lines, with a constraint among them, all selected.
  void SetUp() override {
    std::string lines;
    for (int i = 0; i < kLines; ++i) {
      lines += "line " + std::to_string(30 * i) + " 0 " + std::to_string(30 * i + 20) + " 5\n";
    }
    Play(lines + "constrain horizontal Line.1\n constrain parallel Line.1 Line.2\n");
    Engine::Get().ClearHistory();
    Play("constrain length Line.3 15");
  }

  // Of the whole row into so many copies with their constraints, waiting for the click that makes them.
  void StartTranslation(int copies) {
    Play(
        "drag -10 -10 10000 10\n start 2DTranslate\n set TransfoPanel/DuplicatePanel/DupCheck on\n"
        " set TransfoPanel/DuplicatePanel/NumDup " +
        std::to_string(copies) + "\n set TransfoPanel/DuplicatePanel/InternalCstCheck on\n click 0 -20");
  }

  static constexpr int kLines = 200;
  static constexpr std::size_t kBudget = 64 << 20;
};

// Copies of the row and of its constraints, made until there is no more memory, and taken back. What its lists
// kept of their length stays, but no more.
TEST_F(OutOfMemoryTest, CopyThatRunsOutLeavesTheSketchAsItWas) {
  const std::string before = Print();
  std::vector<std::size_t> held{inUse};
  std::vector<std::string> errors;
  const auto subscription = Engine::Get().failed.Subscribe([&](const std::string& text) { errors.push_back(text); });
  errors.reserve(100);
  for (int attempt = 0; attempt < 2; ++attempt) {
    StartTranslation(999);
    {
      const Budget budget(kBudget);
      Try("click 1 -40");
    }
    ASSERT_EQ(errors.size(), attempt + 1u) << errors.back();
    EXPECT_NE(errors.back().find("bad_alloc"), std::string::npos) << errors.back();
    EXPECT_EQ(Engine::Get().GetRunningCommand(), nullptr);
    MessageBoxes::Get().ClearLog();
    Play("select");
    held.push_back(inUse);
    EXPECT_EQ(Print(), before);
  }
  EXPECT_LE(held[1], held[0] + kBudget / 4);
  EXPECT_LE(held[2], held[1] + (1 << 20));
  Play(
      "expect count line 200\n expect constraints length 1\n undo\n expect constraints length 0\n"
      " expect constraints parallel 1\n redo\n expect constraints length 1\n expect count line 200");
}

// However far a copy gets before memory runs out, even half way into making one of its elements, all of it is taken
// back, and the sketch goes on.
TEST_F(OutOfMemoryTest, CopyThatRunsOutAnywhereIsTakenBack) {
  const std::string before = Print();
  std::size_t failures = 0;
  const auto subscription = Engine::Get().failed.Subscribe([&](const std::string&) { ++failures; });
  for (std::size_t more = 1 << 16; more < (8 << 20); more = more * 5 / 4 + 4093) {
    StartTranslation(20);
    const std::size_t failuresBefore = failures;
    {
      const Budget budget(more);
      Try("click 1 -40");
    }
    MessageBoxes::Get().ClearLog();
    if (failures == failuresBefore) Play("undo");
    Play("select");
    ASSERT_EQ(Engine::Get().GetRunningCommand(), nullptr) << more;
    ASSERT_EQ(Print(), before) << more;
  }
  EXPECT_GT(failures, 10u);
  Play("expect count line 200\n undo\n expect constraints length 0\n redo\n expect constraints length 1");
}

// A line that runs out of memory while it tells of many messages or errors fails alone, and the script goes on.
TEST_F(OutOfMemoryTest, TellingOfManyMessagesThatRunsOutFailsTheLine) {
  for (int i = 0; i < 100000; ++i) MessageBoxes::Get().Show({.text = ZAXUnicodeString("Box " + std::to_string(i))});
  for (const char* line : {"print", "expect message nothing-of-the-kind", "expect count line 200"}) {
    // As though that many commands had failed, each telling why.
    for (int i = 0; i < 100000; ++i) Engine::Get().failed("cancelled for the " + std::to_string(i) + "th time");
    script::LineResult result;
    {
      const Budget budget(1 << 20);
      result = Try(line);
    }
    EXPECT_EQ(result.outcome, script::Outcome::Refused) << line;
    EXPECT_TRUE(result.isFault) << line;
    Play("expect count line 200");
  }
  MessageBoxes::Get().ClearLog();
}

}  // namespace
