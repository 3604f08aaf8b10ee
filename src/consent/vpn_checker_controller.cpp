#include "consent/vpn_checker_controller.h"

#include <algorithm>
#include <cmath>

#include "ads/app_install_checker.h"
#include "consent/gaid_getter.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_placement.h"
#include "engine/web/web_request.h"
#include "foundation/bool_text.h"
#include "foundation/debug.h"
#include "foundation/service_address.h"
#include "foundation/store_link.h"
#include "platform/android_bridge.h"
#include "platform/service.h"
#include "prompts/mobile_native_popups_controller.h"

namespace consent {
namespace {

constexpr float kFirstCheckSeconds = 2.0f;
constexpr double kFrameStepAfterSeconds = 5.0;
constexpr float kPopupBusyRetrySeconds = 0.3f;
constexpr float kTryAgainSeconds = 0.5f;
constexpr float kOverlaySyncSeconds = 0.5f;
constexpr float kFocusRecheckSeconds = 5.0f;
constexpr float kFadeSpeed = 8.0f;  // alpha per real second
constexpr int kOverlaySortingOrder = 32767;
// The transfer is cut a little after the check stops waiting, so the check's own
// time-out (with its popup) is what the player sees.
constexpr int kRequestGraceSeconds = 2;

bool IsInternetReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

prompts::MobileNativePopupsController& Popups() {
    return *prompts::MobileNativePopupsController::instance();
}

}  // namespace

void VpnCheckerController::AwakeSingleton() {
    if (!_panel)
        BuildPanel();
}

void VpnCheckerController::Start() {
    SetIsTestPassed(false);
    After(kFirstCheckSeconds, &VpnCheckerController::Check);
}

void VpnCheckerController::Update() {
    if (!_isTestPassed && !isShowingMessage() && !isRetrievingData && !_isRetryPending &&
        engine::Time::time() > kFrameStepAfterSeconds) {
        Check();
    }
    _updTimer += engine::Time::unscaledDeltaTime();
    if (_updTimer >= kOverlaySyncSeconds) {
        _updTimer = 0;
        if (_targetState == _isTestPassed)
            SetPanelState(!_isTestPassed);
    }
}

void VpnCheckerController::OnApplicationFocus(bool focus) {
    if (!focus)
        return;
    ResetTest();
    Check();
    StartCoroutine(FocusDelayedCheck());
}

engine::Task VpnCheckerController::FocusDelayedCheck() {
    co_await engine::WaitForSeconds{kFocusRecheckSeconds};
    if (_isTestPassed)
        co_return;
    Log("Check by FOCUS_DELAYED - test is not passed");
    ResetTest();
    Check();
}

void VpnCheckerController::SetIsTestPassed(bool value) {
    Log("SET isTestPassed TO " + foundation::BoolText(value));
    const bool changed = value != _isTestPassed;
    _isTestPassed = value;
    if (!_panel)
        BuildPanel();
    SetPanelState(!value);
    if (changed)
        onTestPassedChanged.Invoke(value);
}

bool VpnCheckerController::isShowingMessage() {
    return prompts::MobileNativePopupsController::isShowingNow();
}

void VpnCheckerController::Check() {
    if (isShowingMessage()) {
        After(kPopupBusyRetrySeconds, &VpnCheckerController::Check);
        return;
    }
    Log(">> CHECK");
    if (_isDetectionWaiting)
        return;
    _isDetectionWaiting = true;
    GAIDGetter::ExecuteOnGaid([self = engine::Ref<VpnCheckerController>(this)] {
        if (!self)
            return;
        self->_isDetectionWaiting = false;
        self->Detect();
    });
}

void VpnCheckerController::Detect() {
    if (CheckVpnNetworkInterfaces())
        _OnVpnFoundHandler();
    else
        _OnVpnNotFoundHandler();
}

bool VpnCheckerController::CheckVpnNetworkInterfaces() const {
    const auto interfaces = platform::Service<platform::IAndroidBridge>::Get().NetworkInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [](const auto& entry) {
        return entry.name.find("tun0") != std::string::npos;
    });
}

bool VpnCheckerController::CheckVpnByApplication() const {
    for (const std::string& package : packages) {
        if (ads::AppInstallChecker::CheckAppInstallation(package)) {
            Log("VPN Found " + package);
            return true;
        }
    }
    Log("NO VPN installed");
    return false;
}

void VpnCheckerController::_OnVpnNotFoundHandler() {
    SetIsTestPassed(true);
    Log("VPN not detected. Continue.");
}

void VpnCheckerController::_OnVpnFoundHandler() {
    Log("_OnVpnFoundHandler");
    if (isDataRetrieved) {
        if (_severData.isValidUser) {
            SetIsTestPassed(true);
            Log("VPN allowed. Continue.");
        } else {
            Log("VPN not allowed!");
            ShowMessage();
        }
    } else if (isRetrievingData) {
        return;
    } else if (IsInternetReachable()) {
        _serverCheck = StartCoroutine(SendRequest());
    } else {
        Log("No internet connection");
        Popups().ShowMessage(
            " ", _MSG_NO_INTERNET_TEXT, "Ok",
            [self = engine::Ref<VpnCheckerController>(this)] {
                if (self)
                    self->TryAgain();
            },
            nullptr);
    }
}

engine::Task VpnCheckerController::SendRequest() {
    isRetrievingData = true;
    _requestUri = vpnCheckBase +
                  "/c/s?package=" + foundation::PercentEncode(engine::Application::identifier()) +
                  "&gaid=" + foundation::PercentEncode(GAIDGetter::gaid());
    bool timedOut = false;
    if (!foundation::IsAllowedServerBase(vpnCheckBase)) {
        Log("VPN check server refused, not https: " + vpnCheckBase);
        TakeAnswer(nullptr);
    } else {
        engine::WebRequest request(_requestUri);
        request.SetRequestHeader("vd", CheckVpnNetworkInterfaces() ? "true" : "false");
        request.SetTimeout(int(std::ceil(timeoutSeconds)) + kRequestGraceSeconds);
        request.SetMaxBodyBytes(kMaxServerResponse);
        foundation::SecureServerRequest(request, trustedCaFile);
        request.Send();
        float timer = 0;
        while (!request.isDone() && !timedOut) {
            co_await engine::NextFrame{};
            timer += engine::Time::unscaledDeltaTime();
            timedOut = timer > timeoutSeconds;
        }
        if (!timedOut)
            TakeAnswer(&request);
    }
    if (timedOut && !_isTestPassed) {
        Popups().ShowMessage(
            "", message_timeout, "Ok",
            [self = engine::Ref<VpnCheckerController>(this)] {
                if (self)
                    self->TryAgain();
            },
            nullptr);
    }
    isRetrievingData = false;
    Check();
}

void VpnCheckerController::TakeAnswer(const engine::WebRequest* request) {
    _severData = {};
    isDataRetrieved = true;
    if (!request)
        return;
    if (request->result() != engine::WebRequest::Result::Success) {
        Log("= Request Error: " + request->error());
        return;
    }
    Log("= Request responce: " + foundation::BodyForLog(request->text()));
    std::string error;
    _severData = ReadServerResponse(request->text(), &error);
    if (!error.empty())
        Log("Unreadable answer, taken as not allowed: " + error);
}

void VpnCheckerController::ShowMessage() {
    if (isShowingMessage())
        return;
    engine::Ref<VpnCheckerController> self(this);
    Popups().ShowMessage(
        _MSG_HEADER, _MSG_TEXT, _MSG_BTN,
        [self] {
            if (self)
                self->TryAgain();
        },
        [self] {
            if (self)
                self->QuitApp();
        });
}

void VpnCheckerController::TryAgain() {
    Log("Try again click");
    _isRetryPending = true;
    After(kTryAgainSeconds, &VpnCheckerController::RecheckAfterTryAgain);
}

void VpnCheckerController::RecheckAfterTryAgain() {
    _isRetryPending = false;
    isDataRetrieved = false;
    Check();
}

void VpnCheckerController::QuitApp() {
    Log("Quit app");
    engine::Application::Quit();
}

void VpnCheckerController::_CheckOnRestore() {
    ResetTest();
    Check();
}

void VpnCheckerController::ResetTest() {
    StopServerCheck();
    SetIsTestPassed(false);
    isRetrievingData = false;
    isDataRetrieved = false;
}

void VpnCheckerController::StopServerCheck() {
    // Stopping the task drops its request, which cancels the transfer.
    if (_serverCheck)
        StopCoroutine(_serverCheck);
    _serverCheck = {};
}

void VpnCheckerController::After(float seconds, void (VpnCheckerController::*action)()) {
    StartCoroutine(Delayed(seconds, action));
}

engine::Task VpnCheckerController::Delayed(float seconds, void (VpnCheckerController::*action)()) {
    co_await engine::WaitForSeconds{seconds};
    (this->*action)();
}

void VpnCheckerController::SetPanelState(bool isActive) {
    _targetState = isActive;
    if (!_transition || !IsRunning(_transition))
        _transition = StartCoroutine(PanelTransition());
}

engine::Task VpnCheckerController::PanelTransition() {
    if (_targetState && _panel && !_panel->activeSelf()) {
        if (_cg)
            _cg->alpha = 0;
        _panel->SetActive(true);
    }
    while (_cg) {
        const float step = kFadeSpeed * engine::Time::unscaledDeltaTime();
        _cg->alpha = std::clamp(_cg->alpha + (_targetState ? step : -step), 0.0f, 1.0f);
        if ((_targetState && _cg->alpha >= 1) || (!_targetState && _cg->alpha <= 0)) {
            if (_panel)
                _panel->SetActive(_targetState);
            break;
        }
        co_await engine::NextFrame{};
    }
    _transition = {};
}

void VpnCheckerController::BuildPanel() {
    engine::GameObject& canvasObject = engine::GameObject::Create("CanvasVpnChecker", &transform());
    canvasObject.transform().SetLocalScale({1, 1, 1});
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = kOverlaySortingOrder;
    canvasObject.AddComponent<engine::CanvasScaler>();

    engine::RectTransform& imageRect =
        engine::CreateUiRect("Image", canvasObject.transform(), engine::kUiFill);
    auto& image = imageRect.gameObject().AddComponent<engine::Image>();
    image.color = {0, 0, 0, 0.5f};
    auto& button = imageRect.gameObject().AddComponent<engine::Button>();
    // No visual transition: a press does not tint the overlay.
    button.colors.pressedColor = button.colors.normalColor;
    button.onClick.AddListener([self = engine::Ref<VpnCheckerController>(this)] {
        if (self)
            self->_CheckOnRestore();
    });

    auto& group = canvasObject.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    canvasObject.SetActive(false);
    _panel = &canvasObject;
    _cg = &group;
}

void VpnCheckerController::Log(std::string_view message) const {
    if (!isLog)
        return;
    thread_local std::string line;  // reused: an unpassed gate checks every frame
    line.assign("###VpnCheck: ").append(message);
    foundation::Debug::Log(line);
}

}  // namespace consent
