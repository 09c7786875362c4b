// SPDX-License-Identifier: MIT
#include "adapters/settings/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "adapters/settings/secret.h"
#include "adapters/storage/data_folder.h"
#include "engine/core/bounded_reader.h"
#include "engine/core/log.h"

namespace adapters {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kLowerAlnum = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
// Ad-unit ids are masked too: with the key they identify the publisher's account.
const char* const kSecretKeys[] = {"adSdkKey",
                                   "rewardedAdUnitId",
                                   "bannerAdUnitId",
                                   "interstitialAdUnitId",
                                   "attributionAppToken",
                                   "attributionEventTokens"};
// The events for which makeDefaults() creates a token.
const char* const kLevelEvents[] = {"level_start", "level_passed", "level_failed"};

bool httpUrlOrEmpty(const std::string& s) {
    if (s.empty()) return true;
    std::string head;
    for (char c : s.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) return false;
    // Read as unsigned, because where char is signed the bytes of UTF-8 letters would be negative
    // and count as control characters.
    for (unsigned char c : s)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool isSecretKey(const std::string& k) {
    for (const char* s : kSecretKeys)
        if (k == s) return true;
    return false;
}

// Writes `text` to `file` through a temporary file beside it and a rename; the folder is flushed
// after the rename (and a folder made for it, in its parent), so the new file survives a power loss.
bool writeAtomically(const std::filesystem::path& file, const std::string& text, std::string& why) {
    std::error_code ec;
    try {
        DataFolder::createFolders(file.parent_path().string());
    } catch (const std::exception& e) {
        return why = e.what(), false;
    }
    // The temporary file sits in the same folder, hence on the same file system, where a rename
    // replaces the target in one step.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    // O_TRUNC empties a temporary file left by an interrupted run. Mode 0600 creates the file
    // readable by its owner alone, as the text contains keys.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return why = "cannot create " + tmp.string(), false;
    std::size_t done = 0;
    // write() may take fewer bytes than it is given, so the loop goes on from the first unwritten
    // byte.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            std::filesystem::remove(tmp, ec);
            return why = "cannot write " + tmp.string(), false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on an incomplete file.
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) {
        std::filesystem::remove(tmp, ec);
        return why = "cannot flush " + tmp.string(), false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return why = "cannot replace " + file.string(), false;
    }
    try {
        DataFolder::syncFolder(file.parent_path().string());
    } catch (const std::exception& e) {
        // The new file is already in place here; false means that its survival of a power loss is
        // not assured.
        return why = e.what(), false;
    }
    return true;
}

}  // namespace

// One table, built at the first call and shared. A key may serve several actions: "Up" is in both
// "up" and "jump", and "PadA" in both "jump" and "confirm".
const std::map<std::string, std::vector<std::string>>& Settings::defaultControls() {
    static const std::map<std::string, std::vector<std::string>> controls{
        {"left", {"Left", "A", "PadDPadLeft"}}, {"right", {"Right", "D", "PadDPadRight"}},
        {"up", {"Up", "W", "PadDPadUp"}},       {"down", {"Down", "S", "PadDPadDown"}},
        {"jump", {"Space", "Up", "PadA"}},      {"shoot", {"J", "PadX"}},
        {"hand", {"K", "E", "PadY"}},           {"pause", {"P", "PadStart"}},
        {"back", {"Escape", "PadB"}},           {"confirm", {"Return", "PadA"}}};
    return controls;
}

// The defaults are set at once, so an object that never loads a file has usable values. It has no
// file path either, and save() then returns false.
Settings::Settings() : doc_(std::make_unique<Json>(Json::object())) {
    makeDefaults();
}

Settings::~Settings() = default;

// Sets each setting to its built-in value. The keys and tokens are drawn afresh on each call, so
// they stay the same between runs only once they have been saved; loadFile() therefore writes them
// at the first start and whenever the file lacks one.
void Settings::makeDefaults() {
    remoteConfigUrl_.clear();
    analyticsUrl_.clear();
    adSdkKey_ = Secret::generate(86, kKeyAlphabet);
    rewardedAdUnitId_ = Secret::generate(16, kHex);
    bannerAdUnitId_ = Secret::generate(16, kHex);
    interstitialAdUnitId_ = Secret::generate(16, kHex);
    attributionAppToken_ = Secret::generate(12, kLowerAlnum);
    eventTokens_.clear();
    for (const char* e : kLevelEvents) eventTokens_[e] = Secret::generate(6, kLowerAlnum);
    adFillRate_ = 0.9;
    adLoadSeconds_ = 2.0;
    adVideoSeconds_ = 15.0;
    privacyUrl_ = "https://spirit-quest.example/privacy";
    termsUrl_ = "https://spirit-quest.example/terms";
    reviewUrl_ = "https://spirit-quest.example/review";
    fullscreen_ = false;
    vsync_ = true;
    targetFps_ = 60;
    musicVolume_ = effectsVolume_ = 1.0;
    pauseOnFocusLoss_ = true;
    controls_ = defaultControls();
    windowWidth_ = 1280;
    windowHeight_ = 720;
    reduceShake_ = fewerFlashes_ = false;
    graphicsQuality_ = GraphicsQuality::Auto;
    renderScale_ = 0.0;
    dynamicResolution_ = true;
}

// Logs the text and also keeps it in warnings_, which apply() and loadFile() empty before they
// begin.
void Settings::warn(std::string text) {
    engine::Log::warning("settings: " + text);
    warnings_.push_back(std::move(text));
}

// Copies the recognised keys of `doc` into the fields. An absent key leaves its field as it was,
// so the defaults must be set beforehand. A value of the wrong type or out of range also leaves
// the field alone, adds a warning and marks the key as bad, which makes save() keep the user's
// text for it.
void Settings::readFrom(const Json& doc) {
    auto bad = [&](const char* key, const char* rule) {
        badKeys_.insert(key);
        warn(std::string("\"") + key + "\" must be " + rule + "; the default is used");
    };
    auto text = [&](const char* key, std::string& out, bool (*ok)(const std::string&), const char* rule) {
        if (!doc.contains(key)) return;
        const Json& v = doc[key];
        if (v.is_string() && ok(v.get_ref<const std::string&>()))
            out = v.get<std::string>();
        else
            bad(key, rule);  // never echo the value: it may be a secret
    };
    auto number = [&](const char* key, double& out, double lo, double hi, const char* rule) {
        if (!doc.contains(key)) return;
        const Json& v = doc[key];
        // Both bounds are allowed. The type is tested first because get<double>() throws on a text
        // or an object.
        if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= lo && v.get<double>() <= hi)
            out = v.get<double>();
        else
            bad(key, rule);
    };
    auto flag = [&](const char* key, bool& out) {
        if (!doc.contains(key)) return;
        if (doc[key].is_boolean())
            out = doc[key].get<bool>();
        else
            bad(key, "true or false");
    };
    // These lambdas capture nothing, so they convert to the plain function pointer that `text`
    // takes.
    static auto any = [](const std::string&) { return true; };
    static auto nonEmpty = [](const std::string& s) { return !s.empty(); };

    text("remoteConfigUrl", remoteConfigUrl_, httpUrlOrEmpty, "an http(s) address or empty");
    text("analyticsUrl", analyticsUrl_, httpUrlOrEmpty, "an http(s) address or empty");
    text("adSdkKey", adSdkKey_, nonEmpty, "a non-empty text");
    text("rewardedAdUnitId", rewardedAdUnitId_, nonEmpty, "a non-empty text");
    text("bannerAdUnitId", bannerAdUnitId_, any, "a text");
    text("interstitialAdUnitId", interstitialAdUnitId_, any, "a text");
    text("attributionAppToken", attributionAppToken_, nonEmpty, "a non-empty text");
    if (doc.contains("attributionEventTokens")) {
        const Json& v = doc["attributionEventTokens"];
        bool ok = v.is_object();
        // One token that is not a text refuses the whole object, and the tokens in force stay.
        if (ok)
            for (const auto& [k, t] : v.items()) ok = ok && t.is_string();
        if (ok) {
            std::map<std::string, std::string> tokens;
            for (const auto& [k, t] : v.items()) tokens[k] = t.get<std::string>();
            // Replaces the map instead of merging: a file that gives just "level_start" leaves the
            // other level events without a token.
            eventTokens_ = std::move(tokens);
        } else {
            bad("attributionEventTokens", "an object of event names to token texts");
        }
    }
    number("adFillRate", adFillRate_, 0.0, 1.0, "a number from 0 to 1");
    number("adLoadSeconds", adLoadSeconds_, 0.0, 600.0, "a number of seconds from 0 to 600");
    number("adVideoSeconds", adVideoSeconds_, 1.0, 600.0, "a number of seconds from 1 to 600");
    text("privacyUrl", privacyUrl_, httpUrlOrEmpty, "an http(s) address");
    text("termsUrl", termsUrl_, httpUrlOrEmpty, "an http(s) address");
    text("reviewUrl", reviewUrl_, httpUrlOrEmpty, "an http(s) address");
    flag("fullscreen", fullscreen_);
    flag("vsync", vsync_);
    if (doc.contains("targetFps")) {
        // Compared at full width: a value past 32 bits must not wrap into the allowed range.
        const Json& v = doc["targetFps"];
        // The parser stores non-negative integers as unsigned, so they are tested in that type.
        // Read as signed, 18446744073709551615 would turn into -1 and pass for "unlimited". A
        // fraction such as 60.0 is neither kind and is refused.
        const bool ok = v.is_number_unsigned()
                            ? v.get<std::uint64_t>() >= 15 && v.get<std::uint64_t>() <= 1000
                        : v.is_number_integer() ? v.get<std::int64_t>() == -1
                                                : false;
        if (ok)
            targetFps_ = v.get<int>();
        else
            bad("targetFps", "-1 (unlimited) or a whole number from 15 to 1000");
    }
    number("musicVolume", musicVolume_, 0.0, 1.0, "a number from 0 to 1");
    number("effectsVolume", effectsVolume_, 0.0, 1.0, "a number from 0 to 1");
    flag("pauseOnFocusLoss", pauseOnFocusLoss_);
    auto whole = [&](const char* key, int& out, int lo, int hi, const char* rule) {
        if (!doc.contains(key)) return;
        const Json& v = doc[key];
        // An unsigned value too large for 64 signed bits turns negative here and falls below `lo`,
        // which is positive for both window sizes. The narrowing to int comes after the range
        // test.
        if (v.is_number_integer() && v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi)
            out = v.get<int>();
        else
            bad(key, rule);
    };
    whole("windowWidth", windowWidth_, 640, 7680, "a whole number from 640 to 7680");
    whole("windowHeight", windowHeight_, 360, 4320, "a whole number from 360 to 4320");
    flag("reduceShake", reduceShake_);
    flag("fewerFlashes", fewerFlashes_);
    if (doc.contains("graphics")) {
        const Json& g = doc["graphics"];
        bool ok = g.is_object();
        // The three members are read into copies and stored together at the end. With "quality"
        // set to "low" and "renderScale" to 0.1, the scale is refused and so the quality is not
        // applied either.
        GraphicsQuality quality = graphicsQuality_;
        double scale = renderScale_;
        bool dynamic = dynamicResolution_;
        if (ok && g.contains("quality")) {
            // Stays false unless the text equals one of the four names, letter case included.
            ok = false;
            if (g["quality"].is_string())
                for (GraphicsQuality q : {GraphicsQuality::Auto, GraphicsQuality::Low,
                                          GraphicsQuality::Medium, GraphicsQuality::High})
                    if (g["quality"].get_ref<const std::string&>() == graphicsQualityName(q))
                        quality = q, ok = true;
        }
        if (ok && g.contains("renderScale")) {
            const Json& v = g["renderScale"];
            // 0 is allowed apart from the range; a value between 0 and 0.25 is refused.
            ok = v.is_number() && std::isfinite(v.get<double>()) &&
                 (v.get<double>() == 0.0 || (v.get<double>() >= 0.25 && v.get<double>() <= 1.0));
            if (ok) scale = v.get<double>();
        }
        if (ok && g.contains("dynamic")) {
            ok = g["dynamic"].is_boolean();
            if (ok) dynamic = g["dynamic"].get<bool>();
        }
        if (ok)
            graphicsQuality_ = quality, renderScale_ = scale, dynamicResolution_ = dynamic;
        else
            bad("graphics",
                "an object with \"quality\" (auto, low, medium or high), \"renderScale\" (0, or 0.25 to 1) "
                "and \"dynamic\" (true or false)");
    }
    if (doc.contains("controls")) {
        const Json& c = doc["controls"];
        bool ok = c.is_object();
        // Starts from the bindings in force, so an action the file does not name keeps its keys.
        // {"jump":["Space"]} changes "jump" alone.
        std::map<std::string, std::vector<std::string>> read = controls_;
        if (ok)
            for (const auto& [action, keys] : c.items()) {
                if (!keys.is_array()) {
                    ok = false;
                    break;
                }
                std::vector<std::string> list;
                // An empty array is valid and leaves the action without keys. An empty text or a
                // non-text entry refuses the whole table.
                for (const Json& k : keys)
                    if (k.is_string() && !k.get<std::string>().empty())
                        list.push_back(k.get<std::string>());
                    else
                        ok = false;
                read[action] = std::move(list);
            }
        if (ok)
            controls_ = std::move(read);
        else
            bad("controls", "an object of action names with arrays of key names");
    }
}

// Builds the document from the current fields, secrets in clear, so its result is for the file;
// masked() hides them for display. A new setting needs its key both here and in readFrom(), or it
// will be saved but not read, or read but not saved.
Json Settings::toJson() const {
    Json j = Json::object();
    j["remoteConfigUrl"] = remoteConfigUrl_;
    j["analyticsUrl"] = analyticsUrl_;
    j["adSdkKey"] = adSdkKey_;
    j["rewardedAdUnitId"] = rewardedAdUnitId_;
    j["bannerAdUnitId"] = bannerAdUnitId_;
    j["interstitialAdUnitId"] = interstitialAdUnitId_;
    j["attributionAppToken"] = attributionAppToken_;
    // Created before the loop, so that an empty token map is still written as an object, which
    // readFrom() accepts.
    j["attributionEventTokens"] = Json::object();
    for (const auto& [k, v] : eventTokens_) j["attributionEventTokens"][k] = v;
    j["adFillRate"] = adFillRate_;
    j["adLoadSeconds"] = adLoadSeconds_;
    j["adVideoSeconds"] = adVideoSeconds_;
    j["privacyUrl"] = privacyUrl_;
    j["termsUrl"] = termsUrl_;
    j["reviewUrl"] = reviewUrl_;
    j["fullscreen"] = fullscreen_;
    j["vsync"] = vsync_;
    j["targetFps"] = targetFps_;
    j["musicVolume"] = musicVolume_;
    j["effectsVolume"] = effectsVolume_;
    j["pauseOnFocusLoss"] = pauseOnFocusLoss_;
    j["controls"] = controls_;
    j["windowWidth"] = windowWidth_;
    j["windowHeight"] = windowHeight_;
    j["reduceShake"] = reduceShake_;
    j["fewerFlashes"] = fewerFlashes_;
    j["graphics"] = {{"quality", graphicsQualityName(graphicsQuality_)},
                     {"renderScale", renderScale_},
                     {"dynamic", dynamicResolution_}};
    return j;
}

// Takes over the settings in a JSON text. False means the text as a whole was unusable, and the
// fields and doc_ are then untouched. True still allows for single bad keys, each with a warning.
bool Settings::apply(const std::string& jsonText) {
    warnings_.clear();
    badKeys_.clear();
    std::string why;
    Json doc = engine::BoundedReader::parseJson<Json>(jsonText, kMaxFileBytes, &why);
    if (doc.is_discarded()) {
        warn(std::string(kFileName) + " " + why + "; the defaults are used");
        return false;
    }
    if (!doc.is_object()) {
        warn("the settings are not a JSON object; the defaults are used");
        return false;
    }
    *doc_ = doc;
    // doc_ keeps the whole parsed text, unknown keys and bad values included, so that save() can
    // write them back.
    readFrom(*doc_);
    return true;
}

std::unique_ptr<Settings> Settings::load(const std::filesystem::path& folder) {
    auto s = std::make_unique<Settings>();
    s->loadFile(folder);
    return s;
}

// Starts from fresh defaults, then lays the file over them. A missing file is created; a file that
// cannot be read or parsed leaves the defaults in force and clears file_, which turns later saves
// off. After a good read, file_ stays set and save() writes to it.
void Settings::loadFile(const std::filesystem::path& folder) {
    makeDefaults();
    warnings_.clear();
    // The state of an earlier load must go, or its unknown keys and bad marks would end up in the
    // new file.
    badKeys_.clear();
    *doc_ = Json::object();
    file_ = folder / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        engine::Log::info("settings: first start, writing the defaults to " + file_.string());
        *doc_ = toJson();
        save();
        return;
    }
    std::string why;
    const std::optional<std::string> text = engine::BoundedReader::readFile(file_, kMaxFileBytes, &why);
    if (!text) {
        warn(file_.string() + " " + why + "; the defaults are used");
        file_.clear();  // never overwrite what could not be read
        return;
    }
    if (!apply(*text)) {
        file_.clear();  // keep the user's broken file for them to mend; run on defaults
        return;
    }
    // Keys added since the file was written are added to it, with their defaults.
    Json full = toJson();
    bool missing = false;
    // A bad key is present in doc_, so it does not count as missing and its text stays. New keys
    // go to the end, as the ordered JSON type keeps insertion order. A file with nothing missing
    // is not rewritten.
    for (const auto& [k, v] : full.items())
        if (!doc_->contains(k)) (*doc_)[k] = v, missing = true;
    if (missing) save();
}

// Merges the current values into doc_ and replaces the file with the result. Returns false when
// there is no file to write to or when the write fails; the failure is logged, and the settings in
// memory stay as they are.
bool Settings::save() {
    if (file_.empty()) return false;
    // Known keys that were read fine take their current values; bad ones stay as the user wrote them.
    Json current = toJson();
    for (const auto& [k, v] : current.items())
        if (!badKeys_.count(k)) (*doc_)[k] = v;
    std::string why;
    // Indented by two spaces, since users edit this file by hand.
    if (!writeAtomically(file_, doc_->dump(2) + "\n", why)) {
        engine::Log::error("settings: " + why);
        return false;
    }
    return true;
}

// Gives the settings as one line of JSON with the listed secret keys hidden. It works on a fresh
// copy, so neither the fields nor doc_ are altered by the masking.
std::string Settings::masked() const {
    Json j = toJson();
    // Adds the unknown keys of the file. For known keys the value in force is shown, even where
    // the file has a bad one.
    for (const auto& [k, v] : doc_->items())
        if (!j.contains(k)) j[k] = v;
    for (auto& [k, v] : j.items()) {
        if (!isSecretKey(k)) continue;
        // Event names stay readable and their tokens are masked one by one. A value that is not a
        // text is passed on as "x", so that it shows as set.
        if (v.is_object())
            for (auto& [ek, ev] : v.items()) ev = Secret::mask(ev.is_string() ? ev.get<std::string>() : "x");
        else
            v = Secret::mask(v.is_string() ? v.get<std::string>() : "x");
    }
    return j.dump();
}

const char* Settings::graphicsQualityName(GraphicsQuality q) {
    switch (q) {
        case GraphicsQuality::Auto:
            return "auto";
        case GraphicsQuality::Low:
            return "low";
        case GraphicsQuality::Medium:
            return "medium";
        case GraphicsQuality::High:
            return "high";
    }
    // Reached by a value outside the enumeration, such as one made by a cast.
    return "auto";
}
// Like the other setters, it changes memory alone; save() must follow to keep the change. Removing
// the bad mark lets that save overwrite a value that could not be read. The three graphics setters
// share the mark "graphics", so after one of them the whole object is written from the current
// fields.
void Settings::setGraphicsQuality(GraphicsQuality q) {
    graphicsQuality_ = q, badKeys_.erase("graphics");
}
// Applies the same rule as the file: 0, or 0.25 to 1. A refused scale changes nothing, adds a
// warning and leaves the bad mark in place.
void Settings::setRenderScale(double scale) {
    if (!std::isfinite(scale) || !(scale == 0.0 || (scale >= 0.25 && scale <= 1.0))) {
        warn("a render scale must be 0 or from 0.25 to 1; kept " + std::to_string(renderScale_));
        return;
    }
    renderScale_ = scale, badKeys_.erase("graphics");
}
void Settings::setDynamicResolution(bool on) {
    dynamicResolution_ = on, badKeys_.erase("graphics");
}
void Settings::setFullscreen(bool on) {
    fullscreen_ = on, badKeys_.erase("fullscreen");
}
void Settings::setVsync(bool on) {
    vsync_ = on, badKeys_.erase("vsync");
}
void Settings::setMusicVolume(double v) {
    // The comma joins both actions into one statement under the `if`, so NaN or infinity changes
    // neither the volume nor the mark. Finite values are clamped: 1.7 becomes 1.
    if (std::isfinite(v)) musicVolume_ = std::clamp(v, 0.0, 1.0), badKeys_.erase("musicVolume");
}
void Settings::setEffectsVolume(double v) {
    if (std::isfinite(v)) effectsVolume_ = std::clamp(v, 0.0, 1.0), badKeys_.erase("effectsVolume");
}
void Settings::setPauseOnFocusLoss(bool on) {
    pauseOnFocusLoss_ = on, badKeys_.erase("pauseOnFocusLoss");
}
void Settings::setWindowSize(int width, int height) {
    // The limits match those in readFrom(), so a saved size can be read back. If one side is out
    // of range, both are ignored.
    if (width < 640 || width > 7680 || height < 360 || height > 4320) return;
    windowWidth_ = width, windowHeight_ = height;
    badKeys_.erase("windowWidth"), badKeys_.erase("windowHeight");
}
void Settings::setTargetFps(int fps) {
    // Ignores a rate that readFrom() would refuse: 10 changes nothing, -1 and 15 are taken.
    if (fps != -1 && (fps < 15 || fps > 1000)) return;
    targetFps_ = fps, badKeys_.erase("targetFps");
}
void Settings::setReduceShake(bool on) {
    reduceShake_ = on, badKeys_.erase("reduceShake");
}
void Settings::setFewerFlashes(bool on) {
    fewerFlashes_ = on, badKeys_.erase("fewerFlashes");
}
// Replaces the whole table, unlike readFrom(), which merges: an action missing from `controls`
// loses its keys.
void Settings::setControls(std::map<std::string, std::vector<std::string>> controls) {
    controls_ = std::move(controls), badKeys_.erase("controls");
}

}  // namespace adapters
