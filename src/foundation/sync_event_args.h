// The argument and the callback type of the main-thread hand-over queue.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace foundation {

class SyncEventArgs {
public:
    // ErrorFlag is set exactly when an error text is given.
    explicit SyncEventArgs(std::optional<std::string> error = std::nullopt, std::any data = {})
        : Data(std::move(data)), ErrorFlag(error.has_value()), ErrorMessage(error.value_or("")) {}

    std::any Data;
    bool ErrorFlag;
    std::string ErrorMessage;
};

// A named callback taking (sender, event arguments). The name stands in for the method
// name in log lines.
template <class TEventArgs>
class SyncEventHandler {
public:
    using Function = std::function<void(const std::any& sender, TEventArgs& e)>;

    SyncEventHandler() = default;
    SyncEventHandler(std::string methodName, Function function)
        : name_(std::move(methodName)), function_(std::move(function)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return bool(function_); }
    void operator()(const std::any& sender, TEventArgs& e) const { function_(sender, e); }

private:
    std::string name_;
    Function function_;
};

}  // namespace foundation
