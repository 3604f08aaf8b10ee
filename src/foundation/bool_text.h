// A bool as the service layer's log lines and servers write it.
#pragma once

#include <string>

namespace foundation {

inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace foundation
