#include "host/native/PixelThreads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace host {
namespace {

/// Most sheets take tens of milliseconds, so a few threads make the start-up's in a fraction of a second, and more
/// would only crowd the cores that the graphics driver draws with.
constexpr unsigned MOST_THREADS = 4;
/// A frame on the main thread comes first.
constexpr int NICENESS = 5;

} // namespace

PixelThreads::PixelThreads() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_THREADS);
    for (unsigned i = 0; i < count; ++i)
        _threads.emplace_back([this] { serve(); });
}

PixelThreads::~PixelThreads() {
    {
        const std::scoped_lock lock(_mutex);
        _isClosing = true;
        _jobs.clear();
    }
    _hasWork.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

std::future<platform::Bitmap> PixelThreads::start(Job job) {
    std::packaged_task<platform::Bitmap()> task(std::move(job));
    std::future<platform::Bitmap> pixels = task.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(task));
    }
    _hasWork.notify_one();
    return pixels;
}

void PixelThreads::serve() {
    // On Linux a thread has a niceness of its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICENESS);
    for (;;) {
        std::packaged_task<platform::Bitmap()> task;
        {
            std::unique_lock lock(_mutex);
            _hasWork.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
            if (_isClosing)
                return;
            task = std::move(_jobs.front());
            _jobs.pop_front();
        }
        task();
    }
}

} // namespace host
