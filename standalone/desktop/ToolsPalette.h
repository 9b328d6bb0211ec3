#pragma once

#include <QToolBar>

#include "host/command.h"

class NumberField;

// The switches, checks and fields of the running command's current state.
class ToolsPalette : public QToolBar {
 public:
  // The focus goes back to `view` when the field that has it goes.
  explicit ToolsPalette(QWidget* view);

  void Refresh();
  // Starts typing in the field that the user most likely means. False when there is none.
  bool StartTyping(QKeyEvent& event);

 private:
  void Rebuild();
  void AddCheck(const Handle<ZAXSktCheckAgent>& check);
  void AddButtons(const Handle<ZAXCmdSwitchAgent>& bar);
  void AddCombo(const Handle<ZAXCmdSwitchAgent>& bar);
  void AddField(const ZAXDialogAgent_var& agent, const ZAXPaletteField& field);

  // What is shown: an agent, with the identifiers and titles of its fields.
  using Shown = std::pair<ZAXDialogAgent_var, std::vector<std::string>>;

  QWidget* _view;
  std::vector<Shown> _shown;
  std::vector<std::function<void()>> _refreshers;
  std::vector<NumberField*> _fields;
};
