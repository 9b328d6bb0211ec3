#pragma once

#include <deque>

#include "host/dialog/MessageBox.h"

struct MessageBox {
  ZAXUnicodeString title;
  ZAXUnicodeString text;
  bool isQuestion = false;
};

// Logs every box, and gets its answer.
class MessageBoxes {
 public:
  // Shows the box, and answers whether the user said yes.
  using Presenter = std::function<bool(const MessageBox&)>;

  static MessageBoxes& Get();

  ZAXDlgAnswer Show(const MessageBox& box);

  // Without a presenter, every question is answered with yes.
  void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }
  // The next question is answered so, without being presented.
  void QueueAnswer(bool yes) { _answers.push_back(yes); }

  // The catalogue keys of the texts shown so far; a text that has none stands for itself.
  const std::vector<std::string>& GetLog() const { return _log; }
  void ClearLog() { _log.clear(); }
  // Forgets the log and the queued answers.
  void Reset() {
    _log.clear();
    _answers.clear();
  }

  ZAXEvent<const MessageBox&> showing;

 private:
  bool Ask(const MessageBox& box);

  Presenter _presenter;
  std::deque<bool> _answers;
  std::vector<std::string> _log;
};
