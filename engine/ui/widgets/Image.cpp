/*
 * Turns a sprite and its settings into vertices, four per quad. Setters store a value and mark the
 * vertices dirty; OnPopulateMesh then takes the rectangle from DrawRect and emits a plain quad, a
 * nine-part sliced grid or a partial fill. Texture coordinates are interpolated across the full
 * drawing rectangle, so a partial fill reveals part of the sprite instead of squeezing it.
 */
#include "engine/ui/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec2 UVAt(const Rect& r, glm::vec4 uv, glm::vec2 p) {
    // A rectangle without width or height maps to the low edge of the texture range instead of
    // dividing by zero.
    float fx = r.width != 0.f ? (p.x - r.x) / r.width : 0.f;
    float fy = r.height != 0.f ? (p.y - r.y) / r.height : 0.f;
    return {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
}

// Where the ray from c at angle a leaves the rect.
glm::vec2 Boundary(const Rect& r, glm::vec2 c, float a) {
    glm::vec2 d{std::cos(a), std::sin(a)};
    // Each side the ray heads for gives a distance, and the nearest is where it leaves. Directions
    // almost parallel to an axis skip that axis to avoid dividing by nearly zero.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (t > 1e29f) t = 0.f;
    return c + d * t;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    mSprite = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(Type type) {
    mType = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    mFillMethod = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // NaN is caught first because std::clamp would let it through.
    float a = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
    if (a == mFillAmount) return;
    mFillAmount = a;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    mFillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    mClockwise = clockwise;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool keep) {
    mPreserveAspect = keep;
    SetVerticesDirty();
}

glm::vec2 Image::nativeSize() const {
    if (!mSprite || mSprite->pixelsPerUnit <= 0.f) return {0.f, 0.f};
    // A sprite of 100 x 50 at 50 pixels per unit gives 200 x 100.
    return mSprite->rect.size() * (100.f / mSprite->pixelsPerUnit);
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !mSprite) return;
    glm::vec2 size = nativeSize();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    SetVerticesDirty();
}

Rect Image::DrawRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!mPreserveAspect || !mSprite || mSprite->rect.width <= 0.f || mSprite->rect.height <= 0.f ||
        r.height <= 0.f)
        return r;
    float spriteAspect = mSprite->rect.width / mSprite->rect.height;
    float rectAspect = r.width / r.height;
    glm::vec2 pivot = rt->pivot;
    // A sprite wider than the rectangle keeps the full width: a 2:1 sprite in 100 x 100 becomes 50
    // high, and pivot 0.5 moves it up by 25. Otherwise the height is kept and the width shrinks.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(std::vector<UIVertex>& out) {
    Rect r = DrawRect();
    Color c = VertexColor();
    glm::vec4 uv = mSprite ? mSprite->outerUV() : glm::vec4(0.f, 0.f, 1.f, 1.f);
    // Slicing needs the sprite's borders, so without a sprite this type falls through to the plain
    // quad. Filled works without one.
    if (mType == Type::Sliced && mSprite) {
        AddSliced(out, r, c, uv);
    } else if (mType == Type::Filled) {
        AddFilled(out, r, c, uv);
    } else {
        AddQuad(out, r, c, {uv.x, uv.y}, {uv.z, uv.w});
    }
}

void Image::AddSliced(std::vector<UIVertex>& out, const Rect& r, Color c, glm::vec4 uv) const {
    const Sprite& s = *mSprite;
    float scale = s.pixelsPerUnit > 0.f ? 100.f / s.pixelsPerUnit : 1.f;
    glm::vec4 b = s.border * scale;  // left, bottom, right, top in canvas units
    // Borders wider than the rect shrink in proportion.
    float sx = b.x + b.z > r.width && b.x + b.z > 0.f ? r.width / (b.x + b.z) : 1.f;
    // Borders of 30 and 30 in a height of 40 are scaled by 2/3 to 20 each, so the inner lines meet
    // instead of crossing.
    float sy = b.y + b.w > r.height && b.y + b.w > 0.f ? r.height / (b.y + b.w) : 1.f;
    float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
    float tw = s.texture ? static_cast<float>(s.texture->width()) : 1.f;
    float th = s.texture ? static_cast<float>(s.texture->height()) : 1.f;
    // Texture cuts use the unscaled border in texels, so borders shrunk on screen still show their
    // whole part of the sprite.
    float us[4] = {uv.x, uv.x + s.border.x / tw, uv.z - s.border.z / tw, uv.z};
    float vs[4] = {uv.y, uv.y + s.border.y / th, uv.w - s.border.w / th, uv.w};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            Rect cell{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            // A border of zero leaves empty cells; a sprite with no borders ends up as a single
            // quad.
            if (cell.width <= 0.f || cell.height <= 0.f) continue;
            AddQuad(out, cell, c, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

void Image::AddFilled(std::vector<UIVertex>& out, const Rect& r, Color c, glm::vec4 uv) const {
    if (mFillAmount <= 0.f) return;
    if (mFillMethod == FillMethod::Horizontal || mFillMethod == FillMethod::Vertical) {
        Rect part = r;
        if (mFillMethod == FillMethod::Horizontal) {
            part.width = r.width * mFillAmount;
            // Origin 1 fills from the right, or from the top in the vertical case; other values
            // fill from the left or bottom.
            if (mFillOrigin == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * mFillAmount;
            if (mFillOrigin == 1) part.y = r.yMax() - part.height;
        }
        glm::vec2 a = UVAt(r, uv, {part.xMin(), part.yMin()});
        glm::vec2 b = UVAt(r, uv, {part.xMax(), part.yMax()});
        AddQuad(out, part, c, a, b);
        return;
    }
    // Radial: a fan from the centre point, as triangles (quads whose last two
    // vertices coincide).
    glm::vec2 centre;
    float start = 0.f;
    float total = 2.f * kPi;
    // Wraps any integer into 0..3, negatives included: -1 becomes 3.
    int o = ((mFillOrigin % 4) + 4) % 4;
    if (mFillMethod == FillMethod::Radial360) {
        centre = r.center();
        const float starts[4] = {-kPi / 2, 0.f, kPi / 2, kPi};  // bottom, right, top, left
        start = starts[o];
    } else if (mFillMethod == FillMethod::Radial180) {
        total = kPi;
        const glm::vec2 mids[4] = {{r.center().x, r.yMin()},
                                   {r.xMin(), r.center().y},
                                   {r.center().x, r.yMax()},
                                   {r.xMax(), r.center().y}};
        centre = mids[o];
        // Sweep across the rect from one side of the edge to the other.
        const float cw[4] = {kPi, kPi / 2, 0.f, -kPi / 2};
        // The table holds the clockwise start; counter-clockwise begins at the other end of the
        // same half turn. From the bottom edge, clockwise runs from pi down to 0 and
        // counter-clockwise from 0 up to pi.
        start = mClockwise ? cw[o] : cw[o] - kPi;
    } else {
        total = kPi / 2;
        // The centre is the corner itself, in the order bottom-left, top-left, top-right,
        // bottom-right, and the quarter turn spans the inside of the rectangle.
        const glm::vec2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = corners[o];
        const float cw[4] = {kPi / 2, 0.f, -kPi / 2, kPi};
        start = mClockwise ? cw[o] : cw[o] - kPi / 2;
    }
    float dir = mClockwise ? -1.f : 1.f;
    float sweep = total * mFillAmount;

    // Angles where the fan's edge turns a corner, inside the sweep.
    std::vector<float> cuts{0.f};
    const glm::vec2 rc[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (auto& p : rc) {
        glm::vec2 d = p - centre;
        // The fan's own centre can be a corner, which has no direction from itself.
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x);
        // Angle travelled from the start in the fill direction. Adding two full turns keeps the
        // value positive, since fmod keeps the sign of its first argument.
        float rel = std::fmod((a - start) * dir + 4.f * kPi, 2.f * kPi);
        // Corners at either end of the sweep are left out, as they would add triangles of almost
        // no area.
        if (rel > 1e-5f && rel < sweep - 1e-5f) cuts.push_back(rel);
    }
    cuts.push_back(sweep);
    std::sort(cuts.begin(), cuts.end());
    UIVertex vc{{centre.x, centre.y, 0.f}, c, UVAt(r, uv, centre)};
    // Between neighbouring cuts the outline is straight, so one triangle fits exactly; without the
    // corner cuts it would slice corners off. Half of a Radial360 fill on a square,
    // counter-clockwise from the bottom, has cuts at 0, pi/4, 3pi/4 and pi, hence three triangles.
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        glm::vec2 p1 = Boundary(r, centre, start + dir * cuts[i]);
        glm::vec2 p2 = Boundary(r, centre, start + dir * cuts[i + 1]);
        UIVertex v1{{p1.x, p1.y, 0.f}, c, UVAt(r, uv, p1)};
        UIVertex v2{{p2.x, p2.y, 0.f}, c, UVAt(r, uv, p2)};
        out.push_back(vc);
        out.push_back(v1);
        out.push_back(v2);
        out.push_back(v2);
    }
}

}  // namespace engine
