#include "support/tls_test_server.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace spindrop::test {
namespace {

// A P-256 key and a one-hour certificate for "127.0.0.1", signed with that key.
std::pair<X509*, EVP_PKEY*> SelfSigned() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert)
        throw std::runtime_error("tls test server: no key");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    return {cert, key};
}

}  // namespace

TlsTestServer::TlsTestServer() {
    const auto [cert, key] = SelfSigned();
    // The server's context takes its own references.
    server_ = std::make_unique<httplib::SSLServer>(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (!server_->is_valid() || port_ <= 0)
        throw std::runtime_error("tls test server: no port");
}

TlsTestServer::~TlsTestServer() {
    if (!thread_.joinable())
        return;
    server_->stop();
    thread_.join();
}

std::string TlsTestServer::Url(const std::string& path) {
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::yield();
    }
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace spindrop::test
