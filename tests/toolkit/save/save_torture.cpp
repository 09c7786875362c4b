// SPDX-License-Identifier: MIT
// Kills a saving child process with SIGKILL at random moments, then loads. The child hands
// bursts of saves to the writer (later ones of a burst join the waiting one) and reports each
// save it hands over and each one the writer has finished. Every load must give a save between
// the last finished one and the last handed over, never an older one, and never report a
// damaged file. Usage: test_save_torture KILLS [SEED]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "adapters/storage/data_folder.h"
#include "engine/core/log.h"
#include "toolkit/save/save_game_manager.h"

namespace {

// A record of a few kilobytes, like the progress record with long lists.
struct CounterHolder : toolkit::ISaveData {
    long n = 0;
    bool changed = false;
    bool valid = true;
    adapters::json::Json GetData() const override {
        return {{"n", n}, {"pad", std::string(3000, static_cast<char>('a' + n % 26))}};
    }
    void SetData(const std::string& data) override {
        n = 0;
        valid = true;
        if (data.empty()) return;
        auto j = adapters::json::Json::parse(data, nullptr, false);
        if (!j.is_object() || !j["n"].is_number_integer() || !j["pad"].is_string()) {
            valid = false;
            return;
        }
        n = j["n"].get<long>();
        valid = j["pad"].get<std::string>() == std::string(3000, static_cast<char>('a' + n % 26));
    }
    void OnAllDataLoaded() override {}
    void RegisterSaveData() override {}
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool c) override { changed = c; }
};

// A message of the child: a save handed over (positive) or finished (negative).
void tell(int out, long message) {
    if (::write(out, &message, sizeof message) != sizeof message) ::_exit(3);
}

[[noreturn]] void child(long start, int out, unsigned seed) {
    toolkit::SaveGameManager store;
    CounterHolder h;
    store.RegisterMandatoryData("Counter", h);
    std::mt19937 rng(seed);
    for (long i = start + 1;;) {
        const int burst = std::uniform_int_distribution<int>(1, 4)(rng);
        for (int b = 0; b < burst; ++b, ++i) {
            // Announce the save before handing it over: the parent then knows what may be on disk.
            tell(out, i);
            h.n = i;
            h.changed = true;
            store.Save(true, true, true);
        }
        store.WaitForWrites();
        if (h.changed) ::_exit(4);  // a save failed
        tell(out, -(i - 1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 60;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : std::random_device{}();
    std::mt19937 rng(seed);
    engine::Log::setConsole(false);
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("sq-torture-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(folder);
    adapters::DataFolder::setPath(folder);

    toolkit::SaveGameManager reader;
    CounterHolder loaded;
    reader.RegisterMandatoryData("Counter", loaded);
    long value = 0;
    int failures = 0;
    for (int k = 0; k < kills && failures == 0; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) return 2;
        pid_t pid = ::fork();
        if (pid < 0) return 2;
        if (pid == 0) {
            ::close(fds[0]);
            child(value, fds[1], static_cast<unsigned>(rng()));
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        long handed = value, finished = value, got;
        while (::read(fds[0], &got, sizeof got) == sizeof got)
            (got > 0 ? handed : finished) = got > 0 ? got : -got;
        ::close(fds[0]);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::fprintf(stderr, "kill %d: the child ended other than by the kill (status %d)\n", k, status);
            ++failures;
            break;
        }
        engine::Log::clearLines();
        reader.Load(true, false, false);
        const bool errorLogged = !engine::Log::lines().empty();
        const bool ok = loaded.valid && !errorLogged && loaded.n >= finished && loaded.n <= handed;
        if (!ok) {
            std::fprintf(stderr,
                         "kill %d: loaded %ld (valid %d, error logged %d); saves finished up to %ld, handed "
                         "over up to %ld\n",
                         k, loaded.n, loaded.valid, errorLogged, finished, handed);
            ++failures;
        }
        value = loaded.n;
    }
    std::filesystem::remove_all(folder);
    std::printf("%d kills, seed %u, last record %ld, %d failures\n", kills, seed, value, failures);
    return failures == 0 ? 0 : 1;
}
