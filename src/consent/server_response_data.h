// The VPN check server's answer: {"isValidUser": true} lets a device with a tunnel play.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace consent {

struct ServerResponseData {
    bool isValidUser = false;
};

void ReadJson(const nlohmann::json& object, ServerResponseData& answer);

// Longer answers are not read: the real one is a few bytes, and it is parsed on the frame
// thread.
inline constexpr size_t kMaxServerResponse = 4 * 1024;

// Anything but a JSON object whose `isValidUser` is the boolean true reads as not
// allowed; `error` gets the reason when the body is over kMaxServerResponse or not a JSON
// object at all.
ServerResponseData ReadServerResponse(std::string_view body, std::string* error = nullptr);

}  // namespace consent
