#pragma once

#include <initializer_list>

#include "host/system/Object.h"

// Constructing one makes an entry in one of the host's dictionaries. The macros below do so while a library loads.
class ZAXFillDictionary {
 public:
  using CreationFunction = ZAXBaseUnknown* (*)(void* argument);

  // The class answers the interface.
  ZAXFillDictionary(ZAXMetaClass& implementation, const ZAXMetaClass& interface, ZAXMetaClass::TieFactory factory);
  // The class can be created by its name.
  ZAXFillDictionary(std::string_view className, CreationFunction create);
  // The interface has this identifier.
  ZAXFillDictionary(std::string_view identifier, const ZAXMetaClass& interface);
  // The class extends these classes or late types.
  ZAXFillDictionary(const ZAXMetaClass& extension, std::initializer_list<std::string_view> types);

  static CreationFunction FindCreationFunction(std::string_view className);
  static const ZAXMetaClass* FindInterface(std::string_view identifier);
  static std::vector<ZAXString> GetCreatableClasses();
};

// A class derives from the interfaces it answers, so its tie is the object itself, or the object's extension.
template <class Interface, std::derived_from<Interface> Class>
ZAXBaseUnknown* PresentAs(ZAXBaseUnknown* object) {
  if constexpr (std::derived_from<Class, ZAXExtension>) {
    return object->AttachExtension(Class::MetaObject(), [] { return std::unique_ptr<ZAXBaseUnknown>(new Class); });
  } else {
    return dynamic_cast<Class*>(object);
  }
}

#define ZAX_BINDING(Factory, Interface, Class)                                                               \
  extern "C" ZAXBaseUnknown* Factory(ZAXBaseUnknown* object) { return PresentAs<Interface, Class>(object); } \
  static const ZAXFillDictionary k##Factory(Class::MetaObject(), Interface::MetaObject(), Factory);

// Exports the factory that presents the class through the interface, and enters it in the interface dictionary.
#define ZAX_TIE(Interface, Class) ZAX_BINDING(CreateTIE##Interface##Class, Interface, Class)
#define ZAX_BOA(Interface, Class) ZAX_BINDING(CreateBOA##Interface##Class, Interface, Class)

// Objects of the named classes or late types answer the interfaces tied to this ZAXExtension.
#define ZAX_EXTENDS(Class, ...) static const ZAXFillDictionary kExtends##Class(Class::MetaObject(), {__VA_ARGS__});
