#pragma once

// The words of the script language. A file adds its own with constants at namespace scope:
//
//   const Verb kUndo("undo", [](Script& script, Arguments& arguments) {
//     arguments.End();
//     script.App().Undo();
//   });
//
// Each reads and checks all its arguments, throwing a Refusal, before it changes anything.

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "host/system.h"
#include "standalone/script/Arguments.h"
#include "standalone/script/Script.h"

namespace script {

// Enters a function in the table of its signature. A name is given once.
template <class Signature>
class Entry {
 public:
  using Function = std::function<Signature>;

  Entry(const std::string& name, Function function) { Table().emplace(name, std::move(function)); }

  // Null when there is none.
  static const Function* Find(const std::string& name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : Table()) names.push_back(entry.first);
    return names;
  }

 private:
  static std::map<std::string, Function>& Table() {
    static std::map<std::string, Function> table;
    return table;
  }
};

// The first word of a line.
using Verb = Entry<void(Script&, Arguments&)>;

// A verb that makes an object, and may follow "NAME =". It reads its arguments and returns the making, which the
// script runs as one undo step; a Refusal from there takes back what was made so far.
using Making = std::function<ZAXBaseUnknown_var()>;
using SceneVerb = Entry<Making(Script&, Arguments&)>;

struct Finding {
  bool holds;
  // What there is, for the message of a failure: "the state is EndPoint".
  std::string found;
};

// Compares with the next word.
inline Finding HasCount(std::ptrdiff_t count, Arguments& arguments) {
  return {count == arguments.Count("N"), "found " + std::to_string(count)};
}

// The word after `expect` or `expect no`.
using Expectation = Entry<Finding(Script&, Arguments&)>;

// The word after `pick NAME`, such as `face`: reads a position and returns the path of the object's nearest cell.
using CellFinder = Entry<ZAXPathElement_var(const ZAXBaseUnknown_var& object, Arguments&)>;

// A key of what `print` writes.
using Json = nlohmann::ordered_json;
using PrintKey = Entry<Json(Script&)>;

}  // namespace script
