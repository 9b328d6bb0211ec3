#pragma once

#include "host/command.h"
#include "host/frame/Extensions.h"

// Answers a double click by starting `Command` on the object, which it is handed as an `Interface`.
template <class Command, class Interface>
class EditExtension : public ZAXExtIEdit {
 public:
  ZAXCommand* Activate(const ZAXPathElement_var& /*path*/) override {
    return Make<Command>(Extended<Interface>()).Get();
  }
};

// Defines the extension `Name`, through which `Command` edits the objects of the late types that follow.
#define ZAX_EDIT_EXTENSION(Name, Command, Interface, ...) \
  class Name : public EditExtension<Command, Interface> { \
    ZAX_CLASS(Name, ZAXExtension)                         \
  };                                                      \
  ZAX_TIE(ZAXIEdit, Name)                                 \
  ZAX_EXTENDS(Name, __VA_ARGS__)
