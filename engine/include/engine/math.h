// Small value types of the engine: vectors, colours, rectangles and the
// affine transform used for drawing and hit testing.
#pragma once

#include <array>
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// RGBA, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

inline Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// 3x3 rotation/scale matrix plus translation: a full 3D affine transform.
// Drawing projects it orthographically onto the canvas (drops z), so a
// node turned about x or y appears foreshortened.
struct Affine {
  std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};  // row-major
  Vec3 t{};

  static Affine Identity() { return {}; }
  Vec3 Apply(Vec3 p) const {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + t.x,
            m[3] * p.x + m[4] * p.y + m[5] * p.z + t.y,
            m[6] * p.x + m[7] * p.y + m[8] * p.z + t.z};
  }
  friend Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        r.m[i * 3 + j] = a.m[i * 3 + 0] * b.m[0 * 3 + j] + a.m[i * 3 + 1] * b.m[1 * 3 + j] +
                         a.m[i * 3 + 2] * b.m[2 * 3 + j];
    r.t = a.Apply(b.t);
    return r;
  }
};

// Euler angles in degrees. Axis order: a rotation turns first about z, then
// about x, then about y (R = Ry * Rx * Rz), the order common to game engines,
// so dials authored as "rotation about z" behave as expected.
std::array<float, 9> RotationMatrix(Vec3 eulerDegrees);
Vec3 EulerFromMatrix(const std::array<float, 9>& r);
std::array<float, 9> Transpose(const std::array<float, 9>& r);
std::array<float, 9> Multiply(const std::array<float, 9>& a, const std::array<float, 9>& b);

// 2D canvas point inside the projected unit rectangle of an affine: returns
// the local coordinates of point p, or false when the projection is
// degenerate (an element seen edge-on cannot be hit).
bool InverseProject(const Affine& a, Vec2 p, Vec2& local);

}  // namespace eng
