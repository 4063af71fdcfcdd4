#include "engine/ui/Font.h"

#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneBits.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// An open font's key; looked up by a view of the face's name, so that a lookup builds no string.
struct FontKey {
    std::string face;
    int size;
    bool bold, italic;
};
struct FontKeyView {
    std::string_view face;
    int size;
    bool bold, italic;
};
struct FontKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return std::make_tuple(std::string_view(a.face), a.size, a.bold, a.italic) <
               std::make_tuple(std::string_view(b.face), b.size, b.bold, b.italic);
    }
};

// A font asked for, with the frame it was last asked for in and every scene that asked for it (one
// bit each, as pictures and sounds keep theirs); null while closed.
struct OpenFont {
    TTF_Font* font = nullptr;
    uint64_t used = 0;
    uint64_t scenes = 0;
};

struct Library {
    bool initialised = false;
    bool failed = false;
    std::map<FontKey, OpenFont, FontKeyLess> fonts;
    std::string scene;                    // the scene loaded last
    uint64_t sceneFrame = 0;              // the frame it loaded in
    SceneBits sceneBits;

    /// The bit of a scene (0 past 64 scenes).
    std::set<std::string> reportedFaces;
    // Faces found in the folder faceFolder names, so that laying out text does not ask the file
    // system each time; a missing face is asked again (it may be added), and another folder
    // starts the list over.
    std::set<std::string, std::less<>> foundFaces;
    std::string faceFolder;
    // The file of each face and style asked for, and the style SDL_ttf must add to it, found once
    // per folder: a font opened again (another size, or after a scene change closed it) builds no
    // path. A handful: a face or two in their styles.
    struct FaceFile {
        std::string face;
        bool bold, italic;
        std::string file;  // empty: none
        int style;
    };
    std::vector<FaceFile> files;

    bool Init() {
        if (initialised) return true;
        if (failed) return false;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
            failed = true;
            return false;
        }
        initialised = true;
        return true;
    }
    ~Library() {
        for (auto& [key, f] : fonts)
            if (f.font) TTF_CloseFont(f.font);
        fonts.clear();
    }
};

/// The open fonts and the faces warned about belong to the world (a new world reports a missing
/// face again); text laid out with no world uses a library of its own.
Library& Lib() {
    if (World* world = World::TryCurrent()) return world->Local<Library>();
    static Library outsideAnyWorld;
    return outsideAnyWorld;
}

std::filesystem::path FileOf(std::string_view face, bool bold, bool italic) {
    namespace fs = std::filesystem;
    fs::path dir = FontLibrary::Directory();
    std::string base(face);
    std::vector<std::string> names;
    if (bold && italic) names = {base + "-BoldOblique", base + "-BoldItalic"};
    else if (bold) names = {base + "-Bold"};
    else if (italic) names = {base + "-Oblique", base + "-Italic"};
    names.push_back(base);
    for (auto& n : names) {
        fs::path p = dir / (n + ".ttf");
        if (fs::exists(p)) return p;
    }
    return {};
}

}  // namespace

namespace {
const Library::FaceFile& FileFor(Library& lib, std::string_view face, bool bold, bool italic) {
    for (const auto& f : lib.files)
        if (f.face == face && f.bold == bold && f.italic == italic) return f;
    const std::filesystem::path file = FileOf(face, bold, italic);
    // A face without its own bold or oblique file gets the synthetic style.
    const std::string stem = file.stem().string();
    int style = TTF_STYLE_NORMAL;
    if (bold && stem.find("Bold") == std::string::npos) style |= TTF_STYLE_BOLD;
    if (italic && stem.find("Oblique") == std::string::npos && stem.find("Italic") == std::string::npos)
        style |= TTF_STYLE_ITALIC;
    return lib.files.emplace_back(Library::FaceFile{std::string(face), bold, italic, file.string(), style});
}

std::string_view FolderName() {
    if (const char* env = std::getenv("VIZE_FONTS"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu";
}
}  // namespace

std::filesystem::path FontLibrary::Directory() { return FolderName(); }

bool FontLibrary::HasFace(std::string_view face) {
    return std::filesystem::exists(Directory() / (std::string(face) + ".ttf"));
}

TTF_Font* FontLibrary::Get(std::string_view face, int pixelSize, bool bold, bool italic) {
    Library& lib = Lib();
    if (!lib.Init()) return nullptr;
    pixelSize = std::max(1, std::min(pixelSize, 512));
    std::string_view name = face.empty() ? std::string_view(kDefaultFace) : face;
    if (std::string_view folder = FolderName(); lib.faceFolder != folder) {
        lib.faceFolder = folder;
        lib.foundFaces.clear();
        lib.files.clear();
    }
    if (auto found = lib.foundFaces.find(name); found != lib.foundFaces.end()) {
        name = *found;
    } else if (HasFace(name)) {
        name = *lib.foundFaces.emplace(name).first;
    } else {
        if (lib.reportedFaces.insert(std::string(name)).second)
            Log::Warning("Text: no font '" + std::string(name) + "' in " + Directory().string() + ", using " +
                         kDefaultFace);
        name = kDefaultFace;
    }
    auto it = lib.fonts.find(FontKeyView{name, pixelSize, bold, italic});
    if (it != lib.fonts.end()) {
        it->second.used = Time::FrameCount();
        if (it->second.font) return it->second.font;
    }
    const Library::FaceFile& file = FileFor(lib, name, bold, italic);
    if (file.file.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.file.c_str(), pixelSize);
    if (!font) {
        if (lib.reportedFaces.insert(file.file).second)
            Log::Error("Text: could not open " + file.file + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, file.style);
    TTF_SetFontKerning(font, 1);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (it == lib.fonts.end())  // else closed at a scene change: it keeps the scenes that asked for it
        it = lib.fonts.emplace(FontKey{std::string(name), pixelSize, bold, italic}, OpenFont{}).first;
    it->second.font = font;
    it->second.used = Time::FrameCount();
    return font;
}

FontMetrics FontLibrary::Metrics(TTF_Font* font) {
    FontMetrics m;
    if (!font) return m;
    m.ascent = static_cast<float>(TTF_FontAscent(font));
    m.descent = static_cast<float>(-TTF_FontDescent(font));
    m.height = static_cast<float>(TTF_FontHeight(font));
    m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    return m;
}

float FontLibrary::Advance(TTF_Font* font, char32_t c) {
    if (!font) return 0;
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

bool FontLibrary::HasGlyph(TTF_Font* font, char32_t c) {
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

float FontLibrary::Kerning(TTF_Font* font, char32_t previous, char32_t c) {
    if (!font || !previous) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(previous), static_cast<Uint32>(c)));
}

size_t FontLibrary::OpenCount() {
    const auto& fonts = Lib().fonts;
    return static_cast<size_t>(std::count_if(fonts.begin(), fonts.end(), [](const auto& f) { return f.second.font; }));
}

void FontLibrary::CloseAll() {
    Library& lib = Lib();
    for (auto& [key, f] : lib.fonts)
        if (f.font) TTF_CloseFont(f.font);
    lib.fonts.clear();
}

size_t FontLibrary::OnSceneLoaded(std::string_view scene) {
    Library& lib = Lib();
    const uint64_t now = Time::FrameCount();
    const uint64_t left = lib.scene.empty() ? 0 : lib.sceneBits.Bit(lib.scene), loaded = lib.sceneBits.Bit(scene);
    size_t closed = 0;
    for (auto& [key, f] : lib.fonts) {
        if (f.used >= lib.sceneFrame && f.used < now) f.scenes |= left;
        if (f.used == now) f.scenes |= loaded;
        // Past 64 scenes a scene has no bit: what it asked for stays.
        if (!f.font || (f.scenes & loaded) || loaded == 0) continue;
        TTF_CloseFont(f.font);
        f.font = nullptr;
        ++closed;
    }
    lib.scene = std::string(scene);
    lib.sceneFrame = now;
    // The faces' pages go back to the system rather than stay with the allocator.
    if (closed > 0) malloc_trim(0);
    return closed;
}

}  // namespace engine
