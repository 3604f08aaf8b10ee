// An HTTPS server on 127.0.0.1 with a certificate it signed itself, which no client that
// verifies its peer accepts. Register routes on http() before the first Url() call.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace spindrop::test {

class TlsTestServer {
public:
    TlsTestServer();
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    httplib::Server& http() { return *server_; }
    std::string Url(const std::string& path);

private:
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace spindrop::test
