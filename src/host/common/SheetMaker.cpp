#include "host/common/SheetMaker.h"

#include "platform/Rasterizer.h"

#include <algorithm>

namespace host {

SheetMaker::~SheetMaker() {
    for (Job& job : _jobs) {
        if (job.pixels.valid())
            job.pixels.wait();
    }
}

void SheetMaker::work(engine::Renderer& renderer, Clock::duration budget) {
    const Clock::time_point deadline = Clock::now() + budget;
    bool hasTakenOne = false;
    const auto mayGoOn = [&] { return !hasTakenOne || Clock::now() < deadline; };

    if (!_workers) {
        try {
            for (; _queue.isWaiting() && mayGoOn(); hasTakenOne = true)
                renderer.uploadInTurns(*_queue.waiting().front().get());
        } catch (const platform::NotReady&) {
            // A host that decodes its drawings as they are asked for has them for a later frame, and a large sheet
            // goes to the GPU in the frame after the one that made its pixels.
        }
        expectNext();
        return;
    }

    startJobs(renderer);
    for (auto job = _jobs.begin(); job != _jobs.end() && mayGoOn();) {
        if (job->pixels.wait_for(Clock::duration::zero()) != std::future_status::ready) {
            ++job;
            continue;
        }
        const platform::Bitmap pixels = job->pixels.get();
        // A sheet that was let go while its pixels were made is not wanted now.
        if (job->sheet && _queue.contains(*job->sheet.get()))
            renderer.upload(*job->sheet.get(), pixels);
        job = _jobs.erase(job);
        hasTakenOne = true;
    }
    startJobs(renderer);
}

void SheetMaker::expectNext() {
    const std::deque<engine::Handle<engine::Sheet>>& waiting = _queue.waiting();
    const auto end = waiting.begin() + std::min(LOOK_AHEAD, std::ssize(waiting));
    for (auto sheet = waiting.begin(); sheet != end; ++sheet) {
        if ((*sheet)->expect)
            (*sheet)->expect();
    }
}

void SheetMaker::startJobs(const engine::Renderer& renderer) {
    for (const engine::Handle<engine::Sheet>& sheet : _queue.waiting()) {
        if (std::ssize(_jobs) >= _workers->count())
            return;
        const bool isStarted =
            std::any_of(_jobs.begin(), _jobs.end(), [&](const Job& job) { return job.sheet.get() == sheet.get(); });
        if (!isStarted)
            _jobs.push_back({sheet, _workers->start(std::bind(sheet->makePixels, renderer.sizeLimit()))});
    }
}

} // namespace host
