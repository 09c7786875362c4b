// SPDX-License-Identifier: MIT
#include "toolkit/save/save_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using toolkit::SaveWriter;

namespace {

// A disk that holds every write until the test opens it, and remembers what was written.
struct GatedDisk {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int started = 0;
    bool timedOut = false;
    std::vector<std::string> written;  ///< "file:bytes"
    bool failNext = false;

    SaveWriter::WriteFn fn() {
        return [this](const SaveWriter::Job& job) {
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            // A write that is never let through gives up after a while, so that a writer that
            // blocks its caller fails the test instead of hanging it.
            if (!changed.wait_for(lock, std::chrono::seconds(5), [this] { return open; })) timedOut = true;
            written.push_back(job.fileName + ":" + std::string(job.bytes.begin(), job.bytes.end()));
            const bool ok = !failNext;
            failNext = false;
            return ok;
        };
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void waitStarted(int n) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started >= n; });
    }
};

SaveWriter::Job job(const std::string& file, const std::string& bytes, std::uint64_t generation) {
    SaveWriter::Job j;
    j.fileName = file;
    j.bytes.assign(bytes.begin(), bytes.end());
    j.generation = generation;
    return j;
}

}  // namespace

TEST(SaveWriter, HandsOverAtOnceWritesInOrderAndTheLatestStateOfAFileWins) {
    GatedDisk disk;
    SaveWriter writer(disk.fn());
    writer.submit(job("a", "1", 1));
    disk.waitStarted(1);  // "a:1" is being written and holds the writer
    writer.submit(job("a", "2", 2));
    writer.submit(job("b", "1", 1));
    writer.submit(job("a", "3", 3));  // joins "a:2", which never reaches the disk
    writer.submit(job("a", "4", 4));
    disk.release();
    writer.waitIdle();
    EXPECT_FALSE(disk.timedOut) << "a hand-over waited for the disk";
    EXPECT_EQ(disk.written, (std::vector<std::string>{"a:1", "a:4", "b:1"}));
    EXPECT_EQ(writer.submitted(), 5u);
    auto results = writer.takeResults();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].fileName, "a");
    EXPECT_EQ(results[1].generation, 4u);
    EXPECT_TRUE(results[1].ok);
    EXPECT_TRUE(writer.takeResults().empty());
}

TEST(SaveWriter, ReportsAFailedWrite) {
    GatedDisk disk;
    disk.release();
    disk.failNext = true;
    SaveWriter writer(disk.fn());
    writer.submit(job("a", "1", 7));
    writer.waitIdle();
    auto results = writer.takeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].generation, 7u);
}

TEST(SaveWriter, DestroyingItWritesWhatIsStillWaiting) {
    GatedDisk disk;
    std::thread opener;
    {
        SaveWriter writer(disk.fn());
        writer.submit(job("a", "1", 1));
        disk.waitStarted(1);
        writer.submit(job("a", "2", 2));
        writer.submit(job("b", "1", 1));
        opener = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            disk.release();
        });
    }  // the game quits here, with "a:2" and "b:1" still waiting
    opener.join();
    EXPECT_EQ(disk.written, (std::vector<std::string>{"a:1", "a:2", "b:1"}));
}
