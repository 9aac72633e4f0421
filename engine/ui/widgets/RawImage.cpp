/*
 * Draws a texture, or the part of it given by mUV, as a single quad over the rect; the setters
 * mark the vertices dirty so that the quad is built again.
 */
#include "engine/ui/widgets/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<ITexture> texture) {
    mTexture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUVRect(Rect uv) {
    mUV = uv;
    SetVerticesDirty();
}

// A texture 256 pixels wide with a UV width of 0.5 gives a width of 128. Without a texture the
// rect stays as it is.
void RawImage::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !mTexture) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                  static_cast<float>(mTexture->width()) * mUV.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                  static_cast<float>(mTexture->height()) * mUV.height);
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(std::vector<UIVertex>& out) {
    if (auto* rt = rectTransform())
        AddQuad(out, rt->rect(), VertexColor(), {mUV.xMin(), mUV.yMin()}, {mUV.xMax(), mUV.yMax()});
}

}  // namespace engine
