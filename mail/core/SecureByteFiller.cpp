/*
 * Passes each request to SecureRandom together with the filler's log.
 */
#include "mail/core/SecureByteFiller.h"

#include "mail/core/SecureRandom.h"

bool SecureByteFiller::fill(uint8_t* dest, uint32_t count) { return SecureRandom::fill(dest, count, log_); }
