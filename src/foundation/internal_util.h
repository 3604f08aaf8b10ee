// The device-utility object the game asks to vibrate and to describe the app. Its one
// instance is made when first used, as the platform's kind (an AndroidUtil here).
#pragma once

#include <memory>
#include <string>

namespace foundation {

class InternalUtil {
public:
    virtual ~InternalUtil() = default;

    static InternalUtil* Instance();
    template <class T>
    static T* GetInstance() {
        return dynamic_cast<T*>(Instance());
    }
    // OnInitialize() on the instance, if any.
    static void Initialize();
    // OnRelease() on the instance, then the instance is gone for the rest of the run.
    static void Release();

    const std::string& BUILD_MODEL() const { return _BUILD_MODEL; }
    const std::string& packageName() const { return _packageName; }
    const std::string& packageVersion() const { return _packageVersion; }
    int packageBundleCode() const { return _packageBundleCode; }

    virtual void OnRelease();
    virtual void OnInitialize();
    // Vibrates for `milliseconds`; `delay` and `repeat` are not used. Returns true.
    virtual bool vibrate_start(int64_t milliseconds, int64_t delay, int repeat);
    virtual void vibrate_stop() {}

protected:
    std::string _BUILD_MODEL;
    std::string _packageName;
    std::string _packageVersion;
    int _packageBundleCode = 0;
};

}  // namespace foundation
