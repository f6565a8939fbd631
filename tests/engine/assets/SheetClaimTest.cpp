/*
 * Tests how claims count the sheets they hold, ask for them through the queue and drop their
 * pixels with the last claim. No picture is ever made: makePixels() plants an empty GpuImage, and
 * a sheet that has been let go shows by losing it.
 */
#include "engine/assets/SheetClaim.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SheetClaimTest : public ::testing::Test {
protected:
    SheetClaimTest() { queue.open(true); }

    static Ref<Sheet> sheet() {
        // Throws if called, so a test fails if a claim or the queue makes pixels by itself.
        return make<Sheet>([](int /*sizeLimit*/) -> platform::Bitmap { throw std::logic_error("not made here"); });
    }
    static void makePixels(const std::vector<Ref<Sheet>>& sheets) {
        for (const Ref<Sheet>& made : sheets)
            made->gpuImage = std::make_unique<GpuImage>();
    }

    SheetQueue queue;
    const Ref<Sheet> shared = sheet(), first = sheet(), second = sheet(), unclaimed = sheet();
};

TEST_F(SheetClaimTest, AsksAheadAndLetsGoOnlyOfWhatNoOtherClaimHolds) {
    // "first" is listed twice but must count once, or the single release below wouldn't free it.
    SheetClaim one(queue, {shared, first, first});
    SheetClaim other(queue, {shared, second});
    EXPECT_EQ(queue.waiting().size(), 3u) << "each sheet waits once";
    makePixels({shared, first, second, unclaimed});

    one.release();
    EXPECT_FALSE(first->gpuImage);
    EXPECT_TRUE(shared->gpuImage) << "still claimed";
    // Assigning an empty claim lets go of the old one, just as release() does.
    other = {};
    EXPECT_FALSE(shared->gpuImage);
    EXPECT_FALSE(second->gpuImage);
    EXPECT_TRUE(unclaimed->gpuImage);
    one.release();
    EXPECT_EQ(shared->claims, 0) << "a claim lets go once";
}

TEST_F(SheetClaimTest, TheNextClaimKeepsWhatItSharesWithTheOneThatItReplaces) {
    SheetClaim shown(queue, {shared, first});
    makePixels({shared, first});
    // The new claim exists before the old one lets go, so the count of "shared" never falls to
    // zero and its pixels stay.
    shown = SheetClaim(queue, {shared, second});
    EXPECT_TRUE(shared->gpuImage);
    EXPECT_FALSE(first->gpuImage);
    ASSERT_EQ(queue.waiting().size(), 1u);
    EXPECT_EQ(queue.waiting().front().get(), second.get());
}

TEST_F(SheetClaimTest, AClaimThatTakesAnotherOverCountsEachSheetOnce) {
    SheetClaim both(queue, {shared, first});
    // Both claims hold "shared". Once joined they count it once, so one release is enough to free
    // it.
    both.add(SheetClaim(queue, {shared, second}));
    makePixels({shared, first, second});
    EXPECT_EQ(shared->claims, 1);
    both.release();
    EXPECT_FALSE(shared->gpuImage);
    EXPECT_FALSE(second->gpuImage);
}

TEST_F(SheetClaimTest, ASheetThatIsLetGoWhileItWaitsLeavesTheQueue) {
    {
        // The claim ends with the block, when "first" has its pixels and "second" is still
        // waiting. Neither may stay in the queue.
        const SheetClaim claim(queue, {first, second});
        makePixels({first});
    }
    EXPECT_FALSE(queue.isWaiting());
    {
        const SheetClaim claim(queue, {sheet(), second});
        // The first sheet is gone with its atlas.
    }
    EXPECT_FALSE(queue.isWaiting());
}

} // namespace
} // namespace engine
