/*
 * Sends each message box through one shared object, which logs it and finds its answer.
 */
#include "standalone/dialog/MessageBoxes.h"

MessageBoxes& MessageBoxes::Get() {
  static MessageBoxes boxes;
  return boxes;
}

ZAXDlgAnswer MessageBoxes::Show(const MessageBox& box) {
  const auto& keys = box.text.GetKeys();
  if (keys.empty()) _log.push_back(box.text.GetText());
  _log.insert(_log.end(), keys.begin(), keys.end());

  // Listeners hear of the box before it is answered, so they can still queue the answer to this
  // very question.
  showing(box);
  const bool yes = Ask(box);
  if (!box.isQuestion) return ZAXDlgAnswer::Ok;
  return yes ? ZAXDlgAnswer::Yes : ZAXDlgAnswer::No;
}

bool MessageBoxes::Ask(const MessageBox& box) {
  // Only questions use up queued answers; a plain message leaves them for the next question.
  if (!box.isQuestion || _answers.empty()) return !_presenter || _presenter(box);
  const bool yes = _answers.front();
  _answers.pop_front();
  return yes;
}

ZAXDlgAnswer ZAXDlgNotify::DisplayBlocked(const ZAXUnicodeString& text, const ZAXUnicodeString& title) const {
  return MessageBoxes::Get().Show({title, text, (_style & (Box::Question | Box::YesNo)) != 0});
}
