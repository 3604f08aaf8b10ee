/*
 * Serves network tests from the loopback address: HTTP or HTTPS servers, a socket that never
 * answers, a port without a listener and compressed bodies. A TestServer binds its port when built
 * but starts its thread only when a URL is first asked for, which leaves time to add routes. HTTPS
 * certificates come from one authority per process, whose file clients must trust. Handlers may
 * block in WaitForRelease, so the destructor releases them before it stops the server and joins
 * the thread.
 */
#include "support/test_server.h"

#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace spindrop::test {
namespace {

// OpenSSL objects have their own free functions; these deleters let unique_ptr call them, also
// when a later step throws.
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Certificate = std::unique_ptr<X509, CertificateDeleter>;

// The context names issuer and subject because values such as "hash" and "keyid:always" are worked
// out from those certificates. X509_add_ext stores a copy, so the extension made here is freed
// afterwards.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension || !X509_add_ext(certificate, extension, -1))
        throw std::runtime_error("test server: certificate extension refused");
    X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`, valid for a day; self-signed when `issuer`
// is null.
Certificate MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer,
                            EVP_PKEY* issuerKey, long serial) {
    Certificate certificate(X509_new());
    if (!certificate)
        throw std::runtime_error("test server: no certificate");
    X509* c = certificate.get();
    // The version field counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    // Both times are offsets in seconds from now. The start lies a minute back, so the certificate
    // is already valid at its first use.
    X509_gmtime_adj(X509_getm_notBefore(c), -60);
    X509_gmtime_adj(X509_getm_notAfter(c), 86400);
    X509_set_pubkey(c, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A self-signed certificate takes its own subject as issuer, so the subject must be filled in
    // first.
    X509_set_issuer_name(c, X509_get_subject_name(issuer ? issuer : c));
    // The authority needs this identifier too: "keyid:always" below reads it from the issuer and
    // fails without it.
    AddExtension(c, issuer ? issuer : c, NID_subject_key_identifier, "hash");
    if (issuer) {
        AddExtension(c, issuer, NID_authority_key_identifier, "keyid:always");
        AddExtension(c, issuer, NID_basic_constraints, "critical,CA:FALSE");
        // Clients check the host against these names, so both the address and the localhost form
        // of a URL pass.
        AddExtension(c, issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    } else {
        AddExtension(c, c, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(c, c, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // The signature covers all the fields and extensions above, so it comes last.
    X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256());
    return certificate;
}

// The test authority: made once per process, its certificate written to a file for the
// clients to trust and removed at exit. Its key never leaves memory.
class TestAuthority {
public:
    TestAuthority() : key_(EVP_EC_gen("P-256")) {
        if (!key_)
            throw std::runtime_error("test server: no key");
        certificate_ = MakeCertificate(key_.get(), "Spindrop test authority", nullptr, nullptr, 1);
        // mkstemp writes the real name over the X's, so this must be a writable array, and it is
        // copied to file_ only after that.
        char path[] = "/tmp/spindrop-test-ca-XXXXXX";
        const int fd = mkstemp(path);
        FILE* file = fd < 0 ? nullptr : fdopen(fd, "w");
        // The result of fclose counts as well, since buffered data may fail to reach the disk only
        // then.
        if (!file || !PEM_write_X509(file, certificate_.get()) || fclose(file) != 0)
            throw std::runtime_error("test server: cannot write the authority's file");
        file_ = path;
    }
    ~TestAuthority() { std::remove(file_.c_str()); }

    const std::string& file() const { return file_; }

    // A fresh key and a certificate for 127.0.0.1 and localhost signed by this authority.
    std::unique_ptr<httplib::Server> Server() {
        const Key key(EVP_EC_gen("P-256"));
        if (!key)
            throw std::runtime_error("test server: no key");
        const Certificate certificate =
            MakeCertificate(key.get(), "127.0.0.1", certificate_.get(), key_.get(), ++serial_);
        // The server holds references of its own.
        auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
        if (!server->is_valid())
            throw std::runtime_error("test server: TLS set-up failed");
        return server;
    }

private:
    Key key_;
    Certificate certificate_;
    std::string file_;
    // The authority's own certificate has serial 1; the counter is raised before use, so the first
    // server gets 2, the next 3.
    std::atomic<long> serial_{1};
};

// Built on first use, so a run that needs neither HTTPS nor the file creates no key and writes
// nothing. Initialisation of a local static is thread-safe.
TestAuthority& Authority() {
    static TestAuthority authority;
    return authority;
}

}  // namespace

TestServer::TestServer(Scheme scheme)
    : scheme_(scheme),
      server_(scheme == Scheme::Https ? Authority().Server()
                                      : std::make_unique<httplib::Server>()) {
    // One request per connection: a kept-alive connection would hold stop() for seconds.
    server_->set_keep_alive_max_count(1);
    // The system picks a free port. Binding already here fixes the number before the thread starts
    // listening.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("test server: no port");
}

TestServer::~TestServer() {
    // A handler still blocked in WaitForRelease would keep the join below from returning.
    Release();
    if (!thread_.joinable())
        return;
    server_->stop();
    thread_.join();
}

std::string TestServer::Url(const std::string& path) {
    return Address("127.0.0.1", path);
}

std::string TestServer::LocalhostUrl(const std::string& path) {
    return Address("localhost", path);
}

std::string TestServer::Address(const std::string& host, const std::string& path) {
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only works once the accept loop runs.
        while (!server_->is_running())
            std::this_thread::yield();
    }
    const char* scheme = scheme_ == Scheme::Https ? "https" : "http";
    return std::string(scheme) + "://" + host + ":" + std::to_string(port_) + path;
}

// The request's query is carried over: with target "/b", "/a?x=1" leads to "/b?x=1" and plain "/a"
// to "/b". The target is expected to have no query of its own.
void TestServer::Redirect(const std::string& path, const std::string& target) {
    server_->Get(path, [target](const httplib::Request& req, httplib::Response& res) {
        const std::string query = httplib::detail::params_to_query_str(req.params);
        res.set_redirect(query.empty() ? target : target + "?" + query);
    });
}

void TestServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wake-ups and lets a handler that arrives after Release
    // pass without waiting.
    released_.wait(lock, [this] { return isReleased_; });
}

void TestServer::Release() {
    std::lock_guard lock(mutex_);
    isReleased_ = true;
    released_.notify_all();
}

const std::string& TestCaFile() {
    return Authority().file();
}

// The address leaves the port at 0, so bind takes a free one and getsockname tells which. Closing
// the socket, which never listened, leaves a port where connections are refused.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

std::string Compress(const std::string& text, bool gzip) {
    z_stream stream{};
    // 15 window bits give a zlib wrapper; adding 16 asks zlib for a gzip wrapper instead.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound depends on the settings above, so it follows the init. With that much room a
    // single Z_FINISH call completes the stream, and the surplus is cut off below.
    std::string out(deflateBound(&stream, uLong(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace spindrop::test

namespace spindrop::test {

// Listens but never accepts: the system completes the handshake from the backlog, so a client
// connects, sends its request and then waits for an answer that does not come.
SilentServer::SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 4);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    close(fd_);
}

std::string SilentServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace spindrop::test
