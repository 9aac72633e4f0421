#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A whole texture (or the uvRect part of it) drawn over the rect.
class RawImage : public Graphic {
public:
    const std::shared_ptr<ITexture>& texture() const { return mTexture; }
    void SetTexture(std::shared_ptr<ITexture> texture);
    Rect uvRect() const { return mUV; }
    void SetUVRect(Rect uv);
    // Sizes the rect to the texture part in pixels.
    void SetNativeSize();

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out) override;

private:
    std::shared_ptr<ITexture> mTexture;
    Rect mUV{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
