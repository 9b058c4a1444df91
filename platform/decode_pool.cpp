#include "platform/decode_pool.hpp"

#include "platform/png_decoder.hpp"

#include <algorithm>

namespace sb {

struct DecodePool::Job {
    std::filesystem::path file;
    bool started = false;  // by a worker or by take()
    bool done = false;
    std::optional<PixelImage> result;
};

DecodePool::DecodePool(unsigned threads) {
    for (unsigned i = 0; i < std::max(1u, threads); ++i) workers_.emplace_back([this] { work(); });
}

DecodePool::~DecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& t : workers_) t.join();
}

unsigned DecodePool::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

std::shared_ptr<DecodePool::Job> DecodePool::submit(std::filesystem::path file) {
    auto job = std::make_shared<Job>();
    job->file = std::move(file);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    queued_.notify_one();
    return job;
}

bool DecodePool::ready(const Job& job) {
    std::lock_guard lock(mutex_);
    return job.done;
}

std::optional<PixelImage> DecodePool::take(Job& job) {
    std::unique_lock lock(mutex_);
    if (!job.started) {
        // Still queued: decoding it here is sooner than waiting for a worker; workers skip it.
        job.started = true;
        lock.unlock();
        return decodePng(job.file);
    }
    finished_.wait(lock, [&] { return job.done; });
    return std::move(job.result);
}

void DecodePool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        if (job->started) continue;
        job->started = true;
        lock.unlock();
        std::optional<PixelImage> decoded = decodePng(job->file);
        lock.lock();
        job->result = std::move(decoded);
        job->done = true;
        finished_.notify_all();
    }
}

}  // namespace sb
