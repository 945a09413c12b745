// Vector shapes for the lettering and how much of a pixel they cover.
//
// A shape is a union of polygons; each polygon is one or more closed
// contours filled by the even-odd rule, so a ring is an outer and an inner
// contour. Pixel (px, py) is the square [px, px+1) x [py, py+1).
#pragma once

#include <vector>

struct Vec2 {
    double x, y;
};

using Contour = std::vector<Vec2>;

struct Polygon {
    std::vector<Contour> contours;
};

class Shape {
public:
    void Add(Polygon polygon);
    void Add(const Shape& other);

    // Distance from p to the shape: 0 inside, else to the nearest edge.
    double Distance(Vec2 p) const;
    bool Contains(Vec2 p) const;

    // How a pixel meets the shape grown by `grow` pixels (0: the shape
    // itself): `full` when every point of the pixel, its edges and corners
    // included, lies within; `share` the covered part, from 16 by 16 samples.
    struct Cover {
        bool full;
        double share;
    };
    Cover PixelCover(int px, int py, double grow = 0.0) const;

private:
    // Each polygon with its bounding box, so far polygons are skipped cheaply.
    struct Bounded {
        Polygon polygon;
        double x0, y0, x1, y1;
        double BoxDistance(Vec2 p) const;
    };
    std::vector<Bounded> polygons;
};

// Builders, in picture pixels with y downward.
Polygon Rect(double x0, double y0, double x1, double y1);
// Corner radii in the order top-left, top-right, bottom-right, bottom-left.
Polygon RoundRect(double x0, double y0, double x1, double y1, double tl, double tr, double br, double bl);
Polygon ConvexPolygon(Contour points);
// The ring between two ellipses sharing a centre.
Polygon EllipseRing(Vec2 centre, double outerRx, double outerRy, double innerRx, double innerRy);
// A round-capped stroke of the given width along a path.
Shape Stroke(const std::vector<Vec2>& path, double width);
// The path with its corners rounded off (Chaikin's corner cutting).
std::vector<Vec2> Smooth(std::vector<Vec2> path, int rounds);
