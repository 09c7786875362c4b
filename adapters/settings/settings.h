// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"

namespace adapters {

/// The player's and the operator's settings, kept in settings.json in the data folder. Found
/// with engine.system<Settings>().
///
/// The first start writes the file with its defaults (placeholder keys and tokens are made up
/// per installation, none is built in). Later starts read it: keys the game does not know are
/// kept, keys that are missing are added, and a value of the wrong type or out of range is
/// replaced in memory by its default with a warning (the file keeps what the user wrote). A file
/// that is not JSON at all, or is too big or too deeply nested, is left alone and the defaults
/// are used. Files are replaced through a temporary file and a rename, and the folder is flushed,
/// so a crash or a power loss never leaves half a file.
///
/// Secrets (the ad SDK key, the ad-unit ids, the attribution tokens) are never logged; masked() prints the
/// settings with them hidden.
class Settings : public engine::EngineSystem {
  public:
    static constexpr const char* kFileName = "settings.json";
    /// A bigger file is refused (the defaults are used and the file is left alone).
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    /// In-memory defaults; no file (the test double is a Settings built this way).
    Settings();
    ~Settings() override;
    /// Reads `folder`/settings.json, writing it first when it is not there.
    static std::unique_ptr<Settings> load(const std::filesystem::path& folder);
    /// The same on this object (the engine owns the one the game uses).
    void loadFile(const std::filesystem::path& folder);
    /// Applies a JSON text as load() would apply the file's (for tests and tools).
    /// Returns false (defaults in force, with a warning) when the text is not a JSON object.
    bool apply(const std::string& jsonText);

    // ---- outside services ----
    const std::string& remoteConfigUrl() const { return remoteConfigUrl_; }
    const std::string& analyticsUrl() const { return analyticsUrl_; }
    const std::string& adSdkKey() const { return adSdkKey_; }
    const std::string& rewardedAdUnitId() const { return rewardedAdUnitId_; }
    const std::string& bannerAdUnitId() const { return bannerAdUnitId_; }
    const std::string& interstitialAdUnitId() const { return interstitialAdUnitId_; }
    const std::string& attributionAppToken() const { return attributionAppToken_; }
    /// Event name ("level_start", "level_passed", "level_failed") → attribution event token.
    const std::map<std::string, std::string>& attributionEventTokens() const { return eventTokens_; }
    double adFillRate() const { return adFillRate_; }
    double adLoadSeconds() const { return adLoadSeconds_; }
    double adVideoSeconds() const { return adVideoSeconds_; }
    const std::string& privacyUrl() const { return privacyUrl_; }
    const std::string& termsUrl() const { return termsUrl_; }
    const std::string& reviewUrl() const { return reviewUrl_; }

    // ---- video, audio, control ----
    bool fullscreen() const { return fullscreen_; }
    bool vsync() const { return vsync_; }
    int targetFps() const { return targetFps_; }  ///< -1: as fast as the display allows
    double musicVolume() const { return musicVolume_; }
    double effectsVolume() const { return effectsVolume_; }
    bool pauseOnFocusLoss() const { return pauseOnFocusLoss_; }
    /// Key bindings by action name ("left", "jump" …): the keys and pad buttons ("PadA") of each.
    /// Actions missing here keep the game's default keys.
    const std::map<std::string, std::vector<std::string>>& controls() const { return controls_; }

    /// The graphics quality ("graphics": {"quality", "renderScale", "dynamic"}). Auto means not
    /// chosen yet: the first windowed start measures the machine and stores what it picked.
    enum class GraphicsQuality { Auto, Low, Medium, High };
    GraphicsQuality graphicsQuality() const { return graphicsQuality_; }
    /// The fraction of the window the 3D scene is drawn at, 0.25–1; 0: as the quality sets it.
    double renderScale() const { return renderScale_; }
    /// Lowers the render scale while frames run late (and raises it back when there is room).
    bool dynamicResolution() const { return dynamicResolution_; }
    static const char* graphicsQualityName(GraphicsQuality q);

    void setGraphicsQuality(GraphicsQuality q);
    /// 0 or 0.25–1; other values are refused with a warning.
    void setRenderScale(double scale);
    void setDynamicResolution(bool on);
    void setFullscreen(bool on);
    void setVsync(bool on);
    void setMusicVolume(double v);
    void setEffectsVolume(double v);
    void setPauseOnFocusLoss(bool on);

    // ---- the player's options screen ----
    /// The windowed size in screen units (fullscreen uses the desktop's).
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    void setWindowSize(int width, int height);
    /// -1 (unlimited) or 15–1000; other values are refused and change nothing.
    void setTargetFps(int fps);
    /// Camera shakes are gentler and shorter.
    bool reduceShake() const { return reduceShake_; }
    void setReduceShake(bool on);
    /// Full-screen flashes and blinking are toned down.
    bool fewerFlashes() const { return fewerFlashes_; }
    void setFewerFlashes(bool on);
    void setControls(std::map<std::string, std::vector<std::string>> controls);
    /// The keys and pad buttons every action starts with.
    static const std::map<std::string, std::vector<std::string>>& defaultControls();
    /// Runs `fn` each time the player has changed options (changed()): the run applies them at
    /// once — the window, the frame pacing, the bindings.
    void onChanged(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void changed() {
        for (auto& fn : listeners_) fn();
    }

    /// Writes the settings back (when they came from a folder). False, with an error line, when
    /// the file could not be written; the previous file is then untouched.
    bool save();
    /// The settings as JSON with every secret replaced by a mask; safe to log or show.
    std::string masked() const;
    /// Warnings of the last load or apply (also written to the log).
    const std::vector<std::string>& warnings() const { return warnings_; }
    const std::filesystem::path& file() const { return file_; }

    void step(Phase, engine::Engine&) override {}

  private:
    void makeDefaults();
    void readFrom(const nlohmann::ordered_json& doc);
    nlohmann::ordered_json toJson() const;
    void warn(std::string text);

    std::filesystem::path file_;
    /// The file as read, unknown keys included (held apart so that the files using the settings
    /// do not have to read the JSON library).
    std::unique_ptr<nlohmann::ordered_json> doc_;
    std::vector<std::string> warnings_;
    std::set<std::string> badKeys_;  ///< keys whose file value was refused (saved back as written)

    std::string remoteConfigUrl_, analyticsUrl_, adSdkKey_, rewardedAdUnitId_, bannerAdUnitId_,
        interstitialAdUnitId_, attributionAppToken_;
    std::map<std::string, std::string> eventTokens_;
    double adFillRate_ = 0.9, adLoadSeconds_ = 2.0, adVideoSeconds_ = 15.0;
    std::string privacyUrl_, termsUrl_, reviewUrl_;
    bool fullscreen_ = false, vsync_ = true;
    int targetFps_ = 60;
    double musicVolume_ = 1.0, effectsVolume_ = 1.0;
    bool pauseOnFocusLoss_ = true;
    std::map<std::string, std::vector<std::string>> controls_;
    int windowWidth_ = 1280, windowHeight_ = 720;
    bool reduceShake_ = false, fewerFlashes_ = false;
    std::vector<std::function<void()>> listeners_;
    GraphicsQuality graphicsQuality_ = GraphicsQuality::Auto;
    double renderScale_ = 0.0;
    bool dynamicResolution_ = true;
};

}  // namespace adapters
