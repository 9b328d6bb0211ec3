#pragma once

#include <optional>

#include "host/math.h"
#include "host/system.h"

class ZAXDlgContextualMenu;

// What the user does with the pointer, in the viewer or in the tree.
struct ZAXPointerEvent {
  enum class Kind { Move, Click, DoubleClick, Context, BeginDrag, Drag, EndDrag };

  Kind kind = Kind::Move;
  std::optional<ZAXMathPoint2D> position;  // In sketch coordinates; none in the tree.
  ZAXPathList picks;                       // What lies within reach, the best first.
  double reach = 0.5;                      // How far picks and snaps reach, in model millimetres.
  bool shift = false;
  bool ctrl = false;
  ZAXDlgContextualMenu* menu = nullptr;  // Of a right click: the menu about to open.
};

// The same events, in the order of their kinds, as the notifications that agents accept and decoders read.
ZAX_NOTIFICATION(ZAXPreactivate)
ZAX_NOTIFICATION(ZAXActivate)
ZAX_NOTIFICATION(ZAXEdit)

class ZAXContext : public ZAXNotification {
  ZAX_CLASS(ZAXContext, ZAXNotification)

  explicit ZAXContext(ZAXDlgContextualMenu* menu) : _menu(menu) {}
  ZAXDlgContextualMenu* GetContextualMenu() const { return _menu; }

 private:
  ZAXDlgContextualMenu* _menu;
};

ZAX_NOTIFICATION(ZAXBeginManipulate)
ZAX_NOTIFICATION(ZAXManipulate)
ZAX_NOTIFICATION(ZAXEndManipulate)

// An extension of an agent that reads a meaning into drags. A drag whose end no decoder consumes is a click.
class ZAXIDecoderAgent : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIDecoderAgent)
  // S_OK consumes the notification, S_FALSE hands it back.
  virtual ZAXStatus Decode(const ZAXNotification_var& notification) = 0;
};
