#pragma once

// One coordinate of the quadratic Bezier curve from a through the control point m to b, at t.
inline float bezierPoint(float a, float m, float b, float t) { return a + 2 * t * (m - a) + t * t * (b - 2 * m + a); }
