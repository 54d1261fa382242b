/*
 * Turns the C++ ABI's mangled type names into readable ones and strips namespaces from them; a
 * name that fails to demangle comes back as it was given.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string ShortTypeName(const std::string& fullName) {
    std::size_t colon = fullName.rfind("::");
    return colon == std::string::npos ? fullName : fullName.substr(colon + 2);
}

}  // namespace engine
