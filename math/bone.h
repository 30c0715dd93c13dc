#pragma once

// Bone rotation (x, y, z, w) and 3x4 bone transform (rows of rotation | translation).
typedef float Quaternion[4];
typedef float BoneMatrix[3][4];

bool ApproxEqual3(const float a[3], const float b[3]);
void EulerToQuaternion(const float angles[3], Quaternion out);
// Negates q in place when that gives the shorter arc.
void SlerpQuaternions(const Quaternion p, Quaternion q, float t, Quaternion out);
void BoneMatrixFromQuaternion(const Quaternion q, BoneMatrix m);
// out must not alias a or b.
void MultiplyBoneMatrices(const BoneMatrix a, const BoneMatrix b, BoneMatrix out);
void TransformByBoneMatrix(const float v[3], const BoneMatrix m, float out[3]);
void RotateByBoneMatrix(const float v[3], const BoneMatrix m, float out[3]);
