// SPDX-License-Identifier: MIT
#include "app/adapter_setup.h"

#include "adapters/ads/local_ad_network.h"
#include "adapters/analytics/event_sink.h"
#include "adapters/analytics/local_analytics.h"
#include "adapters/analytics/local_attribution.h"
#include "adapters/browser/desktop_browser.h"
#include "adapters/browser/recording_browser.h"
#include "adapters/messaging/local_push_messaging.h"
#include "adapters/net/curl_http_client.h"
#include "adapters/net/network_reachability.h"
#include "adapters/remote_config/http_remote_config.h"
#include "adapters/review/browser_review_client.h"
#include "adapters/settings/settings.h"
#include "adapters/storage/data_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"

namespace app {

namespace {

// Scripted and headless runs must never bring up a real browser window.
class LoggingBrowser : public adapters::RecordingBrowser {
  public:
    bool open(const std::string& url) override {
        // The base class decides whether the address is accepted, and its verdict is returned
        // unchanged; a refused address is not written to the log.
        bool ok = RecordingBrowser::open(url);
        engine::Log::info(ok ? "browser: would open " + url : std::string("browser: refused an address"));
        return ok;
    }
};

}  // namespace

std::filesystem::path dataFolder(const Options&) {
    return adapters::DataFolder::path();
}

void addAdapters(engine::Engine& e, const Options& options) {
    // The HTTP client below takes the dispatcher by reference, so one must exist; an already added
    // one is reused rather than doubled.
    auto* dispatcher = e.system<engine::MainThreadDispatcher>();
    if (!dispatcher) dispatcher = &e.addSystem<engine::MainThreadDispatcher>();
    std::filesystem::path dir = dataFolder(options);

    auto& settings = e.addSystem<adapters::Settings>();
    // The file is loaded before anything else is added, because the frame rate, the service URLs
    // and the ad timings below are read from these settings.
    settings.loadFile(dir);
    engine::Log::info("settings: " + settings.masked());
    e.time().setVsync(settings.vsync());
    e.time().setTargetFrameRate(settings.targetFps());

    // Remote configuration and the event uploader share this client, so it is added before both.
    auto& http = e.addSystem<adapters::CurlHttpClient>(*dispatcher);
    e.addSystem<adapters::SystemReachability>();
    e.addSystem<adapters::HttpRemoteConfig>(http, settings.remoteConfigUrl());

    std::unique_ptr<adapters::EventUploader> uploader;
    // Without an analytics URL the uploader stays null, and the sink is created with the folder
    // alone.
    if (!settings.analyticsUrl().empty())
        uploader = std::make_unique<adapters::EventUploader>(http, settings.analyticsUrl());
    auto& sink = e.addSystem<adapters::EventSink>(dir, std::move(uploader));
    // Analytics and attribution are both built on the same sink, which therefore has to be added
    // first.
    e.addSystem<adapters::LocalAnalytics>(sink);
    e.addSystem<adapters::LocalAttribution>(sink, settings.attributionEventTokens());
    e.addSystem<adapters::LocalPushMessaging>();

    adapters::LocalAdNetwork::Config ads;
    ads.fillRate = settings.adFillRate();
    ads.loadSeconds = settings.adLoadSeconds();
    ads.videoSeconds = settings.adVideoSeconds();
    e.addSystem<adapters::LocalAdNetwork>(e, ads);

    adapters::Browser* browser = nullptr;
    // These are the conditions under which GameApp makes time deterministic and addAudio picks the
    // virtual device; keep the three in step. Both branches set the pointer, so the review client
    // can dereference it.
    if (options.headless || options.offscreen || !options.script.empty())
        browser = &e.addSystem<LoggingBrowser>();
    else
        browser = &e.addSystem<adapters::DesktopBrowser>();
    e.addSystem<adapters::BrowserReviewClient>(*browser, settings.reviewUrl());
}

}  // namespace app
