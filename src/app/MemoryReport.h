#pragma once
// MemoryReport: where the process's memory goes, by owner: the resident set and the heap, the
// pictures on the device by the scene that asked for them last (idle ones, released ones, and
// SVGs rasterised larger than they are drawn), the software renderer's scaled copies, the
// mixer's sounds and music, skeleton data, fonts, pools, the texts' pictures and the objects alive. A developer option prints it after each scene load (--dev-memory);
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
    size_t scaledCopyBytes = 0, scaledCopyBytesDrawn = 0;
    size_t targetBytes = 0;  // the frame's render targets (the blur's, the bases, the flash, the layer)
    // What the mixer holds, in the form it plays: the sound groups' variations (one copy a
    // pitch) and the music clips.
    size_t soundBytes = 0, musicBytes = 0;
    size_t soundCopies = 0, musicCopies = 0;
    int soundsRemade = 0;  // copies made again after a scene change gave them back
    size_t skeletons = 0, skeletonBytes = 0;  // skeleton data kept, and about what it holds
    size_t fonts = 0;                         // fonts open (a face at a size, with its glyph cache)
    size_t pooledAwake = 0, pooledAsleep = 0;  // the pools' items, in use and asleep
    size_t heapFreeHeld = 0, heapMapped = 0;  // the heap's free bytes it keeps, and its blocks mapped apart
    int texts = 0;          // text pictures (each text its own, with its silhouette)
    size_t textBytes = 0;   // what they take on the device
    size_t liveObjects = 0;  // scene objects and components alive (pooled ones included)
    size_t assets = 0, assetBytes = 0;  // templates and settings loaded (kept for the run), about their heap

    /// Reads everything now (the current world's render system and audio).
    static MemoryReport Take();
    /// A few lines, in MB.
    std::string Text() const;
};

/// The allocator's arenas as malloc_info reports them: how many (the main one and one for each
/// thread that allocated while the others were taken), what they hold from the system, and how
/// much of that is free but kept. Blocks mapped apart are not in them.
struct HeapArenas {
    int arenas = 0;
    size_t systemBytes = 0, freeBytes = 0;
    /// From malloc_info's XML; zeros where it cannot be read.
    static HeapArenas Parse(const std::string& xml);
    static HeapArenas Read();
};

/// The highest resident set of each visit to a scene, for the developer option: the process's
/// peak is set back when a scene comes up, so what it reads when the next one comes up is the
/// peak of that visit (its load, its pictures made, the settling of the one before). Each frame
/// that raises the visit's peak by kPeakStep or more is logged with what is held after it, so
/// that a peak is seen in the frames that make it.
class SceneMemoryWatch {
public:
    static constexpr size_t kPeakStep = size_t{4} << 20;
    /// A visit's first frames make its pictures and set most peaks: each is logged.
    static constexpr long kFirstFrames = 30;
    /// After each frame with the active scene's name: logs the visit that ended, if one did, and
    /// the breakdown a little after a scene came up.
    void AfterFrame(const std::string& scene);

private:
    std::string scene_;
    long frames_ = 0, breakdownAt_ = -1, visitStart_ = 0;
    size_t peakLogged_ = 0;
};

}  // namespace System
