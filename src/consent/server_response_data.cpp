/*
 * Reads the server's verdict from a small JSON body, starting from a refusal that only a readable
 * object can change, so an oversized, malformed or non-object answer leaves isValidUser false.
 */
#include "consent/server_response_data.h"

#include "engine/web/json_utility.h"

namespace consent {

void ReadJson(const nlohmann::json& object, ServerResponseData& answer) {
    engine::JsonRead(object, "isValidUser", answer.isValidUser);
}

ServerResponseData ReadServerResponse(std::string_view body, std::string* error) {
    ServerResponseData answer;
    if (body.size() > kMaxServerResponse) {
        if (error)
            *error = "answer of " + std::to_string(body.size()) + " bytes is too large";
        return answer;
    }
    std::string parseError;
    const auto json = engine::ParseJson(body, &parseError);
    if (json && json->is_object()) {
        ReadJson(*json, answer);
    } else if (error) {
        *error = json ? "answer is not a JSON object" : parseError;
    }
    return answer;
}

}  // namespace consent
