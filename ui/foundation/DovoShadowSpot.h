#pragma once
#include <cstdint>

// The round soft spot that drop shadows are cut from: a square of
// 2 * depth + 1 pixels (depth at least 3), premultiplied blue, green, red,
// alpha, whose opacity runs from secondPercent at the centre down to
// firstPercent at the rim along a Gaussian. Pixels outside the circle are 0.
int DovoShadowSpotSize(int depth);
void DovoFillShadowSpot(uint8_t* pixels, int depth, uint8_t red, uint8_t green, uint8_t blue, int firstPercent,
                        int secondPercent, double smoothness, double darkness);
