// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace toolkit {

/// Writes save files on a thread of its own, so that a save costs the frame only the hand-over
/// of its bytes. Jobs are written one at a time in the order they were handed over. A file
/// handed over again while its earlier job still waits replaces that job's bytes in its place in
/// the line: the latest state always wins, and no older state is written after a newer one.
/// Destroying the writer writes every job still waiting before the thread ends, so a game that
/// quits keeps its last save.
///
/// Every call is made from one thread (the main thread); only the write function runs on the
/// writer's thread.
class SaveWriter {
  public:
    struct Job {
        std::string fileName;
        std::vector<std::uint8_t> bytes;  ///< already scrambled
        bool hasBackup = false;           ///< joined jobs keep the backup when either asked for it
        std::string key;                  ///< the device key, for reading the file back
        std::uint64_t generation = 0;     ///< the caller's count of the file's hand-overs
    };
    struct Result {
        std::string fileName;
        std::uint64_t generation = 0;
        bool ok = false;
    };
    /// Performs one job on the writer's thread; false when the write failed (it logs why).
    using WriteFn = std::function<bool(const Job&)>;

    explicit SaveWriter(WriteFn write);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Queues the job (or joins it with the file's waiting one) and returns at once. The thread
    /// starts with the first job.
    void submit(Job job);
    /// Blocks until every job handed over so far has been written.
    void waitIdle();
    /// Results of the jobs written since the last call, oldest first.
    std::vector<Result> takeResults();
    /// Jobs handed over so far, joined ones included.
    std::uint64_t submitted() const { return submitted_; }

  private:
    void run();

    WriteFn write_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Result> results_;
    bool busy_ = false, stop_ = false;
    std::uint64_t submitted_ = 0;
    std::thread thread_;
};

}  // namespace toolkit
