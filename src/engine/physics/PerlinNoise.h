#pragma once
// Smooth 2D gradient noise for wobbling things (ground lines, drifting clouds). The same input
// always gives the same value, in every run.

namespace engine {

class PerlinNoise {
public:
    /// Noise at (x, y) in [0, 1]: 0.5 on every integer lattice point, continuous and smooth
    /// in between, repeating every 256 units.
    static float Sample(float x, float y);
};

}  // namespace engine
