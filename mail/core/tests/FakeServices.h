#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mail/core/SystemClock.h"
#include "mail/core/SystemCodePages.h"
#include "mail/core/SystemNames.h"
#include "mail/core/SystemRandomSource.h"
#include "mail/core/SystemVersion.h"

// Installs a service for the life of the object and puts the previous one back.
template <class Service>
class ScopedService {
public:
    explicit ScopedService(Service& service) : previous_(Service::install(&service)) {}
    ~ScopedService() { Service::install(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Service* previous_;
};

class FakeClock : public SystemClock {
public:
    void sleep(uint32_t milliseconds) override { sleeps.push_back(milliseconds); }
    uint32_t tickCount() override { return ticks; }

    uint32_t ticks = 123456;
    std::vector<uint32_t> sleeps;
};

class FakeCodePages : public SystemCodePages {
public:
    uint32_t ansiCodePage() override { return 1252; }
    uint32_t oemCodePage() override { return 850; }
};

class FakeNames : public SystemNames {
public:
    bool userName(char* buffer, uint32_t size) override { return answer(user, buffer, size, userSizes); }
    bool computerName(char* buffer, uint32_t size) override
    {
        return answer(computer, buffer, size, computerSizes);
    }

    bool fails = false;
    std::string user = "alice";
    std::string computer = "MAILHOST";
    std::vector<uint32_t> userSizes;
    std::vector<uint32_t> computerSizes;

private:
    bool answer(const std::string& name, char* buffer, uint32_t size, std::vector<uint32_t>& sizes)
    {
        sizes.push_back(size);
        if (fails || name.size() >= size)
            return false;
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return true;
    }
};

// A secure source that gives a fixed pseudo-random byte stream (restarting on every call), or fails.
class FakeRandomSource : public SystemRandomSource {
public:
    bool fill(uint8_t* buffer, uint32_t length) override
    {
        ++calls;
        if (fails)
            return false;
        uint32_t state = seed;
        for (uint32_t i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            buffer[i] = zeroBytes ? 0 : uint8_t(state >> 23);
        }
        return true;
    }

    bool fails = false;
    bool zeroBytes = false;
    uint32_t seed = 7;
    int calls = 0;
};

class FakeVersion : public SystemVersion {
public:
    uint32_t majorVersion() override { return major; }
    uint32_t major = 4;
};
