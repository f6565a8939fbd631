#include "host/common/SheetMaker.h"

#include "engine/assets/Pixels.h"
#include "engine/assets/SheetQueue.h"
#include "host/drive/OffscreenSurface.h"
#include "platform/Rasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>

namespace host {
namespace {

using namespace std::chrono_literals;

/// Runs each job at once, on the caller's thread.
struct AtOnce final : PixelWorkers {
    std::future<platform::Bitmap> start(Job job) override {
        // The future is ready before it is handed back. A job that throws does so out of `start`,
        // not through the future.
        std::promise<platform::Bitmap> pixels;
        pixels.set_value(job());
        return pixels.get_future();
    }
    int count() const override { return 2; }
};

/// Runs the jobs only when told to.
struct Later final : PixelWorkers {
    std::future<platform::Bitmap> start(Job job) override {
        // The reference lasts only until the vector grows, so the future is taken from it straight
        // away.
        std::packaged_task<platform::Bitmap()>& task = tasks.emplace_back(std::move(job));
        return task.get_future();
    }
    int count() const override { return 2; }
    void runAll() {
        // The list is emptied before the first job runs, so no job is run twice and a job may
        // start others.
        for (auto& task : std::exchange(tasks, {}))
            task();
    }

    std::vector<std::packaged_task<platform::Bitmap()>> tasks;
};

class SheetMakerTest : public ::testing::Test {
protected:
    SheetMakerTest() { queue.open(true); }

    /// A sheet that counts how often its pixels were asked for, and has none while `isReady` is false.
    engine::Ref<engine::Sheet> sheet(int& asked, const bool& isReady = ALWAYS) {
        // The counter and the flag are held by reference: a test can change the flag later, but
        // both must live as long as the sheet may be asked for pixels.
        auto made = engine::make<engine::Sheet>([&asked, &isReady](int /*sizeLimit*/) {
            ++asked;
            if (!isReady)
                throw platform::NotReady("not decoded yet");
            return engine::clearBitmap(4, 4);
        });
        queue.add(*made);
        return made;
    }

    /// One of four bytes a pixel and at least `bytes` of them.
    engine::Ref<engine::Sheet> sheetOf(std::size_t bytes, int& asked) {
        // The extra pixel makes up for rounding down: 1024 bytes give a side of 17, or 1156 bytes.
        const int side = static_cast<int>(std::sqrt(double(bytes) / 4)) + 1;
        auto made = engine::make<engine::Sheet>([&asked, side](int /*sizeLimit*/) {
            ++asked;
            return engine::clearBitmap(side, side);
        });
        queue.add(*made);
        return made;
    }

    // A named constant, since the sheets keep a reference to it. A plain `true` as the default
    // would be gone after the call.
    static constexpr bool ALWAYS = true;
    // Comes before the renderer, which needs a context from its making to its end.
    OffscreenSurface surface{16, 16};
    engine::Renderer renderer;
    engine::SheetQueue queue;
};

TEST_F(SheetMakerTest, MakesOneSheetACallWhenTheBudgetIsSpentAndAllInTheirOrder) {
    AtOnce atOnce;
    for (PixelWorkers* workers : {static_cast<PixelWorkers*>(nullptr), static_cast<PixelWorkers*>(&atOnce)}) {
        int first = 0, second = 0, third = 0;
        const auto sheets = {sheet(first), sheet(second), sheet(third)};
        SheetMaker maker(queue, workers);
        // Even with no time to spend, a call makes one sheet, or the queue would never empty.
        maker.work(renderer, 0s);
        EXPECT_EQ(first, 1);
        EXPECT_TRUE(queue.isWaiting());
        // More calls than there are sheets left, so a call with nothing to do is tried as well.
        for (int call = 0; call < 3; ++call)
            maker.work(renderer, 0s);
        EXPECT_FALSE(queue.isWaiting());
        EXPECT_EQ(first + second + third, 3) << "each sheet is made once";
        for (const auto& made : sheets)
            EXPECT_TRUE(made->gpuImage);
    }
}

TEST_F(SheetMakerTest, ASheetWhoseDrawingsAreNotReadyWaitsForALaterCall) {
    int first = 0, second = 0;
    bool isReady = false;
    const auto waiting = sheet(first, isReady), next = sheet(second);
    SheetMaker maker(queue, nullptr);
    // The first sheet throws NotReady, which must not escape from `work` or cost the sheet its
    // place.
    maker.work(renderer, 1s);
    EXPECT_FALSE(waiting->gpuImage);
    EXPECT_EQ(second, 0) << "the sheets keep their order";
    isReady = true;
    maker.work(renderer, 1s);
    EXPECT_TRUE(waiting->gpuImage);
    EXPECT_TRUE(next->gpuImage);
    EXPECT_FALSE(queue.isWaiting());
}

TEST_F(SheetMakerTest, WithoutWorkersTheDrawingsOfTheSheetThatWaitsAndOfTheNextAreExpected) {
    std::array<int, 3> made{}, expected{};
    bool isReady = false;
    std::vector<engine::Ref<engine::Sheet>> sheets;
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Both are variables, so the sheet refers to `isReady` itself and sees it change below.
        sheets.push_back(sheet(made[i], i == 0 ? isReady : ALWAYS));
        sheets.back()->expect = [&expected, i] { ++expected[i]; };
    }
    SheetMaker maker(queue, nullptr);
    maker.work(renderer, 1s);
    // The sheet that waits and the one behind it are expected, but not the third.
    EXPECT_EQ(expected, (std::array{1, 1, 0}));
    isReady = true;
    maker.work(renderer, 0s);
    // The first sheet was asked twice, once in vain. With no budget left the second isn't made,
    // only expected again, now along with the third.
    EXPECT_EQ(made, (std::array{2, 0, 0}));
    EXPECT_EQ(expected, (std::array{1, 2, 1})) << "a sheet that is made is expected no more";
}

TEST_F(SheetMakerTest, WithoutWorkersALargeSheetGoesToTheGpuInTheCallAfterTheOneThatMadeIt) {
    int large = 0, small = 0;
    // The small sheet shows whether a call stops after a large one.
    const auto first = sheetOf(engine::Renderer::LARGE_SHEET, large), next = sheetOf(1024, small);
    SheetMaker maker(queue, nullptr);
    maker.work(renderer, 1s);
    EXPECT_EQ(large, 1);
    EXPECT_FALSE(first->gpuImage);
    EXPECT_EQ(small, 0) << "nor does that call go on to the next";
    maker.work(renderer, 1s);
    EXPECT_TRUE(first->gpuImage);
    EXPECT_TRUE(next->gpuImage);
    EXPECT_EQ(large, 1) << "its pixels are made once";

    // A frame that needs a large sheet between its turns takes the pixels that were made for it.
    int needed = 0;
    const auto shown = sheetOf(engine::Renderer::LARGE_SHEET, needed);
    maker.work(renderer, 1s);
    // The renderer is asked directly, before the queue gets to it. The count of 1 shows that it
    // used the pixels already made.
    renderer.upload(*shown);
    EXPECT_TRUE(shown->gpuImage);
    EXPECT_EQ(needed, 1);
}

TEST_F(SheetMakerTest, PixelsThatComeForASheetThatLeftTheQueueAreDropped) {
    int first = 0, second = 0;
    const auto dropped = sheet(first), kept = sheet(second);
    Later later;
    SheetMaker maker(queue, &later);
    // Only starts the jobs. Their pixels don't exist until `runAll`.
    maker.work(renderer, 1s);
    // Removed while its job is still to run, so pixels will come for a sheet that nobody waits
    // for.
    queue.remove(*dropped);
    later.runAll();
    maker.work(renderer, 1s);
    EXPECT_FALSE(dropped->gpuImage);
    EXPECT_TRUE(kept->gpuImage);

    queue.add(*dropped);
    // Again takes two calls, one to start the new job and one to upload what it made.
    maker.work(renderer, 1s);
    later.runAll();
    maker.work(renderer, 1s);
    EXPECT_TRUE(dropped->gpuImage) << "asked for again, it is made again";
}

} // namespace
} // namespace host
