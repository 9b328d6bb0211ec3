#pragma once

#include <string>

// A library of commands, loaded by name from the host's own folder. It is never unloaded, because the dictionaries
// point into it.
class Library {
 public:
  // Raises a ZAXError when it cannot be loaded.
  explicit Library(const std::string& name);

  // Null when it exports no such function.
  template <class Function>
  Function Find(const std::string& name) const {
    return reinterpret_cast<Function>(FindSymbol(name));
  }

 private:
  void* FindSymbol(const std::string& name) const;

  void* _handle;
};
