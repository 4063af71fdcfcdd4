/*
 * Sends form posts with libcurl, one thread per post, and brings the answers back to the thread
 * that polls. Post starts a worker that does the whole transfer in Run, stores the result under
 * the post's mutex and then raises done_; Poll later joins that worker and runs the callback. The
 * job list has no lock, so Post and Poll must be called from one thread.
 */
#include "engine/net/FormPost.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

namespace {

void InitCurlOnce() {
    // The static runs its initialiser once, even if several threads arrive together; FormPoster's
    // constructor calls this before it can start a worker.
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialised;
}

struct Transfer {
    const std::atomic<bool>* cancel;
    std::string body;
    size_t maxBody;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    size_t room = t->maxBody > t->body.size() ? t->maxBody - t->body.size() : 0;
    t->body.append(data, std::min(n, room));
    // Claims the whole chunk even when it was cut: a smaller count makes libcurl fail the transfer
    // with a write error, so a long answer would end as a failure.
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;  // non-zero aborts
}

std::string Encode(CURL* curl, const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        // Escaping keeps a '&' or '=' inside a field from splitting the form: the value "1&2" is
        // sent as "1%262".
        char* n = curl_easy_escape(curl, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(curl, value.data(), static_cast<int>(value.size()));
        out += n ? n : "";
        out += '=';
        out += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return out;
}

/// Whole milliseconds for libcurl: at least 1; 0 (no limit) for a time too long to count.
long TimeoutMs(float seconds) {
    double ms = static_cast<double>(seconds) * 1000;
    // Written as a negation so that NaN lands here too, with zero, negatives and times such as
    // 0.0004 s (0.4 ms); passing 0 on would mean no limit.
    if (!(ms >= 1)) return 1;
    if (ms >= 1e12) return 0;  // about 30 years
    return static_cast<long>(ms);
}

FormPostResult Run(const std::string& url, const FormFields& fields, const FormPostOptions& options,
                   const std::atomic<bool>& cancel) {
    FormPostResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "libcurl could not start a request";
        return result;
    }
    Transfer transfer{&cancel, {}, options.maxBodyBytes};
    std::string form = Encode(curl, fields);
    long timeoutMs = TimeoutMs(options.timeoutSeconds);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required off the main thread
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // The size has to be set before COPYPOSTFIELDS, which copies the data at once and would
    // otherwise measure it with strlen.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    CURLcode code = curl_easy_perform(curl);
    // Has to come before the cleanup, which frees the handle; the status stays 0 when no answer
    // came.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    result.body = std::move(transfer.body);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "cancelled";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT) result.error = "timed out: " + result.error;
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "the server answered " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

}  // namespace

FormPostResult FormPost::Result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

FormPoster::FormPoster() { InitCurlOnce(); }

FormPoster::~FormPoster() {
    // All are cancelled before the first join, so the workers wind down side by side rather than
    // one after another.
    for (Job& job : jobs_) job.post->Cancel();
    for (Job& job : jobs_)
        if (job.worker.joinable()) job.worker.join();
}

std::shared_ptr<FormPost> FormPoster::Post(std::string url, FormFields fields, Callback done, FormPostOptions options,
                                           const Object* owner) {
    auto post = std::make_shared<FormPost>();
    Job job;
    job.post = post;
    job.done = std::move(done);
    if (owner) {
        // A handle instead of the pointer, as the owner may be gone when Poll asks; hasOwner tells
        // "no owner" from "owner destroyed".
        job.owner = owner->Handle();
        job.hasOwner = true;
    }
    job.worker = std::thread([post, url = std::move(url), fields = std::move(fields), options] {
        FormPostResult r = Run(url, fields, options, post->cancel_);
        {
            std::lock_guard lock(post->mutex_);
            post->result_ = std::move(r);
        }
        // Stored last: whoever sees done_ through the acquire load in Done also sees the finished
        // result.
        post->done_.store(true, std::memory_order_release);
    });
    jobs_.push_back(std::move(job));
    return post;
}

void FormPoster::Poll() {
    // Finished jobs leave the list before their callbacks run, so a callback may post again.
    std::vector<Job> finished;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->post->Done()) {
            finished.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    // The worker raises done_ as its last act, so these joins are short. A job put back by an
    // earlier Poll is already joined, hence the check.
    for (Job& job : finished)
        if (job.worker.joinable()) job.worker.join();
    // A callback that throws leaves the answers after it for the next Poll.
    size_t next = 0;
    struct Requeue {
        std::vector<Job>& finished;
        std::vector<Job>& jobs;
        size_t& next;
        ~Requeue() {
            for (size_t i = next; i < finished.size(); ++i) jobs.push_back(std::move(finished[i]));
        }
    } requeue{finished, jobs_, next};
    while (next < finished.size()) {
        // next moves on before the callback runs, so one that throws is not called again: if the
        // second of three throws, next is 2 and only the third returns to jobs_.
        Job& job = finished[next++];
        if (!job.done) continue;
        if (job.hasOwner && !ObjectTable::IsLive(job.owner)) continue;
        job.done(job.post->Result());
    }
}

std::shared_ptr<FormPost> PostForm(std::string url, FormFields fields, FormPoster::Callback done,
                                   FormPostOptions options) {
    return World::Current().GetSystem<NetSystem>().Poster().Post(std::move(url), std::move(fields), std::move(done),
                                                                  options);
}

std::shared_ptr<FormPost> PostForm(const Object& owner, std::string url, FormFields fields, FormPoster::Callback done,
                                   FormPostOptions options) {
    return World::Current().GetSystem<NetSystem>().Poster().Post(std::move(url), std::move(fields), std::move(done),
                                                                  options, &owner);
}

}  // namespace engine
