#pragma once
#include "platform/pixel_image.hpp"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sb {

// Decodes picture files on a few threads of its own, so that the frame which first shows a
// question of many pictures does not decode them one after another. Used from one thread.
class DecodePool {
public:
    struct Job;

    // THREADS workers, at least one.
    explicit DecodePool(unsigned threads);
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    // Queues FILE for decoding.
    std::shared_ptr<Job> submit(std::filesystem::path file);
    // Whether JOB's result is there, so take() will not wait.
    bool ready(const Job& job);
    // JOB's result: waits while a worker decodes it, or decodes it here when none has begun.
    std::optional<PixelImage> take(Job& job);

    // One fewer than the cores (the main thread draws meanwhile), at least one and at most four.
    static unsigned defaultThreads();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace sb
