#pragma once

#include "engine/assets/SheetQueue.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <functional>
#include <future>
#include <vector>

namespace host {

/// Threads on which pixels can be made while the frames go on.
class PixelWorkers {
public:
    using Job = std::function<platform::Bitmap()>;

    virtual ~PixelWorkers() = default;
    /// The future holds the pixels, or what the job threw.
    virtual std::future<platform::Bitmap> start(Job job) = 0;
    /// How many jobs are worth keeping under way at once.
    virtual int count() const = 0;
};

/// Makes the sheets of a runtime's queue between frames, in the order in which they were added: their pixels on the
/// workers where the host has some, else here, and their upload here. A frame gives it a budget of time; it takes at
/// least one sheet a frame, and starts no further one once the budget is spent. Pixels that come for a sheet that has
/// left the queue meanwhile are dropped.
///
/// Without workers, what the next few waiting sheets are made of is expected at the end of each call, so that a host
/// that decodes drawings or pictures as they are asked for decodes them while the frames go on, rather than in turn
/// with them.
class SheetMaker {
public:
    using Clock = std::chrono::steady_clock;

    /// The sheet that waits and the one after it: enough to have the next one's drawings decoded by its turn, and
    /// few, since a decoded drawing can take more memory than the sheet made of it.
    static constexpr std::ptrdiff_t LOOK_AHEAD = 2;

    SheetMaker(engine::SheetQueue& queue, PixelWorkers* workers) : _queue(queue), _workers(workers) {}
    /// Waits for what the workers are still making.
    ~SheetMaker();
    SheetMaker(const SheetMaker&) = delete;
    SheetMaker& operator=(const SheetMaker&) = delete;

    /// Throws AssetError for a sheet whose pixels can't be made. A sheet whose drawings are not ready yet stops the
    /// work until the next call.
    void work(engine::Renderer& renderer, Clock::duration budget);

private:
    struct Job {
        engine::Handle<engine::Sheet> sheet;
        std::future<platform::Bitmap> pixels;
    };

    void startJobs(const engine::Renderer& renderer);
    void expectNext();

    engine::SheetQueue& _queue;
    PixelWorkers* _workers;
    /// Oldest first.
    std::vector<Job> _jobs;
};

} // namespace host
