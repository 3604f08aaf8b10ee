// What a hostile or broken server cannot do to a request: make it hold more than its body
// limit (a gzip bomb), pass off a truncated or corrupt stream as a body, or make dropping
// a request wait for its transfer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/web/web_request.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace {

using engine::WebRequest;
using spindrop::test::Compress;
using spindrop::test::TestServer;
using namespace std::chrono_literals;

// gtest builds a new fixture for each test, so the server starts without paths. Nothing here holds
// answers for frame starts, so WaitFor alone sees a request to its end and no frames are run.
class WebLimitsTest : public spindrop::test::EngineTest {
protected:
    // Serves `body` at `path` as it stands, with this Content-Encoding.
    void Serve(const std::string& path, std::string body, const std::string& encoding) {
        // The handler owns its copy of the body, so callers may pass temporaries.
        server.http().Get(path, [body = std::move(body), encoding](const httplib::Request&,
                                                                   httplib::Response& res) {
            if (!encoding.empty())
                res.set_header("Content-Encoding", encoding);
            // Not a type the test server would compress again.
            res.set_content(body, "application/octet-stream");
        });
    }
    // Fetches `path` asking for gzip; waits for the end.
    std::unique_ptr<WebRequest> Fetch(const std::string& path, size_t limit = 0) {
        auto request = std::make_unique<WebRequest>(server.Url(path));
        request->SetRequestHeader("Accept-Encoding", "gzip, deflate");
        // 0 leaves the request's own default in force, which the /bomb case shows to be 16777216
        // bytes.
        if (limit > 0)
            request->SetMaxBodyBytes(limit);
        request->Send();
        EXPECT_TRUE(request->WaitFor(60s));
        return request;
    }

    TestServer server;
};

TEST_F(WebLimitsTest, BodiesPastTheLimitAndBrokenStreamsFail) {
    // 64 MiB of zeros in about 64 KB: four times the default limit.
    const std::string bomb = Compress(std::string(size_t(64) << 20, '\0'), true);
    std::string text;
    // Each line ends with the length so far (0, then 26), so no two lines are the same.
    while (text.size() < 11000)
        text += "a line of the document, " + std::to_string(text.size()) + "\n";
    const std::string gzip = Compress(text, true);
    std::string corrupt = gzip;
    // Inverts eight bytes a third of the way in, clear of the gzip header and trailer.
    for (size_t i = gzip.size() / 3; i < gzip.size() / 3 + 8; ++i)
        corrupt[i] = char(~corrupt[i]);
    Serve("/bomb", bomb, "gzip");
    Serve("/truncated", gzip.substr(0, gzip.size() / 2), "gzip");
    Serve("/corrupt", corrupt, "gzip");
    Serve("/whole", gzip, "gzip");
    Serve("/plain", text, "");

    using R = WebRequest::Result;
    struct Case {
        const char* path;
        size_t limit;
        R result;
        const char* error;  // null: the whole text
    };
    const char* tooLarge = "larger than the limit";
    // The /whole cases show that the limit is inclusive and counts decoded bytes: the gzip form is
    // smaller than the text, yet a limit one byte below the text's length refuses it.
    for (const Case& c : {
             Case{"/bomb", 0, R::BodyTooLarge,
                  "the body is larger than the limit of 16777216 bytes"},
             Case{"/truncated", 0, R::ConnectionError, "truncated"},
             Case{"/corrupt", 0, R::ConnectionError, "corrupt"},
             Case{"/whole", 0, R::Success, nullptr},
             Case{"/whole", text.size(), R::Success, nullptr},
             Case{"/whole", text.size() - 1, R::BodyTooLarge, tooLarge},
             Case{"/plain", text.size() - 1, R::BodyTooLarge, tooLarge},
         }) {
        SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
        const auto request = Fetch(c.path, c.limit);
        EXPECT_EQ(request->result(), c.result) << request->error();
        if (!c.error) {
            EXPECT_EQ(request->text(), text);
        } else {
            EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
            // Whatever was decoded before the failure is not handed out.
            EXPECT_TRUE(request->text().empty());
        }
    }
}

// 100 MB, dropped while it streams and once it has all arrived; the worker goes on.
TEST_F(WebLimitsTest, LargeBodyDroppedMidTransferAndAfter) {
    constexpr size_t kBody = size_t(100) << 20;
    constexpr size_t kChunk = size_t(1) << 20;
    const std::string chunk(kChunk, 'z');
    std::atomic<bool> firstChunkSent{false};
    server.http().Get("/large", [&](const httplib::Request& req, httplib::Response& res) {
        // One handler serves both runs; only ?hold=1 stops after the first chunk.
        const bool hold = req.has_param("hold");
        // The provider runs after the handler has returned, so hold is captured by value. It
        // writes a full chunk on each call, and kBody is exactly 100 of them.
        res.set_content_provider(kBody, "application/octet-stream",
                                 [&, hold](size_t offset, size_t, httplib::DataSink& sink) {
                                     sink.write(chunk.data(), chunk.size());
                                     if (hold && offset == 0) {
                                         // Set before the wait, so the test knows that data has
                                         // gone out and the transfer is stuck midway.
                                         firstChunkSent = true;
                                         server.WaitForRelease();
                                     }
                                     return true;
                                 });
    });
    Serve("/after", "next", "");

    auto midway = std::make_unique<WebRequest>(server.Url("/large?hold=1"));
    // kBody is over the default limit; without this the request would fail as too large.
    midway->SetMaxBodyBytes(kBody);
    midway->Send();
    while (!firstChunkSent)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(midway->isDone());
    // Dropped before Release: a destructor that waited for the transfer would be stuck here, with
    // the server still holding it.
    midway.reset();
    server.Release();

    auto whole = std::make_unique<WebRequest>(server.Url("/large"));
    whole->SetMaxBodyBytes(kBody);
    whole->Send();
    ASSERT_TRUE(whole->WaitFor(120s));
    EXPECT_EQ(whole->result(), WebRequest::Result::Success) << whole->error();
    EXPECT_EQ(whole->text().size(), kBody);
    whole.reset();

    // Has to get through after one abandoned transfer and one complete one.
    const auto next = Fetch("/after");
    EXPECT_EQ(next->text(), "next");
}

TEST_F(WebLimitsTest, CancelEndsAWaitAtOnce) {
    spindrop::test::SilentServer silent;
    WebRequest request(silent.Url());
    request.Send();
    // Cancel may land before the wait or during it. Either way WaitFor has to return true, meaning
    // that the request ended and the time did not run out.
    std::thread canceller([&] { request.Cancel(); });
    // EXPECT rather than ASSERT: a fatal failure would return before the join, and destroying a
    // joinable std::thread terminates the process.
    EXPECT_TRUE(request.WaitFor(60s));
    canceller.join();
    EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
    // The result is shared with real connection failures, so only this text tells a cancelled
    // request apart.
    EXPECT_EQ(request.error(), "cancelled");
}

}  // namespace
