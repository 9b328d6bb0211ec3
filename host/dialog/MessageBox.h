#pragma once

#include <cstdint>

#include "host/system.h"

using ZAXDlgStyle = std::uint64_t;

namespace Box {
constexpr ZAXDlgStyle Information = 0x100000;
constexpr ZAXDlgStyle Question = 0x800000;
constexpr ZAXDlgStyle YesNo = 0x200;  // Makes an information box ask.
}  // namespace Box

enum class ZAXDlgAnswer { Ok = 1, Yes = 3, No = 4 };

// A modal message box: `ZAXDlgNotify(Box::Question).DisplayBlocked(text, title) == ZAXDlgAnswer::No`.
class ZAXDlgNotify {
 public:
  explicit ZAXDlgNotify(ZAXDlgStyle style) : _style(style) {}

  ZAXDlgAnswer DisplayBlocked(const ZAXUnicodeString& text, const ZAXUnicodeString& title) const;

 private:
  ZAXDlgStyle _style;
};

using ZAXFrmNotify = ZAXDlgNotify;
