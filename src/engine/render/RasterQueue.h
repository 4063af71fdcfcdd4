#pragma once
// RasterQueue: pictures rasterised on a worker thread, so that a picture asked for at a new size
// in the middle of play (drawn larger, a zoom ahead) never holds a frame up. The worker reads the
// file, rasterises it at the size asked, converts it to RGBA and, when asked, makes its white
// silhouette; the
// main thread takes the finished pictures at the start of a frame and hands them to the device
// (the device is only ever touched on the main thread). Finished pictures not taken yet hold at
// most about kHeldBytes: past that the worker waits for them to be taken (a scene's load asks for
// all its pictures at once and takes none until it ends: they all stood in memory beside the
// device copies made from them).

#include <condition_variable>
#include <ctime>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

struct SDL_Thread;

namespace engine {

class RasterQueue {
public:
    struct Job {
        uint64_t id = 0;
        std::filesystem::path file;
        image::Info info;
        int width = 0, height = 0;
        bool silhouette = false;  // make its white silhouette too
    };
    /// A finished job: the picture and its silhouette when asked for (SDL_Surface*, owned by the
    /// taker: free them with image::FreeSurface), or nullptr and the error.
    struct Done {
        uint64_t id = 0;
        void* picture = nullptr;
        void* silhouette = nullptr;
        bool opaque = false;
        std::string error;
    };

    /// What the finished pictures not taken yet may hold before the worker waits.
    static constexpr size_t kHeldBytes = size_t{24} << 20;

    RasterQueue();
    /// Stops the worker after the job it is on; what was not taken is freed.
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    void Ask(Job job);
    /// The jobs finished since the last call, in the order they were asked.
    std::vector<Done> TakeDone();
    /// Waits until every job asked for is finished, or until the finished ones hold kHeldBytes:
    /// then what is done is taken and Finish called again (while Pending()), so that a scene that
    /// must be complete now never holds all its pictures twice.
    void Finish();
    /// False when no thread could be made: nothing asked for would be done.
    bool Running() const { return worker_ != nullptr; }
    /// Jobs asked for and not yet taken.
    size_t Pending() const;
    /// The processor time the worker has spent, in seconds (0 before it starts): it runs beside
    /// the frames, so a frame's own time leaves it out.
    double WorkerSeconds() const;

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    size_t held_ = 0;  // the bytes of done_'s pictures
    bool busy_ = false;
    bool stop_ = false;
    // An SDL thread, so that what SDL keeps per thread (its error text) goes with it.
    SDL_Thread* worker_ = nullptr;
    clockid_t workerClock_{};  // its processor time's clock, once it has started
    bool clockKnown_ = false;
};

}  // namespace engine
