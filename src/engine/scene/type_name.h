// Readable C++ type names for logs and error messages ("GameManager", "std::string").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

template <class T>
std::string TypeNameOf() {
    return Demangle(typeid(T).name());
}

// The class name without namespaces ("engine::Foo" -> "Foo"), as objects are named after it.
std::string ShortTypeName(const std::string& fullName);

}  // namespace engine
