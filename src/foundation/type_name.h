// Class names without namespaces: scene objects and resource templates are named after
// the class they stand for.
#pragma once

#include <string>
#include <typeinfo>

namespace foundation {

// "foundation::HelperComponent" gives "HelperComponent"; template arguments are kept.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return ShortTypeName(typeid(T));
}

}  // namespace foundation
