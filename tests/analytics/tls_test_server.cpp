/*
 * Runs a small HTTPS server on the loopback address whose certificate no outside authority has
 * signed, for checking how a client treats it. The constructor prepares the certificate and a
 * listening port, then starts a thread that serves one connection at a time. The destructor asks
 * that thread to stop and waits for it before releasing the socket and the context it uses.
 */
#include "analytics/tls_test_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace spindrop::test {
namespace {

// A one-day certificate for "127.0.0.1", signed by its own key.
void UseSelfSignedCertificate(SSL_CTX* context) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid from now for 86400 seconds, which is one day.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Using the subject as issuer makes the certificate self-signed. Signing comes after every
    // field is set, because the signature covers them.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to certificate and key, so the local ones can be
    // released.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

SelfSignedTlsServer::SelfSignedTlsServer() {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    UseSelfSignedCertificate(context);
    context_ = context;
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, so the system picks a free one; getsockname() below reads back which.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd_, 4) != 0)
        throw std::runtime_error("TLS test server: no port");
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Serve() uses the listening socket and the context straight away.
    thread_ = std::thread([this] { Serve(); });
}

SelfSignedTlsServer::~SelfSignedTlsServer() {
    stopping_ = true;
    thread_.join();
    close(fd_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string SelfSignedTlsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void SelfSignedTlsServer::Serve() {
    while (!stopping_) {
        pollfd waiting{fd_, POLLIN, 0};
        // The 20 ms limit brings the loop back to check stopping_ even when no client connects.
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0)
            continue;
        timeval limit{2, 0};  // a client that goes quiet cannot hold the server
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
        SSL_set_fd(ssl, client);
        char buffer[512];
        // A client that breaks off the handshake over the certificate never gets past SSL_accept,
        // so requestsRead_ counts only connections that went on to send data.
        if (SSL_accept(ssl) == 1 && SSL_read(ssl, buffer, sizeof buffer) > 0) {
            ++requestsRead_;
            static constexpr char kAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            // One byte less than the array, to leave out the terminating zero.
            SSL_write(ssl, kAnswer, sizeof kAnswer - 1);
        }
        SSL_free(ssl);
        close(client);
    }
}

}  // namespace spindrop::test
