// SPDX-License-Identifier: MIT
#include "gameplay/story/cutscene_timeline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gameplay {

namespace {

using nlohmann::json;

// Turns cut-scene JSON into checked tracks and samples those tracks by time.
// CutsceneTimeline::load reads a bounded number of bytes and hands them to parse, which fills the
// tracks through the helpers here. The helpers throw Fault on bad data, and parse turns that into
// an empty result plus an error text. Sampling goes the other way: cameraAt and spiritAt let
// between pick the two neighbouring keys, which works because parse has refused tracks whose keys
// are out of time order.
struct Fault {
    std::string what;
};

// A missing key gives the fallback, whereas a key that is present but not a number, or beyond
// ±1e6, is a fault. The value is checked as a double, before narrowing to float.
float number(const json& o, const char* key, float fallback) {
    if (!o.contains(key)) return fallback;
    const json& v = o[key];
    if (!v.is_number()) throw Fault{std::string("\"") + key + "\" is not a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::abs(d) > 1e6) throw Fault{std::string("\"") + key + "\" is out of range"};
    return static_cast<float>(d);
}

// A missing key gives the origin, and a list of two numbers leaves z at 0.
glm::vec3 vec(const json& o, const char* key) {
    if (!o.contains(key)) return glm::vec3(0.0f);
    const json& v = o[key];
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        throw Fault{std::string("\"") + key + "\" is not a list of 2 or 3 numbers"};
    glm::vec3 out(0.0f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw Fault{std::string("\"") + key + "\" holds something other than numbers"};
        const double d = v[i].get<double>();
        if (!std::isfinite(d) || std::abs(d) > 1e6)
            throw Fault{std::string("\"") + key + "\" is out of range"};
        out[static_cast<int>(i)] = static_cast<float>(d);
    }
    return out;
}

// The reference points into `doc` or at the static empty list, so it must not outlive `doc`. A
// missing track simply gives the caller's loop nothing to do.
const json& track(const json& doc, const char* name) {
    static const json empty = json::array();
    if (!doc.contains(name)) return empty;
    const json& t = doc[name];
    if (!t.is_array()) throw Fault{std::string("track \"") + name + "\" is not a list"};
    if (t.size() > CutsceneTimeline::kMaxKeys)
        throw Fault{std::string("track \"") + name + "\" has too many keys"};
    return t;
}

/// Each key's time, within the scene and in order.
template <class Key>
void checkTimes(const std::vector<Key>& keys, float length, const char* name) {
    // Keys at exactly 0 or `length` are accepted, and so are equal times; of several keys at one
    // time, between settles on the last.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].t < 0.0f || keys[i].t > length)
            throw Fault{std::string("track \"") + name + "\": a key lies outside 0…length"};
        if (i > 0 && keys[i].t < keys[i - 1].t)
            throw Fault{std::string("track \"") + name + "\": the keys are out of order"};
    }
}

// Missing text reads as empty, which the callers treat differently: an object key without a name
// is refused, while an empty `end` switches nothing on.
std::string text(const json& o, const char* key) {
    if (!o.contains(key)) return {};
    if (!o[key].is_string()) throw Fault{std::string("\"") + key + "\" is not text"};
    return o[key].get<std::string>();
}

/// How far from `a` to `b` at `t`, eased in and out.
float blend(float a, float b, float t) {
    // Keeps the division below from meeting a zero or negative span.
    if (b <= a) return 1.0f;
    const float u = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    // The slope is zero at both ends, so motion starts and stops gently: u = 0.25 gives 0.156, u =
    // 0.5 gives 0.5.
    return u * u * (3.0f - 2.0f * u);
}

// Calls `apply` exactly once, with two keys and the blend factor between them. `keys` must not be
// empty, since the first one is read without a check.
template <class Key, class F>
void between(const std::vector<Key>& keys, float t, F&& apply) {
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].t <= t) ++i;
    // Holds one key's value before the first key, after the last, and ahead of a cut. With keys at
    // 0 and 2, the second a cut, t = 1.9 still gives the first key and t = 2 gives the second.
    if (i + 1 >= keys.size() || keys[i + 1].cut || t <= keys[i].t)
        apply(keys[i], keys[i], 0.0f);
    else
        apply(keys[i], keys[i + 1], blend(keys[i].t, keys[i + 1].t, t));
}

}  // namespace

std::optional<CutsceneTimeline> CutsceneTimeline::parse(const std::string& input, const std::string& file,
                                                        std::string& error) {
    // Checked before the JSON is parsed, so an oversized input costs no parsing work.
    if (input.size() > kMaxBytes) {
        error = file + ": the cut-scene is larger than 256 KiB";
        return std::nullopt;
    }
    // With exceptions turned off here, malformed text comes back as a discarded value, tested on
    // the next line.
    const json doc = json::parse(input, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file + ": not a JSON object";
        return std::nullopt;
    }
    CutsceneTimeline tl;
    try {
        tl.length = number(doc, "length", 0.0f);
        // A missing length falls back to 0 and so is refused as well.
        if (!(tl.length > 0.0f) || tl.length > kMaxLength) throw Fault{"\"length\" must lie in (0, 120] s"};
        for (const json& k : track(doc, "camera")) {
            if (!k.is_object()) throw Fault{"a camera key is not an object"};
            // A "cut" that is not a boolean makes value() throw the library's own exception,
            // handled by the second catch below.
            tl.camera.push_back({number(k, "t", 0.0f), vec(k, "position"), vec(k, "lookAt"),
                                 number(k, "fov", 0.0f), k.value("cut", false)});
        }
        for (const json& k : track(doc, "hero")) {
            if (!k.is_object()) throw Fault{"a hero key is not an object"};
            HeroKey h;
            h.t = number(k, "t", 0.0f);
            h.param = text(k, "param");
            // The order of these tests decides the kind: "face" wins over everything else and
            // needs no "param", then "float", then "bool". A key with just a "param" is a trigger.
            if (k.contains("face")) {
                h.kind = HeroKey::Kind::Face;
                // Reduced to a plain sign: −0.3 becomes −1, while 0 counts as facing right.
                h.value = number(k, "face", 1.0f) < 0.0f ? -1.0f : 1.0f;
            } else if (h.param.empty()) {
                throw Fault{"a hero key has neither \"param\" nor \"face\""};
            } else if (k.contains("float")) {
                h.value = number(k, "float", 0.0f);
            } else if (k.contains("bool")) {
                if (!k["bool"].is_boolean()) throw Fault{"\"bool\" is not true or false"};
                h.kind = HeroKey::Kind::Bool;
                h.value = k["bool"].get<bool>() ? 1.0f : 0.0f;
            } else {
                h.kind = HeroKey::Kind::Trigger;
            }
            tl.hero.push_back(std::move(h));
        }
        for (const json& k : track(doc, "spirit")) {
            if (!k.is_object()) throw Fault{"a spirit key is not an object"};
            tl.spirit.push_back({number(k, "t", 0.0f), vec(k, "position"), k.value("cut", false)});
        }
        for (const json& k : track(doc, "objects")) {
            if (!k.is_object()) throw Fault{"an object key is not an object"};
            ObjectKey o{number(k, "t", 0.0f), text(k, "name"), k.value("active", true)};
            if (o.name.empty()) throw Fault{"an object key names no object"};
            tl.objects.push_back(std::move(o));
        }
        tl.end = text(doc, "end");
        // Order matters beyond sampling: TimelinePlayer walks the hero and object keys with
        // forward-moving indexes, so a key at 1 s listed after one at 3 s would not fire until 3
        // s.
        checkTimes(tl.camera, tl.length, "camera");
        checkTimes(tl.hero, tl.length, "hero");
        checkTimes(tl.spirit, tl.length, "spirit");
        checkTimes(tl.objects, tl.length, "objects");
    } catch (const Fault& f) {
        error = file + ": " + f.what;
        return std::nullopt;
    } catch (const json::exception& e) {
        error = file + ": " + e.what();
        return std::nullopt;
    }
    return tl;
}

std::optional<CutsceneTimeline> CutsceneTimeline::load(const std::filesystem::path& folder,
                                                       const std::string& name, std::string& error) {
    // The name becomes part of a path, so dots and separators are refused to keep the lookup
    // inside `folder`.
    const bool plain =
        !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
            // The cast is needed because std::isalnum is undefined for negative char values.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
    if (!plain) {
        error = "cut-scene \"" + name + "\": not a plain name";
        return std::nullopt;
    }
    const auto path = folder / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    // One byte more than the limit, so that parse sees an oversized file as too large instead of
    // receiving a silently shortened one.
    std::string textIn(kMaxBytes + 1, '\0');
    in.read(textIn.data(), static_cast<std::streamsize>(textIn.size()));
    // A file shorter than the buffer ends the read early, and gcount tells how much of the buffer
    // is real.
    textIn.resize(static_cast<std::size_t>(in.gcount()));
    return parse(textIn, path.string(), error);
}

CutsceneTimeline::CameraKey CutsceneTimeline::cameraAt(float t) const {
    CameraKey out;
    if (camera.empty()) return out;
    between(camera, t, [&](const CameraKey& a, const CameraKey& b, float f) {
        out.t = t;
        out.position = glm::mix(a.position, b.position, f);
        out.lookAt = glm::mix(a.lookAt, b.lookAt, f);
        // A key without a field of view borrows its neighbour's, so the blend does not start from
        // 0: 40 and 0 give 40 throughout. When both are 0 the result is 0 and the camera keeps its
        // own.
        const float fa = a.fov > 0.0f ? a.fov : b.fov;
        const float fb = b.fov > 0.0f ? b.fov : fa;
        out.fov = fa + (fb - fa) * f;
    });
    return out;
}

std::optional<glm::vec3> CutsceneTimeline::spiritAt(float t) const {
    // No value, rather than the origin, lets the caller leave the spirit where it is.
    if (spirit.empty()) return std::nullopt;
    glm::vec3 out(0.0f);
    between(spirit, t,
            [&](const PathKey& a, const PathKey& b, float f) { out = glm::mix(a.position, b.position, f); });
    return out;
}

}  // namespace gameplay
