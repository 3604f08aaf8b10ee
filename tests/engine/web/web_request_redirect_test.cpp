// Where a request that asked for https-only redirects may be sent on, and the trust of a
// test authority, against real servers on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/web/detail/redirect_rule.h"
#include "engine/web/web_request.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace {

using engine::WebRequest;
using spindrop::test::TestServer;
using namespace std::chrono_literals;

// Compares the whole refusal text, so a change of wording in the rule has to be repeated here.
TEST(RedirectRule, HttpsAnywhereHttpOnlyWithinTheLoopback) {
    struct Case {
        const char* from;
        const char* location;
        const char* refusal;  // empty: followed
    };
    for (const Case& c : {
             Case{"https://a.example/x", "https://b.example/y", ""},
             Case{"https://a.example/x", "/y?z=1", ""},
             Case{"https://a.example/x", "//b.example/y", ""},
             Case{"http://127.0.0.1:8/x", "https://b.example/y", ""},
             Case{"http://127.0.0.1:8/x", "http://localhost:9/y", ""},
             Case{"http://127.0.0.1:8/x", "/y", ""},
             Case{"https://a.example/x", "http://b.example/y?gaid=secret",
                  "refused a redirect that leaves https: http://b.example"},
             Case{"https://127.0.0.1:8/x", "http://127.0.0.1:9/y",
                  "refused a redirect that leaves https: http://127.0.0.1:9"},
             Case{"http://127.0.0.1:8/x", "http://b.example/y",
                  "refused a redirect that leaves https: http://b.example"},
             Case{"https://a.example/x", "ftp://b.example/y",
                  "refused a redirect that leaves https: ftp://b.example"},
             Case{"https://a.example/x", "http://[::1",
                  "refused a redirect to an unreadable address"},
         }) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.location);
        EXPECT_EQ(engine::detail::RedirectRefusal(c.from, c.location), c.refusal);
    }
}

// One plain and two https servers; the redirects start at tls and lead to plain, to other or back
// to tls itself.
class WebRedirectTest : public spindrop::test::EngineTest {
protected:
    // Members are constructed before this body runs, so the servers can already give their URLs.
    WebRedirectTest() {
        plain.http().Get("/doc", [this](const httplib::Request&, httplib::Response& res) {
            ++plainHits;
            res.set_content("plain document", "text/plain");
        });
        other.http().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("other document", "text/plain");
        });
        tls.http().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("tls document", "text/plain");
        });
        tls.Redirect("/to-plain", plain.Url("/doc"));
        // Changes host name and port but keeps https.
        tls.Redirect("/to-localhost", other.LocalhostUrl("/doc"));
        tls.Redirect("/relative", "/doc");
    }

    // The two switches are independent: httpsOnly limits redirects, trusted adds the test
    // authority, without which the https servers' certificates are rejected.
    std::unique_ptr<WebRequest> Fetch(const std::string& url, bool httpsOnly, bool trusted = true) {
        auto request = std::make_unique<WebRequest>(url);
        if (httpsOnly)
            request->SetHttpsRedirectsOnly();
        if (trusted)
            request->SetTrustedCaFile(spindrop::test::TestCaFile());
        request->Send();
        EXPECT_TRUE(request->WaitFor(30s));
        return request;
    }

    // Declared before the servers and so destroyed after them, because a handler increments it
    // from the server's side.
    std::atomic<int> plainHits{0};
    TestServer plain;
    TestServer other{TestServer::Scheme::Https};
    TestServer tls{TestServer::Scheme::Https};
};

TEST_F(WebRedirectTest, HttpsOnlyRequestsNeverReachPlainHttp) {
    const auto refused = Fetch(tls.Url("/to-plain"), true);
    EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
    // An empty path leaves scheme, host and port, the part that a refusal quotes.
    EXPECT_EQ(refused->error(), "refused a redirect that leaves https: " + plain.Url(""));
    EXPECT_TRUE(refused->text().empty());
    // The refusal has to come before any contact; a document fetched and then thrown away would
    // count as a hit.
    EXPECT_EQ(plainHits, 0);

    const auto localhost = Fetch(tls.Url("/to-localhost"), true);
    EXPECT_EQ(localhost->result(), WebRequest::Result::Success) << localhost->error();
    EXPECT_EQ(localhost->text(), "other document");

    // The target has no host, so it has to resolve against the server that sent the redirect.
    const auto relative = Fetch(tls.Url("/relative"), true);
    EXPECT_EQ(relative->text(), "tls document") << relative->error();

    // Without the switch a request follows as it always did.
    const auto followed = Fetch(tls.Url("/to-plain"), false);
    EXPECT_EQ(followed->text(), "plain document") << followed->error();
    // Also proves that the counter works, which gives the 0 above its meaning.
    EXPECT_EQ(plainHits, 1);
}

TEST_F(WebRedirectTest, TheTestAuthorityIsTrustedOnlyWhenAsked) {
    // Same address and redirect switch as the trusted fetch below, so the CA file alone decides
    // the outcome.
    const auto untrusted = Fetch(tls.Url("/doc"), true, false);
    EXPECT_EQ(untrusted->result(), WebRequest::Result::ConnectionError);
    EXPECT_NE(untrusted->error().find("certificate"), std::string::npos) << untrusted->error();
    const auto trusted = Fetch(tls.Url("/doc"), true);
    EXPECT_EQ(trusted->text(), "tls document") << trusted->error();
}

}  // namespace
