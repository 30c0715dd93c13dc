#pragma once
// Elements of the night scenes behind the title, menu, loading and briefing pictures. Everything
// is placed in picture units with y up (800 x 600 for full-screen pictures, which are stored
// square and stretched when drawn), so shapes keep their proportions on screen.
#include <functional>
#include <string>
#include <vector>

#include "tools/bake/pictures.h"

// Maps the canvas's pixels to picture units, origin bottom-left.
struct View {
    int pxW, pxH;
    float unitsW, unitsH;
    float U(float px) const { return px / float(pxW) * unitsW; }
    float V(float py) const { return (1.0f - py / float(pxH)) * unitsH; }
    float PxX(float u) const { return u / unitsW * float(pxW); }
    float PxY(float v) const { return (1.0f - v / unitsH) * float(pxH); }
    float PxPerUnit() const { return 0.5f * (float(pxW) / unitsW + float(pxH) / unitsH); }
};
View ScreenView(int size);  // a full-screen picture: 800 x 600 units on a square canvas

// Silhouettes built from signed-distance shapes in picture units, kept as one coverage mask.
class ShapeLayer {
public:
    explicit ShapeLayer(const View& view) : view_(view), mask_(view.pxW, view.pxH) {}
    void Circle(float cx, float cy, float r);
    void Ellipse(float cx, float cy, float rx, float ry);
    void Segment(float ax, float ay, float bx, float by, float halfWidth);
    void Box(float cx, float cy, float halfW, float halfH, float radius = 0);
    void Polygon(const std::vector<Point>& points);
    // Any shape: sdf in units over the box (x0, y0)-(x1, y1) in units.
    void Shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf);
    const Mask& Coverage() const { return mask_; }
    const View& GetView() const { return view_; }

private:
    View view_;
    Mask mask_;
};

// Paints a layer over the canvas; the colour may depend on the position in units.
void PaintLayer(Canvas& canvas, const ShapeLayer& layer, const std::function<Rgba(float, float)>& color);
void PaintLayer(Canvas& canvas, const ShapeLayer& layer, const Rgba& color);
// A thin light edge on the side of a silhouette that faces (dx, dy) in pixels.
void RimLight(Canvas& canvas, const ShapeLayer& layer, int dx, int dy, const Rgba& color);

// Scene elements (units, y up).
struct MoonStyle {
    float x, y, radius;
    Rgba disc, glow;
};
Rgba NightSkyColor(float v, float horizon, float top, const Rgba& zenith, const Rgba& low);
void PaintMoon(Canvas& canvas, const View& view, const MoonStyle& moon, uint32_t seed);
void PaintClouds(Canvas& canvas, const View& view, float lo, float hi, const Rgba& color, float density,
                 uint32_t seed);
void PaintStars(Canvas& canvas, const View& view, float above, uint32_t seed);
// Ruined buildings along the ground from x0 to x1; lit windows in warm orange.
void AddSkyline(ShapeLayer& layer, float x0, float x1, float ground, float minH, float maxH,
                uint32_t seed);
void PaintWindows(Canvas& canvas, const View& view, float x0, float x1, float ground, float minH, float maxH,
                  uint32_t seed, float lit);
void AddDeadTree(ShapeLayer& layer, float x, float ground, float height, uint32_t seed);
void AddGraves(ShapeLayer& layer, float x0, float x1, float ground, float size, uint32_t seed);
void AddFence(ShapeLayer& layer, float x0, float x1, float ground, float height);
// A shambling figure with its feet at (x, ground), facing +x when facing is 1, -x when -1.
void AddZombie(ShapeLayer& layer, float x, float ground, float height, float facing, uint32_t seed);
void AddGroundLine(ShapeLayer& layer, float x0, float x1, float level, float roughness, uint32_t seed);
// A band of fog drifting between v0 and v1, thinning out below and above.
void PaintFog(Canvas& canvas, const View& view, float v0, float v1, const Rgba& color, float strength, uint32_t seed);
void Vignette(Canvas& canvas, float strength, float reach = 0.75f);

// The game's title lettering ("Morvalen"), centred at (cx, cy) in units, cap height in units.
void PaintTitle(Canvas& canvas, const View& view, float cx, float cy, float height, const Rgba& top,
                const Rgba& bottom, const Rgba& glow);
// Plain lettering centred at (cx, baseline) in units.
void PaintCaption(Canvas& canvas, const View& view, const std::string& text, const char* font, float cx,
                  float baseline, float height, const Rgba& color, int spacing = 0);
