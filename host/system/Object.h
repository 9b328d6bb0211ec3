#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// An identifier: a class name, a header, a resource key. Text for the user is a ZAXUnicodeString.
using ZAXString = std::string;

class ZAXBaseUnknown;
class ZAXExtension;

// Describes a class, an interface or a late type. There is one for each name, so its address identifies it.
class ZAXMetaClass {
 public:
  using TypeTest = bool (*)(ZAXBaseUnknown*);
  using TieFactory = ZAXBaseUnknown* (*)(ZAXBaseUnknown*);

  explicit ZAXMetaClass(std::string_view name) : _name(name) {}
  ZAXMetaClass(const ZAXMetaClass&) = delete;

  const ZAXString& IsA() const { return _name; }
  bool IsAKindOf(std::string_view name) const;
  const ZAXMetaClass* GetBase() const { return _base; }

  // From now on objects of `type` answer the interfaces that are tied to this class.
  void SetExtensionOf(ZAXMetaClass& type) const { type._extensions.push_back(this); }
  // Objects already extended keep their extension object, but no longer answer through it.
  void RemoveExtensionOf(ZAXMetaClass& type) const { std::erase(type._extensions, this); }

 private:
  friend class ZAXBaseUnknown;
  friend class ZAXFillDictionary;
  friend ZAXMetaClass& fct_RetrieveMetaObject(std::string_view, const ZAXMetaClass*, TypeTest);

  ZAXString _name;
  const ZAXMetaClass* _base = nullptr;
  TypeTest _isImplementedBy = nullptr;
  std::vector<const ZAXMetaClass*> _extensions;
  std::vector<std::pair<const ZAXMetaClass*, TieFactory>> _ties;
};

// The meta class of that name; an empty one is made for a name that nobody has declared yet.
ZAXMetaClass& fct_FindMetaObject(std::string_view name);
// Declares a class, an interface or, without a test, a late type such as "2DLine" with its supertype.
ZAXMetaClass& fct_RetrieveMetaObject(std::string_view name, const ZAXMetaClass* base,
                                     ZAXMetaClass::TypeTest test = nullptr);

// The root of all host objects, to be inherited virtually. An object is born with one reference, which Make adopts.
class ZAXBaseUnknown {
 public:
  ZAXBaseUnknown();
  ZAXBaseUnknown(const ZAXBaseUnknown&) = delete;
  ZAXBaseUnknown& operator=(const ZAXBaseUnknown&) = delete;
  virtual ~ZAXBaseUnknown();

  void AddRef() { ++_impl->_references; }
  void Release() {
    if (--_impl->_references == 0) _impl->Destroy();
  }

  // The object itself or, for an extension, the object that it extends.
  ZAXBaseUnknown* GetImpl() const { return _impl; }

  static ZAXMetaClass& MetaObject();
  virtual const ZAXMetaClass& GetMetaObject() const { return MetaObject(); }
  // Features have a type that is given at run time, beside their class. Extensions attach to either.
  virtual const ZAXMetaClass* GetLateType() const { return nullptr; }
  const ZAXString& IsA() const;
  bool IsAKindOf(std::string_view name) const;

  // True for a feature that was deleted or undone. Handles to it stay safe.
  virtual bool IsNull() const { return false; }

  // The object or extension that answers the interface, or null. Code that knows the interface calls Query.
  ZAXBaseUnknown* QueryInterface(const ZAXMetaClass& interface);
  ZAXBaseUnknown* QueryInterface(std::string_view name) { return QueryInterface(fct_FindMetaObject(name)); }
  ZAXBaseUnknown* QueryExtension(const ZAXMetaClass& interface);

  // Lets an object deny, for the time being, an interface that its class derives from.
  virtual bool Withholds(const ZAXMetaClass& /*interface*/) const { return false; }

  // The extension of that class, made at the first request. It lives as long as this object.
  ZAXBaseUnknown* AttachExtension(const ZAXMetaClass& extension, std::unique_ptr<ZAXBaseUnknown> (*create)());

 private:
  void Destroy();

  ZAXBaseUnknown* _impl = this;
  int _references = 1;
  std::unique_ptr<ZAXBaseUnknown> _nextExtension;
};

template <class T>
bool IsInstanceOf(ZAXBaseUnknown* object) {
  return dynamic_cast<T*>(object) != nullptr;
}

#define ZAX_META_OBJECT(Name, base)                                                      \
  static ZAXMetaClass& MetaObject() {                                                    \
    static ZAXMetaClass& meta = fct_RetrieveMetaObject(#Name, base, IsInstanceOf<Name>); \
    return meta;                                                                         \
  }                                                                                      \
  static const ZAXString& ClassName() { return MetaObject().IsA(); }

// First line of a class that needs a meta object. What follows it is public.
#define ZAX_CLASS(Name, Base)                \
 public:                                     \
  using Self = Name;                         \
  using Super = Base;                        \
  ZAX_META_OBJECT(Name, &Base::MetaObject()) \
  const ZAXMetaClass& GetMetaObject() const override { return MetaObject(); }

// First line of an interface. What follows it is public.
#define ZAX_INTERFACE(Name)       \
 public:                          \
  using DeclaredInterface = Name; \
  ZAX_META_OBJECT(Name, nullptr)

// Declares the class and its handle `Name_var`.
#define ZAX_HANDLE(Name) \
  class Name;            \
  using Name##_var = Handle<Name>;

// As dynamic_cast, which walks the whole hierarchy of the object's class, and that has many interfaces. Its answer
// depends only on the table of virtual functions that the root part points to, which differs for every complete class
// and for every stage of its construction and destruction; so each thread remembers it by that table. Walks over many
// elements mostly ask about one class after another, so the last answer is kept beside the table of all.
template <class T>
T* CastByTable(ZAXBaseUnknown* object) {
  constexpr std::ptrdiff_t kFails = PTRDIFF_MIN;
  const void* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(object), sizeof table);
  thread_local std::unordered_map<const void*, std::ptrdiff_t> offsets;
  thread_local std::pair<const void*, std::ptrdiff_t> last{nullptr, kFails};
  char* const root = reinterpret_cast<char*>(object);
  if (table != last.first) {
    const auto [found, isNew] = offsets.try_emplace(table, kFails);
    if (isNew) {
      if (T* const cast = dynamic_cast<T*>(object)) found->second = reinterpret_cast<char*>(cast) - root;
    }
    last = *found;
  }
  return last.second == kFails ? nullptr : reinterpret_cast<T*>(root + last.second);
}

// The object as a T (an interface or a class), or null.
template <class T>
T* QueryPointer(ZAXBaseUnknown* object) {
  if (!object) return nullptr;
  T* const direct = CastByTable<T>(object->GetImpl());
  if constexpr (requires { requires std::same_as<typename T::DeclaredInterface, T>; }) {
    if (direct && !object->GetImpl()->Withholds(T::MetaObject())) return direct;
    ZAXBaseUnknown* const extension = object->QueryExtension(T::MetaObject());
    return extension ? CastByTable<T>(extension) : nullptr;
  } else {
    return direct;
  }
}

// What all handles share: the reference, and the object's identity whatever the interface.
class AnyHandle {
 public:
  explicit operator bool() const { return _identity != nullptr; }
  // No object, or one that was deleted or undone.
  bool IsNull() const { return !_identity || _identity->IsNull(); }
  ZAXBaseUnknown* GetImpl() const { return _identity; }

  friend bool operator==(const AnyHandle& a, const AnyHandle& b) { return a._identity == b._identity; }
  friend bool operator==(const AnyHandle& a, std::nullptr_t) { return !a._identity; }

 protected:
  AnyHandle() = default;
  explicit AnyHandle(ZAXBaseUnknown* object) : _identity(object ? object->GetImpl() : nullptr) {
    if (_identity) _identity->AddRef();
  }
  AnyHandle(const AnyHandle& other) : AnyHandle(other._identity) {}
  AnyHandle(AnyHandle&& other) noexcept : _identity(std::exchange(other._identity, nullptr)) {}
  ~AnyHandle() {
    if (_identity) _identity->Release();
  }

  void Swap(AnyHandle& other) noexcept { std::swap(_identity, other._identity); }
  [[noreturn]] static void ThrowNull(const std::type_info& handle);

 private:
  ZAXBaseUnknown* _identity = nullptr;
};

// An owning reference. It converts to a handle of a base by itself; any other conversion is a query, see As.
template <class T>
class Handle : public AnyHandle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : AnyHandle(object), _object(object) {}
  template <class U>
  requires(std::same_as<T, ZAXBaseUnknown>) Handle(const Handle<U>& other) : Handle(other.GetImpl()) {}
  template <class U>
  requires(!std::same_as<T, ZAXBaseUnknown> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  Handle(const Handle&) = default;
  Handle(Handle&& other) noexcept : AnyHandle(std::move(other)), _object(std::exchange(other._object, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    Swap(other);
    std::swap(_object, other._object);
    return *this;
  }

  T* Get() const { return _object; }
  // Using a null handle raises a ZAXError.
  T* operator->() const {
    if (!_object) ThrowNull(typeid(Handle));
    return _object;
  }
  T& operator*() const { return *operator->(); }

  template <class U>
  Handle<U> As() const {
    return QueryPointer<U>(GetImpl());
  }
  template <class U>
  bool Is() const {
    return QueryPointer<U>(GetImpl()) != nullptr;
  }

 private:
  T* _object = nullptr;
};

using ZAXBaseUnknown_var = Handle<ZAXBaseUnknown>;

template <class T>
struct std::hash<Handle<T>> {
  std::size_t operator()(const AnyHandle& handle) const { return std::hash<void*>()(handle.GetImpl()); }
};

template <class T>
Handle<T> Query(ZAXBaseUnknown* object) {
  return QueryPointer<T>(object);
}

template <class T, class... Arguments>
Handle<T> Make(Arguments&&... arguments) {
  Handle<T> handle(new T(std::forward<Arguments>(arguments)...));
  handle.GetImpl()->Release();
  return handle;
}

// Base of a class that makes other objects answer an interface; see ZAX_EXTENDS. It shares their reference count, so
// it keeps no handle to its object but asks for it, which it can once it is constructed.
class ZAXExtension : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXExtension, ZAXBaseUnknown)

 protected:
  template <class T = ZAXBaseUnknown>
  Handle<T> Extended() const {
    return Query<T>(GetImpl());
  }
};
