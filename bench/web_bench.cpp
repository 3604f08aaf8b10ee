// What destroying a request costs the frame thread: a 100 MB body that has arrived, and
// one still streaming (goal: under 1 ms either way; the memory is freed on the worker).
// Only the destroy is timed. A small server on 127.0.0.1 streams the body.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/web/web_request.h"

namespace {

// 100 MiB, or 104,857,600 bytes: an exact multiple of Serve's 1 MiB chunk, so its loop sends 100
// whole chunks and matches Content-Length. Another size must stay a multiple, or the last chunk
// overruns the announced length.
constexpr size_t kBody = size_t(100) << 20;

// Answers every GET with kBody bytes, one connection at a time, until destroyed.
class BodyServer {
public:
    BodyServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        // The address was bound with port 0, so the system picked a free port; getsockname above
        // reads back which one, for Url().
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~BodyServer() {
        // Set before the shutdown: that call makes a blocked accept fail, and the loop must then
        // find the flag raised to leave instead of accepting again.
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/body"; }

private:
    void Serve() {
        const std::string chunk(1 << 20, 'b');
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            char request[4096];
            (void)!read(client, request, sizeof request);
            const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kBody) +
                                     "\r\nConnection: close\r\n\r\n";
            bool open = write(client, head.data(), head.size()) > 0;
            for (size_t sent = 0; open && sent < kBody; sent += chunk.size())
                open = write(client, chunk.data(), chunk.size()) == ssize_t(chunk.size());
            close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

BodyServer& Server() {
    static BodyServer server;
    return server;
}

// Takes the pointer by reference so that reset() runs the destructor between the two clock
// readings. The time goes to SetIterationTime, which counts because both benchmarks use
// UseManualTime.
void Destroy(benchmark::State& state, std::unique_ptr<engine::WebRequest>& request) {
    const auto start = std::chrono::steady_clock::now();
    request.reset();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

void BM_DestroyArrivedBody(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        auto request = std::make_unique<engine::WebRequest>(Server().Url());
        request->SetMaxBodyBytes(kBody);
        request->Send();
        request->WaitFor(std::chrono::seconds(60));
        if (request->text().size() != kBody)
            state.SkipWithError("the body did not arrive");
        Destroy(state, request);
    }
}
// The iteration count is fixed because the timed part is tiny next to the 100 MiB transfer; left
// to itself, the library would repeat until the timed part alone added up to its minimum.
BENCHMARK(BM_DestroyArrivedBody)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

void BM_DestroyStreamingBody(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        auto request = std::make_unique<engine::WebRequest>(Server().Url());
        request->SetMaxBodyBytes(kBody);
        request->Send();
        // Long enough for the transfer to get going; the body is still arriving at the destroy as
        // long as loopback moves less than about 5 GB/s (100 MiB in 20 ms).
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Destroy(state, request);
    }
}
BENCHMARK(BM_DestroyStreamingBody)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
