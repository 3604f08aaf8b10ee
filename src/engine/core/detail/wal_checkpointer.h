// Runs the write-ahead log's checkpoints on a thread of its own, over its own connection,
// so the copy into the main file and its fsync never happen inside a write.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine::detail {

class WalCheckpointer {
public:
    explicit WalCheckpointer(std::string path);
    ~WalCheckpointer();  // waits for a checkpoint under way, then stops
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for one passive checkpoint soon; never waits for it.
    void Request();

private:
    void Run();

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::detail
