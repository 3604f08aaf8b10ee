// Keeps the game blocked behind a dimming overlay while the device routes its traffic
// through a VPN tunnel the publisher's server does not allow. Without a tunnel interface
// the test passes at once; with one, the server is asked. Every return to the foreground
// and every tap on the overlay runs the test again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "consent/server_response_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/web/web_request.h"
#include "foundation/singleton_component.h"
#include "spindrop/build_settings.h"

namespace consent {

class VpnCheckerController : public foundation::SingletonComponent<VpnCheckerController> {
public:
    static constexpr const char* _MSG_HEADER = "Warning";
    static constexpr const char* _MSG_TEXT =
        "In order to play this game you must disable your VPN connection";
    static constexpr const char* _MSG_BTN = "Try Again";
    static constexpr const char* _MSG_NO_INTERNET_TEXT =
        "An internet connection is required to play this game, please check your internet "
        "connection and retry";
    static constexpr const char* message_timeout =
        "Please check your internet connection and try again";
    static constexpr float TIMEOUT = 10.0f;

    engine::Ref<engine::GameObject> _panel;  // the overlay; built when not assigned
    engine::Ref<engine::CanvasGroup> _cg;
    engine::Event<bool> onTestPassedChanged;
    std::vector<std::string> packages;  // VPN applications' package names
    std::string _requestUri;
    bool isDataRetrieved = false;
    ServerResponseData _severData;
    bool isRetrievingData = false;
    bool isLog = true;
    // The server check's base address and how long the check waits for it (real seconds).
    std::string vpnCheckBase = spindrop::build::kVpnCheckHost;
    float timeoutSeconds = TIMEOUT;
    std::string trustedCaFile;  // tests only: a test authority, instead of the system's

    bool isTestPassed() const { return _isTestPassed; }
    void SetIsTestPassed(bool value);

    void Check();
    bool IsVpnDetected() const { return CheckVpnNetworkInterfaces(); }
    bool CheckVpnNetworkInterfaces() const;
    bool CheckVpnByApplication() const;
    static bool isShowingMessage();
    void ShowMessage();
    void TryAgain();
    void QuitApp();

    void AwakeSingleton() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

private:
    void Log(std::string_view message) const;
    void Detect();
    void _OnVpnFoundHandler();
    void _OnVpnNotFoundHandler();
    void _CheckOnRestore();
    void RecheckAfterTryAgain();
    void ResetTest();
    void SetPanelState(bool isActive);
    void BuildPanel();
    void After(float seconds, void (VpnCheckerController::*action)());
    void StopServerCheck();
    engine::Task SendRequest();
    // The server's answer (null: none could be asked for), as `_severData`.
    void TakeAnswer(const engine::WebRequest* request);
    engine::Task PanelTransition();
    engine::Task Delayed(float seconds, void (VpnCheckerController::*action)());
    engine::Task FocusDelayedCheck();

    bool _isTestPassed = false;
    bool _targetState = false;
    float _updTimer = 0;
    engine::Coroutine _transition;
    engine::Coroutine _serverCheck;
    // A detection waits for the advertising id; later checks do not queue another.
    bool _isDetectionWaiting = false;
    // "Try Again" was pressed and its re-check is due: the frame step holds back.
    bool _isRetryPending = false;
};

}  // namespace consent
