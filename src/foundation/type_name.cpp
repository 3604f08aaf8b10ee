/*
 * Demangles a type's name and cuts off its namespaces, falling back to the raw name if demangling
 * fails.
 */
#include "foundation/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace foundation {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    const size_t angle = full.find('<');
    // Searches back from the first "<", so "a::Box<b::C>" gives "Box<b::C>".
    const size_t colons = full.rfind("::", angle);
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

}  // namespace foundation
