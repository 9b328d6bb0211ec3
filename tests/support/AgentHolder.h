#pragma once

#include "host/command.h"
#include "standalone/command/Engine.h"

// A command that holds one agent, and never ends by itself. Once the agent is valued it waits in the state "Done".
template <class T>
class AgentHolder : public ZAXStateCommand {
 public:
  // The agent's graph, if it has one, is built after `configure`.
  template <class... Arguments>
  static Handle<AgentHolder> Start(const std::function<void(T&)>& configure, Arguments... arguments) {
    Handle<AgentHolder> holder;
    Engine::Get().Dispatch([&] {
      holder = Make<AgentHolder>();
      holder->agent = holder->template MakePaletteAgent<T>({"_Agent"}, arguments...);
      configure(*holder->agent);
    });
    return holder;
  }

  AgentHolder() : ZAXStateCommand("AgentHolder") {}

  void BuildGraph() override {
    auto* done = AddDialogState("Done");
    AddTransition(GetInitialState("Waiting", {agent}), done, IsOutputSetCondition(agent));
  }

  Owned<T> agent;
};
