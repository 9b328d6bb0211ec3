/*
 * Loads a shared library from the folder of this code's own binary and looks up its symbols by
 * name.
 */
#include "standalone/frame/Library.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/system.h"

namespace {

std::filesystem::path HostFolder() {
  Dl_info host{};
  // Asks which binary contains this very function.
  dladdr(reinterpret_cast<void*>(&HostFolder), &host);
  return std::filesystem::path(host.dli_fname).parent_path();
}

}  // namespace

Library::Library(const std::string& name)
    : _handle(dlopen((HostFolder() / ("lib" + name + ".so")).c_str(), RTLD_LAZY)) {
  if (!_handle) throw ZAXError("cannot load the commands: " + std::string(dlerror()));
}

void* Library::FindSymbol(const std::string& name) const { return dlsym(_handle, name.c_str()); }
