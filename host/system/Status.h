#pragma once

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string_view>

// A negative status is a failure.
using ZAXStatus = std::int32_t;

constexpr ZAXStatus S_OK = 0;
constexpr ZAXStatus S_FALSE = 1;
constexpr ZAXStatus E_NOTIMPL = static_cast<ZAXStatus>(0x80004001);
constexpr ZAXStatus E_FAIL = static_cast<ZAXStatus>(0x80004005);
constexpr ZAXStatus E_UNEXPECTED = static_cast<ZAXStatus>(0x8000FFFF);
constexpr ZAXStatus E_INVALIDARG = static_cast<ZAXStatus>(0x80070057);
constexpr ZAXStatus E_UPDATECYCLE = static_cast<ZAXStatus>(0x80040203);

constexpr bool Succeeded(ZAXStatus status) { return status >= 0; }
constexpr bool Failed(ZAXStatus status) { return status < 0; }
constexpr ZAXStatus StatusOf(bool success) { return success ? S_OK : E_FAIL; }

// The host's error. One that nobody catches cancels the running command.
class ZAXError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Assertion {
constexpr std::string_view OnPointer = "ON POINTER ";
constexpr std::string_view BoolIsFalse = "BOOL IS FALSE";
}  // namespace Assertion

// Logs a failed assertion and goes on. Answers `holds`, so that the caller can leave: `if (!ZAXAssert(...)) return;`.
bool ZAXAssert(bool holds, std::string_view kind, std::string_view message,
               std::source_location where = std::source_location::current());

void ZAXSysLogError(std::string_view text);
