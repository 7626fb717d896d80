/*
 * Rotation and projection maths on row-major 3x3 matrices. RotationMatrix builds Ry * Rx * Rz from
 * degrees and EulerFromMatrix takes that product apart again, so the order in both must stay the
 * same.
 */
#include "engine/math.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

std::array<float, 9> Multiply(const std::array<float, 9>& a, const std::array<float, 9>& b) {
  std::array<float, 9> r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i * 3 + j] = a[i * 3] * b[j] + a[i * 3 + 1] * b[3 + j] + a[i * 3 + 2] * b[6 + j];
  return r;
}

std::array<float, 9> Transpose(const std::array<float, 9>& r) {
  return {r[0], r[3], r[6], r[1], r[4], r[7], r[2], r[5], r[8]};
}

std::array<float, 9> RotationMatrix(Vec3 e) {
  // Most nodes are not rotated, and hit tests build world matrices often.
  if (e.x == 0 && e.y == 0 && e.z == 0) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float x = e.x * kDegToRad, y = e.y * kDegToRad, z = e.z * kDegToRad;
  const float cx = std::cos(x), sx = std::sin(x);
  const float cy = std::cos(y), sy = std::sin(y);
  const float cz = std::cos(z), sz = std::sin(z);
  const std::array<float, 9> rx{1, 0, 0, 0, cx, -sx, 0, sx, cx};
  const std::array<float, 9> ry{cy, 0, sy, 0, 1, 0, -sy, 0, cy};
  const std::array<float, 9> rz{cz, -sz, 0, sz, cz, 0, 0, 0, 1};
  return Multiply(Multiply(ry, rx), rz);
}

Vec3 EulerFromMatrix(const std::array<float, 9>& r) {
  // R = Ry Rx Rz: r[5] = -sin(x).
  float sx = -r[5];
  // Rounding can push the value slightly past 1, where asin would return NaN.
  if (sx > 1) sx = 1;
  if (sx < -1) sx = -1;
  const float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(r[2], r[8]);
    z = std::atan2(r[3], r[4]);
  } else {  // gimbal lock: fold z into y
    // At x = 90 only y - z can be recovered: (90, 50, 20) reads back as about (90, 30, 0), which
    // is the same rotation.
    y = std::atan2(-r[6], r[0]);
    z = 0;
  }
  // Brings angles into 0 to 360: -90 becomes 270, and 359.9999 becomes 0, so a tiny negative error
  // doesn't read as nearly a full turn.
  auto norm = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return {norm(x * kRadToDeg), norm(y * kRadToDeg), norm(z * kRadToDeg)};
}

bool InverseProject(const Affine& a, Vec2 p, Vec2& local) {
  const float m00 = a.m[0], m01 = a.m[1], m10 = a.m[3], m11 = a.m[4];
  const float det = m00 * m11 - m01 * m10;
  // A transform flattened in x/y, such as one with a scale of 0, has no inverse; local is then
  // left untouched.
  if (std::fabs(det) < 1e-6f) return false;
  const float dx = p.x - a.t.x, dy = p.y - a.t.y;
  local.x = (m11 * dx - m01 * dy) / det;
  local.y = (-m10 * dx + m00 * dy) / det;
  return true;
}

}  // namespace eng
