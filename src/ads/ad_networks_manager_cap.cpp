/*
 * Stands between callers and the ad manager: a show request reads the unit's counter and its cap,
 * and is then passed on through ad() or refused. Requests do not raise the counter; SDK events do,
 * a load for banners and a display for full-screen ads. Those events are queued to the main
 * thread, where the counter goes up, its key is listed for the next wipe, and a banner over its
 * cap is hidden again. CheckReset runs at start, on a timer and ahead of the full-screen counter
 * checks, so that they are judged on the current UTC day.
 */
#include "ads/ad_networks_manager_cap.h"

#include <array>
#include <span>

#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads/banner_ad_unit.h"
#include "ads/interstitial_ad_unit.h"
#include "ads/mediation_sdk.h"
#include "ads/remote_number.h"
#include "ads/rewarded_ad_unit.h"
#include "data/csv_grid.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "foundation/bool_text.h"
#include "foundation/format_exception.h"
#include "foundation/player_prefs_manager.h"
#include "foundation/player_prefs_manager_cached.h"
#include "foundation/routines.h"
#include "platform/service.h"

namespace ads {
namespace {

using foundation::PlayerPrefsManager;
using foundation::PlayerPrefsManagerCached;

constexpr float kBannerRetrySeconds = 3.0f;

std::string UnitId(const AdUnit* unit) {
    return unit ? unit->identifier : std::string();
}

// The last wipe; none when it was never saved or its text is damaged.
std::optional<engine::DateTime> ReadLastWipe(bool& damaged) {
    const engine::DateTime absent(0, engine::DateTimeKind::Utc);
    damaged = false;
    try {
        const engine::DateTime saved =
            PlayerPrefsManager::GetDateTime(AdNetworksManagerCap::KEY_TIME, absent);
        if (saved.Ticks() == absent.Ticks())
            return std::nullopt;
        return engine::DateTime(saved.Ticks(), engine::DateTimeKind::Utc);
    } catch (const foundation::FormatException&) {
        damaged = true;
        return std::nullopt;
    }
}

}  // namespace

void AdNetworksManagerCap::Start() {
    CheckReset();
    SubscribeSdkEvents();
}

void AdNetworksManagerCap::OnDestroy() {
    _sdkSubscriptions.RemoveAll();
    AdnetworksManagerExpansionBase::OnDestroy();
}

void AdNetworksManagerCap::Update() {
    timer += engine::Time::deltaTime();
    if (timer > TIME_CHECK_RESET) {
        timer = 0;
        CheckReset();
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Space))
        PlayerPrefsManager::SetDateTime(KEY_TIME, engine::DateTime::UtcNow().AddDays(-1));
}

void AdNetworksManagerCap::SubscribeSdkEvents() {
    // Dropping the old subscriptions first keeps a second call from counting each event twice.
    _sdkSubscriptions.RemoveAll();
    engine::Ref<AdNetworksManagerCap> self(this);
    // The handler runs later from the dispatcher's queue, so the Ref is tested there, at the time
    // of use, and an event is skipped once it no longer holds. The id is copied into the action
    // because the reference need not outlive the event.
    auto onMain = [self](std::function<void(AdNetworksManagerCap&)> handle) {
        AllInOneMainThreadDispatcher::Enqueue([self, handle = std::move(handle)] {
            if (self)
                handle(*self);
        });
    };
    platform::MediationEvents& events = Sdk().events();
    _sdkSubscriptions.Add(events.banner.loaded, [onMain](const std::string& id, platform::AdInfo) {
        onMain([id](AdNetworksManagerCap& cap) { cap.OnBannerLoaded(id); });
    });
    _sdkSubscriptions.Add(
        events.interstitial.displayed, [onMain](const std::string& id, platform::AdInfo) {
            onMain([id](AdNetworksManagerCap& cap) { cap.OnFullscreenDisplayed("Inter ", id); });
        });
    _sdkSubscriptions.Add(
        events.rewarded.displayed, [onMain](const std::string& id, platform::AdInfo) {
            onMain([id](AdNetworksManagerCap& cap) { cap.OnFullscreenDisplayed("Rewarded ", id); });
        });
}

void AdNetworksManagerCap::OnBannerLoaded(const std::string& id) {
    // The load is counted first and compared after: with a cap of 3, loads 1 to 3 stay and the
    // fourth, n = 4, hides the banner. This is where the remote cap acts on banners; ShowBanner
    // tests BANNER_SHOW_LIMIT.
    const int n = IncrementShowCounter(id);
    const int cap = GetCapCount(id);
    Log("Banner " + id + " showed " + std::to_string(n) + " times! Cap: " + std::to_string(cap));
    if (cap < n) {
        Log("Hide banner " + id + " due to its cap! " + std::to_string(cap));
        ad()->HideBanner();
    }
}

void AdNetworksManagerCap::OnFullscreenDisplayed(const char* format, const std::string& id) {
    const int n = IncrementShowCounter(id);
    Log(format + id + " showed " + std::to_string(n) +
        " times! Cap: " + std::to_string(GetCapCount(id)));
}

bool AdNetworksManagerCap::IsManagerInitialized() {
    AdNetworksManager* manager = AdNetworksManager::instance();
    return manager && manager->IsInitialized();
}

// --- shows and queries -------------------------------------------------------------------

void AdNetworksManagerCap::ShowBanner(const std::string& identifier, const std::string& placement,
                                      bool isForced) {
    // Until the manager is ready the same request is repeated every 3 seconds, with its arguments
    // copied into the delayed action. The chain ends when the manager is initialized or the Ref is
    // empty.
    if (!IsManagerInitialized()) {
        engine::Ref<AdNetworksManagerCap> self(this);
        foundation::Routines::ActionDelayed(
            [self, identifier, placement, isForced] {
                if (self)
                    self->ShowBanner(identifier, placement, isForced);
            },
            kBannerRetrySeconds);
        return;
    }
    const std::string id = UnitId(ad()->GetBanner(identifier));
    const int n = GetAdShowCounter(id);
    const std::string cap = std::to_string(GetCapCount(id));
    if (n >= BANNER_SHOW_LIMIT) {
        Log("Can't show banner " + id + " cuz cap " + cap);
        return;
    }
    Log("Showing banner " + id + " with counter " + std::to_string(n) + " ... cap: " + cap);
    ad()->ShowBanner(identifier, placement, isForced);
}

void AdNetworksManagerCap::ShowInterstitial(const std::string& identifier) {
    ShowInterstitial(nullptr, identifier);
}

// Counts nothing itself: OnFullscreenDisplayed does so once the SDK reports the display. When the
// request is refused here, onAdClosed is released without being called.
void AdNetworksManagerCap::ShowInterstitial(Action onAdClosed, const std::string& identifier) {
    if (!IsManagerInitialized())
        return;
    // Must come before the counter is read, or the first request after midnight UTC would be
    // judged by the previous day's count.
    CheckReset();
    InterstitialAdUnit* unit = ad()->GetInterstitial(identifier);
    if (!unit)
        return;
    const std::string id = unit->identifier;
    const int n = GetAdShowCounter(id);
    const int cap = GetCapCount(id);
    // The counter holds displays already made, so a cap of 2 passes at 0 and 1 and refuses at 2; a
    // cap of 0 refuses at once.
    if (n >= cap) {
        Log("Can't show inter " + id + " cuz cap " + std::to_string(cap));
        return;
    }
    Log("Showing inter " + id + " with counter " + std::to_string(n) +
        " ... cap: " + std::to_string(cap));
    if (onAdClosed)
        ad()->ShowInterstitial(std::move(onAdClosed), identifier);
    else
        ad()->ShowInterstitial(identifier);
}

void AdNetworksManagerCap::ShowRewardedVideo(ActionBool onRewardVideoWatched,
                                             const std::string& identifier, bool,
                                             const std::string&, Action) {
    if (!IsManagerInitialized()) {
        if (onRewardVideoWatched)
            onRewardVideoWatched(false);
        return;
    }
    CheckReset();
    const std::string id = UnitId(ad()->GetRewardedVideo(identifier));
    const int n = GetAdShowCounter(id);
    const int cap = GetCapCount(id);
    if (n >= cap) {
        Log("Can't show rewarded " + id + " cuz cap " + std::to_string(cap));
        // The caller waits for its one answer.
        if (onRewardVideoWatched)
            onRewardVideoWatched(false);
        return;
    }
    Log("Showing rewardedVideo " + id + " with counter " + std::to_string(n) +
        " ... cap: " + std::to_string(cap));
    // From here the manager owes the answer: the callback is moved on, not called, so the caller
    // does not hear twice.
    ad()->ShowRewardedVideo(std::move(onRewardVideoWatched), identifier, false, "", nullptr);
}

bool AdNetworksManagerCap::IsInterstitialLoaded(const std::string& identifier) {
    CheckReset();
    InterstitialAdUnit* unit = ad()->GetInterstitial(identifier);
    if (!unit)
        return false;
    const int cap = GetCapCount(unit->identifier);
    if (GetAdShowCounter(unit->identifier) < cap)
        return ad()->IsInterstitialLoaded(identifier);
    LogLine({"Inter ", unit->identifier, " not loaded cuz cap ", std::to_string(cap)});
    return false;
}

bool AdNetworksManagerCap::RewardedVideoLoaded(const std::string& unitName) {
    CheckReset();
    RewardedAdUnit* unit = ad()->GetRewardedVideo(unitName);
    if (!unit) {
        LogLine({"CANT FOUND UNIT ", unitName});
        return false;
    }
    const int cap = GetCapCount(unit->identifier);
    if (GetAdShowCounter(unit->identifier) < cap) {
        const bool answer = ad()->RewardedVideoLoaded(unitName);
        LogLine({"Rewarded is ", foundation::BoolText(answer)});
        return answer;
    }
    LogLine({"Rewarded ", unit->identifier, " not loaded cuz cap ", std::to_string(cap)});
    return false;
}

bool AdNetworksManagerCap::IsRewardedVideoReady(const std::string& unitName) {
    return RewardedVideoLoaded(unitName);
}

// --- counters ----------------------------------------------------------------------------

int AdNetworksManagerCap::GetCapCount(const std::string& id) const {
    // Read every frame the revive offer shows: the key keeps its storage.
    thread_local std::string key;
    key.assign("adShowCap_").append(id);
    return RemoteInt(key, CAP_DEFAULT);
}

int AdNetworksManagerCap::GetAdShowCounter(const std::string& id) const {
    return PlayerPrefsManagerCached::GetInt(GetSaveIdentifier(id), 0);
}

int AdNetworksManagerCap::IncrementShowCounter(const std::string& id) {
    const std::string key = GetSaveIdentifier(id);
    // The key is listed, and the list saved, before the counter is written: Wipe finds counters
    // only through this list, so an unlisted one would survive the day change.
    AddKeyCache(key);
    const int n = GetAdShowCounter(id) + 1;
    PlayerPrefsManagerCached::SetInt(key, n);
    return n;
}

// Builds the key from the first two characters and the last two in reverse: "abcdef" gives
// "cnt_abfe" and "ab" gives "cnt_abba". Ids shorter than 2 share one key, which also keeps the
// indexing in range. After a change of this rule, counts stored under the old keys are no longer
// read.
std::string AdNetworksManagerCap::GetSaveIdentifier(const std::string& id) {
    if (id.size() < 2)
        return "cnt_unknown";
    return std::string("cnt_") + id[0] + id[1] + id[id.size() - 1] + id[id.size() - 2];
}

std::vector<std::string>& AdNetworksManagerCap::KeysCache() {
    // An empty optional means the list was not read yet; an empty vector inside it means there are
    // no keys. The stored text is read once per object, and later changes go through this vector.
    if (!_keysCache) {
        _keysCache.emplace();
        // Held here: the fields are views into it.
        const std::string saved = PlayerPrefsManager::GetString(KEY_KEYSCACHELIST, "");
        for (std::string_view key : data::SplitFields(saved, ','))
            _keysCache->emplace_back(key);
    }
    return *_keysCache;
}

void AdNetworksManagerCap::AddKeyCache(const std::string& key) {
    std::vector<std::string>& keys = KeysCache();
    if (std::find(keys.begin(), keys.end(), key) != keys.end())
        return;
    keys.push_back(key);
    std::string text;
    for (const std::string& entry : keys)
        text += entry + ",";
    // Each entry adds a comma, so "a,b," is cut back to "a,b". If there were nothing but commas,
    // npos + 1 is 0 and the whole text is erased.
    text.erase(text.find_last_not_of(',') + 1);
    PlayerPrefsManager::SetString(KEY_KEYSCACHELIST, text);
    PlayerPrefsManager::Save();
}

std::optional<engine::DateTime> AdNetworksManagerCap::LastWipe() {
    const uint64_t changes = engine::PlayerPrefs::changeCount();
    // Parsing is skipped while the change count stands still; a change to another preference also
    // forces one new read. A damaged value is cached too, together with its flag.
    if (!lastWipe_ || lastWipe_->changeCount != changes) {
        WipeRead read{.changeCount = changes};
        read.saved = ReadLastWipe(read.damaged);
        lastWipe_ = read;
    }
    if (lastWipe_->damaged)
        foundation::Debug::Log("###ADSCOUNTER damaged " +
                               PlayerPrefsManager::PrefixedKey(KEY_TIME) + ", counted as absent");
    return lastWipe_->saved;
}

void AdNetworksManagerCap::CheckReset() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    const std::optional<engine::DateTime> saved = LastWipe();
    // With no usable time the day starts now: last equals now, so this call does not wipe, and
    // counters already stored stay until the date next changes.
    if (!saved)
        PlayerPrefsManager::SetDateTime(KEY_TIME, now);
    const engine::DateTime last = saved.value_or(now);
    LogLine({std::to_string(last.DayOfYear()), " != ", std::to_string(now.DayOfYear())});
    // The whole date: the same day of another year is another day.
    if (last.Date() != now.Date())
        Wipe();
}

void AdNetworksManagerCap::Wipe() {
    Log("Wipe");
    // KeysCache() reads the list if that has not happened yet, which also makes the direct
    // _keysCache access below valid. The counters go before the list, since the list is the record
    // of their names. The new time then keeps the next CheckReset on the same day from wiping
    // again.
    for (const std::string& key : KeysCache())
        PlayerPrefsManagerCached::DeleteKey(key);
    _keysCache->clear();
    PlayerPrefsManager::DeleteKey(KEY_KEYSCACHELIST);
    PlayerPrefsManager::SetDateTime(KEY_TIME, engine::DateTime::UtcNow());
    PlayerPrefsManager::Save();
}

void AdNetworksManagerCap::Log(const std::string& msg) const {
    if (isLog)
        foundation::Debug::Log("###ADSCOUNTER " + msg);
}

void AdNetworksManagerCap::LogLine(std::initializer_list<std::string_view> parts) const {
    if (!isLog)
        return;
    // The checks polled every frame log through here: the line is joined without a copy.
    std::array<std::string_view, 8> line{"###ADSCOUNTER "};
    size_t count = 1;
    for (std::string_view part : parts) {
        // One slot holds the prefix, so seven parts fit and further ones are dropped instead of
        // being written past the array.
        if (count < line.size())
            line[count++] = part;
    }
    foundation::Debug::LogParts(std::span<const std::string_view>(line.data(), count));
}

}  // namespace ads
