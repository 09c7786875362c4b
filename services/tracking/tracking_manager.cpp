// SPDX-License-Identifier: MIT
#include "services/tracking/tracking_manager.h"

#include "adapters/analytics/analytics.h"
#include "adapters/analytics/attribution.h"
#include "adapters/settings/settings.h"
#include "adapters/storage/preference_store.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace services {

namespace {

// Turns level, ad and start-up calls into analytics events, attribution events and log lines.
// LevelTracking sends a level event to both services through SendLevelEvent, then hands the same
// level to FistLevelTracking, which keeps marks in the preference store so that a first start or
// first pass is reported once. Analytics and attribution are looked up at each call and skipped
// when absent, so the log lines of the level and ad reports do not depend on them.
const char* trueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void TrackingManager::EnableBackgroundTracking() {
    auto* attribution = engine().system<adapters::Attribution>();
    if (!attribution) return;
    adapters::Attribution::Config config;
    // Without a settings system the token keeps its Config default and start is still called.
    if (auto* s = engine().system<adapters::Settings>()) config.appToken = s->attributionAppToken();
    config.environment = adapters::Attribution::Environment::Production;
    config.sendInBackground = true;
    attribution->start(config);
}

// Analytics goes first because it needs no token; the early returns below concern attribution
// alone.
void TrackingManager::SendLevelEvent(const std::string& name, int level) {
    if (auto* analytics = engine().system<adapters::Analytics>())
        analytics->logEvent(name, {{"level", static_cast<long long>(level)}});
    auto* attribution = engine().system<adapters::Attribution>();
    auto* settings = engine().system<adapters::Settings>();
    if (!attribution || !settings) return;
    const auto& tokens = settings->attributionEventTokens();
    auto it = tokens.find(name);
    // A missing entry and an empty token are treated alike: the name is logged and nothing goes to
    // attribution.
    if (it == tokens.end() || it->second.empty()) {
        engine::Log::warning("attribution: no event token for " + name);
        return;
    }
    attribution->trackEvent(it->second);
}

void TrackingManager::LevelTracking(LevelType levelType, int param,
                                    const std::map<std::string, std::string>&) {
    // Stays null only on the default path, which returns before name is turned into a string.
    const char* name = nullptr;
    std::string line;
    switch (levelType) {
        case LevelType::Start:
            name = "level_start";
            line = "level_start " + std::to_string(param);
            break;
        case LevelType::Passed:
            name = "level_passed";
            line = "level_passed " + std::to_string(param);
            break;
        case LevelType::Failed:
            name = "level_failed";
            line = "level_failedlevel_" + std::to_string(param);
            break;
        default:
            return;
    }
    SendLevelEvent(name, param);
    engine::Log::info(line);
    engine::Log::info(std::string("attribution event ") + name);  // the token itself stays secret
    // Comes last, so a first start of level 3 sends level_start and then TrackingLevel.
    FistLevelTracking(levelType, param);
}

// The value becomes the parameter's key and the level its text, as in {"LevelStart": "3"};
// SendLevelEvent sends the level as a number instead.
void TrackingManager::SendTrackingLevel(const char* value, int level) {
    if (auto* analytics = engine().system<adapters::Analytics>())
        analytics->logEvent("TrackingLevel", {{value, std::to_string(level)}});
}

void TrackingManager::FistLevelTracking(LevelType levelType, int level) {
    auto& prefs = adapters::PreferenceStore::instance();
    switch (levelType) {
        case LevelType::Start:
            if (prefs.getInt(StartMark(level), 0) != 0) return;
            // The mark is stored before the event goes out: the first start of level 3 sets LS_3
            // to 1, and a later start reads 1 and returns above.
            prefs.setInt(StartMark(level), 1);
            SendTrackingLevel("LevelStart", level);
            engine::Log::info("LevelStart " + std::to_string(level));
            break;
        case LevelType::Passed:
            if (prefs.getInt(CompleteMark(level), 0) != 0) return;
            prefs.setInt(CompleteMark(level), 1);
            SendTrackingLevel("LevelComplete", level);
            engine::Log::info("LevelComplete " + std::to_string(level));
            break;
        // Failures have no mark, so every one is reported.
        case LevelType::Failed:
            SendTrackingLevel("LevelFalse", level);
            engine::Log::info("LevelFalselevel_" + std::to_string(level));
            break;
        default:
            break;
    }
}

// Kinds other than Reward and Inter return before both the event and the log line. The flags
// travel as the texts "True" and "False", not as booleans.
void TrackingManager::TrackingAds(AdsType adsType, bool has_ads, bool hasInterne, RewardID placement) {
    const char* name = nullptr;
    if (adsType == AdsType::Reward)
        name = "show_rewarded_ads";
    else if (adsType == AdsType::Inter)
        name = "show_interstitial_ads";
    else
        return;
    std::string where = rewardIdName(placement);
    if (auto* analytics = engine().system<adapters::Analytics>())
        analytics->logEvent(name, {{"has_ads", std::string(trueFalse(has_ads))},
                                   {"internet_available", std::string(trueFalse(hasInterne))},
                                   {"placement", where}});
    engine::Log::info(std::string(name) + " : has_ads " + trueFalse(has_ads) + " : internet_available " +
                      trueFalse(hasInterne) + " : placement " + where);
}

void TrackingManager::TrackAdRevenue(const adapters::AdInfo& adInfo) {
    auto* attribution = engine().system<adapters::Attribution>();
    if (!attribution) return;
    adapters::AdRevenue r;
    r.source = adapters::Attribution::kSourceLocalMediation;
    r.amount = adInfo.revenue;
    // The amount is passed on unconverted, so adInfo.revenue has to be in dollars already.
    r.currency = "USD";
    r.network = adInfo.networkName;
    r.adUnit = adInfo.adUnitId;
    r.placement = adInfo.placement;
    attribution->trackAdRevenue(r);
}

}  // namespace services
