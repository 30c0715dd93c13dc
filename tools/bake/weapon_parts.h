#pragma once
// Pieces of the first-person guns, laid out in a gun's own frame (distance behind the muzzle along the
// bore, height above the bore, offset to its left), and the gloved hands that hold them.
#include <vector>

#include "tools/bake/mdl_shapes.h"

struct GunFrame {
    V3 muzzle;
    V3 back, up, left;  // perpendicular unit axes; back runs from the muzzle toward the shooter
    float scale = 1;    // the finished model is drawn this much larger about its muzzle

    // The bore turned in by `toeIn` toward the line of sight and raised by `rise` toward the muzzle (both
    // radians), then rolled by `cant` with its top toward the eye.
    static GunFrame Aimed(V3 muzzle, float toeIn, float rise, float cant, float scale);
    V3 At(float a, float h, float w = 0) const { return muzzle + back * a + up * h + left * w; }
    V3 Dir(float a, float h, float w = 0) const { return back * a + up * h + left * w; }
    // The model point that ends at `p` once the model is scaled about its muzzle.
    V3 BeforeScale(V3 p) const { return muzzle + (p - muzzle) * (1 / scale); }
};

// Scales every vertex of the sub-model about the gun's muzzle by g.scale.
void ScaleAboutMuzzle(MdlWriterSubModel& sub, const GunFrame& g);

// A bar along the bore from a0 to a1 behind the muzzle: its section runs from h0 to h1 in height and
// halfWidth either side of w, with its four long edges rounded to the radius `bevel`.
void Bar(MdlShapeBuilder& s, const GunFrame& g, float a0, float a1, float h0, float h1, float halfWidth, float bevel,
         int bone, TexRect rect, float w = 0);
// A flat part seen from the side: the convex outline of (a, h) pairs, halfWidth either side of w.
void Plate(MdlShapeBuilder& s, const GunFrame& g, const std::vector<float>& outline, float halfWidth, int bone,
           TexRect rect, float w = 0);
// A round part along the bore from a0 to a1 at height h, offset w.
void Rod(MdlShapeBuilder& s, const GunFrame& g, float a0, float a1, float h, float w, float radius, int sides, int bone,
         TexRect rect);
// The barrel's end: a short tube whose front is a dark bore centred exactly on the muzzle tip.
void Muzzle(MdlShapeBuilder& s, const GunFrame& g, float length, float radius, int bone, TexRect rect, TexRect bore);
// A round part along a path of (a, h, w) points, of one radius: trigger guards, pump rails.
void Bend(MdlShapeBuilder& s, const GunFrame& g, const std::vector<V3>& path, float radius, int sides, int bone,
          TexRect rect);

// A hand closed round a bar (a grip, a fore-end, a pump): angles are measured round the bar from
// `palm` toward `thumb`.
struct HandGrip {
    V3 centre;             // middle of the hand, on the bar's axis
    V3 axis;               // along the bar, from the first finger toward the little finger
    V3 palm, thumb;        // unit, perpendicular to the axis and to each other
    float palmRadius;      // the bar's half-size toward the palm
    float thumbRadius;     // and toward the thumb
    float width;           // the four fingers' width along the axis
    float fingersFrom, fingersTo;  // the arc the fingers wrap over, knuckles first
    V3 thumbPoint;         // where the thumb's tip rests
    V3 wrist, elbow;       // the forearm, leaving the view
};

struct HandSkin {
    TexRect glove, finger, sleeve;
};

void GlovedHand(MdlShapeBuilder& s, const HandGrip& grip, int bone, const HandSkin& skin);
