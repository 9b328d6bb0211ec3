// The engine's rules, each on a small graph.
#include "standalone/command/Engine.h"

#include <gmock/gmock.h>

#include "host/frame.h"

using testing::ElementsAre;

namespace {

using Kind = ZAXPointerEvent::Kind;

std::vector<std::string> trace;
// Empties the trace as it returns it, so that each expectation covers only what happened since the
// last one.
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
auto Note(std::string text) {
  return [text] { trace.push_back(text); };
}

// The whole model of these tests.
struct Counter : JournalOwner {
  Journaled<int> value;
  void Add(int amount) { value.Edit(*this) += amount; }
};

// A command whose graph the test gives, and that tells of its life.
class Graph : public ZAXStateCommand {
 public:
  using Build = std::function<void(Graph&)>;
  Graph(ZAXString name, Build build, ZAXCommandMode mode = ZAXCommandMode::Exclusive)
      : ZAXStateCommand(std::move(name), 0, mode), _build(std::move(build)) {}

  void BuildGraph() override {
    Tell("build");
    _build(*this);
  }
  void Activate(ZAXActivation activation) override { Tell(activation == ZAXActivation::Start ? "start" : "resume"); }
  void Desactivate() override { Tell("wait"); }
  // The kind is traced as its number. In the tests below, 0 follows a command's own end, 1 an undo
  // that takes back its start, and 2 an escape, a newer exclusive command or the cancel state.
  void Cancel(ZAXCancelKind kind) override { Tell("cancel " + std::to_string(static_cast<int>(kind))); }

  // In a state of that name, waits for a click and ends.
  static void OneClick(Graph& graph) {
    graph.AddTransition(graph.GetInitialState("Click", {Make<ZAXIndicationAgent>("click")}), kEnd);
  }

 private:
  void Tell(const std::string& what) { trace.push_back(GetName() + " " + what); }
  Build _build;
};

ZAX_NOTIFICATION(Ping)

class EngineRules : public testing::Test {
 protected:
  // What earlier tests' commands told, up to the end of the last of them.
  EngineRules() { trace.clear(); }

  Handle<Graph> Start(ZAXString name, Graph::Build build, ZAXCommandMode mode = ZAXCommandMode::Exclusive) {
    Handle<Graph> graph;
    // Made inside Dispatch, the command is started by the engine before Start returns, and may
    // even have ended by then.
    engine.Dispatch([&] { graph = Make<Graph>(name, build, mode); });
    return graph;
  }
  void Point(Kind kind, ZAXPathList picks = {}) { engine.Pointer({kind, ZAXMathPoint2D{1, 2}, std::move(picks)}); }
  // On the element, or on nothing.
  void Click(const Handle<Counter>& element, bool ctrl) {
    const ZAXPathList under = element ? ZAXPathList{Make<ZAXPathElement>(element)} : ZAXPathList{};
    engine.Pointer({.kind = Kind::Click, .position = ZAXMathPoint2D{1, 2}, .picks = under, .ctrl = ctrl});
  }
  auto Adding(int amount) {
    return [this, amount] { model->Add(amount); };
  }

  ZAXFrmEditor editor;
  Engine& engine = Engine::Get();
  Handle<Counter> model = Make<Counter>();
};

TEST_F(EngineRules, TheNewestCommandStartsAndASharedOneStacks) {
  // Both commands are made in one dispatch, so the first is replaced before it is ever built and
  // leaves no trace.
  engine.Dispatch([] {
    Make<Graph>("lost", Graph::OneClick);
    Make<Graph>("a", Graph::OneClick);
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("a build", "a start"));
  // A shared command pauses the running one instead of cancelling it. This one has no state to
  // wait in, so it ends at once and "a" resumes.
  Start(
      "stateless", [](Graph&) {}, ZAXCommandMode::Shared);
  EXPECT_THAT(TakeTrace(),
              ElementsAre("a wait", "stateless build", "stateless start", "stateless cancel 0", "a resume"));
  Start("quitter", [](Graph& graph) {
    graph.AddTransition(graph.GetInitialState("S"), Graph::kEnd, {}, Note("fired"));
    // Asked for while the graph is being built, the end comes before the start: neither "quitter
    // start" nor "fired" is traced. The command has cancelled "a" all the same, so nothing runs
    // afterwards.
    graph.RequestDelayedDestruction();
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("a cancel 2", "quitter build", "quitter cancel 0"));
  EXPECT_FALSE(engine.GetRunningCommand());
}

TEST_F(EngineRules, AnEventGoesToTheFirstAgentThatAcceptsIt) {
  const auto good = Make<Counter>();
  const auto picker = Make<ZAXPathElementAgent>("picker");
  const auto tracker = Make<ZAXIndicationAgent>("tracker", Agent::ReportsMoves);
  // The filter reads the agent's own value, so a candidate must be in place while the filter is
  // asked, and the earlier value must come back if it is refused.
  picker->SetFilter([&] { return picker->GetElementValue() == good; });
  const auto graph = Start("g", [&](Graph& g) { g.GetInitialState("S", {picker, tracker}); });

  // The picker is first in the state but does not report moves, so the tracker takes this one. A
  // move sets no output.
  Point(Kind::Move, {Make<ZAXPathElement>(good)});
  EXPECT_EQ(graph->GetLastModifiedAgent(), tracker);
  EXPECT_FALSE(tracker->IsOutputSet());
  // The filter refuses model, and the picker goes on to the next path under the pointer rather
  // than leaving the click to the tracker.
  Point(Kind::Click, {Make<ZAXPathElement>(model), Make<ZAXPathElement>(good)});
  EXPECT_EQ(graph->GetLastModifiedAgent(), picker);
  // With model alone the picker refuses, the click falls to the tracker, and the picker keeps the
  // value it had.
  Point(Kind::Click, {Make<ZAXPathElement>(model)});
  EXPECT_EQ(graph->GetLastModifiedAgent(), tracker);
  EXPECT_EQ(picker->GetElementValue(), good);
  picker->SetBehavior(Agent::Disabled);
  Point(Kind::Click, {Make<ZAXPathElement>(good)});
  EXPECT_EQ(graph->GetLastModifiedAgent(), tracker);
}

TEST_F(EngineRules, APassFiresTheFirstTransitionThatHoldsAndUsesTheEventUp) {
  const auto click = Make<ZAXIndicationAgent>("click");
  Start("g", [&](Graph& g) {
    auto* first = g.GetInitialState("First", {click});
    auto* second = g.AddDialogState("Second", {click});
    first->SetLeaveAction(Note("leave"));
    second->SetEnterAction(Note("enter"));
    g.AddTransition(first, second, {}, Note("go"));
    g.AddTransition(first, Graph::kEnd, g.IsOutputSetCondition(click), Note("too late"));
    // On the first click this does not hold on arrival in Second, because "go" has used the event
    // up. On the second click it does, and being added before the loop it wins.
    g.AddTransition(second, Graph::kEnd, g.IsLastModifiedAgentCondition(click), Note("end"));
    // Needs no input, so it fires in the same pass as "go", yet only once, and without running the
    // enter action again.
    g.AddTransition(
        second, second, [] { return true; }, Note("loop"));
  });
  TakeTrace();
  Point(Kind::Click);
  EXPECT_THAT(TakeTrace(), ElementsAre("leave", "go", "enter", "loop"));
  Point(Kind::Click);
  EXPECT_THAT(TakeTrace(), ElementsAre("end", "g cancel 0"));
}

TEST_F(EngineRules, NotificationsClimbAndWaitForTheActionThatSentThem) {
  Handle<ZAXCommand> button;
  Start("g", [&](Graph& g) {
    const auto listener = Make<ZAXDialogAgent>("listener");
    listener->AcceptOnNotify(nullptr, Ping::MetaObject());
    button = Make<ZAXCommand>(listener.Get(), "button");
    g.AddAnalyseNotificationCB(button, ZAXEdit::MetaObject(), Note("callback"));
    auto* second = g.AddDialogState("Second", {listener});
    g.AddTransition(g.GetInitialState("First"), second, {}, [&] {
      // The callback takes the edit at once, in the middle of the action. The Ping has no callback
      // and climbs to the listener, but the transition it causes waits until the action is over.
      button->NotifyFather(Make<ZAXEdit>());
      button->NotifyFather(Make<Ping>());
      trace.push_back("action over");
    });
    g.AddTransition(second, Graph::kEnd, g.IsLastModifiedAgentCondition(listener), Note("pinged"));
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("g build", "g start", "callback", "action over", "pinged", "g cancel 0"));
}

TEST_F(EngineRules, ASubCommandIsBuiltLateEndsFirstAndStartsAfreshAfterALoop) {
  // In agent mode the sub-command does not start by itself. It is built when the state that holds
  // it is entered, after the enter action.
  const auto sub = Make<Graph>("sub", Graph::OneClick, ZAXCommandMode::Agent);
  Start("g", [&](Graph& g) {
    auto* state = g.GetInitialState("S", {sub});
    state->SetEnterAction(Note("enter"));
    g.AddTransition(state, state, g.IsOutputSetCondition(sub), Note("piece"));
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("g build", "g start", "enter", "sub build", "sub start"));
  // The click ends the sub-command before the outer transition fires. The loop then starts it
  // again with the graph it has, so there is neither a second "sub build" nor a second "enter".
  Point(Kind::Click);
  EXPECT_THAT(TakeTrace(), ElementsAre("sub cancel 0", "piece", "sub start"));
  engine.Escape();
  EXPECT_THAT(TakeTrace(), ElementsAre("sub cancel 2", "g cancel 2"));
}

TEST_F(EngineRules, WorkStaysUnlessTheRunIsRolledBack) {
  const auto working = [&](std::function<void(Graph&)> more, bool toCancelState) {
    return [=, this](Graph& g) {
      model->Add(1);
      more(g);
      auto* state = g.GetInitialState("S", {Make<ZAXIndicationAgent>("click")});
      g.AddTransition(state, toCancelState ? g.GetCancelState() : Graph::kEnd);
    };
  };
  Start("escaped", working([](Graph&) {}, false));
  engine.Escape();
  EXPECT_EQ(*model->value, 1);
  Start("asked", working(&Graph::ExecuteUndoAtEnd, false));
  Point(Kind::Click);
  Start("cancelled", working([](Graph&) {}, true));
  Point(Kind::Click);
  EXPECT_EQ(trace.back(), "cancelled cancel 2");

  std::string error;
  const auto subscription = engine.failed.Subscribe([&](const std::string& text) { error = text; });
  // Calling through an empty handle must raise an error here, after the model was changed. The
  // engine rolls the run back and announces the failure, with the command's name, through failed.
  Start("faulty", working([](Graph&) { ZAXCommand_var()->GetName(); }, false));
  EXPECT_THAT(error, testing::HasSubstr("faulty"));
  EXPECT_FALSE(engine.GetRunningCommand());

  // Of the four runs, each of which added 1, only the escaped one remains, so there is exactly one
  // step to undo.
  EXPECT_EQ(*model->value, 1);
  EXPECT_TRUE(engine.Undo());
  EXPECT_FALSE(engine.Undo());
}

TEST_F(EngineRules, UndoTakesBackOneInputInsideACommandAndTheWholeCommandAfterIt) {
  const auto build = [&](Graph& g) {
    const auto pointer = Make<ZAXIndicationAgent>("pointer", Agent::ReportsMoves);
    const auto is = [pointer](ZAXValuationState state) {
      return [=] { return pointer->GetValuationState() == state; };
    };
    auto* first = g.GetInitialState("First", {pointer});
    auto* second = g.AddDialogState("Second", {pointer});
    // Clears the click that led here. The transitions below look at the pointer's state, and the
    // old value would satisfy the last of them.
    second->SetEnterAction([pointer] { pointer->InitializeAcquisition(); });
    // The three actions are for doing, undoing and redoing. The last two only leave a note, as the
    // journal brings the model's value back.
    g.AddTransition(first, second, {}, {Adding(100), Note("undone"), Note("redone")});
    g.AddTransition(second, second, is(ZAXValuationState::Hovered), Adding(1));
    g.AddTransition(second, Graph::kEnd, is(ZAXValuationState::Valued), Adding(1000));
  };
  Start("g", build);
  TakeTrace();
  // The click adds 100 and each move 1, which makes 102. The moves are no steps of their own, so a
  // single undo goes back to First and 0.
  for (const Kind kind : {Kind::Click, Kind::Move, Kind::Move}) Point(kind);
  engine.Undo();
  EXPECT_EQ(*model->value, 0);
  EXPECT_EQ(engine.GetStateName(), "First");
  // A move in First fires nothing and is no new input, so the redo survives it.
  Point(Kind::Move);
  engine.Redo();
  EXPECT_EQ(*model->value, 102);
  EXPECT_THAT(TakeTrace(), ElementsAre("undone", "redone"));
  Point(Kind::Click);
  engine.Undo();
  EXPECT_EQ(*model->value, 0);

  Start("g", build);
  // With nothing done yet in the second run, the undo cancels the command itself. The first run,
  // undone before, can still be redone to 1102.
  engine.Undo();
  EXPECT_EQ(trace.back(), "g cancel 1");
  engine.Redo();
  EXPECT_EQ(*model->value, 1102);
}

TEST_F(EngineRules, AStateFindsTheFieldsAsTheyWereWhenUndoOrRedoEntersIt) {
  int field = 0;
  // Tells the field at the moment a state is entered, so undo and redo must set it before they run
  // the enter action: 7 on the click, 0 on going back, 7 again.
  const auto tell = [&] { trace.push_back(std::to_string(field)); };
  Start("g", [&](Graph& g) {
    auto* first = g.GetInitialState("First", {Make<ZAXIndicationAgent>("click")});
    auto* second = g.AddDialogState("Second");
    for (auto* state : {first, second}) state->SetEnterAction(tell);
    g.AddTransition(first, second, {}, [&] { g.SetUndoably(field, 7); });
  });
  TakeTrace();
  Point(Kind::Click);
  engine.Undo();
  engine.Redo();
  EXPECT_THAT(TakeTrace(), ElementsAre("7", "0", "7"));
}

TEST_F(EngineRules, ASubCommandThatHasEndedIsUndoneWhole) {
  const auto twoClicks = [&](Graph& g) {
    auto* second = g.AddDialogState("Second", {Make<ZAXIndicationAgent>("second")});
    g.AddTransition(g.GetInitialState("First", {Make<ZAXIndicationAgent>("first")}), second, {}, Adding(1));
    g.AddTransition(second, Graph::kEnd, {}, Adding(10));
  };
  const auto sub = Make<Graph>("sub", twoClicks, ZAXCommandMode::Agent);
  Start("g", [&](Graph& g) {
    auto* state = g.GetInitialState("S", {sub});
    g.AddTransition(state, state);
  });
  // Every two clicks finish the sub-command and add 11, and the loop starts it again. Five clicks
  // give 11 + 11 + 1 = 23, with the third run halfway.
  for (int click = 0; click < 5; ++click) Point(Kind::Click);
  // The first undo takes back the one click of the unfinished run; each of the others takes back a
  // whole run of two clicks.
  for (const int expected : {22, 11, 0}) {
    engine.Undo();
    EXPECT_EQ(*model->value, expected);
  }
  for (int redo = 0; redo < 3; ++redo) engine.Redo();
  // The redos lead back to 23, in the middle of the third run, so one click adds the missing 10.
  Point(Kind::Click);
  EXPECT_EQ(*model->value, 33);
}

TEST_F(EngineRules, EachGatheringCtrlClickIsAStepAndNewInputLeavesNothingToRedo) {
  const auto picks = Make<ZAXPathElementAgent>("picks", Agent::MultiPick);
  const auto handOver = [&] { trace.push_back("took " + std::to_string(picks->GetListOfValues().size())); };
  Start("g", [&](Graph& g) {
    auto* second = g.AddDialogState("Second", {Make<ZAXIndicationAgent>("click")});
    // The size alone would let the transition fire at the second Ctrl-click. The output is not set
    // until a plain click hands the gathering over.
    const auto twoOrMore = [picks] { return picks->IsOutputSet() && picks->GetListOfValues().size() >= 2; };
    g.AddTransition(g.GetInitialState("First", {picks}), second, twoOrMore, {handOver, Note("undone"), handOver});
  });
  TakeTrace();
  const auto a = Make<Counter>(), b = Make<Counter>(), c = Make<Counter>();

  Click(a, true);
  Click(b, true);
  ASSERT_TRUE(engine.Undo());
  EXPECT_EQ(picks->GetListOfValues().size(), 1);
  EXPECT_EQ(editor.GetHSO().GetElements().size(), 1);
  ASSERT_TRUE(engine.Redo());
  Click(nullptr, false);
  EXPECT_THAT(TakeTrace(), ElementsAre("took 2"));

  // With nothing under the pointer a Ctrl-click toggles nothing, and what was picked stays for the redo.
  engine.Undo();
  Click(nullptr, true);
  ASSERT_TRUE(engine.Redo());
  EXPECT_EQ(engine.GetStateName(), "Second");
  EXPECT_THAT(TakeTrace(), ElementsAre("undone", "took 2"));

  // A gathering, and a pick that fires no transition, are new input.
  engine.Undo();
  Click(c, true);
  EXPECT_FALSE(engine.CanRedo());
  engine.Undo();
  Click(c, false);
  EXPECT_EQ(engine.GetStateName(), "First");
  EXPECT_FALSE(engine.CanRedo());
}

// A filter that judges each pick leaves out what it refuses, but lets a gathered pick be taken out again; one that
// judges only the whole gathering is not asked until the hand-over.
TEST_F(EngineRules, ACtrlClickGathersOnlyWhatTheFilterCanTake) {
  const auto a = Make<Counter>(), b = Make<Counter>(), c = Make<Counter>();
  std::vector<Handle<Counter>> refused{c};
  int asked = 0;
  const auto each = Make<ZAXPathElementAgent>("each", Agent::MultiPick);
  each->SetFilter([&] {
    ++asked;
    return std::ranges::none_of(LeavesOf<Counter>(each->GetListOfValues()),
                                [&](const auto& leaf) { return std::ranges::count(refused, leaf) > 0; });
  });
  const auto together = Make<ZAXPathElementAgent>("together", Agent::MultiPick);
  together->SetFilter([&] {
    ++asked;
    return together->GetListOfValues().size() >= 2;
  });
  together->SetFilterJudgesWholeGathering();
  Start("g", [&](Graph& g) {
    auto* second = g.AddDialogState("Together", {together});
    g.AddTransition(g.GetInitialState("Each", {each}), second, g.IsOutputSetCondition(each));
    g.AddTransition(second, Graph::kEnd, g.IsOutputSetCondition(together));
  });
  // What is gathered is highlighted, and nothing else.
  const auto gathered = [&] {
    EXPECT_EQ(editor.GetHSO().GetElements().size(), each->GetListOfValues().size());
    return each->GetListOfValues().size();
  };

  Click(c, true);
  EXPECT_EQ(gathered(), 0);
  Click(a, true);
  Click(b, true);
  // What the filter has come to refuse since it was gathered can still be taken out.
  refused.push_back(b);
  Click(c, true);
  EXPECT_EQ(gathered(), 2);
  Click(b, true);
  EXPECT_EQ(gathered(), 1);
  Click(nullptr, false);
  EXPECT_EQ(engine.GetStateName(), "Together");

  asked = 0;
  // Here c is gathered although refused lists it, since this filter looks only at the number of
  // picks. It is asked once, at the plain click, finds 2 and lets the command end.
  Click(a, true);
  Click(c, true);
  EXPECT_EQ(together->GetListOfValues().size(), 2);
  EXPECT_EQ(asked, 0);
  Click(nullptr, false);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(engine.GetRunningCommand());
}

TEST_F(EngineRules, EachPreselectedPathIsUsedOnce) {
  const auto other = Make<Counter>();
  // Two paths are selected before the command starts. Each client takes one, so first gets model
  // and second gets other, and both transitions fire without a click.
  editor.GetCSO().AddSO({Make<ZAXPathElement>(model), Make<ZAXPathElement>(other)});
  const auto first = Make<ZAXPathElementAgent>("first");
  const auto second = Make<ZAXPathElementAgent>("second");
  Start("g", [&](Graph& g) {
    g.AddCSOClient(first);
    g.AddCSOClient(second);
    auto* next = g.AddDialogState("Second", {second});
    g.AddTransition(g.GetInitialState("First", {first}), next);
    g.AddTransition(next, Graph::kEnd);
  });
  EXPECT_EQ(first->GetElementValue(), model);
  EXPECT_EQ(second->GetElementValue(), other);
  EXPECT_FALSE(engine.GetRunningCommand());
}

}  // namespace
