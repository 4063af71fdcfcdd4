#pragma once
// ZBExtRectTransform: the edges and stretching of a widget's layout rectangle (Width and Height
// are its size delta, not its rendered size). ZBMaskableGraphic and ZBExtText: alpha of a UI
// graphic and upper-casing of a UI text.

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Graphic;
class Text;
}  // namespace engine

namespace RUzevivur {

class ZBExtRectTransform {
public:
    static float Width(const engine::RectTransform& r);
    static float Height(const engine::RectTransform& r);
    static engine::Vector3 Up(const engine::RectTransform& r);
    static engine::Vector3 Down(const engine::RectTransform& r);
    static engine::Vector3 Left(const engine::RectTransform& r);
    static engine::Vector3 Right(const engine::RectTransform& r);
    /// World position with x + Width / 2 (the width added unscaled).
    static engine::Vector3 WorldRight(const engine::RectTransform& r);
    /// Lower-left offset (left, bottom), upper-right offset (right, top), used unchanged.
    static void SetStretched(engine::RectTransform& r, float left, float right, float bottom, float top);
};

class ZBMaskableGraphic {
public:
    static void SetAlpha(engine::Graphic& graphic, float alpha);
};

class ZBExtText {
public:
    static void ToUpper(engine::Text& text);
};

}  // namespace RUzevivur
