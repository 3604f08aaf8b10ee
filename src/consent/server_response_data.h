// The VPN check server's answer: {"isValidUser": true} lets a device with a tunnel play.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace consent {

struct ServerResponseData {
    bool isValidUser = false;
};

void ReadJson(const nlohmann::json& object, ServerResponseData& answer);

// Anything but a JSON object whose `isValidUser` is the boolean true reads as not
// allowed; `error` gets the reason when the body is not a JSON object at all.
ServerResponseData ReadServerResponse(std::string_view body, std::string* error = nullptr);

}  // namespace consent
