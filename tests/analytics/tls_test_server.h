// A TLS server on 127.0.0.1 with a freshly made self-signed certificate: it completes
// handshakes for clients that accept the certificate and counts the requests it reads.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace spindrop::test {

class SelfSignedTlsServer {
public:
    SelfSignedTlsServer();
    ~SelfSignedTlsServer();
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    std::string Url(const std::string& path) const;
    int requestsRead() const { return requestsRead_.load(); }

private:
    void Serve();

    int fd_ = -1;
    int port_ = 0;
    void* context_ = nullptr;  // SSL_CTX
    std::atomic<bool> stopping_{false};
    std::atomic<int> requestsRead_{0};
    std::thread thread_;
};

}  // namespace spindrop::test
