// SPDX-License-Identifier: MIT
#include "app/service_setup.h"

#include "platform/storage/data_folder.h"

#include "platform/ads/local_ad_network.h"
#include "platform/analytics/local_analytics_service.h"
#include "platform/analytics/local_attribution_service.h"
#include "platform/analytics/event_sink.h"
#include "platform/browser/desktop_browser.h"
#include "platform/browser/recording_browser.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_dispatcher.h"
#include "platform/messaging/local_push_messaging.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/network_reachability.h"
#include "platform/remote_config/http_remote_config_service.h"
#include "platform/review/browser_review_service.h"
#include "platform/settings/settings.h"

namespace app {

namespace {

// Scripted and headless runs must never bring up a real browser window.
class LoggingBrowser : public engine::RecordingBrowser {
public:
    // The base class records the address and decides whether it is acceptable; its verdict is
    // logged and passed on, so callers see an ordinary success or failure.
    bool open(const std::string& url) override {
        bool ok = RecordingBrowser::open(url);
        engine::Log::info(ok ? "browser: would open " + url : std::string("browser: refused an address"));
        return ok;
    }
};

}  // namespace

// The options have no influence here: the path comes from DataFolder alone.
std::filesystem::path dataFolder(const Options&) { return platform::storage::DataFolder::path(); }

// The order follows the dependencies. Settings are loaded first because the later services take
// their addresses, rates and tokens from them, and the HTTP client precedes the services that are
// given a reference to it.
void addOutsideServices(engine::Engine& e, const Options& options) {
    // A dispatcher that the engine already has is reused, so a second one is not added beside it.
    auto* dispatcher = e.service<engine::MainThreadDispatcher>();
    if (!dispatcher) dispatcher = &e.addService<engine::MainThreadDispatcher>();
    std::filesystem::path dir = dataFolder(options);

    auto& settings = e.addService<engine::Settings>();
    settings.loadFile(dir);
    engine::Log::info("settings: " + settings.masked());
    e.time().setVsync(settings.vsync());
    e.time().setTargetFrameRate(settings.targetFps());

    auto& http = e.addService<engine::CurlHttpClient>(*dispatcher);
    e.addService<engine::SystemReachability>();
    e.addService<engine::HttpRemoteConfigService>(http, settings.remoteConfigUrl());

    // With no analytics address the uploader stays null and the sink is still created, as both
    // local services below need it. Ownership of the uploader moves into the sink.
    std::unique_ptr<engine::EventUploader> uploader;
    if (!settings.analyticsUrl().empty()) uploader = std::make_unique<engine::EventUploader>(http, settings.analyticsUrl());
    auto& sink = e.addService<engine::EventSink>(dir, std::move(uploader));
    e.addService<engine::LocalAnalyticsService>(sink);
    e.addService<engine::LocalAttributionService>(sink, settings.attributionEventTokens());
    e.addService<engine::LocalPushMessaging>();

    engine::LocalAdNetwork::Config ads;
    ads.fillRate = settings.adFillRate();
    ads.loadSeconds = settings.adLoadSeconds();
    ads.videoSeconds = settings.adVideoSeconds();
    e.addService<engine::LocalAdNetwork>(e, ads);

    engine::Browser* browser = nullptr;
    // Any one of the three conditions is enough to choose the logging browser. The review service
    // gets whichever was added through the common Browser type.
    if (options.headless || options.offscreen || !options.script.empty()) browser = &e.addService<LoggingBrowser>();
    else browser = &e.addService<engine::DesktopBrowser>();
    e.addService<engine::BrowserReviewService>(*browser, settings.reviewUrl());
}

}  // namespace app
