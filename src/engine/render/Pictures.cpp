/*
 * Measures, rasterises and caches pictures by path. EntryOf reads a file once and checks its size
 * without decoding it; Get then adds atlas parts to that entry, one for each step of scale, while
 * Load keeps a single whole image there. Info, Get and Load all go through Checked, which ties a
 * failure to the picture. The shared Library holds the entries, the borders and the screen size
 * for which the parts were made.
 */
#include "engine/render/Pictures.h"

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Diagnostics.h"
#include "engine/core/JsonReader.h"
#include "engine/core/RunState.h"
#include "engine/input/Screen.h"

namespace engine::Pictures {
namespace {

// An SVG is rasterised at the scales 2^(step / kStepsPerDoubling).
constexpr float kStepsPerDoubling = 4;
constexpr float kLeastScale = 1.0f / 32;
constexpr float kGreatestScale = 4;
constexpr float kGreatestSide = 4096;

struct Entry {
    std::string name;
    std::string bytes;
    bool isSvg = false;
    PictureInfo info;
    std::shared_ptr<const Image> whole;
    // Keyed by step of scale: quarter doublings for an SVG, whole doublings for a PNG, where -2
    // means halved twice.
    std::map<int, ImagePart> parts;
};

struct Library {
    Library() {
        const std::filesystem::path file = Assets::Root() / "pictures" / "slices.json";
        // Without the file, pictures simply have no border.
        if (!std::filesystem::exists(file)) return;
        const Json table = ParseJsonFile(file, "pictures/slices.json");
        try {
            for (const auto& [path, sides] : table.items()) {
                const auto border = sides.get<std::array<float, 4>>();
                borders[path] = {border[0], border[1], border[2], border[3]};
            }
        } catch (const Json::exception& failure) {
            throw ContentError(std::string("pictures/slices.json: ") + failure.what());
        }
    }

    std::unordered_map<std::string, Vec4> borders;
    // Nothing is erased, and an unordered_map leaves its elements in place as it grows, so
    // references into an entry outlast the loading of others.
    std::unordered_map<std::string, Entry> entries;
    Int2 screenSize{0};
};

float SvgLength(std::string_view text, const std::string& attribute) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return 0;
    const std::string tag(text.substr(open, text.find('>', open) - open));
    // The blank in front keeps "width" from matching inside "stroke-width". In `<svg
    // width="64px">` the blank is at 4 and the number at 4 + 5 + 3 = 12; strtof stops at the unit
    // and gives 64.
    const std::size_t at = tag.find(" " + attribute + "=");
    // Past the blank, the name, the equals sign and the quote.
    const std::size_t number = at + attribute.size() + 3;
    return at == std::string::npos || number >= tag.size() ? 0 : std::strtof(tag.c_str() + number, nullptr);
}

// The rasteriser draws what it can of a file cut short, and says nothing.
bool SvgIsWhole(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return end != std::string_view::npos && text.substr(0, end + 1).ends_with("</svg>");
}

float PngLength(std::string_view bytes, std::size_t offset) {
    if (!bytes.starts_with("\x89PNG") || bytes.size() < offset + 4) return 0;
    float length = 0;
    // The length is stored with its highest byte first: 0, 0, 1, 0 gives 256.
    for (const char byte : bytes.substr(offset, 4)) length = length * 256 + static_cast<unsigned char>(byte);
    return length;
}

// Runs the work on a picture, which is reported as damaged when the work finds it so.
template <class Work>
decltype(auto) Checked(const Picture& picture, Work work) {
    // A picture already noted as damaged fails here, before any work is done on it.
    Assets::ThrowIfDamaged(AssetKind::Picture, picture.path);
    try {
        return work();
    } catch (const ContentError& failure) {
        // A picture that does not exist is missing rather than damaged, so its error passes on
        // unchanged.
        if (!Assets::Exists(AssetKind::Picture, picture.path)) throw;
        throw Assets::NoteDamaged(AssetKind::Picture, picture.path, failure.what());
    }
}

Entry& EntryOf(const Picture& picture) {
    Library& library = RunLocal<Library>();
    if (const auto known = library.entries.find(picture.path); known != library.entries.end()) return known->second;

    const std::filesystem::path file = Assets::Locate(AssetKind::Picture, picture.path);
    Entry entry{Assets::DisplayName(AssetKind::Picture, picture.path), Assets::ReadFile(file),
                file.extension() == ".svg"};
    Vec2& size = entry.info.size;
    // In a PNG, 8 bytes of signature and 8 of chunk length and type come before the width, and the
    // height follows it.
    size = entry.isSvg ? Vec2{SvgLength(entry.bytes, "width"), SvgLength(entry.bytes, "height")}
                       : Vec2{PngLength(entry.bytes, 16), PngLength(entry.bytes, 20)};
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(size.x > 0 && size.y > 0 && size.x <= kGreatestSide && size.y <= kGreatestSide)) {
        throw ContentError(entry.name + " has no usable width and height");
    }
    if (entry.isSvg && !SvgIsWhole(entry.bytes)) throw ContentError(entry.name + " is cut short");
    if (const auto border = library.borders.find(picture.path); border != library.borders.end()) {
        entry.info.border = border->second;
    }
    // Reached only when the checks above have passed, so a faulty picture never enters the
    // library.
    return library.entries.emplace(picture.path, std::move(entry)).first->second;
}

Image Rasterise(const Entry& entry, float scale) {
    // A thin picture can round to nothing at a small scale, so each side keeps at least one pixel.
    const Vec2 size = entry.info.size * scale;
    return Image::FromSvg(entry.bytes, {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)}, entry.name);
}

Image Reduce(const Entry& entry, int halvings) {
    Image image = Image::Decode(entry.bytes, entry.name);
    for (int i = 0; i < halvings; ++i) image = image.Halved();
    return image;
}

// Dragging a window's edge passes through many sizes, which must not all be kept.
void ForgetOtherScreenSizes() {
    Library& library = RunLocal<Library>();
    if (library.screenSize == Screen::Size()) return;
    library.screenSize = Screen::Size();
    // Only the atlas parts go; the bytes, the measurements and the whole images do not depend on
    // the screen. This ends the life of any reference that Get gave out before.
    for (auto& [path, entry] : library.entries) entry.parts.clear();
}

const ImagePart& GetPart(const Picture& picture, float pixelsPerUnit) {
    Entry& entry = EntryOf(picture);
    // An SVG may grow until its longer side reaches kGreatestSide: one of 2048 units stops at a
    // scale of 2. A PNG is never enlarged.
    const float greatest =
        entry.isSvg ? std::min(kGreatestScale, kGreatestSide / std::max(entry.info.size.x, entry.info.size.y)) : 1;
    // Anything not above kLeastScale, zero included, becomes kLeastScale, so the logarithm stays
    // finite.
    const float doublings = std::log2(pixelsPerUnit > kLeastScale ? std::min(pixelsPerUnit, greatest) : kLeastScale);
    // The allowance keeps a scale that is on a step but for rounding from going up to the next.
    const int step = CeilToInt(doublings * (entry.isSvg ? kStepsPerDoubling : 1) - 0.05f);

    if (const auto known = entry.parts.find(step); known != entry.parts.end()) return known->second;
    // Steps round upwards, so an SVG needed at 1.1 gets step 1 and is drawn at about 1.19. The cap
    // applies again because that rounding can pass it.
    const float scale = std::min(std::exp2(static_cast<float>(step) / kStepsPerDoubling), greatest);
    return entry.parts[step] = Atlas::Add(entry.isSvg ? Rasterise(entry, scale) : Reduce(entry, -step));
}

}  // namespace

const PictureInfo& Info(const Picture& picture) {
    // The return type is spelled out here and below because a lambda would otherwise return a
    // copy, and the caller would get a reference to something already gone.
    return Checked(picture, [&]() -> const PictureInfo& { return EntryOf(picture).info; });
}

const ImagePart& Get(const Picture& picture, float pixelsPerUnit) {
    ForgetOtherScreenSizes();
    return Checked(picture, [&]() -> const ImagePart& { return GetPart(picture, pixelsPerUnit); });
}

const std::shared_ptr<const Image>& Load(const Picture& picture) {
    return Checked(picture, [&]() -> const std::shared_ptr<const Image>& {
        Entry& entry = EntryOf(picture);
        if (!entry.whole) entry.whole = std::make_shared<Image>(entry.isSvg ? Rasterise(entry, 1) : Reduce(entry, 0));
        return entry.whole;
    });
}

}  // namespace engine::Pictures
