// SPDX-License-Identifier: MIT
#include "toolkit/save/save_writer.h"

#include <exception>

namespace toolkit {

// Feeds jobs from a queue to one worker thread, which calls the write function outside the lock so
// that submit need not wait for the disk. The outcomes gather in results_ until takeResults swaps
// them out. mutex_ guards the queue, the results and both flags; wake_ announces work or stopping,
// idle_ that nothing is queued or being written.
SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::submit(Job job) {
    ++submitted_;
    {
        std::lock_guard lock(mutex_);
        bool joined = false;
        // A job already being written has left the queue, so a newer one for its file lines up
        // behind it.
        for (Job& waiting : queue_)
            if (waiting.fileName == job.fileName) {
                job.hasBackup = job.hasBackup || waiting.hasBackup;
                waiting = std::move(job);
                joined = true;
                break;
            }
        if (!joined) queue_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void SaveWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<SaveWriter::Result> SaveWriter::takeResults() {
    std::lock_guard lock(mutex_);
    std::vector<Result> out;
    out.swap(results_);
    return out;
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing is left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set before unlocking, or waitIdle would take the empty queue for finished work during
        // the write.
        busy_ = true;
        lock.unlock();
        bool ok = false;
        try {
            ok = write_(job);
        } catch (const std::exception&) {
            ok = false;  // the write function reports its own failures; this keeps the thread alive
        }
        lock.lock();
        results_.push_back({std::move(job.fileName), job.generation, ok});
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace toolkit
