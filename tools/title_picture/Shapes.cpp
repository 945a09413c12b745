/*
 * Builds outlines from straight segments and measures how much of a pixel they cover. Curves are
 * flattened when a polygon is built, so the inside and distance tests handle only straight edges.
 * Shape::Add stores a bounding box with each polygon, and the queries use it to skip polygons that
 * cannot matter. PixelCover first tries to decide from the distance at the pixel's centre and
 * samples only the pixels left over.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int SamplesPerSide = 16;
constexpr int ArcSteps = 12;  // segments per quarter circle
// Half the diagonal of a unit pixel, 0.70711, rounded up so that the distance from centre to
// corner is never understated.
constexpr double HalfDiagonal = 0.7072;

double SegmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Two equal points give a zero length; t = 0 then measures to that point instead of dividing
    // by zero.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double EdgeDistance(const Polygon& polygon, Vec2 p)
{
    double best = std::numeric_limits<double>::max();
    for (const Contour& c : polygon.contours)
        for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
            best = std::min(best, SegmentDistance(p, c[j], c[i]));
    return best;
}

bool Inside(const Polygon& polygon, Vec2 p)
{
    bool inside = false;
    // Counts the edges crossed by a ray going right from p. An odd count is inside; in a ring's
    // hole the ray crosses both contours once and comes out even. Comparing with > on both ends
    // counts a shared vertex once and skips horizontal edges, which would divide by zero.
    for (const Contour& c : polygon.contours)
        for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
            if ((c[i].y > p.y) != (c[j].y > p.y) &&
                p.x < c[j].x + (p.y - c[j].y) * (c[i].x - c[j].x) / (c[i].y - c[j].y))
                inside = !inside;
    return inside;
}

// With y downward, rising angles turn clockwise on screen: 180 to 270 runs from the leftmost point
// to the topmost. Both ends are included, and a zero radius leaves one point, a square corner.
void AddArc(Contour& out, Vec2 centre, double r, double fromDeg, double toDeg)
{
    if (r <= 0) {
        out.push_back(centre);
        return;
    }
    for (int k = 0; k <= ArcSteps; ++k) {
        const double a = (fromDeg + (toDeg - fromDeg) * k / ArcSteps) * std::numbers::pi / 180.0;
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
}

Contour Ellipse(Vec2 c, double rx, double ry)
{
    Contour out;
    // 96 points; the last is not a repeat of the first because the edge loops close each contour
    // themselves.
    const int steps = 4 * ArcSteps * 2;
    for (int k = 0; k < steps; ++k) {
        const double a = 2 * std::numbers::pi * k / steps;
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

}  // namespace

void Shape::Add(Polygon polygon)
{
    // The box starts inside out, so the first vertex sets all four sides.
    Bounded b{std::move(polygon), std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
              std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Contour& c : b.polygon.contours)
        for (const Vec2& v : c) {
            b.x0 = std::min(b.x0, v.x);
            b.y0 = std::min(b.y0, v.y);
            b.x1 = std::max(b.x1, v.x);
            b.y1 = std::max(b.y1, v.y);
        }
    polygons.push_back(std::move(b));
}

void Shape::Add(const Shape& other)
{
    polygons.insert(polygons.end(), other.polygons.begin(), other.polygons.end());
}

double Shape::Bounded::BoxDistance(Vec2 p) const
{
    return std::hypot(std::max({x0 - p.x, 0.0, p.x - x1}), std::max({y0 - p.y, 0.0, p.y - y1}));
}

bool Shape::Contains(Vec2 p) const
{
    // One containing polygon is enough, so overlapping polygons add up rather than cancel as
    // contours within one polygon do.
    return std::any_of(polygons.begin(), polygons.end(),
                       [&](const Bounded& q) { return q.BoxDistance(p) == 0.0 && Inside(q.polygon, p); });
}

double Shape::Distance(Vec2 p) const
{
    double best = std::numeric_limits<double>::max();
    for (const Bounded& q : polygons) {
        const double box = q.BoxDistance(p);
        // The box is never farther away than the polygon's edges, so a box no nearer than the best
        // distance cannot improve it.
        if (box >= best)
            continue;
        if (box == 0.0 && Inside(q.polygon, p))
            return 0.0;
        best = std::min(best, EdgeDistance(q.polygon, p));
    }
    return best;
}

Shape::Cover Shape::PixelCover(int px, int py, double grow) const
{
    const Vec2 centre{px + 0.5, py + 0.5};
    // Whole pixels well inside one polygon, or well clear of all, need no samples.
    double clear = std::numeric_limits<double>::max();
    for (const Bounded& b : polygons) {
        if (b.BoxDistance(centre) > std::min(clear, grow + HalfDiagonal))
            continue;
        const Polygon& q = b.polygon;
        const double edge = EdgeDistance(q, centre);
        if (Inside(q, centre)) {
            // The nearest edge lies beyond the pixel's farthest corner, less what growing adds.
            // With grow 0 an edge 0.8 away is enough; with grow 3 the limit is negative and an
            // inside centre always suffices.
            if (edge > HalfDiagonal - grow)
                return {true, 1.0};
            clear = 0.0;
        } else {
            clear = std::min(clear, edge);
        }
    }
    // For grow 3, a centre more than 3.7072 away leaves the pixel untouched, and one nearer than
    // 2.2928 has all of it within reach.
    if (clear > grow + HalfDiagonal)
        return {false, 0.0};
    if (grow > 0 && clear < grow - HalfDiagonal)
        return {true, 1.0};

    auto within = [&](Vec2 p) { return grow > 0 ? Distance(p) <= grow : Contains(p); };
    // Full is tested on a 17 by 17 grid that includes the pixel's edges and corners, while share
    // uses the centres of 256 cells. A shape that just misses a corner can therefore give share
    // 1.0 without full.
    bool full = true;
    for (int i = 0; i <= SamplesPerSide && full; ++i)
        for (int j = 0; j <= SamplesPerSide && full; ++j)
            full = within({px + double(i) / SamplesPerSide, py + double(j) / SamplesPerSide});
    if (full)
        return {true, 1.0};
    int hits = 0;
    for (int i = 0; i < SamplesPerSide; ++i)
        for (int j = 0; j < SamplesPerSide; ++j)
            hits += within({px + (i + 0.5) / SamplesPerSide, py + (j + 0.5) / SamplesPerSide});
    return {false, double(hits) / (SamplesPerSide * SamplesPerSide)};
}

Polygon Rect(double x0, double y0, double x1, double y1)
{
    return {{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}};
}

// Each arc's centre is set in by its own radius, and the straight sides arise from joining one
// arc's end to the next one's start. Neighbouring radii must fit together within the side they
// share.
Polygon RoundRect(double x0, double y0, double x1, double y1, double tl, double tr, double br, double bl)
{
    Contour c;
    AddArc(c, {x0 + tl, y0 + tl}, tl, 180, 270);
    AddArc(c, {x1 - tr, y0 + tr}, tr, 270, 360);
    AddArc(c, {x1 - br, y1 - br}, br, 0, 90);
    AddArc(c, {x0 + bl, y1 - bl}, bl, 90, 180);
    return {{c}};
}

Polygon ConvexPolygon(Contour points) { return {{std::move(points)}}; }

Polygon EllipseRing(Vec2 centre, double outerRx, double outerRy, double innerRx, double innerRy)
{
    return {{Ellipse(centre, outerRx, outerRy), Ellipse(centre, innerRx, innerRy)}};
}

Shape Stroke(const std::vector<Vec2>& path, double width)
{
    Shape out;
    const double r = width / 2;
    // Each segment becomes its own capsule, a half circle round b and then one round a. The round
    // ends overlap at the joints and fill them. A path of fewer than two points gives an empty
    // shape.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = path[i], b = path[i + 1];
        const double heading = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
        Contour c;
        AddArc(c, b, r, heading - 90, heading + 90);
        AddArc(c, a, r, heading + 90, heading + 270);
        out.Add(ConvexPolygon(std::move(c)));
    }
    return out;
}

// Each round replaces a segment by its quarter and three-quarter points, so 0 to 4 yields 1 and 3,
// and keeps both path ends. The point count doubles each time: 12 become 48 after two rounds. The
// path must not be empty.
std::vector<Vec2> Smooth(std::vector<Vec2> path, int rounds)
{
    for (int k = 0; k < rounds; ++k) {
        std::vector<Vec2> next{path.front()};
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Vec2 a = path[i], b = path[i + 1];
            next.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
            next.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
        }
        next.push_back(path.back());
        path = std::move(next);
    }
    return path;
}
