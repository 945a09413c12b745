/*
 * Lays out the caption and the prompt as unions of rectangles, rounded boxes, rings and strokes.
 * Caption parts sit at fixed picture coordinates. A prompt letter starts from its solid columns
 * and top row in the plan table, which OuterBox widens into the outline its builder fills. Several
 * builders also hold fixed coordinates for bowls, bars and legs, so a letter moved in the table
 * needs those numbers moved too.
 */
#include "Lettering.h"

namespace {

// ---- caption -------------------------------------------------------------
// An upright sans-serif: vertical strokes 3 to 3.5 wide, horizontal 2.5.
constexpr double Baseline = 42.0;
// A y coordinate, not a height: lowercase strokes run from 22.5 down to the baseline at 42, so
// they are 19.5 tall.
constexpr double XHeight = 22.5;
constexpr double CapTop = 19.0;
constexpr double BracketTop = 14.25;
constexpr double BracketBottom = 47.25;
constexpr double BracketStem = 3.0;
constexpr double BracketBar = 2.5;
constexpr double BracketWidth = 10.75;
constexpr double HorizontalStroke = 2.5;

// stemLeft is the left edge of the upright in both directions; only the bars change side. The
// closing bracket has its stem at 203.25, so its bars run from 203.25 + 3 - 10.75 = 195.5 to
// 206.25.
Shape Bracket(double stemLeft, bool opensRight)
{
    const double x0 = opensRight ? stemLeft : stemLeft + BracketStem - BracketWidth;
    const double x1 = x0 + BracketWidth;
    Shape s;
    s.Add(Rect(stemLeft, BracketTop, stemLeft + BracketStem, BracketBottom));
    s.Add(Rect(x0, BracketTop, x1, BracketTop + BracketBar));
    s.Add(Rect(x0, BracketBottom - BracketBar, x1, BracketBottom));
    return s;
}

Shape CaptionWord()
{
    Shape s;
    // T
    s.Add(Rect(108.75, CapTop, 130.25, CapTop + HorizontalStroke));
    s.Add(Rect(117.75, CapTop + 1, 121.25, Baseline));
    // o: round letters overshoot the x-height and the baseline by half a pixel
    s.Add(EllipseRing({146.0, 32.25}, 10.5, 10.25, 10.5 - 3.5, 10.25 - 2.75));
    // v
    s.Add(ConvexPolygon({{161.3, XHeight}, {165.4, XHeight}, {171.875, 37.0}, {171.875, Baseline}, {170.0, Baseline}}));
    // Both halves of the v share the edge at x = 171.875. The inside test gives points on that
    // edge to the right half, so samples falling there leave no gap.
    s.Add(ConvexPolygon({{178.35, XHeight}, {182.45, XHeight}, {173.75, Baseline}, {171.875, Baseline}, {171.875, 37.0}}));
    // i
    s.Add(Rect(187.9, XHeight, 191.4, Baseline));
    s.Add(RoundRect(187.9, 15.75, 191.4, 19.25, 0.8, 0.8, 0.8, 0.8));
    return s;
}

// ---- prompt --------------------------------------------------------------
// Bold capitals of one stroke weight; each letter's outer edges lie a little
// past its solid columns and rows, so the edge pixels are partly covered.
constexpr double Stroke35 = 3.5;
constexpr double SideBleed = 0.35;
constexpr double TopBleed = 0.3;
// The last solid row, 131, ends at y = 132, and the bleed carries the outline to 132.3.
constexpr double Bottom = PromptBottomRow + 1 + 0.3;
constexpr double Corner = 1.5;      // outer corners
constexpr double BowlCorner = 3.2;  // the bowls of P and R
constexpr double ArmEnd = 0.6;      // the free ends of arms and bars

struct Box {
    double left, right, top;
};

// Solid columns are inclusive, hence the + 1 on the right. The P with columns 30 to 38 and top row
// 114 gets left 29.65, right 39.35 and top 113.7.
Box OuterBox(int solidX0, int solidX1, int solidY0)
{
    return {solidX0 - SideBleed, solidX1 + 1 + SideBleed, solidY0 - TopBleed};
}

// A stem with a D-shaped bowl on its upper right, ending at bowlBottom.
Shape StemAndBowl(Box b, double bowlBottom, double armTop, double armBottom, double rightStroke)
{
    Shape s;
    s.Add(RoundRect(b.left, b.top, b.left + Stroke35, Bottom, Corner, 0, Corner, Corner));
    Polygon bowl = RoundRect(b.left + 1, b.top, b.right, bowlBottom, 0, BowlCorner, BowlCorner, 0);
    const Polygon counter = RoundRect(b.left + Stroke35, b.top + armTop, b.right - rightStroke,
                                      bowlBottom - armBottom, 0, 1.0, 1.0, 0);
    // The counter must join the bowl's own polygon for the even-odd rule to cut it out; added to
    // the shape separately it would be filled. For the P it is the hole from x = 33.15 to 35.85
    // and y = 117.0 to 121.7.
    bowl.contours.push_back(counter.contours.front());
    s.Add(std::move(bowl));
    return s;
}

Shape LetterP(Box b)
{
    return StemAndBowl(b, 125.2, 3.3, 3.5, Stroke35);
}

Shape LetterTallR(Box b)
{
    Shape s = StemAndBowl(b, 125.2, 3.3, 3.5, Stroke35);
    // The leg: from under the bowl to the bottom right.
    auto left = [](double y) { return 178.9 + 0.4 * (y - 126.0); };
    auto right = [](double y) { return 181.3 + 0.55 * (y - 125.0); };
    // The leg starts level with the bottom of the counter, 125.2 - 3.5, so it stays out of the
    // hole. Its right edge slopes until it meets b.right, 184.35, near y = 130.5, then drops
    // straight down.
    const double top = 121.7;
    s.Add(ConvexPolygon({{left(top), top}, {right(top), top}, {b.right, 125.0 + (b.right - 181.3) / 0.55},
                         {b.right, Bottom}, {left(Bottom), Bottom}}));
    return s;
}

Shape LetterSmallR(Box b)
{
    Shape s = StemAndBowl(b, 126.0, 3.1, 3.1, Stroke35);
    auto left = [](double y) { return 48.9 + 0.68 * (y - 127.0); };
    auto right = [](double y) { return 52.3 + 0.707 * (y - 126.0); };
    const double top = 122.9;
    // The leg's left edge turns vertical here, at y = 127 + 1.7 / 0.68 = 129.5.
    const double legX = 50.6;
    s.Add(ConvexPolygon({{left(top), top}, {right(top), top}, {b.right, 126.0 + (b.right - 52.3) / 0.707},
                         {b.right, Bottom}, {legX, Bottom}, {legX, 127.0 + (legX - 48.9) / 0.68}}));
    return s;
}

// The bar heights suit only the small top row: from 117.7 to 121.0 the top arm is 3.3 thick, but
// from the tall top, 113.7, it would be 7.3.
Shape LetterE(Box b)
{
    Shape s;
    s.Add(RoundRect(b.left, b.top, b.left + Stroke35, Bottom, Corner, 0, 0, Corner));
    s.Add(RoundRect(b.left, b.top, b.right, 121.0, Corner, Corner * 0.7, ArmEnd, 0));
    s.Add(RoundRect(b.left, 122.7, b.right - 1, 126.0, 0, ArmEnd, ArmEnd, 0));
    s.Add(RoundRect(b.left, 128.7, b.right, Bottom, 0, ArmEnd, Corner * 0.7, Corner));
    return s;
}

Shape LetterS(Box b)
{
    // The path is the stroke's centre line, set in by half the width so that the outer edge stays
    // within the box. Corner cutting cannot push it outwards, since new points lie between old
    // ones.
    const double h = Stroke35 / 2;
    const double xl = b.left + h, xr = b.right - h;
    const double yt = b.top + h, yb = Bottom - h;
    const std::vector<Vec2> path{
        {xr, yt + 0.6}, {xr - 1.0, yt}, {xl + 2.2, yt}, {xl, yt + 2.0}, {xl, 122.0},
        {xl + 0.6, 123.2}, {xr - 0.6, 126.6}, {xr, 128.0}, {xr, yb - 2.0}, {xr - 2.2, yb},
        {xl + 1.0, yb}, {xl, yb - 0.6}};
    return Stroke(Smooth(path, 2), Stroke35);
}

Shape LetterN(Box b)
{
    Shape s;
    s.Add(RoundRect(b.left, b.top, b.left + Stroke35, Bottom, Corner, 0, 1.0, Corner));
    s.Add(RoundRect(b.right - Stroke35, b.top, b.right, Bottom, 1.0, Corner, Corner, 0));
    s.Add(ConvexPolygon({{b.left + 0.8, b.top}, {b.left + 4.4, b.top}, {b.right - 0.8, Bottom}, {b.right - 4.4, Bottom}}));
    return s;
}

Shape LetterT(Box b)
{
    Shape s;
    s.Add(RoundRect(b.left, b.top, b.right, b.top + 3.3, Corner, Corner, ArmEnd, ArmEnd));
    const double mid = (b.left + b.right) / 2;
    // The stem begins inside the bar so the two overlap. For columns 145 to 153 the middle is
    // 149.5 and the stem runs from 147.65 to 151.35.
    s.Add(RoundRect(mid - 1.85, b.top + 1, mid + 1.85, Bottom, 0, 0, 1.0, 1.0));
    return s;
}

}  // namespace

Caption MakeCaption()
{
    Caption c;
    c.glyphs.Add(Bracket(91.75, true));
    c.glyphs.Add(CaptionWord());
    c.glyphs.Add(Bracket(206.25 - BracketStem, false));
    // The search box is set by hand and must follow the glyphs. They span 91.75 to 206.25 by 14.25
    // to 47.25, so the 3-pixel band reaches 88.75 to 209.25 by 11.25 to 50.25, inside these
    // limits.
    c.x0 = 85;
    c.y0 = 8;
    c.x1 = 212;
    c.y1 = 53;
    return c;
}

std::vector<PromptLetter> MakePrompt()
{
    struct LetterPlan {
        char name;
        int x0, x1;
        bool tall;
        Shape (*make)(Box);
    };
    // Letters stand in reading order, and the word space is just the wider step from column 95 to
    // 117. The tall flag must agree with the builder, because the two R builders have their bowls
    // and legs at different places.
    const LetterPlan plans[] = {
        {'P', 30, 38, true, LetterP},    {'R', 45, 53, false, LetterSmallR}, {'E', 59, 67, false, LetterE},
        {'S', 73, 81, false, LetterS},   {'S', 87, 95, false, LetterS},      {'E', 117, 125, false, LetterE},
        {'N', 130, 139, false, LetterN}, {'T', 145, 153, false, LetterT},    {'E', 160, 168, false, LetterE},
        {'R', 174, 183, true, LetterTallR},
    };
    std::vector<PromptLetter> out;
    for (const LetterPlan& s : plans) {
        const int top = s.tall ? PromptTallTopRow : PromptSmallTopRow;
        out.push_back({s.name, s.make(OuterBox(s.x0, s.x1, top)), s.x0, s.x1, top});
    }
    return out;
}
