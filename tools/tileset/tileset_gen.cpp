// SPDX-License-Identifier: MIT
// Draws the block tilesets that level designers paint maps with in Tiled: one PNG strip and one
// .tsj description per world theme. The game builds its own 3D blocks from the tile classes; the
// pictures only have to read clearly in the editor.
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One strip is kTile * kCount = 256 pixels wide and 32 high; the picture and its description both
// take their sizes from these two constants.
constexpr int kTile = 32;
constexpr int kCount = 8;

struct Rgb {
    int r, g, b;
};

struct Theme {
    // Serves as the file stem for both outputs and as the tileset name.
    const char* name;
    // kThemes fills these by position, so reordering them silently swaps colours.
    Rgb top, fill, fillDark, plank, deco1, deco2, rock;
};

const Theme kThemes[] = {
    {"meadow",
     {108, 194, 74},
     {155, 107, 67},
     {122, 82, 52},
     {201, 143, 83},
     {88, 170, 60},
     {245, 110, 140},
     {150, 150, 160}},
    {"canyon",
     {232, 162, 92},
     {181, 83, 60},
     {142, 59, 43},
     {122, 78, 45},
     {120, 160, 70},
     {90, 150, 80},
     {170, 110, 90}},
    {"crystal",
     {159, 230, 255},
     {58, 74, 122},
     {42, 53, 92},
     {108, 127, 184},
     {120, 220, 255},
     {200, 140, 255},
     {90, 100, 140}},
};

// Tile classes, in tile id order; the level loader reads these names.
const char* kClasses[kCount] = {"solid",      "solid",      "oneway",     "slope_up",
                                "slope_down", "decoration", "decoration", "decoration"};

struct Image {
    // Zeroed alpha leaves every pixel that draw() doesn't set transparent.
    std::vector<std::uint8_t> px = std::vector<std::uint8_t>(kTile * kCount * kTile * 4, 0);
    void set(int tile, int x, int y, Rgb c, int a = 255) {
        // Clipping to the tile keeps a shape from spilling into its neighbour in the strip. The
        // tile index isn't checked and must stay below kCount.
        if (x < 0 || y < 0 || x >= kTile || y >= kTile) return;
        // Tiles share each pixel row: tile 2, x 5, y 1 gives (256 + 64 + 5) * 4 = byte 1300.
        std::size_t i = (static_cast<std::size_t>(y) * kTile * kCount + tile * kTile + x) * 4;
        px[i] = static_cast<std::uint8_t>(c.r), px[i + 1] = static_cast<std::uint8_t>(c.g);
        px[i + 2] = static_cast<std::uint8_t>(c.b), px[i + 3] = static_cast<std::uint8_t>(a);
    }
};

Rgb shade(Rgb c, float f) {
    // Clamped because set() narrows to 8 bits: canyon's 232 * 1.15 gives 266, which would wrap to
    // 10.
    auto k = [f](int v) { return std::max(0, std::min(255, static_cast<int>(v * f))); };
    return {k(c.r), k(c.g), k(c.b)};
}

// A little texture so blocks don't look flat: deterministic speckles.
float noise(int x, int y, int seed) {
    unsigned h = static_cast<unsigned>(x * 374761393 + y * 668265263 + seed * 2147483647u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

void fillBlock(Image& im, int t, const Theme& th, bool withTop, int fromY = 0) {
    for (int y = fromY; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // Dividing by 3 gives speckles of 3x3 pixels, and seeding with the tile index gives
            // each block its own pattern.
            Rgb c = noise(x / 3, y / 3, t) > 0.8f ? th.fillDark : th.fill;
            // The cast truncates the wave to -1, 0 or 1, so the grass is 6 to 8 rows deep.
            if (withTop && y < 7 + static_cast<int>(2 * std::sin(x * 0.6)))
                c = shade(th.top, y < 2 ? 1.15f : 1.0f);
            im.set(t, x, y, c);
        }
}

// The tile numbers used here must match the order of kClasses.
void draw(Image& im, const Theme& th) {
    fillBlock(im, 0, th, true);
    fillBlock(im, 1, th, false);
    for (int y = 0; y < 10; ++y)  // a one-way plank across the top third
        for (int x = 0; x < kTile; ++x)
            im.set(2, x, y, shade(th.plank, y < 2 ? 1.2f : (x % 11 == 0 ? 0.7f : 1.0f)));
    for (int x = 0; x < kTile; ++x)  // slopes: filled below the diagonal, grass on it
        for (int y = 0; y < kTile; ++y) {
            // First filled row per column: edgeUp runs from 31 at the left to 0 at the right,
            // edgeDown the reverse.
            int edgeUp = kTile - 1 - x, edgeDown = x;
            if (y >= edgeUp) im.set(3, x, y, y - edgeUp < 5 ? th.top : th.fill);
            if (y >= edgeDown) im.set(4, x, y, y - edgeDown < 5 ? th.top : th.fill);
        }
    // Nine blades on every second column, 12, 10 and 8 pixels tall in turn, growing up from the
    // bottom row.
    for (int i = 0; i < 9; ++i)  // grass tuft
        for (int y = 0; y < 12 - (i % 3) * 2; ++y) im.set(5, 6 + i * 2, kTile - 1 - y, th.deco1);
    // Drawn before the bloom, whose lowest petals reach row 16 and so join the stem.
    for (int y = 16; y < kTile; ++y) im.set(6, 15, y, th.deco1), im.set(6, 16, y, th.deco1);  // flower stem
    // 0.01745 turns degrees into radians. At radius 5, a 6 degree step moves about half a pixel,
    // so the rim has no gaps.
    for (int a = 0; a < 360; a += 6)
        for (int r = 0; r < 6; ++r)
            im.set(6, 16 + static_cast<int>(r * std::cos(a * 0.01745)),
                   12 + static_cast<int>(r * std::sin(a * 0.01745)), r < 2 ? Rgb{255, 230, 90} : th.deco2);
    for (int y = 0; y < 12; ++y)  // rock
        for (int x = 0; x < kTile; ++x) {
            // Half an ellipse standing on the bottom row; dy grows upwards, so the shade goes from
            // 0.8 at the base to about 1.17 at the top.
            float dx = (x - 16) / 13.0f, dy = y / 12.0f;
            if (dx * dx + dy * dy < 1.0f) im.set(7, x, kTile - 1 - y, shade(th.rock, 0.8f + 0.4f * dy));
        }
}

void writeTsj(const std::string& path, const Theme& th) {
    std::ofstream f(path);
    // The image is named without a directory, so the two files must stay side by side.
    f << "{\n \"columns\":" << kCount << ",\n \"image\":\"" << th.name
      << ".png\",\n \"imageheight\":" << kTile << ",\n \"imagewidth\":" << kTile * kCount
      << ",\n \"margin\":0,\n \"name\":\"" << th.name << "\",\n \"spacing\":0,\n \"tilecount\":" << kCount
      << ",\n \"tiledversion\":\"1.8.2\",\n \"tileheight\":" << kTile << ",\n \"tilewidth\":" << kTile
      << ",\n \"type\":\"tileset\",\n \"version\":\"1.8\",\n \"tiles\":[\n";
    // JSON allows no trailing comma, so the last entry gets only a newline.
    for (int i = 0; i < kCount; ++i)
        f << "  {\"id\":" << i << ",\"type\":\"" << kClasses[i] << "\"}" << (i + 1 < kCount ? ",\n" : "\n");
    f << " ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    // The directory must already exist; nothing here creates it.
    std::string out = argc > 1 ? argv[1] : ".";
    for (const Theme& th : kThemes) {
        // A fresh image per theme, so no pixels carry over.
        Image im;
        draw(im, th);
        std::string png = out + "/" + th.name + ".png";
        // The last argument is the row stride in bytes, 256 * 4 = 1024. A zero result ends the run
        // before this theme's description is written; earlier themes' files remain.
        if (!stbi_write_png(png.c_str(), kTile * kCount, kTile, 4, im.px.data(), kTile * kCount * 4)) {
            std::fprintf(stderr, "cannot write %s\n", png.c_str());
            return 1;
        }
        writeTsj(out + "/" + th.name + ".tsj", th);
    }
    return 0;
}
