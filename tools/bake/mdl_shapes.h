#pragma once
// Building blocks for the skeletal models: tubes through rings, limbs along a path, prisms and
// boxes, appended to one mesh of a sub-model with every strip and fan wound as the game culls.
#include <vector>

#include "tools/bake/mdl_writer.h"

struct V3 {
    float x = 0, y = 0, z = 0;
    V3() = default;
    V3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(float k) const { return {x * k, y * k, z * k}; }
    V3 operator-() const { return {-x, -y, -z}; }
};
float Dot(const V3& a, const V3& b);
V3 Cross(const V3& a, const V3& b);
float Length(const V3& a);
V3 Normalized(const V3& a);
V3 Lerp(const V3& a, const V3& b, float t);

// A rectangle of the skin in texels.
struct TexRect {
    float s0, t0, s1, t1;
};

// One point of a limb's path: the section there is an ellipse of half-widths front (along the
// reference direction) and side.
struct LimbPoint {
    V3 at;
    float front, side;
    int bone;
};

class MdlShapeBuilder {
public:
    MdlShapeBuilder(MdlWriterSubModel& sub, int mesh) : sub_(sub), mesh_(mesh) {}

    struct Ring {
        V3 centre, u, v;  // the point at angle a is centre + u cos a + v sin a
        int bone;
        float t;          // texel row
    };
    // A tube through the rings; s runs from s0 (angle 0) to s1 around it. Caps close the ends,
    // painted with the middle of capRect when one is given.
    void Tube(const std::vector<Ring>& rings, int sides, float s0, float s1, bool capStart, bool capEnd,
              const TexRect* capRect = nullptr);
    // A tube along a path; the middle of the s range faces `front` (angle 0 faces away from it).
    // t runs from rect.t0 at the first point to rect.t1 at the last, by length; returns each point's t.
    std::vector<float> Limb(const std::vector<LimbPoint>& path, V3 front, int sides, TexRect rect, bool capStart,
                            bool capEnd, const TexRect* capRect = nullptr);
    // A straight prism: the convex outline (x along a, y along b, either winding) swept from c0 to c1
    // along a x b; flat faces, each side face and both caps mapped onto rect.
    void Prism(V3 origin, V3 a, V3 b, const std::vector<float>& outlineXY, float c0, float c1, int bone,
               TexRect rect);
    // A box of half-sizes along three perpendicular unit axes.
    void Box(V3 centre, V3 a, V3 b, V3 c, float ha, float hb, float hc, int bone, TexRect rect);

private:
    int AddVertex(const V3& p, int bone);
    int AddNormal(const V3& n, int bone);
    // Corners in pairs across a band; the winding is set from the corners' normals.
    void Strip(std::vector<MdlWriterCorner> corners);
    void Fan(std::vector<MdlWriterCorner> corners);
    bool Clockwise(const MdlWriterCorner& a, const MdlWriterCorner& b, const MdlWriterCorner& c) const;

    MdlWriterSubModel& sub_;
    int mesh_;
};
