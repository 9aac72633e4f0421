#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/ui/Material.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything drawn on a canvas. It owns an editable vertex buffer
// (quads of four vertices) that it rebuilds when marked dirty or resized:
// subclasses fill it in OnPopulateMesh, then IMeshModifier components on the
// object edit it. A renderer draws the buffer with the material. Main thread.
class Graphic : public UIBehaviour {
public:
    Color color() const { return mColor; }
    void SetColor(Color color);
    // A multiplier on the colour that widgets use for state looks (normal,
    // pressed, disabled) without touching the authored colour.
    Color tint() const { return mTint; }
    void SetTint(Color tint);

    // The material set on it, or the default one.
    std::shared_ptr<Material> material() const { return mMaterial ? mMaterial : Material::Default(); }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }
    bool hasCustomMaterial() const { return mMaterial != nullptr; }

    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The mesh, rebuilt first if dirty.
    const std::vector<UIVertex>& vertices();
    // Dirty when marked, or when the rect changed since the last rebuild.
    bool verticesDirty() const;
    void SetVerticesDirty() { mDirty = true; }
    // Replaces the mesh until the next rebuild.
    void SetVertices(std::vector<UIVertex> vertices);
    void Rebuild();

    // True when the screen point lies on the graphic: inside its rect and
    // accepted by every raycast filter and canvas group from the object up.
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;

protected:
    // Fills the mesh; the default is one quad over the rect in the colour.
    virtual void OnPopulateMesh(std::vector<UIVertex>& out);
    // Colour times tint. Canvas-group alpha is not baked in: it changes
    // without the mesh knowing, so a renderer multiplies CanvasGroup::AlphaOf
    // of the object when it draws.
    Color VertexColor() const;
    static void AddQuad(std::vector<UIVertex>& out, const Rect& r, Color c, glm::vec2 uvMin = {0.f, 0.f},
                        glm::vec2 uvMax = {1.f, 1.f});

private:
    Color mColor;
    Color mTint;
    std::shared_ptr<Material> mMaterial;
    std::vector<UIVertex> mVertices;
    Rect mBuiltFor;  // the rect at the last rebuild: a resize makes the mesh stale
    bool mDirty = true;
};

}  // namespace engine
