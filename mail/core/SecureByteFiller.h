#pragma once

#include "mail/core/ByteFiller.h"

// Filler from the system's secure generator, for padding that must not be predictable.
class SecureByteFiller final : public ByteFiller {
public:
    bool fill(uint8_t* dest, uint32_t count) override;
};
