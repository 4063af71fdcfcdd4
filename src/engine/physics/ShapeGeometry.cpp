/*
 * Splits a polygon outline into convex pieces. AppendConvexPieces cleans the outline, turns it
 * counter-clockwise and then cuts it into fans if it is convex, or clips ears if not. The steps
 * after the reversal rely on that winding, because only then does a positive Cross mean a convex
 * corner and a negative one a reflex corner.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::shape_geometry {

namespace {
// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a, 0
// when the three are collinear. (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Writes without a bounds check, so pass at most kMaxPoints points.
ShapePiece Polygon(std::initializer_list<Vector2> pts) {
    ShapePiece p;
    p.kind = ShapePiece::Kind::Polygon;
    for (Vector2 v : pts) p.points[p.count++] = v;
    return p;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise triangle; points on the border count as inside, so no ear swallows a vertex.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

// Sums the cross products of neighbouring points, closing the loop with the modulo; a
// counter-clockwise unit square gives 2.
float SignedArea2(const Vector2* points, int count) {
    float a = 0;
    for (int i = 0; i < count; ++i) {
        Vector2 p = points[i], q = points[(i + 1) % count];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool IsConvex(const std::vector<Vector2>& path) {
    const int n = static_cast<int>(path.size());
    if (n < 3) return false;
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        float c = Cross(path[i], path[(i + 1) % n], path[(i + 2) % n]);
        // Collinear corners have no turn direction and are skipped. If every corner is collinear,
        // sign stays 0 and the result is false.
        if (c == 0) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

bool AppendConvexPieces(const std::vector<Vector2>& input, std::vector<ShapePiece>& out) {
    // Drop repeated points (a closing point equal to the first included).
    std::vector<Vector2> path;
    path.reserve(input.size());
    // The limit applies to a squared distance, so points within about 1e-6 units of the last kept
    // one are merged.
    for (Vector2 v : input)
        if (path.empty() || (v - path.back()).SqrMagnitude() > 1e-12f) path.push_back(v);
    while (path.size() > 1 && (path.front() - path.back()).SqrMagnitude() <= 1e-12f) path.pop_back();
    const int n = static_cast<int>(path.size());
    if (n < 3) return false;
    if (SignedArea2(path.data(), n) < 0) std::reverse(path.begin(), path.end());
    if (std::fabs(SignedArea2(path.data(), n)) <= 1e-10f) return false;

    if (IsConvex(path)) {
        // Fans of at most kMaxPoints corners sharing the first point.
        constexpr int kMax = ShapePiece::kMaxPoints;
        // Neighbouring fans share an edge, hence the step of kMax - 2. If kMax were 8, ten corners
        // would give 0,1..7 and then 0,7,8,9. The loop condition leaves each fan at least three
        // corners.
        for (int start = 1; start + 1 < n; start += kMax - 2) {
            ShapePiece p;
            p.kind = ShapePiece::Kind::Polygon;
            p.points[p.count++] = path[0];
            for (int i = start; i < n && p.count < kMax; ++i) p.points[p.count++] = path[i];
            out.push_back(p);
        }
        return true;
    }

    // Ear clipping.
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i) idx[i] = i;
    int guard = 0;
    while (idx.size() > 3) {
        const int m = static_cast<int>(idx.size());
        bool clipped = false;
        for (int i = 0; i < m; ++i) {
            Vector2 a = path[idx[(i + m - 1) % m]], b = path[idx[i]], c = path[idx[(i + 1) % m]];
            float turn = Cross(a, b, c);
            if (turn < 0) continue;  // reflex corner
            if (turn == 0) {         // collinear corner: drop it without a triangle
                idx.erase(idx.begin() + i);
                clipped = true;
                break;
            }
            // The ear's own corners are skipped by index, because InTriangle counts the border as
            // inside and would reject every ear.
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                int k = idx[j];
                if (k == idx[(i + m - 1) % m] || k == idx[i] || k == idx[(i + 1) % m]) continue;
                if (InTriangle(path[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back(Polygon({a, b, c}));
            idx.erase(idx.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped || ++guard > 4 * n) return false;  // self-intersecting
    }
    Vector2 a = path[idx[0]], b = path[idx[1]], c = path[idx[2]];
    // If the last three corners have no positive area, no piece is added, but the split still
    // succeeds.
    if (Cross(a, b, c) > 0) out.push_back(Polygon({a, b, c}));
    return true;
}

}  // namespace engine::shape_geometry
