#pragma once
// MemoryReport: where the process's memory goes, by owner: the resident set and the heap, the
// pictures on the device by the scene that asked for them last (idle ones, released ones, and
// SVGs rasterised larger than they are drawn), the software renderer's scaled copies and the
// rendered sound samples, the texts' pictures and the objects alive. A developer option prints it after each scene load (--dev-memory);
// bench/scenes prints it for every scene it measures.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace System {

struct MemoryReport {
    size_t residentBytes = 0, peakResidentBytes = 0;
    size_t heapBytes = 0;  // in use by malloc
    struct Scene {
        int textures = 0;
        size_t bytes = 0;
    };
    std::map<std::string, Scene> texturesByScene;  // on the device now
    struct Picture {
        std::string path, scene;
        int texelsWide = 0, texelsHigh = 0;
        float scale = 1, drawn = 0;
        size_t bytes = 0;
    };
    std::vector<Picture> largest;  // the largest on the device, largest first
    size_t textureBytes = 0, idleBytes = 0;
    int released = 0, reloads = 0;
    int largerThanDrawn = 0;          // SVGs rasterised at least 1.5 times the size they are drawn at
    size_t largerThanDrawnBytes = 0;  // what those take
    size_t scaledCopyBytes = 0;
    size_t soundBytes = 0;
    int texts = 0;          // text pictures (each text its own, with its silhouette)
    size_t textBytes = 0;   // what they take on the device
    size_t liveObjects = 0;  // scene objects and components alive (pooled ones included)

    /// Reads everything now (the current world's render system and audio).
    static MemoryReport Take();
    /// A few lines, in MB.
    std::string Text() const;
};

}  // namespace System
