// Fresh engine state and default stand-in settings per test, plus a thread-safe record
// of the callbacks a stand-in delivered and the threads it delivered them on.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings.h"
#include "support/engine_fixture.h"

namespace spindrop::test {

class PlatformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Settings::ResetToDefaults();
    }
    void TearDown() override {
        platform::Settings::ResetToDefaults();
        EngineTest::TearDown();
    }
    void Set(const std::string& name, const std::string& value) {
        ASSERT_EQ(platform::Settings::Set(name, value), "");
    }
    // Frames of 1/60 s covering `seconds`.
    void Seconds(double seconds) { Frames(int(seconds * 60.0 + 0.5)); }
};

class CallbackRecord {
public:
    void Add(std::string entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
        threads_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
    std::vector<std::thread::id> threads_;
};

}  // namespace spindrop::test
