#pragma once
#include <cstddef>
#include <cstdint>

// Premultiplied-alpha work on 32-bit pixels stored blue, green, red, alpha.

// True when no colour byte of any pixel exceeds its alpha.
bool DovoIsPremultiplied(const uint8_t* pixels, size_t count);

// Each colour byte c becomes min(round(c * alpha / 255), alpha).
void DovoPremultiplyPixels(uint8_t* pixels, size_t count);

// Scales the colours of a pixel whose colour exceeds its alpha back under
// it, keeping their proportions, so the pixel is validly premultiplied.
void DovoClampToAlpha(uint8_t* pixel);
