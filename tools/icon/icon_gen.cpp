// SPDX-License-Identifier: MIT
// Draws the game's desktop icon: the glowing spirit companion, a round body with two eyes and a
// small wisp of a tail, on a dusk-blue rounded square. Written as PNGs for the icon theme's
// sizes: icon_gen OUT_DIR writes OUT_DIR/hicolor/NxN/apps/spirit-quest.png.
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba over(Rgba dst, Rgba src) {
    const float a = src.a + dst.a * (1.0f - src.a);
    if (a <= 0.0f) return {0, 0, 0, 0};
    auto mix = [&](float d, float s) { return (s * src.a + d * dst.a * (1.0f - src.a)) / a; };
    return {mix(dst.r, src.r), mix(dst.g, src.g), mix(dst.b, src.b), a};
}

float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Signed distance to a rounded square of half size h and corner radius r, centred at 0.
float roundedSquare(float x, float y, float h, float r) {
    const float qx = std::abs(x) - h + r, qy = std::abs(y) - h + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// The picture at a point of the unit square (0,0 top left … 1,1), `px` the size of one pixel.
Rgba shade(float u, float v, float px) {
    const float x = u - 0.5f, y = v - 0.5f;
    Rgba c{0, 0, 0, 0};
    // Background: a rounded square, dusk blue fading to violet towards the bottom.
    const float bg = roundedSquare(x, y, 0.46f, 0.12f);
    const float inside = 1.0f - smooth(-px, px, bg);
    c = over(c, {0.16f + 0.10f * v, 0.20f - 0.04f * v, 0.42f + 0.06f * v, inside});
    // Halo around the spirit.
    const float cx = 0.0f, cy = -0.03f;
    const float d = std::hypot(x - cx, y - cy);
    c = over(c, {0.55f, 0.95f, 0.90f, inside * 0.55f * std::exp(-std::pow(d / 0.23f, 2.0f))});
    // The tail: a tapering wisp curling down to the right.
    for (int i = 0; i < 14; ++i) {
        const float t = i / 13.0f;
        const float tx = cx + 0.10f + 0.16f * t, ty = cy + 0.16f + 0.10f * t - 0.12f * t * t;
        const float r = 0.09f * (1.0f - t) + 0.015f;
        const float e = std::hypot(x - tx, y - ty) - r;
        c = over(c, {0.62f, 0.98f, 0.92f, inside * (1.0f - smooth(-px, px, e)) * (0.9f - 0.5f * t)});
    }
    // Body: a bright orb, lighter towards its top left.
    const float body = d - 0.2f;
    const float lit = std::clamp(0.6f - (x - cx) * 1.2f - (y - cy) * 1.6f, 0.0f, 1.0f);
    c = over(c, {0.45f + 0.5f * lit, 0.9f + 0.1f * lit, 0.85f + 0.12f * lit, 1.0f - smooth(-px, px, body)});
    // Eyes, with a glint each.
    for (float ex : {-0.07f, 0.07f}) {
        const float e = std::hypot((x - cx - ex) / 0.8f, y - cy + 0.01f) - 0.045f;
        c = over(c, {0.08f, 0.12f, 0.22f, 1.0f - smooth(-px, px, e)});
        const float g = std::hypot(x - cx - ex + 0.014f, y - cy + 0.028f) - 0.013f;
        c = over(c, {1, 1, 1, 1.0f - smooth(-px, px, g)});
    }
    // A small smile.
    const float m = std::abs(std::hypot(x - cx, y - cy - 0.02f) - 0.06f) - 0.008f * 1.2f;
    const float lower = smooth(cy + 0.045f, cy + 0.06f, y);
    c = over(c, {0.08f, 0.12f, 0.22f, (1.0f - smooth(-px, px, m)) * lower});
    return c;
}

bool write(const std::filesystem::path& file, int size) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    const int ss = 4;  // 4 × 4 samples a pixel
    const float px = 1.0f / size;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sj = 0; sj < ss; ++sj)
                for (int si = 0; si < ss; ++si) {
                    const Rgba c = shade((i + (si + 0.5f) / ss) / size, (j + (sj + 0.5f) / ss) / size, px);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            unsigned char* p = &rgba[(static_cast<std::size_t>(j) * size + i) * 4];
            const float n = ss * ss;
            auto byte = [](float f) {
                return static_cast<unsigned char>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
            };
            p[0] = byte(a > 0 ? r / a : 0), p[1] = byte(a > 0 ? g / a : 0), p[2] = byte(a > 0 ? b / a : 0);
            p[3] = byte(a / n);
        }
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_gen OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        if (!write(out / "hicolor" / dim / "apps" / "spirit-quest.png", size)) {
            std::fprintf(stderr, "error: cannot write the %s icon\n", dim.c_str());
            return 1;
        }
    }
    return 0;
}
