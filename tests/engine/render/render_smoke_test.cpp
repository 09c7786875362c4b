// SPDX-License-Identifier: MIT
// Runs the real game with SDL's offscreen driver, draws Sandbox frames and looks at the PNG.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Plays short scripts through the real game binary as a child process, then judges it by its exit
// status, the JSON lines it prints and the PNG it writes. The fixture gives a test a scratch
// directory, runs the script and decodes the picture to RGBA; the test then compares mean colours
// and pixel counts over chosen regions. The limits are loose thresholds, not a stored reference
// picture. A second test runs the game headless, where the screenshot command has to fail and
// leave no file.
struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    std::array<int, 3> at(int x, int y) const {
        // Rows run from the top with four bytes a pixel: in a 1280-wide picture (2, 1) starts at
        // byte (1 * 1280 + 2) * 4 = 5128. There is no bounds check, so callers keep x and y inside
        // the picture.
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
    /// Mean colour of a rectangle given in fractions of the picture.
    std::array<double, 3> mean(double x0, double y0, double x1, double y1) const {
        std::array<double, 3> s{0, 0, 0};
        int n = 0;
        for (int y = int(y0 * h); y < int(y1 * h); ++y)
            for (int x = int(x0 * w); x < int(x1 * w); ++x, ++n) {
                auto c = at(x, y);
                for (int k = 0; k < 3; ++k) s[k] += c[k];
            }
        // A box too thin to hold a pixel has n = 0; dividing by at least 1 then gives black
        // instead of NaN.
        for (auto& v : s) v /= std::max(n, 1);
        return s;
    }
    /// Pixels in a box (pixels, clamped) for which `pred` holds.
    template <class P>
    int count(int cx, int cy, int halfW, int halfH, P pred) const {
        int n = 0;
        // The half sizes reach both ways from the centre, so 40 by 60 covers at most 80 x 120
        // pixels. A centre outside the picture shrinks or empties the box.
        for (int y = std::max(0, cy - halfH); y < std::min(h, cy + halfH); ++y)
            for (int x = std::max(0, cx - halfW); x < std::min(w, cx + halfW); ++x)
                if (pred(at(x, y))) ++n;
        return n;
    }
};

class RenderSmoke : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("sq_render_smoke_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs the script; returns the game's standard output.
    std::string play(const std::string& script, int& status) {
        const fs::path file = dir / "script.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game opens it.
        std::ofstream(file) << script;
        const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                                SQ_GAME_BINARY + "' --offscreen --data-dir '" + (dir / "data").string() +
                                "' --seed 7 --script '" + file.string() + "' 2>&1";
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        // Without a child process, status keeps the caller's -1, so the test's check for 0 fails.
        if (!p) return out;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        // pclose waits for the game to end, so the picture is written before the caller loads it.
        status = pclose(p);
        return out;
    }
    Image load(const fs::path& png) {
        Image img;
        int n = 0;
        // Asking for 4 channels makes stb convert the PNG to RGBA, the layout at() counts on; n
        // only receives the file's own channel count.
        unsigned char* data = stbi_load(png.string().c_str(), &img.w, &img.h, &n, 4);
        if (data) {
            img.px.assign(data, data + static_cast<std::size_t>(img.w) * img.h * 4);
            stbi_image_free(data);
        }
        return img;
    }
    fs::path dir;
};

// Gives the first output line that is a JSON object with this name, or null. Other text may stand
// between such lines, so parsing runs without exceptions and a line that is not JSON is skipped as
// a discarded value.
nlohmann::json findLine(const std::string& out, const std::string& name) {
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        std::string line = out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? out.size() : end + 1;
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("name", "") == name) return j;
    }
    return {};
}

}  // namespace

TEST_F(RenderSmoke, SandboxFrameShowsSkyGroundAndHero) {
    const fs::path png = dir / "frame.png";
    int status = -1;
    const std::string out = play("record skinSellect 4\nload Sandbox\nrun 1\nscreenshot " + png.string() +
                                     "\nprint-screen Hero\nprint-render\n",
                                 status);
    ASSERT_EQ(status, 0) << out;
    const Image img = load(png);
    ASSERT_EQ(img.w, 1280) << out;
    ASSERT_EQ(img.h, 720);

    // Not blank: plenty of different colours and contrast.
    std::vector<bool> seen(1 << 15, false);
    int distinct = 0;
    for (int y = 0; y < img.h; y += 2)
        for (int x = 0; x < img.w; x += 2) {
            auto c = img.at(x, y);
            // The top 5 bits of each channel make a 15-bit key, one slot of `seen`: (255, 128, 0)
            // gives 31 << 10 | 16 << 5 | 0 = 32256. Near shades thus count as one colour.
            int key = (c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3);
            if (!seen[key]) seen[key] = true, ++distinct;
        }
    EXPECT_GT(distinct, 400);

    // Sky at the top (blue over red), the ground lower down (earth: red over blue, grass: green on top).
    const auto sky = img.mean(0.3, 0.16, 0.7, 0.3);
    EXPECT_GT(sky[2], sky[0] + 15) << "sky " << sky[0] << "," << sky[1] << "," << sky[2];
    EXPECT_GT(sky[2], 150);
    const auto earth = img.mean(0.1, 0.8, 0.6, 0.92);
    EXPECT_GT(earth[0], earth[2] + 40) << "earth " << earth[0] << "," << earth[1] << "," << earth[2];
    const auto grass = img.mean(0.0, 0.66, 1.0, 0.72);
    EXPECT_GT(grass[1], grass[2] + 30) << "grass " << grass[0] << "," << grass[1] << "," << grass[2];

    // The hero where the camera puts him, in the worn skin (a purple one): its tunic around his
    // screen position, not in the same-sized patch of meadow beside him.
    const auto hero = findLine(out, "Hero");
    ASSERT_FALSE(hero.is_null()) << out;
    const int hx = int(hero["x"].get<double>()), hy = int(hero["y"].get<double>());
    EXPECT_GT(hx, 400);
    EXPECT_LT(hx, 880);
    // Purple means strong blue with green clearly lowest: (150, 90, 170) passes with differences
    // of 80 and 60, while a grey has differences of 0.
    auto tunic = [](const std::array<int, 3>& c) {
        return c[2] > 120 && c[2] - c[1] > 50 && c[0] - c[1] > 20;
    };
    const int onHero = img.count(hx, hy, 40, 60, tunic);
    // With hx above 400 this box stays inside the picture: hx = 401 covers columns 101 to 180.
    const int beside = img.count(hx - 260, hy, 40, 60, tunic);
    EXPECT_GT(onHero, 40) << "tunic pixels at the hero " << hx << "," << hy;
    EXPECT_LT(beside * 4, onHero);
}

TEST_F(RenderSmoke, ScreenshotNeedsARenderer) {
    int status = -1;
    // The quoted here-document becomes standard input, which `--script -` reads, and the shell
    // expands nothing in it.
    const std::string cmd = std::string("'") + SQ_GAME_BINARY + "' --headless --data-dir '" +
                            (dir / "data").string() + "' --script - 2>&1 <<'EOF'\nscreenshot " +
                            (dir / "x.png").string() + "\nEOF";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    std::string out;
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    status = pclose(p);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("error:"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}
