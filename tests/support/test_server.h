// A real HTTP server on 127.0.0.1 for the tests that talk to the network, on a port of its
// own, serving from its own thread until the test ends. It starts serving on the first
// Url() call, so register the routes first (the route table is not safe to change while
// serving). The HTTPS form presents a certificate for 127.0.0.1 and localhost signed by a
// test authority made in the test process: a client refuses it unless it trusts
// TestCaFile().
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace spindrop::test {

class TestServer {
public:
    enum class Scheme { Http, Https };

    explicit TestServer(Scheme scheme = Scheme::Http);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    httplib::Server& http() { return *server_; }
    std::string Url(const std::string& path);
    // The same server by the name "localhost", which its certificate also covers.
    std::string LocalhostUrl(const std::string& path);
    // Answers GET `path` with a 302 to `target`, the request's query kept.
    void Redirect(const std::string& path, const std::string& target);

    // Handlers may wait for the test to let them answer.
    void WaitForRelease();
    void Release();

private:
    std::string Address(const std::string& host, const std::string& path);

    Scheme scheme_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

// The test authority's certificate (PEM), for WebRequest::SetTrustedCaFile.
const std::string& TestCaFile();

// A port on 127.0.0.1 on which nothing listens.
int ClosedPort();

// Compresses `text` as a gzip stream (`gzip`) or a zlib stream.
std::string Compress(const std::string& text, bool gzip);

}  // namespace spindrop::test

namespace spindrop::test {

// Takes connections into the kernel's queue and never answers them.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string Url() const;

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace spindrop::test
