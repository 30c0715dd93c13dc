#pragma once
// 3D vector with a padding component: w is never set or read by any operation
// but is copied along with the value (records and LAN packets carry it).

struct Vector3 {
    float x, y, z, w;

    Vector3() : x(0), y(0), z(0), w(0) {}
    Vector3(float ax, float ay, float az) : x(ax), y(ay), z(az), w(0) {}

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    float Dot(const Vector3& b) const;
    float Length() const;
    void Normalize();
    void SetZero();
    Vector3& operator*=(float s);
    void RotateY(float angle);
    Vector3 Cross(const Vector3& b) const;
};
static_assert(sizeof(Vector3) == 16, "Vector3 is 16 bytes");

Vector3 operator-(const Vector3& a, const Vector3& b);
Vector3 operator+(const Vector3& a, const Vector3& b);
Vector3 operator*(const Vector3& a, float s);
Vector3 operator*(float s, const Vector3& a);
Vector3 operator-(const Vector3& a);

bool IsNearZero(float value);

Vector3 CrossProduct(Vector3 a, Vector3 b);
double VectorLength(Vector3 v);
Vector3 UnitVector(Vector3 v);
Vector3 TriangleNormal(const Vector3* points);
Vector3 RotateAboutAxis(Vector3 v, float angle, float ax, float ay, float az);
