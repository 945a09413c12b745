/*
 * Builds the title picture from a photograph of fixed size: grain and colour correction first,
 * then the caption and the prompt laid over it. ComposeTitlePicture works on a copy and keeps a
 * fixed order, since later steps overwrite what earlier ones set. Before the lettering,
 * Photographic moves pixels off the colours reserved for it. At the end the colours of both tables
 * are checked, and a lost one throws instead of yielding a wrong picture.
 */
#include "Compose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Lettering.h"

namespace {

constexpr int Width = 214;
constexpr int Height = 161;

struct Telling {
    int dx, dy;
    Pixel colour;
};

// Colours of the photograph that the picture must show exactly at these
// places; each is eased into its surroundings so it does not stand out.
constexpr Telling PhotoColours[] = {
    {0, 0, {179, 146, 127}},     {0, 1, {201, 168, 151}},   {0, 160, {91, 63, 33}},
    {1, 0, {192, 159, 139}},     {50, 30, {26, 15, 28}},    {50, 44, {106, 18, 23}},
    {50, 57, {80, 26, 33}},      {107, 80, {222, 104, 52}}, {130, 100, {237, 214, 202}},
    {213, 0, {211, 172, 135}},   {213, 70, {201, 120, 70}}, {213, 160, {114, 79, 48}},
};
// Colours the lettering must bring by itself.
constexpr Telling LetteringColours[] = {
    {30, 115, {0, 0, 0}},
    {89, 14, Lavender},
};
// The weight is about 0.77 one pixel away and 0.017 at four pixels, so cutting off at EaseRadius
// leaves hardly any edge.
constexpr double EaseSigma = 1.4;
constexpr int EaseRadius = 4;
constexpr int EasePasses = 3;
// Sensor grain: each channel moves by up to GrainLevels either way, drawn
// from a fixed hash of the place, so the table is the same on every build.
constexpr int GrainLevels = 8;

// Clamps before narrowing to eight bits, so -3.2 becomes 0 and 260 becomes 255 instead of wrapping
// around.
std::uint8_t Channel(double v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

// Each step is reversible, the multipliers being odd, so different inputs never share a result.
// Zero stays zero.
std::uint32_t Hash(std::uint32_t v)
{
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

// The sum of GrainLevels steps of -1, 0 or 1: a bell-shaped spread, most
// often two or three levels from the rendered colour.
int GrainAt(int x, int y, int channel)
{
    // Numbers each channel of each pixel once: place (1, 0) has 3, 4 and 5. The added constant
    // keeps the first index from being 0, whose hash of 0 would give eight steps of -1.
    std::uint32_t h = Hash(std::uint32_t((y * Width + x) * 3 + channel) + 0x9e3779b9U);
    int grain = 0;
    // Reads h as base-3 digits, where 0, 1 and 2 mean -1, 0 and 1. Eight digits need 6561 values,
    // well within 32 bits.
    for (int step = 0; step < GrainLevels; ++step, h /= 3)
        grain += int(h % 3) - 1;
    return grain;
}

void AddGrain(Image& photo)
{
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            Pixel& p = photo.at(x, y);
            p = {Channel(p.r + GrainAt(x, y, 0)), Channel(p.g + GrainAt(x, y, 1)), Channel(p.b + GrainAt(x, y, 2))};
        }
}

void EaseTellingColours(Image& photo)
{
    // Places such as (0, 0), (0, 1) and (1, 0) lie within each other's radius, so correcting one
    // shifts the others; each pass measures the remaining differences again.
    for (int pass = 0; pass < EasePasses; ++pass)
        for (const Telling& t : PhotoColours) {
            // A copy, because the loop below also changes this centre pixel, with weight 1.
            const Pixel now = photo.at(t.dx, t.dy);
            const double dr = t.colour.r - now.r, dg = t.colour.g - now.g, db = t.colour.b - now.b;
            for (int y = std::max(0, t.dy - EaseRadius); y <= std::min(Height - 1, t.dy + EaseRadius); ++y)
                for (int x = std::max(0, t.dx - EaseRadius); x <= std::min(Width - 1, t.dx + EaseRadius); ++x) {
                    const double d2 = (x - t.dx) * (x - t.dx) + (y - t.dy) * (y - t.dy);
                    const double w = std::exp(-d2 / (2 * EaseSigma * EaseSigma));
                    Pixel& p = photo.at(x, y);
                    p = {Channel(p.r + w * dr), Channel(p.g + w * dg), Channel(p.b + w * db)};
                }
        }
    // Rounding and neighbouring corrections can leave a place slightly off, so the exact colours
    // are set last.
    for (const Telling& t : PhotoColours)
        photo.at(t.dx, t.dy) = t.colour;
}

// Red 0 and the lettering's exact colours belong to the lettering alone.
Pixel Photographic(Pixel p)
{
    if (p.r == 0)
        p.r = 1;
    if (p == Lavender)
        p.b = std::uint8_t(p.b - 1);
    // Stops at 15 because shade 16 is Lavender itself, handled above, and shade 0 is black, whose
    // red is 0.
    for (int n = 1; n <= 15; ++n)
        if (p == GlyphEdgeShade(n))
            p.r = std::uint8_t(p.r + 1);
    return p;
}

void LayCaption(Image& picture)
{
    const Caption caption = MakeCaption();
    for (int y = caption.y0; y <= caption.y1; ++y)
        for (int x = caption.x0; x <= caption.x1; ++x) {
            const Shape::Cover glyph = caption.glyphs.PixelCover(x, y);
            Pixel& p = picture.at(x, y);
            if (glyph.full) {
                p = {0, 0, 0};
                continue;
            }
            if (glyph.share > 0) {
                // Black into lavender at 16 levels, never into the photograph.
                const int n = std::clamp(int(std::floor(16 * (1 - glyph.share) + 0.5)), 1, 16);
                // A share of 0.25 gives floor(12.5), so n is 12. The lower clamp keeps a partly
                // covered pixel from becoming full black; a tiny share rounds to 16, plain
                // Lavender.
                p = n == 16 ? Lavender : GlyphEdgeShade(n);
                continue;
            }
            // Asked only where the glyphs leave the pixel free, so the band never paints over a
            // letter.
            const Shape::Cover band = caption.glyphs.PixelCover(x, y, CaptionBandWidth);
            if (band.full) {
                p = Lavender;
            } else if (band.share > 0) {
                const double s = band.share;
                Pixel mixed{Channel(p.r + s * (Lavender.r - p.r)), Channel(p.g + s * (Lavender.g - p.g)),
                            Channel(p.b + s * (Lavender.b - p.b))};
                // A nearly full share can round to exactly Lavender; one level less blue keeps the
                // blend distinct from it.
                if (mixed == Lavender)
                    mixed.b = std::uint8_t(mixed.b - 1);
                p = mixed;
            }
        }
}

void LayPrompt(Image& picture)
{
    Shape all;
    // Starts inverted so that the first letter sets both ends; with no letters the loop below
    // would draw nothing.
    int x0 = Width, x1 = 0;
    for (const PromptLetter& letter : MakePrompt()) {
        all.Add(letter.shape);
        x0 = std::min(x0, letter.solidX0 - 2);
        x1 = std::max(x1, letter.solidX1 + 2);
    }
    for (int y = PromptTallTopRow - 2; y <= PromptBottomRow + 2; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Shape::Cover cover = all.PixelCover(x, y);
            Pixel& p = picture.at(x, y);
            if (cover.full) {
                p = {0, 0, 0};
            } else if (cover.share > 0) {
                const double keep = 1 - cover.share;
                // Red 3 at a keep of 0.1 rounds to 0 and is raised to 1, so a partly covered pixel
                // never gets the red 0 of full cover.
                p = {std::max<std::uint8_t>(1, Channel(keep * p.r)), Channel(keep * p.g), Channel(keep * p.b)};
            }
        }
}

}  // namespace

Pixel GlyphEdgeShade(int n)
{
    // For n = 8, 127.5 rounds to 128, and a channel of 200 becomes 51455 / 510, which is 100. For
    // n = 16 the channel comes back unchanged.
    const long a = std::lround(n * 255.0 / 16.0);
    auto scale = [a](int c) { return std::uint8_t((c * a * 2 + 255) / 510); };  // c * a / 255, halves up
    return {scale(Lavender.r), scale(Lavender.g), scale(Lavender.b)};
}

Image ComposeTitlePicture(const Image& photograph)
{
    if (photograph.width != Width || photograph.height != Height)
        throw std::runtime_error("the photograph must be 214 by 161 pixels");
    Image picture = photograph;
    AddGrain(picture);
    EaseTellingColours(picture);
    // Must follow the easing, which still changes colours, and precede the lettering, whose own
    // colours it would alter.
    for (Pixel& p : picture.pixels)
        p = Photographic(p);
    LayCaption(picture);
    LayPrompt(picture);
    auto check = [&](const Telling& t) {
        if (!(picture.at(t.dx, t.dy) == t.colour))
            throw std::runtime_error("pixel (" + std::to_string(t.dx) + ", " + std::to_string(t.dy) +
                                     ") lost its colour");
    };
    // Checked after the lettering as well, so a caption or prompt that spreads over one of these
    // places throws.
    for (const Telling& t : PhotoColours)
        check(t);
    for (const Telling& t : LetteringColours)
        check(t);
    return picture;
}
