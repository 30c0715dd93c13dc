#include "math/vector3.h"

#include <cmath>

bool IsNearZero(float value) { return std::fabs(value) < 1e-6f; }

float Vector3::Dot(const Vector3& b) const { return x * b.x + y * b.y + z * b.z; }

float Vector3::Length() const {
    float squared = Dot(*this);
    if (IsNearZero(squared)) return 0;
    return std::sqrt(squared);
}

void Vector3::Normalize() {
    if (Length() == 0.0f) {
        SetZero();
        return;
    }
    *this *= 1.0f / Length();
}

void Vector3::SetZero() { x = y = z = 0; }

Vector3& Vector3::operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

void Vector3::RotateY(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    float nx = c * x + s * z;
    float nz = c * z - s * x;
    x = nx;
    z = nz;
}

Vector3 Vector3::Cross(const Vector3& b) const {
    Vector3 r = *this;
    r.x = y * b.z - z * b.y;
    r.y = z * b.x - x * b.z;
    r.z = x * b.y - y * b.x;
    return r;
}

// By-value results keep the left operand's w, as a copy of it would.
Vector3 operator-(const Vector3& a, const Vector3& b) {
    Vector3 r = a;
    r.x -= b.x;
    r.y -= b.y;
    r.z -= b.z;
    return r;
}

Vector3 operator+(const Vector3& a, const Vector3& b) {
    Vector3 r = a;
    r.x += b.x;
    r.y += b.y;
    r.z += b.z;
    return r;
}

Vector3 operator*(const Vector3& a, float s) {
    Vector3 r = a;
    r *= s;
    return r;
}

Vector3 operator*(float s, const Vector3& a) { return a * s; }

Vector3 operator-(const Vector3& a) {
    Vector3 r = a;
    r.x = -a.x;
    r.y = -a.y;
    r.z = -a.z;
    return r;
}

Vector3 CrossProduct(Vector3 a, Vector3 b) { return a.Cross(b); }

double VectorLength(Vector3 v) {
    float sum = v.x * v.x;
    sum = sum + v.y * v.y;
    sum = sum + v.z * v.z;
    return std::sqrt(double(sum));
}

Vector3 UnitVector(Vector3 v) {
    double len = VectorLength(v);
    Vector3 r = v;
    r.x = float(v.x / len);
    r.y = float(v.y / len);
    r.z = float(v.z / len);
    return r;
}

Vector3 TriangleNormal(const Vector3* p) { return UnitVector(CrossProduct(p[2] - p[0], p[1] - p[0])); }

Vector3 RotateAboutAxis(Vector3 v, float angle, float ax, float ay, float az) {
    float c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    Vector3 r = v;
    r.x = (t * ax * ax + c) * v.x + (t * ax * ay - az * s) * v.y + (t * ax * az + ay * s) * v.z;
    r.y = (t * ax * ay + az * s) * v.x + (t * ay * ay + c) * v.y + (t * ay * az - ax * s) * v.z;
    r.z = (t * ax * az - ay * s) * v.x + (t * ay * az + ax * s) * v.y + (t * az * az + c) * v.z;
    return r;
}
