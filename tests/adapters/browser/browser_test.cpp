// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "adapters/browser/desktop_browser.h"
#include "adapters/browser/recording_browser.h"
#include "adapters/review/browser_review_client.h"
#include "engine/core/engine.h"

using namespace engine;
using namespace adapters;
namespace fs = std::filesystem;

namespace {

// Checks which addresses Browser accepts, how DesktopBrowser passes one to an external opener
// program, and how BrowserReviewClient turns a granted review flow into an opened page. The opener
// test writes a small shell script to play the opener and reads back from a file what the script
// received. The review test starts no program: it compares the opened list of a RecordingBrowser
// with the address that should have been shown.
TEST(Browser, AcceptsOnlyAbsoluteHttpAddresses) {
    for (const char* ok :
         {"https://spirit-quest.example/privacy", "HTTP://a.example", "https://h/p?q=1&r=$(x);y"})
        EXPECT_TRUE(Browser::acceptable(ok)) << ok;
    // The refused forms are empty text, another scheme, a missing host, a space or line break
    // inside, and a leading dash, which a command line program could take for an option.
    for (const char* bad :
         {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https:///path",
          "https://a.example/ b", "https://a.example/\n", "-https://a.example", "mailto:x@y"})
        EXPECT_FALSE(Browser::acceptable(bad)) << bad;
}

TEST(Browser, HandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
    // The process id keeps test runs that share the temp directory apart.
    fs::path dir = fs::temp_directory_path() / ("sq-browser-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "opener.sh", out = dir / "args.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    ::chmod(script.c_str(), 0700);
    fs::path marker = dir / "pwned";
    // A shell expands ${IFS} to whitespace, so the address carries a working touch command without
    // the space that acceptable() refuses. A shell that parsed it would create the marker file.
    std::string url =
        "https://a.example/?q=$(touch${IFS}" + marker.string() + ");`touch${IFS}" + marker.string() + "`&x|y";

    DesktopBrowser browser(script.string());
    ASSERT_EQ(browser.openAndWait(url), 0);
    std::ifstream in(out);
    std::string argc, arg;
    std::getline(in, argc);
    std::getline(in, arg);
    EXPECT_EQ(argc, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(marker)) << "nothing in the address ran";
    // Both a refused address and an opener that does not exist are reported as -1.
    EXPECT_EQ(browser.openAndWait("file:///etc/passwd"), -1);
    EXPECT_EQ(DesktopBrowser((dir / "missing").string()).openAndWait("https://a.example"), -1);
    fs::remove_all(dir);
}

}  // namespace

namespace {
TEST(Review, AGrantedFlowOpensTheStorePageAndAnErrorShowsNothing) {
    Engine e;
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    auto& browser = e.addSystem<RecordingBrowser>();
    for (std::string url : {"https://store.example/review", "", "file:///x"}) {
        BrowserReviewClient review(browser, url);
        browser.opened.clear();
        bool answered = false;
        review.requestReviewFlow([&](bool ok, const ReviewFlow& flow) {
            answered = true;
            if (ok) review.launchReviewFlow(flow);
        });
        review.step(EngineSystem::Phase::Input, e);
        EXPECT_TRUE(answered);
        // rfind with position 0 is a prefix test, so the first address expects one opened page and
        // the other two expect none.
        EXPECT_EQ(browser.opened,
                  url.rfind("https", 0) == 0 ? std::vector<std::string>{url} : std::vector<std::string>{})
            << url;
    }
}
}  // namespace
