// VPN-check answers: any bytes read without failing, and only a JSON object whose
// `isValidUser` is the boolean true allows play.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "consent/server_response_data.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    const consent::ServerResponseData answer = consent::ReadServerResponse(body, &error);
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    const bool allowed = !json.is_discarded() && json.is_object() && json.contains("isValidUser") &&
                         json["isValidUser"].is_boolean() && json["isValidUser"].get<bool>();
    Check(answer.isValidUser == allowed);
    Check(error.empty() == (!json.is_discarded() && json.is_object()));
    return 0;
}
