/*
 * Measures memory from several sources and reports it as text: the kernel's figures in
 * /proc/self/status, glibc's malloc counters, and the engine's own tallies of pictures, sounds and
 * objects. Take() fills a report in one pass and Text() only formats it. AfterFrame() works on its
 * own state, counting frames and keeping the current visit's scene, start and last logged peak; it
 * logs growth as it happens and calls Take() once the visit has lasted long enough.
 */
#include "app/MemoryReport.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/LargeBlocks.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "library/Pool.h"

namespace System {

namespace {

// The heap's blocks mapped apart and SDL's large blocks.
size_t MappedApart(const struct mallinfo2& heap) {
    // hblkhd counts what malloc took by mmap; the live bytes of the engine's large blocks are
    // added when that allocator is present.
    size_t bytes = heap.hblkhd;
    if (const engine::LargeBlocks* blocks = engine::LargeBlocks::Process()) {
        bytes += blocks->Figures().liveBytes;
    }
    return bytes;
}

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
size_t StatusBytes(const std::string& name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon keeps a name from matching a longer one. For VmRSS, "VmRSS:   1234 kB" is cut
    // after the colon, stoull skips the blanks and stops before kB, and 1234 * 1024 gives 1263616
    // bytes.
    while (std::getline(in, line))
        if (line.rfind(name + ":", 0) == 0) return static_cast<size_t>(std::stoull(line.substr(name.size() + 1))) * 1024;
    // A file that cannot be opened ends here too, as 0 bytes.
    return 0;
}

size_t TexelBytes(void* sdlTexture) {
    int w = 0, h = 0;
    if (!sdlTexture || SDL_QueryTexture(static_cast<SDL_Texture*>(sdlTexture), nullptr, nullptr, &w, &h) != 0) return 0;
    // Counts four bytes a texel whatever the format: 256 x 128 gives 131072.
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

/// Sets the process's peak resident set back to what it holds now (Linux 4.0 and later).
void ResetPeakResident() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
}

std::string Mb(size_t bytes) {
    char text[32];
    // 1 << 20 makes these binary megabytes: 1572864 bytes print as 1.5 MB.
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    return text;
}

// The number in `key="123"` at or after `from`, and where it ends.
size_t Attribute(const std::string& xml, const std::string& key, size_t& from) {
    // With the key size, the text size="48" returns 48 and leaves from on the 4; strtoull stops at
    // the closing quote. A missing key sets from to npos, which lets a caller tell it from a real
    // 0.
    const size_t at = xml.find(key + "=\"", from);
    if (at == std::string::npos) {
        from = std::string::npos;
        return 0;
    }
    from = at + key.size() + 2;
    return static_cast<size_t>(std::strtoull(xml.c_str() + from, nullptr, 10));
}

}  // namespace

// Counts the arenas first, then searches from the last closing heap tag, since each arena's own
// block has total and system lines of the same form. Empty text gives zeros throughout.
HeapArenas HeapArenas::Parse(const std::string& xml) {
    HeapArenas h;
    for (size_t at = xml.find("<heap nr="); at != std::string::npos; at = xml.find("<heap nr=", at + 1))
        ++h.arenas;
    // The totals over all arenas follow the last arena.
    const size_t last = xml.rfind("</heap>");
    const size_t from = last == std::string::npos ? 0 : last;
    // Free memory is the sum of both kinds: 100 bytes in fast and 900 in rest make 1000. A line
    // not found adds nothing.
    for (const char* type : {"<total type=\"fast\"", "<total type=\"rest\""}) {
        size_t at = xml.find(type, from);
        if (at == std::string::npos) continue;
        Attribute(xml, "count", at);
        if (at != std::string::npos) h.freeBytes += Attribute(xml, "size", at);
    }
    if (size_t at = xml.find("<system type=\"current\"", from); at != std::string::npos)
        h.systemBytes = Attribute(xml, "size", at);
    return h;
}

HeapArenas HeapArenas::Read() {
    char* data = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    if (!out) return {};
    const bool read = malloc_info(0, out) == 0;
    // Closing the stream is what makes data and size final, so it comes before they are read.
    std::fclose(out);
    std::string xml = read && data ? std::string(data, size) : std::string();
    // open_memstream leaves its buffer to the caller; the string above already holds a copy.
    std::free(data);
    return Parse(xml);
}

MemoryReport MemoryReport::Take() {
    MemoryReport r;
    r.residentBytes = StatusBytes("VmRSS");
    r.peakResidentBytes = StatusBytes("VmHWM");
    const struct mallinfo2 heap = mallinfo2();
    r.heapBytes = heap.uordblks;
    r.heapFreeHeld = heap.fordblks;
    r.heapMapped = MappedApart(heap);
    // Without a world the report stops at the process and heap figures, and the rest stay at zero.
    if (!engine::World::TryCurrent()) return r;
    engine::RenderSystem& render = engine::RenderSystem::Get();
    for (const auto& use : render.TextureUses()) {
        // Released pictures are counted before those with no bytes are skipped, so one that holds
        // nothing still counts.
        if (use.released) ++r.released;
        if (use.bytes == 0) continue;
        Scene& s = r.texturesByScene[use.scene.empty() ? "(none)" : use.scene];
        ++s.textures;
        s.bytes += use.bytes;
        r.textureBytes += use.bytes;
        if (use.idle) r.idleBytes += use.bytes;
        // A drawn scale of 0 is left out, as any scale would pass the comparison with it. At a
        // drawn scale of 2 the limit is 3: 3 counts, 2.9 does not.
        if (use.drawn > 0 && use.scale >= use.drawn * 1.5f) {
            ++r.largerThanDrawn;
            r.largerThanDrawnBytes += use.bytes;
        }
    }
    for (const auto& use : render.TextureUses())
        if (use.bytes > 0)
            r.largest.push_back({use.path, use.scene, use.texelsWide, use.texelsHigh, use.scale, use.drawn, use.bytes});
    constexpr size_t kLargest = 12;
    // Sorted before the cut, so the twelve kept are the largest.
    std::sort(r.largest.begin(), r.largest.end(), [](const Picture& a, const Picture& b) { return a.bytes > b.bytes; });
    if (r.largest.size() > kLargest) r.largest.resize(kLargest);
    r.reloads = render.Reloads();
    r.scaledCopyBytes = render.ScaledCopyBytes();
    r.scaledCopyBytesDrawn = render.ScaledCopyBytesDrawn();
    r.targetBytes = render.TargetBytes();
    const engine::SoundLibrary& sounds = engine::AudioSystem::Current().Library();
    r.soundBytes = sounds.SoundBytes();
    r.musicBytes = sounds.MusicBytes();
    r.soundCopies = sounds.SoundCopies();
    r.musicCopies = sounds.MusicCopies();
    r.soundsRemade = sounds.Remade();
    const engine::SkeletonJson::Kept rigs = engine::SkeletonJson::CacheSize();
    r.skeletons = rigs.rigs;
    r.skeletonBytes = rigs.bytes;
    r.fonts = engine::FontLibrary::OpenCount();
    // The pools' items: every component a pool hands out, in use (its object on) or asleep.
    for (engine::Component* c : engine::World::Current().FindObjectsOfType<engine::Component>(true))
        if (auto* item = dynamic_cast<RUzevivur::IPoolable*>(c)) ++(item->worldObject().ActiveSelf() ? r.pooledAwake : r.pooledAsleep);
    for (engine::Text* text : engine::World::Current().FindObjectsOfType<engine::Text>(true)) {
        const engine::Texture* t = text->GlyphTexture();
        if (!t || !t->Native()) continue;
        ++r.texts;
        r.textBytes += TexelBytes(t->Native());
        // The silhouette can be the glyph picture itself; it is then counted once.
        if (t->Silhouette() != t->Native()) r.textBytes += TexelBytes(t->Silhouette());
    }
    r.liveObjects = engine::ObjectTable::LiveCount();
    r.assets = engine::World::Current().Resources().Count();
    r.assetBytes = engine::World::Current().Resources().HeldBytes();
    return r;
}

std::string MemoryReport::Text() const {
    std::ostringstream out;
    out << "Memory: resident " << Mb(residentBytes) << " (peak " << Mb(peakResidentBytes) << "), heap in use "
        << Mb(heapBytes) << " (free but held " << Mb(heapFreeHeld) << ", blocks mapped apart " << Mb(heapMapped)
        << ")\n";
    out << "  pictures on the device " << Mb(textureBytes) << " (idle " << Mb(idleBytes) << ", " << released
        << " released, " << reloads << " made again; " << largerThanDrawn << " rasterised 1.5x larger than drawn: "
        << Mb(largerThanDrawnBytes) << ")\n";
    for (const auto& [scene, s] : texturesByScene)
        out << "    " << scene << ": " << s.textures << " pictures, " << Mb(s.bytes) << "\n";
    out << "  the largest:\n";
    for (const Picture& p : largest) {
        // Only the numbers go through the fixed buffer; path and scene are streamed, so their
        // length does not matter.
        char line[96];
        std::snprintf(line, sizeof line, " %dx%d at %.2f (drawn at %.2f), ", p.texelsWide, p.texelsHigh, p.scale, p.drawn);
        out << "    " << p.path << line << Mb(p.bytes) << " (" << (p.scene.empty() ? "(none)" : p.scene) << ")\n";
    }
    out << "  texts " << texts << ": " << Mb(textBytes) << " on the device\n";
    out << "  mixer: sounds " << soundCopies << " copies, " << Mb(soundBytes) << "; music " << musicCopies << " clips, "
        << Mb(musicBytes) << "; " << soundsRemade << " made again after a scene gave them back\n";
    out << "  skeleton data " << skeletons << " rigs, about " << Mb(skeletonBytes) << "; fonts open " << fonts << "; pooled items "
        << pooledAwake << " in use, " << pooledAsleep << " asleep\n";
    out << "  scaled copies " << Mb(scaledCopyBytes) << " (the last frame drew " << Mb(scaledCopyBytesDrawn)
        << "), render targets " << Mb(targetBytes) << ", " << liveObjects
        << " objects and components alive\n";
    out << "  templates and settings loaded " << assets << ", about " << Mb(assetBytes) << " of heap";
    return out.str();
}

void SceneMemoryWatch::AfterFrame(const std::string& scene) {
    ++frames_;
    // The first call finds scene_ empty, so it starts a visit without logging an ended one.
    if (scene != scene_) {
        if (!scene_.empty())
            engine::Log::Info("Visit of " + scene_ + " ended: peak resident " + Mb(StatusBytes("VmHWM")) + ", resident " +
                              Mb(StatusBytes("VmRSS")));
        scene_ = scene;
        // Runs after the ended visit's peak was logged, as the reset wipes it.
        ResetPeakResident();
        // Once the scene has settled (its idle pictures given back).
        breakdownAt_ = frames_ + 30;
        visitStart_ = frames_;
        // The base from which growth is measured, taken after the reset.
        peakLogged_ = StatusBytes("VmHWM");
    }
    // Frame 0 is the one that saw the change; frames 1 to 30 are logged below.
    const long frame = frames_ - visitStart_;
    if (frame >= 1 && frame <= kFirstFrames && engine::World::TryCurrent()) {
        // What the visit's first frames hold: its pictures and the others' (a scene left still
        // holding some), the heap's arenas and what they keep free, the objects alive.
        const struct mallinfo2 heap = mallinfo2();
        const HeapArenas arenas = HeapArenas::Read();
        size_t own = 0, others = 0;
        // Pictures count as the scene's own by the name recorded with each; the rest, unnamed ones
        // too, fall to others.
        for (const auto& use : engine::RenderSystem::Get().TextureUses())
            (use.scene == scene_ ? own : others) += use.bytes;
        engine::Log::Info("  " + scene_ + " frame " + std::to_string(frame) + " of its first " +
                          std::to_string(kFirstFrames) + ": resident " + Mb(StatusBytes("VmRSS")) +
                          " (peak " + Mb(StatusBytes("VmHWM")) + "), heap in use " + Mb(heap.uordblks) +
                          " of " + Mb(arenas.systemBytes) + " in " + std::to_string(arenas.arenas) +
                          " arenas (free " + Mb(arenas.freeBytes) + "), blocks mapped apart " +
                          Mb(MappedApart(heap)) + ", pictures " + Mb(own) + " its own, " + Mb(others) +
                          " others', " + std::to_string(engine::ObjectTable::LiveCount()) + " objects");
    }
    // With 200 MB logged last, 203 stays silent and 204 is logged and becomes the new base, so
    // slow growth adds up until it reaches the step.
    if (const size_t peak = StatusBytes("VmHWM");
        peak >= peakLogged_ + kPeakStep && engine::World::TryCurrent()) {
        const struct mallinfo2 heap = mallinfo2();
        engine::RenderSystem& render = engine::RenderSystem::Get();
        size_t pictures = 0;
        for (const auto& use : render.TextureUses()) pictures += use.bytes;
        engine::Log::Info("  " + scene_ + " frame " + std::to_string(frames_ - visitStart_) + ": peak " +
                          Mb(peak) + " (+" + Mb(peak - peakLogged_) + "), after it resident " +
                          Mb(StatusBytes("VmRSS")) + ", heap in use " + Mb(heap.uordblks) +
                          ", blocks mapped apart " + Mb(MappedApart(heap)) + ", pictures " + Mb(pictures) +
                          ", scaled copies " + Mb(render.ScaledCopyBytes()) + ", pictures on the way " +
                          std::to_string(render.RasterJobs()));
        peakLogged_ = peak;
    }
    // A visit begun at frame 100 gives its breakdown at 130. If the scene changes sooner,
    // breakdownAt_ has moved on and the scene left gets none.
    if (frames_ == breakdownAt_) engine::Log::Info("In " + scene_ + ": " + MemoryReport::Take().Text());
}

}  // namespace System
