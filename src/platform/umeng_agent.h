// The Umeng analytics agent: the app's lifecycle notifications.
#pragma once

#include <memory>

namespace platform {

class IUmengAgent {
public:
    virtual ~IUmengAgent() = default;
    static std::unique_ptr<IUmengAgent> CreateLocal();

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnKillProcess() = 0;
};

// Logs each notification and counts them.
class LocalUmengAgent final : public IUmengAgent {
public:
    void OnPause() override;
    void OnResume() override;
    void OnKillProcess() override;

    int pauses = 0;
    int resumes = 0;
    int kills = 0;
};

}  // namespace platform
