#pragma once
// The polygons a drawing hands to GL, caught in feedback mode instead of drawn: each as its corners in
// window coordinates (x, y in pixels, z the depth from 0 to 1). Culled polygons are not caught.
#include <array>
#include <functional>
#include <vector>

typedef std::vector<std::array<float, 3>> CaughtPolygon;

std::vector<CaughtPolygon> CatchPolygons(const std::function<void()>& draw);

// A caught polygon with the RGBA colour of its first corner as lighting left it (before fog), in the
// order drawn: drawings with colours of their own can be told apart in a whole frame.
struct ColouredPolygon {
    CaughtPolygon corners;
    std::array<float, 4> colour;
};
std::vector<ColouredPolygon> CatchColouredPolygons(const std::function<void()>& draw);
