// The worker that rasterises pictures: every job asked for comes back, the finished pictures
// not taken yet never all stand in memory at once (a scene's load asks for all its pictures and
// takes none until it ends), and its processor time is told apart.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <set>

#include "engine/render/ImageFile.h"
#include "engine/render/RasterQueue.h"

using engine::RasterQueue;

TEST(RasterQueue, FinishedPicturesWaitingToBeTakenStayWithinTheHoldAndEveryJobComesBack) {
    const std::filesystem::path file =
        std::filesystem::path(RENDER_TEST_ASSETS) / "Resources/Shapes/Disc.svg";
    const engine::image::Info info = engine::image::ReadInfo(file);
    ASSERT_TRUE(info.ok);
    RasterQueue queue;
    ASSERT_TRUE(queue.Running());
    // Ten pictures of 9 MB: three hold as much as the queue keeps for the taker.
    constexpr int kJobs = 10, kSide = 1500;
    const size_t one = size_t{kSide} * kSide * 4;
    for (int i = 1; i <= kJobs; ++i) {
        RasterQueue::Job job;
        job.id = static_cast<uint64_t>(i);
        job.file = file;
        job.info = info;
        job.width = job.height = kSide;
        job.silhouette = i % 2 == 0;
        queue.Ask(std::move(job));
    }
    std::set<uint64_t> back;
    int rounds = 0;
    while (queue.Pending() > 0 && rounds < 100) {
        ++rounds;
        queue.Finish();  // as a load waiting for its pictures does
        size_t held = 0;
        for (RasterQueue::Done& d : queue.TakeDone()) {
            EXPECT_TRUE(d.error.empty()) << d.error;
            EXPECT_NE(d.picture, nullptr);
            EXPECT_EQ(d.silhouette != nullptr, d.id % 2 == 0);
            held += (d.picture ? one : 0) + (d.silhouette ? one : 0);
            back.insert(d.id);
            engine::image::FreeSurface(d.picture);
            engine::image::FreeSurface(d.silhouette);
        }
        // At most the hold, and the job the worker was on when it filled.
        EXPECT_LE(held, RasterQueue::kHeldBytes + 2 * one);
    }
    EXPECT_EQ(back.size(), static_cast<size_t>(kJobs));
    EXPECT_GT(rounds, 1);  // the hold was reached: the pictures came back in several takes
    // The worker's own processor time (what a frame's time leaves out): ten pictures of 2.25
    // million pixels are some of it.
    EXPECT_GT(queue.WorkerSeconds(), 0.005);
}
