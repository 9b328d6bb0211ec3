/*
 * Tests the object model, events, message texts and the journal on small classes made for the
 * purpose. `Square` brings identity, journaled state and a count of destroyed instances, and
 * `Counter` adds an interface to it from outside. The count is shared by the whole process, so
 * tests compare it with its value at their start.
 */
#include <gtest/gtest.h>

#include "host/system.h"
#include "standalone/system/Journal.h"

ZAX_HANDLE(IShape)
class IShape : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(IShape)
};

class ICounter : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ICounter)
  virtual int Next() = 0;
};

class Counter : public ZAXExtension, public ICounter {
  ZAX_CLASS(Counter, ZAXExtension)
  int Next() override { return ++_count; }

 private:
  int _count = 0;
};
ZAX_TIE(ICounter, Counter)
ZAX_EXTENDS(Counter, "Quadrilateral")

class Square : public IShape, public JournalOwner {
  ZAX_CLASS(Square, ZAXBaseUnknown)
  struct State {
    bool exists = false;
    int size = 0;
    bool operator==(const State&) const = default;
  };

  ~Square() override { ++destroyed; }
  // The late type derives from "Quadrilateral", which `Counter` extends. This is how a `Square`
  // answers to `ICounter`, though its class does not name it.
  const ZAXMetaClass* GetLateType() const override {
    return &fct_RetrieveMetaObject("SquareType", &fct_FindMetaObject("Quadrilateral"));
  }
  State& Edit() { return state.Edit(*this); }

  Journaled<State> state;
  static inline int destroyed = 0;
};

TEST(Objects, AnExtensionOfASupertypeSharesIdentityAndLifeWithItsObject) {
  const int destroyedBefore = Square::destroyed;
  IShape_var shape = Make<Square>();
  auto counter = shape.As<ICounter>();
  EXPECT_EQ(counter->Next(), 1);
  // The second query reaches the same `Counter`, so the count goes on to 2 instead of starting
  // again at 1.
  EXPECT_EQ(shape.As<ICounter>()->Next(), 2);
  EXPECT_EQ(counter, shape);
  EXPECT_TRUE(counter.Is<IShape>());
  EXPECT_TRUE(shape->QueryInterface("ICounter"));
  EXPECT_FALSE(shape->QueryInterface("IUnheardOf"));

  // The handle to the extension alone keeps the square alive; it goes only with that last handle.
  shape = nullptr;
  EXPECT_EQ(Square::destroyed, destroyedBefore);
  counter = nullptr;
  EXPECT_EQ(Square::destroyed, destroyedBefore + 1);
  EXPECT_THROW(counter->Next(), ZAXError);
}

TEST(Events, ACallbackRemovedDuringDeliveryIsNotCalled) {
  ZAXEvent<int> event;
  int sum = 0;
  ZAXSubscription second;
  // Dropping the second subscription here ends it while 5 is still being delivered, so the sum
  // stays 5 and is not set to -1.
  const auto first = event.Subscribe([&](int n) { sum += n, second = nullptr; });
  second = event.Subscribe([&](int) { sum = -1; });
  event(5);
  EXPECT_EQ(sum, 5);
}

// Each goes only to those that were subscribed when it began.
TEST(Events, ACallbackMaySubscribeAnotherOrDestroyTheEvent) {
  auto event = std::make_unique<ZAXEvent<int>>();
  std::vector<int> calls;
  ZAXSubscription later;
  const auto first = event->Subscribe([&](int n) {
    calls.push_back(n);
    if (!later) later = event->Subscribe([&](int m) { calls.push_back(10 * m); });
  });
  (*event)(1);
  (*event)(2);
  // The 1 reaches only the first callback, which then subscribes `later`; the 2 reaches both, as 2
  // and 20.
  EXPECT_EQ(calls, (std::vector{1, 2, 20}));

  const auto last = event->Subscribe([&](int n) {
    calls.push_back(100 * n);
    event.reset();
  });
  // Subscribed after `last`, so the event is gone before its turn comes and no -1 is recorded.
  const auto never = event->Subscribe([&](int) { calls.push_back(-1); });
  calls.clear();
  (*event)(3);
  EXPECT_EQ(calls, (std::vector{3, 30, 300}));
}

TEST(Texts, ABuiltMessageKeepsItsKeysAndDropsMissingParameters) {
  const auto text = ZAXMsg("A", "/p2 on/pause /p1/p3").BuildMessage({"x", ZAXMsg("B", "y").BuildMessage()}) + "!";
  // "/p2" becomes "y" and "/p1" becomes "x", "/p3" has no value and vanishes, and "/pause" stays
  // because no number follows the "/p". The keys start with the message's own, though the text of
  // B comes first.
  EXPECT_EQ(text.GetText(), "y on/pause x!");
  EXPECT_EQ(text.GetKeys(), (std::vector<ZAXString>{"A", "B"}));
}

// Copies share their keys: what is added to one is not added to the others.
TEST(Texts, ACopyKeepsItsKeysWhenTheOriginalGrows) {
  auto text = ZAXMsg("A", "a").BuildMessage();
  const auto copy = text;
  text += ZAXMsg("B", "b").BuildMessage();
  // Appending a text to itself must double both the characters and the keys, without reading what
  // it has just added.
  text += text;
  EXPECT_EQ(text.GetText(), "abab");
  EXPECT_EQ(text.GetKeys(), (std::vector<ZAXString>{"A", "B", "A", "B"}));
  EXPECT_EQ(copy.GetKeys(), (std::vector<ZAXString>{"A"}));
  EXPECT_TRUE(ZAXUnicodeString("plain").GetKeys().empty());
}

TEST(Journal, KeepsOneChangeForARecordAndNoneForAPreview) {
  Journal& journal = Journal::Get();
  const int destroyedBefore = Square::destroyed;
  const auto kept = Make<Square>();
  const auto start = journal.SetMark();
  for (int size = 1; size <= 3; ++size) {
    kept->Edit() = {true, size};
    const auto preview = Make<Square>();
    preview->Edit() = {true, size};
    journal.SetMark();
    preview->Edit().exists = false;
  }
  const auto changes = journal.Take(start);
  // Three edits of `kept`, with marks between them, make one change. The previews leave none,
  // though each was edited on both sides of a mark, and the journal does not keep them alive.
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(Square::destroyed - destroyedBefore, 3);

  // An exchange swaps the recorded state with the present one, so the same changes first undo and
  // then redo.
  journal.Exchange(changes);
  EXPECT_FALSE(kept->state->exists);
  journal.Exchange(changes);
  EXPECT_EQ(kept->state->size, 3);
}
