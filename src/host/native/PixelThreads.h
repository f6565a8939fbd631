#pragma once

#include "host/common/SheetMaker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace host {

/// A few threads, below the main one in priority, that make pixels in the order in which they are asked.
class PixelThreads final : public PixelWorkers {
public:
    PixelThreads();
    /// Drops the jobs that no thread has begun, and waits for the others.
    ~PixelThreads() override;
    PixelThreads(const PixelThreads&) = delete;
    PixelThreads& operator=(const PixelThreads&) = delete;

    std::future<platform::Bitmap> start(Job job) override;
    int count() const override { return static_cast<int>(_threads.size()); }

private:
    void serve();

    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::deque<std::packaged_task<platform::Bitmap()>> _jobs;
    bool _isClosing = false;
    std::vector<std::thread> _threads;
};

} // namespace host
