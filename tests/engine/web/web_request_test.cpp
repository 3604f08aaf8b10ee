/*
 * Runs WebRequest against local servers and checks what a caller sees: result, status code,
 * headers, body and error text. A test registers its handlers, sends a request and then steps
 * frames until isDone, since the engine has to keep running while a transfer is under way.
 * Failures fall into two kinds, ProtocolError when the server answered with an error status and
 * ConnectionError when no usable answer came. The last tests cover waiting from a coroutine and
 * dropping a request in flight.
 */
#include "engine/web/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace {

using engine::WebRequest;
using spindrop::test::TestServer;
using namespace std::chrono_literals;

// The server belongs to the fixture, which gtest builds anew for each test, so a path registered
// in one test is unknown in the next.
class WebRequestTest : public spindrop::test::EngineTest {
protected:
    // Runs frames until the request is done; false when it never finished.
    bool FramesUntilDone(const WebRequest& request) {
        // A steady clock, so a change of the system time can neither cut the five seconds short
        // nor stretch them.
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        while (!request.isDone()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Frames(1);
            // Leaves the transfer some time between frames; without it the loop would spin through
            // frames at full speed.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    TestServer server;
};

struct StatusCase {
    int code;
    const char* name;
    WebRequest::Result result;
};

// An error status still delivers its body: 404 is a ProtocolError, yet text() is "body 404". A
// code without a known name, here 418, is named by its number.
TEST_F(WebRequestTest, StatusCodesAndTheirNames) {
    const StatusCase cases[] = {
        {200, "OK", WebRequest::Result::Success},
        {204, "NoContent", WebRequest::Result::Success},
        {404, "NotFound", WebRequest::Result::ProtocolError},
        {500, "InternalServerError", WebRequest::Result::ProtocolError},
        {503, "ServiceUnavailable", WebRequest::Result::ProtocolError},
        {418, "418", WebRequest::Result::ProtocolError},
    };
    server.http().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        // A 204 answer must not carry a body, so none is set and the text check below skips it.
        if (res.status != 204)
            res.set_content("body " + req.matches[1].str(), "text/plain");
    });
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.code);
        WebRequest request(server.Url("/status/" + std::to_string(c.code)));
        request.Send();
        ASSERT_TRUE(FramesUntilDone(request));
        EXPECT_EQ(request.result(), c.result);
        EXPECT_EQ(request.responseCode(), c.code);
        EXPECT_EQ(request.statusName(), c.name);
        if (c.result == WebRequest::Result::Success) {
            EXPECT_TRUE(request.error().empty());
        } else {
            // The number is looked for instead of a full message, so the wording of the error is
            // free to change.
            EXPECT_NE(request.error().find(std::to_string(c.code)), std::string::npos);
        }
        if (c.code != 204) {
            EXPECT_EQ(request.text(), "body " + std::to_string(c.code));
        }
    }
}

TEST_F(WebRequestTest, SendsRequestHeadersAndReadsResponseHeaders) {
    server.http().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Answer", "forty-two");
        res.set_content(req.get_header_value("vd") + "|" + req.get_header_value("X-Other"),
                        "application/json");
    });
    WebRequest request(server.Url("/echo?package=a.b&gaid="));
    request.SetRequestHeader("vd", "true");
    request.SetRequestHeader("X-Other", "second");
    // The line break would end this header and start another one, "Injected: yes". Only the
    // malformed header is dropped, with a log entry; the request itself still goes out and
    // succeeds.
    request.SetRequestHeader("X-Bad", "one\r\nInjected: yes");
    request.Send();
    ASSERT_TRUE(FramesUntilDone(request));
    EXPECT_EQ(request.result(), WebRequest::Result::Success);
    EXPECT_EQ(request.text(), "true|second");
    // Set as X-Answer and asked for as x-answer: lookup ignores case, as HTTP header names do.
    EXPECT_EQ(request.GetResponseHeader("x-answer"), "forty-two");
    EXPECT_EQ(request.GetResponseHeader("Content-Type"), "application/json");
    // A missing header reads as an empty string, so callers cannot tell it from one sent empty.
    EXPECT_EQ(request.GetResponseHeader("X-Missing"), "");
    EXPECT_TRUE(log.Contains("refused malformed header 'X-Bad'"));
}

TEST_F(WebRequestTest, CompressedBodiesArriveDecoded) {
    const std::string document = R"({"data":[{"name":"main_text","text":"Hello"}]})";
    server.http().Get("/doc", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string accepted = req.get_header_value("Accept-Encoding");
        const bool gzip = req.has_param("gzip");
        // Answers 406 unless the request offered the coding about to be used, so the 200 expected
        // below also proves that Accept-Encoding reached the server.
        if (accepted.find(gzip ? "gzip" : "deflate") == std::string::npos) {
            res.status = 406;
            return;
        }
        res.set_header("Content-Encoding", gzip ? "gzip" : "deflate");
        res.set_content(spindrop::test::Compress(document, gzip), "application/json");
    });
    // Without the parameter the handler picks deflate, so the two paths cover both codings.
    for (const char* path : {"/doc?gzip=1", "/doc"}) {
        SCOPED_TRACE(path);
        WebRequest request(server.Url(path));
        request.SetRequestHeader("Accept-Encoding", "gzip, deflate");
        request.Send();
        ASSERT_TRUE(FramesUntilDone(request));
        EXPECT_EQ(request.responseCode(), 200);
        EXPECT_EQ(request.text(), document);
        // The header stays readable although text() is already decoded, so its presence does not
        // mean that the body still needs decoding.
        EXPECT_FALSE(request.GetResponseHeader("Content-Encoding").empty());
    }
}

TEST_F(WebRequestTest, ConnectionRefusedIsAConnectionError) {
    WebRequest request("http://127.0.0.1:" + std::to_string(spindrop::test::ClosedPort()) + "/");
    request.Send();
    ASSERT_TRUE(FramesUntilDone(request));
    EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
    // No status line was ever received, so the code stays 0.
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_FALSE(request.error().empty());
    EXPECT_TRUE(request.text().empty());
}

// A file URL has to end as a failed request with no text, not deliver the contents of a local
// file.
TEST_F(WebRequestTest, OtherSchemesAreRefused) {
    WebRequest request("file:///etc/hostname");
    request.Send();
    ASSERT_TRUE(FramesUntilDone(request));
    EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
    EXPECT_TRUE(request.text().empty());
}

TEST_F(WebRequestTest, ServerThatNeverAnswersTimesOut) {
    spindrop::test::SilentServer silent;
    WebRequest request(silent.Url());
    // The timeout has to fire within the five seconds that FramesUntilDone allows, or the test
    // fails there first.
    request.SetTimeout(1);
    request.Send();
    ASSERT_TRUE(FramesUntilDone(request));
    EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
    EXPECT_NE(request.error().find("timed out"), std::string::npos) << request.error();
}

TEST_F(WebRequestTest, SlowDripArrivesWhole) {
    server.http().Get("/drip", [](const httplib::Request&, httplib::Response& res) {
        // The offset counts the bytes sent so far, so the provider writes one "x" at each offset
        // from 0 to 9 and ends the body at 10. That spreads it over at least 200 ms, and a chunked
        // body announces no length, so the request has to wait for its end.
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= 10) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(20ms);
            sink.write("x", 1);
            return true;
        });
    });
    WebRequest request(server.Url("/drip"));
    request.Send();
    ASSERT_TRUE(FramesUntilDone(request));
    EXPECT_EQ(request.result(), WebRequest::Result::Success);
    EXPECT_EQ(request.text(), std::string(10, 'x'));
}

// 10,485,760 bytes, under the default body limit, so no SetMaxBodyBytes is needed.
TEST_F(WebRequestTest, TenMegabyteBody) {
    std::string big(10 * 1024 * 1024, '\0');
    // A repeating alphabet instead of one letter, so that pieces lost or swapped on the way change
    // the text.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char('a' + i % 26);
    server.http().Get("/big", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(big, "application/octet-stream");
    });
    WebRequest request(server.Url("/big"));
    request.Send();
    ASSERT_TRUE(FramesUntilDone(request));
    EXPECT_EQ(request.result(), WebRequest::Result::Success);
    EXPECT_EQ(request.text().size(), big.size());
    // EXPECT_EQ would print both ten-megabyte strings on a mismatch.
    EXPECT_TRUE(request.text() == big);
}

// Waits for a request in a task, the way the game's downloads do.
class Downloader : public engine::Component {
public:
    // Must be set before the first frame, since Start hands it to the request.
    std::string url;
    std::string body;
    bool finished = false;

    void Start() override { StartCoroutine(Download()); }

private:
    // The request is a local of the coroutine, so it stays alive while the task is suspended, and
    // the lambda may hold it by reference.
    engine::Task Download() {
        WebRequest request(url);
        request.Send();
        co_await engine::WaitUntil{[&] { return request.isDone(); }};
        body = request.text();
        // Set last, so whoever sees it true can read the body.
        finished = true;
    }
};

TEST_F(WebRequestTest, FramesRunWhileTheServerHoldsTheAnswer) {
    server.http().Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        // Keeps the answer back until the test calls Release, which makes "still in flight"
        // certain and not a matter of timing.
        server.WaitForRelease();
        res.set_content("released", "text/plain");
    });
    auto& downloader = engine::GameObject::Create("Downloader").AddComponent<Downloader>();
    downloader.url = server.Url("/held");
    const auto framesBefore = engine::Time::frameCount();
    Frames(30);
    // Had the wait blocked the loop, these 30 frames could not have run before the release below.
    EXPECT_EQ(engine::Time::frameCount(), framesBefore + 30);
    EXPECT_FALSE(downloader.finished);

    server.Release();
    // FramesUntilDone cannot be used here, because the request is hidden inside the coroutine; the
    // loop watches the component's flag instead.
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!downloader.finished && std::chrono::steady_clock::now() < giveUp) {
        Frames(1);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(downloader.finished);
    EXPECT_EQ(downloader.body, "released");
}

TEST_F(WebRequestTest, DroppingARunningRequestDoesNotWaitForIt) {
    server.http().Get("/after", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("next", "text/plain");
    });
    // Never answers, so a destructor that waited for the transfer would hold up the reset below.
    spindrop::test::SilentServer silent;
    auto request = std::make_unique<WebRequest>(silent.Url());
    request->Send();
    // Gives the request a few frames to get under way before it is dropped.
    Frames(3);
    EXPECT_FALSE(request->isDone());
    request.reset();
    // The worker is still free for the next request.
    WebRequest next(server.Url("/after"));
    next.Send();
    ASSERT_TRUE(FramesUntilDone(next));
    EXPECT_EQ(next.text(), "next");
}

}  // namespace
