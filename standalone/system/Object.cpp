/*
 * Keeps registries by name of meta classes, creation functions and interfaces, and answers what an
 * object is and which interfaces it offers. The ZAXFillDictionary constructors fill the
 * registries, and a name may be mentioned before its class is registered. A query for an interface
 * tries the object itself first, then the extensions tied to its types. Extension objects hang in
 * a chain from the object that they extend and go when it is destroyed.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <limits>

#include "host/system.h"

namespace {

// The dictionaries are filled by static initialisers and read by static destructors, so they are never destroyed.
template <class Value>
std::map<ZAXString, Value, std::less<>>& Dictionary() {
  // One map for each Value type, made on first use, so the order in which static initialisers run
  // does not matter.
  static auto& entries = *new std::map<ZAXString, Value, std::less<>>;
  return entries;
}

template <class Value>
Value Lookup(std::string_view key) {
  const auto found = Dictionary<Value>().find(key);
  return found == Dictionary<Value>().end() ? nullptr : found->second;
}

}  // namespace

bool ZAXMetaClass::IsAKindOf(std::string_view name) const { return _name == name || (_base && _base->IsAKindOf(name)); }

ZAXMetaClass& fct_FindMetaObject(std::string_view name) {
  // Map nodes do not move, so the reference stays good while later names are added.
  return Dictionary<ZAXMetaClass>().try_emplace(ZAXString(name), name).first->second;
}

ZAXMetaClass& fct_RetrieveMetaObject(std::string_view name, const ZAXMetaClass* base, ZAXMetaClass::TypeTest test) {
  ZAXMetaClass& meta = fct_FindMetaObject(name);
  // A null base or test leaves what was set before. A class as its own base would make the walks
  // up the bases endless.
  if (base && base != &meta) meta._base = base;
  if (test) meta._isImplementedBy = test;
  return meta;
}

ZAXBaseUnknown::ZAXBaseUnknown() = default;
ZAXBaseUnknown::~ZAXBaseUnknown() = default;

void ZAXBaseUnknown::Destroy() {
  _references = std::numeric_limits<int>::max() / 2;  // A handle made during destruction must not start it again.
  _nextExtension.reset();                             // Extensions go while their object is still whole.
  delete this;
}

ZAXMetaClass& ZAXBaseUnknown::MetaObject() {
  static ZAXMetaClass& meta = fct_RetrieveMetaObject("ZAXBaseUnknown", nullptr, IsInstanceOf<ZAXBaseUnknown>);
  return meta;
}

const ZAXString& ZAXBaseUnknown::IsA() const { return (GetLateType() ? *GetLateType() : GetMetaObject()).IsA(); }

bool ZAXBaseUnknown::IsAKindOf(std::string_view name) const {
  return (GetLateType() && GetLateType()->IsAKindOf(name)) || GetMetaObject().IsAKindOf(name);
}

ZAXBaseUnknown* ZAXBaseUnknown::QueryInterface(const ZAXMetaClass& interface) {
  // For an attached extension, _impl is the object that it extends, so both answer alike. What the
  // object withholds may still come from an extension.
  if (interface._isImplementedBy && interface._isImplementedBy(_impl) && !_impl->Withholds(interface)) return _impl;
  return QueryExtension(interface);
}

ZAXBaseUnknown* ZAXBaseUnknown::QueryExtension(const ZAXMetaClass& interface) {
  // The late type goes before the static one and a class before its base, so the first tie found
  // on that way decides.
  for (const ZAXMetaClass* type : {_impl->GetLateType(), &_impl->GetMetaObject()}) {
    for (; type; type = type->_base) {
      for (const ZAXMetaClass* extension : type->_extensions) {
        for (const auto& [tied, factory] : extension->_ties) {
          if (tied == &interface) return factory(_impl);
        }
      }
    }
  }
  return nullptr;
}

ZAXBaseUnknown* ZAXBaseUnknown::AttachExtension(const ZAXMetaClass& extension,
                                                std::unique_ptr<ZAXBaseUnknown> (*create)()) {
  // A pointer to the link rather than to the object, so that a new extension can be put in at the
  // end; one already there is given again.
  auto* link = &_impl->_nextExtension;
  while (*link && &(*link)->GetMetaObject() != &extension) link = &(*link)->_nextExtension;
  if (!*link) {
    *link = create();
    (*link)->_impl = _impl;
  }
  return link->get();
}

void AnyHandle::ThrowNull(const std::type_info& handle) {
  // The demangled name comes from malloc, hence free; it is null where demangling fails.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(handle.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  throw ZAXError(std::string("a null ") + (name ? name.get() : "handle") + " was used");
}

ZAXFillDictionary::ZAXFillDictionary(ZAXMetaClass& implementation, const ZAXMetaClass& interface,
                                     ZAXMetaClass::TieFactory factory) {
  implementation._ties.emplace_back(&interface, factory);
}

ZAXFillDictionary::ZAXFillDictionary(std::string_view className, CreationFunction create) {
  // A later registration under the same name replaces the earlier.
  Dictionary<CreationFunction>()[ZAXString(className)] = create;
}

ZAXFillDictionary::ZAXFillDictionary(std::string_view identifier, const ZAXMetaClass& interface) {
  Dictionary<const ZAXMetaClass*>()[ZAXString(identifier)] = &interface;
}

ZAXFillDictionary::ZAXFillDictionary(const ZAXMetaClass& extension, std::initializer_list<std::string_view> types) {
  for (const auto type : types) extension.SetExtensionOf(fct_FindMetaObject(type));
}

ZAXFillDictionary::CreationFunction ZAXFillDictionary::FindCreationFunction(std::string_view className) {
  return Lookup<CreationFunction>(className);
}

const ZAXMetaClass* ZAXFillDictionary::FindInterface(std::string_view identifier) {
  return Lookup<const ZAXMetaClass*>(identifier);
}

std::vector<ZAXString> ZAXFillDictionary::GetCreatableClasses() {
  std::vector<ZAXString> names;
  for (const auto& entry : Dictionary<CreationFunction>()) names.push_back(entry.first);
  return names;
}
