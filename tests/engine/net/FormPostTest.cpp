// The form post against a small HTTP server on the loopback address: fields, answers, failures,
// and that the game loop keeps running while a post waits.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <limits>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/net/FormPost.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

/// A new socket bound to a free port on the loopback address; `port` receives the port.
int BindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // then reads back the port it chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    // The caller owns the descriptor and has to close it.
    return fd;
}

/// Answers each connection with a fixed status once released; bounded in connections and time.
class LoopbackServer {
public:
    explicit LoopbackServer(int status, bool answer = true) : status_(status), answer_(answer) {
        fd_ = BindLoopback(port_);
        ::listen(fd_, 4);
        // Started last, when the socket is already listening, so a client can connect as soon as
        // the constructor returns.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The order matters: Release wakes a Serve that waits on cv_, stop_ ends its loops, and
        // the join comes before the close so that the thread does not poll a closed descriptor.
        Release();
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The flag stays set, so connections made after the release are answered without a wait.
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }
    // Returns a copy of the latest request, taken under the lock because Serve writes it from its
    // own thread.
    std::string Request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    // Takes connections one after another: read the request, publish it, wait for the release,
    // then answer or stay silent. It ends after four connections or once stop_ is set.
    void Serve() {
        for (int served = 0; served < 4 && !stop_;) {
            pollfd p{fd_, POLLIN, 0};
            // The 50 ms limit brings the loop back to its stop_ check, where a blocking accept
            // could hold up the destructor's join.
            if (::poll(&p, 1, 50) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            ++served;
            std::string got = ReadRequest(c);
            {
                std::unique_lock lock(mutex_);
                request_ = got;
                // The wait gives up the mutex, which lets Release and Request take it meanwhile.
                // After 10 s the server goes on even if nobody released it.
                cv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            }
            if (answer_) {
                std::string body = status_ == 200 ? "Done" : "Nope";
                // The length header tells the client where the body ends: status 500 sends "Nope"
                // with a length of 4.
                std::string reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            } else {
                while (!stop_) ::usleep(10000);  // holds the line open without a word
            }
            ::close(c);
        }
    }
    // Reads until the head and the announced body are in, and returns what it has if the client
    // stalls for 2 s, closes or fails.
    static std::string ReadRequest(int c) {
        std::string in;
        char buf[4096];
        // The largest size_t stands for "head not complete yet" and keeps the loop reading until
        // the real total is known.
        size_t need = std::string::npos;
        while (in.size() < need) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, static_cast<size_t>(n));
            size_t head = in.find("\r\n\r\n");
            if (head != std::string::npos && need == std::string::npos) {
                size_t at = in.find("Content-Length: ");
                // 16 is the length of "Content-Length: " with its blank. A request without that
                // header counts as having no body.
                size_t length = at == std::string::npos ? 0 : std::stoul(in.substr(at + 16));
                // The 4 is the blank line's two CRLF pairs: a head ending at offset 100 with a
                // length of 20 needs 124 bytes.
                need = head + 4 + length;
            }
        }
        return in;
    }

    int fd_ = -1;
    int port_ = 0;
    int status_;
    bool answer_;
    // Atomic because the server thread reads it outside the mutex.
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    std::string request_;
    std::thread thread_;
};

TEST(FormPostTest, SendsEncodedFieldsAndHandsTheAnswerBackInAFrame) {
    engine::testing::Harness harness;
    LoopbackServer server(200);
    std::vector<FormPostResult> results;
    // The second value holds a blank, three characters with a meaning in forms or paths, and a
    // two-byte UTF-8 letter, so that the encoding of each shows in the request.
    auto post = PostForm(server.Url("/Analytics/user"), {{"package", "com.ruzevivur.vize"}, {"DeviceID", "a b&c=d/\xc3\xa9"}},
                         [&](const FormPostResult& r) { results.push_back(r); });

    // The server holds its answer: frames go on, and nothing is handed back yet.
    harness.Step(5);
    EXPECT_FALSE(post->Done());
    EXPECT_TRUE(results.empty());

    server.Release();
    // The answer comes from the server's and the poster's threads: frames are paced in wall time
    // (up to 20 s), not counted, so a busy machine cannot run out of frames first.
    for (int i = 0; i < 20000 && results.empty(); ++i) {
        harness.Step();
        if (results.empty()) ::usleep(1000);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].error;
    EXPECT_EQ(results[0].status, 200);
    EXPECT_EQ(results[0].body, "Done");
    EXPECT_EQ(results[0].error, "");

    std::string request = server.Request();
    EXPECT_EQ(request.rfind("POST /Analytics/user HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // The blank is sent as %20 and not as a plus sign, the letter as its two escaped bytes, and
    // the fields keep the order they were given in.
    EXPECT_NE(request.find("\r\n\r\npackage=com.ruzevivur.vize&DeviceID=a%20b%26c%3Dd%2F%C3%A9"), std::string::npos)
        << request;
    // Two more frames would show a second delivery of the same answer.
    harness.Step(2);
    EXPECT_EQ(results.size(), 1u);  // handed back once
}

TEST(FormPostTest, FailuresComeBackAsResults) {
    int closedPort;
    ::close(BindLoopback(closedPort));  // nobody listens there now
    // The second server reads the request and sends nothing back, so that post can end only by its
    // own time limit.
    LoopbackServer refusing(500), silent(200, false);
    refusing.Release();
    silent.Release();
    struct Case {
        const char* name;
        std::string url;
        float timeout;
        long status;
        // An empty part is found in any text, so those rows ask just for some error message, whose
        // wording is left open.
        const char* errorPart;
    } cases[] = {
        {"nobody listening", "http://127.0.0.1:" + std::to_string(closedPort) + "/", 5, 0, ""},
        {"server error", refusing.Url("/Analytics/user"), 5, 500, "500"},
        {"no answer", silent.Url("/Analytics/user"), 0.3f, 0, "timed out"},
        {"not a web address", "file:///etc/passwd", 5, 0, ""},
    };
    // One poster takes the cases in turn, so a failed post must leave it fit for the next.
    FormPoster poster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FormPostResult> got;
        FormPostOptions options;
        options.timeoutSeconds = c.timeout;
        poster.Post(c.url, {{"package", "x"}}, [&](const FormPostResult& r) { got = r; }, options);
        for (int i = 0; i < 20000 && !got; ++i) {
            poster.Poll();
            if (!got) ::usleep(1000);
        }
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->ok);
        // 0 stands for no HTTP answer at all; a server that answers with an error still has its
        // status passed on.
        EXPECT_EQ(got->status, c.status);
        EXPECT_NE(got->error, "");
        EXPECT_NE(got->error.find(c.errorPart), std::string::npos) << got->error;
    }
}

// Limits this large do not fit a 64-bit count of clock ticks. The post has to treat them as a very
// long wait, not as a time already past.
TEST(FormPostTest, ATimeoutBeyondReachWaitsForTheAnswer) {
    for (float timeout : {std::numeric_limits<float>::infinity(), 1e30f}) {
        SCOPED_TRACE(timeout);
        LoopbackServer server(200);
        FormPoster poster;
        std::optional<FormPostResult> got;
        FormPostOptions options;
        options.timeoutSeconds = timeout;
        poster.Post(server.Url("/"), {}, [&](const FormPostResult& r) { got = r; }, options);
        ::usleep(100000);  // the server holds its answer a while
        server.Release();
        for (int i = 0; i < 20000 && !got; ++i) {
            poster.Poll();
            if (!got) ::usleep(1000);
        }
        ASSERT_TRUE(got);
        EXPECT_TRUE(got->ok) << got->error;
    }
}

TEST(FormPostTest, ACallbackThatThrowsLeavesTheOtherAnswersForTheNextPoll) {
    LoopbackServer server(200);
    server.Release();
    FormPoster poster;
    int handed = 0;
    auto first = poster.Post(server.Url("/"), {}, [&](const FormPostResult&) {
        ++handed;
        throw std::runtime_error("the game refused the answer");
    });
    auto second = poster.Post(server.Url("/"), {}, [&](const FormPostResult&) { ++handed; });
    // Waits on Done without calling Poll, so both answers are ready together and the first throw
    // leaves one behind.
    for (int i = 0; i < 20000 && !(first->Done() && second->Done()); ++i) ::usleep(1000);
    ASSERT_TRUE(first->Done() && second->Done());

    EXPECT_THROW(poster.Poll(), std::runtime_error);
    EXPECT_EQ(handed, 1);
    // The answer whose callback threw is used up: one post is left, and the next Poll raises
    // handed from 1 to 2 without calling the first callback again.
    EXPECT_EQ(poster.Pending(), 1u);
    poster.Poll();
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(poster.Pending(), 0u);
}

TEST(FormPostTest, NoCallbackRunsForAGoneOwnerOrAfterThePosterCloses) {
    LoopbackServer server(200);
    server.Release();
    bool called = false;
    {
        engine::testing::Harness harness;
        SceneObject* owner = SceneObject::Create("Reporter");
        auto post = PostForm(*owner, server.Url("/"), {{"a", "1"}}, [&](const FormPostResult&) { called = true; });
        // The owner goes while its post may still be under way. The post is then run to its end,
        // and two more frames give a wrongly kept callback the chance to show itself.
        harness.GetWorld().Destroy(owner);
        ASSERT_TRUE(harness.RunUntil([&] { return post->Done(); }, 100000));
        harness.Step(2);
        EXPECT_FALSE(called);
    }
    // This server gives no answer, so the post is unfinished when its poster is destroyed at the
    // end of the block.
    LoopbackServer silent(200, false);
    silent.Release();
    {
        FormPoster poster;
        poster.Post(silent.Url("/"), {}, [&](const FormPostResult&) { called = true; });
    }  // cancels and waits for its worker
    EXPECT_FALSE(called);
}

}  // namespace
