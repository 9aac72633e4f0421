#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn over the rect: whole (optionally keeping the sprite's
// aspect), nine-sliced by the sprite's border, or filled to a fraction
// (horizontally, vertically or radially). Without a sprite it is a plain
// coloured quad. Main thread.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 360: 0 bottom, 1 right, 2 top, 3 left.

    const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return mType; }
    void SetType(Type type);
    FillMethod fillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return mFillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int fillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return mClockwise; }
    void SetFillClockwise(bool clockwise);
    bool preserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool keep);

    // Sprite size in canvas units (pixels at 100 pixels per unit).
    glm::vec2 nativeSize() const;
    // Sizes the rect to the sprite's native size, keeping anchors.
    void SetNativeSize();

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out) override;

private:
    Rect DrawRect() const;
    void AddSliced(std::vector<UIVertex>& out, const Rect& r, Color c, glm::vec4 uv) const;
    void AddFilled(std::vector<UIVertex>& out, const Rect& r, Color c, glm::vec4 uv) const;

    std::shared_ptr<Sprite> mSprite;
    Type mType = Type::Simple;
    FillMethod mFillMethod = FillMethod::Radial360;
    float mFillAmount = 1.f;
    int mFillOrigin = 0;
    bool mClockwise = true;
    bool mPreserveAspect = false;
};

}  // namespace engine
