#pragma once
// The one HTTP request the game makes: a form post (fields sent as
// application/x-www-form-urlencoded) over libcurl. A post runs on a worker thread so that the
// game loop never waits on the network; its result is handed back on the game thread, in a
// frame, through the poster's Poll.
//
//   engine::PostForm(url, {{"package", id}, {"DeviceID", device}}, [](const FormPostResult& r) {...});

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct FormPostResult {
    /// The server answered with a 2xx status.
    bool ok = false;
    /// The HTTP status, 0 when no answer came.
    long status = 0;
    std::string body;
    /// Why it failed (transport error, timeout, cancel, or the status line), empty when ok.
    std::string error;
};

struct FormPostOptions {
    /// Seconds before it gives up (at least a millisecond); infinity waits as long as it takes.
    float timeoutSeconds = 10;
    /// The answer's body is cut after this many bytes.
    size_t maxBodyBytes = 1 << 20;
};

/// One post in flight, shared between its caller and its worker.
class FormPost {
public:
    bool Done() const { return done_.load(std::memory_order_acquire); }
    /// The outcome; meaningful once Done.
    FormPostResult Result() const;
    /// Asks the worker to give up; the post then ends with an error.
    void Cancel() { cancel_.store(true); }

private:
    friend class FormPoster;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    mutable std::mutex mutex_;
    FormPostResult result_;
};

class FormPoster {
public:
    using Callback = std::function<void(const FormPostResult&)>;

    FormPoster();
    /// Cancels what is still running and waits for its workers; their callbacks do not run.
    ~FormPoster();
    FormPoster(const FormPoster&) = delete;
    FormPoster& operator=(const FormPoster&) = delete;

    /// Starts a post and returns at once. `done` runs from a later Poll, unless `owner` was
    /// destroyed by then.
    std::shared_ptr<FormPost> Post(std::string url, FormFields fields, Callback done = {},
                                   FormPostOptions options = {}, const Object* owner = nullptr);
    /// Hands finished posts to their callbacks, on the calling thread.
    void Poll();
    /// Posts not yet handed back.
    size_t Pending() const { return jobs_.size(); }

private:
    struct Job {
        std::shared_ptr<FormPost> post;
        std::thread worker;
        Callback done;
        ObjectHandle owner;
        bool hasOwner = false;
    };
    std::vector<Job> jobs_;
};

/// The world's poster, polled before each frame's updates.
class NetSystem : public System {
public:
    int Order() const override { return -100; }
    /// A callback that throws is logged; the answers after it are handed over in the next frame.
    void PreUpdate() override { Guarded("the form poster", "an answer callback", [this] { poster_.Poll(); }); }
    FormPoster& Poster() { return poster_; }

private:
    FormPoster poster_;
};

/// Posts through the current world; `done` runs in a later frame.
std::shared_ptr<FormPost> PostForm(std::string url, FormFields fields, FormPoster::Callback done = {},
                                   FormPostOptions options = {});
/// The same, with a callback that is dropped once `owner` is destroyed.
std::shared_ptr<FormPost> PostForm(const Object& owner, std::string url, FormFields fields,
                                   FormPoster::Callback done, FormPostOptions options = {});

}  // namespace engine
