// Base of every analytics channel: holds events back until the channel may send them
// (analytics consent granted, or ignored by `isIgnoreConsent`, and the channel's own
// readiness), queues them meanwhile and sends the queue one event per frame, in logging
// order. Once consent is known to be refused, held events are dropped.
//
//     class Channel : public GdprDependAnalyticsService<Channel, Payload> {
//         void OnInitialization() override;
//         bool CheckConditions() override;
//         void SendEvent(const std::string& eventName, const Payload& parameters) override;
//     };
//
// Subclasses that override Start or OnDestroy call the base version.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "consent/gdpr_consent.h"
#include "engine/core/task.h"
#include "foundation/debug.h"
#include "foundation/singleton_component.h"

namespace analytics {

template <class T, class T_params>
class GdprDependAnalyticsService : public foundation::SingletonComponent<T> {
public:
    bool _isLog = true;
    bool isIgnoreConsent = true;
    bool isQuit = false;

    void LogEvent(T_params parameters) { LogEvent("", std::move(parameters)); }
    void LogEvent(const std::string& eventName, T_params parameters) {
        Log("LogEvent: " + eventName);
        _LogEvent(EventType{eventName, std::move(parameters)});
    }

    virtual void onConsentAnalytics(bool isAnalytics) {
        Log(std::string("onConsentAnalytics ") + (isAnalytics ? "True" : "False"));
        _isConsentSet = true;
        _isConsentAnalytics = isAnalytics;
        if (!isIgnoreConsent) {
            Log("Initialization...");
            OnInitialization();
        }
    }

    void Start() override { StartUp(); }
    void OnDestroy() override {
        // While quitting the consent manager may already be gone.
        if (!isQuit && _consent)
            _consent->OnAnalyticsConsent.remove(_consentToken);
        foundation::SingletonComponent<T>::OnDestroy();
    }
    void OnApplicationQuit() override { isQuit = true; }

    size_t queuedEvents() const { return queue.size(); }

protected:
    struct EventType {
        std::string name;
        T_params parameters;
    };

    virtual void StartUp() {
        if (isIgnoreConsent) {
            Log("Initialization...");
            OnInitialization();
            return;
        }
        if (consent::GDPRConsent* gdpr = consent::GDPRConsent::instance())
            SubscribeConsent(*gdpr);
        else
            this->StartCoroutine(WaitConsentManager());
    }
    virtual void OnInitialization() = 0;
    virtual bool CheckConditions() = 0;
    virtual void SendEvent(const std::string& eventName, const T_params& parameters) = 0;

    bool _isConsentAllowed() const {
        return isIgnoreConsent || (_isConsentSet && _isConsentAnalytics);
    }

    void Log(const std::string& message) const {
        if (_isLog)
            foundation::Debug::Log("Analytics [" + _name + "]: " + message);
    }

    void _LogEvent(EventType ev) {
        // Held events go first: a new one joins the end of a non-empty queue.
        if (queue.empty() && _isConsentAllowed() && CheckConditions()) {
            Log("Send event: " + ev.name);
            TrySend(ev);
            return;
        }
        Log("No consent or conditions not met! Add to queue.");
        queue.push_back(std::move(ev));
        if (!_isQueueChecking) {
            Log("Waiting to send queue not started. Start waiting...");
            this->StartCoroutine(_SendingQueue());
        }
    }

    engine::Task _SendingQueue() {
        Log("Start waiting for send queue!");
        _isQueueChecking = true;
        Log("Wait consent..");
        if (!isIgnoreConsent)
            co_await WaitConsent([] {});
        Log("Wait conditions...");
        if (!_isConsentAllowed()) {
            queue.clear();
            _isQueueChecking = false;
            co_return;
        }
        while (!CheckConditions())
            co_await engine::NextFrame{};
        Log("Waiting consent and conditions OK!");
        Log("Sending events...");
        while (!queue.empty()) {
            EventType ev = std::move(queue.front());
            queue.pop_front();
            TrySend(ev);
            co_await engine::NextFrame{};
        }
        _isQueueChecking = false;
        Log("Events queue sended OK!");
    }

    engine::Task WaitConsent(std::function<void()> a) {
        Log("Start waiting consent...");
        while (!_isConsentSet)
            co_await engine::NextFrame{};
        Log("Waiting consent set - OK!");
        a();
    }

    std::string _name;
    bool _isConsentSet = false;
    bool _isConsentAnalytics = false;
    bool _isQueueChecking = false;
    std::deque<EventType> queue;

private:
    void SubscribeConsent(consent::GDPRConsent& gdpr) {
        _consent = &gdpr;
        _consentToken = gdpr.OnAnalyticsConsent.add(
            [this](bool isAnalytics) { onConsentAnalytics(isAnalytics); });
        // The announcement is made once; a channel that starts after it catches up here.
        if (gdpr.IsConsentAnalyticsSet())
            onConsentAnalytics(gdpr.IsConsentAnalytics());
    }

    // A channel made before the consent manager hears it once it exists.
    engine::Task WaitConsentManager() {
        while (!consent::GDPRConsent::instance())
            co_await engine::NextFrame{};
        SubscribeConsent(*consent::GDPRConsent::instance());
    }

    // A failing send loses that event only; the queue goes on.
    void TrySend(const EventType& ev) {
        try {
            SendEvent(ev.name, ev.parameters);
        } catch (const std::exception& e) {
            foundation::Debug::Log("Analytics [" + _name + "]: send of " + ev.name +
                                   " failed: " + e.what());
        } catch (...) {
            foundation::Debug::Log("Analytics [" + _name + "]: send of " + ev.name + " failed");
        }
    }

    engine::Ref<consent::GDPRConsent> _consent;
    engine::EventToken _consentToken = 0;
};

}  // namespace analytics
