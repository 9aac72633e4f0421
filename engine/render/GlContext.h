#pragma once

#include <memory>
#include <string>

#include "engine/platform/Result.h"

struct SDL_Window;

namespace engine {

// A GL 3.3 core context the GL target draws with. Main thread.
class GlContext {
public:
    virtual ~GlContext() = default;
    // Makes this context the thread's current one.
    virtual bool MakeCurrent() = 0;
    // Shows what was drawn into the default framebuffer (windows only).
    virtual void Swap() {}
    // The GL renderer's name and version, e.g. "llvmpipe (LLVM 15.0.6, 256 bits), OpenGL 4.5".
    const std::string& description() const { return mDescription; }

    // Off screen through EGL on Mesa's surfaceless platform (no display,
    // no window system): llvmpipe on a machine without a GPU.
    static Result<std::unique_ptr<GlContext>> Headless();
    // The display's GL in `window`, which SDL made with SDL_WINDOW_OPENGL.
    static Result<std::unique_ptr<GlContext>> ForWindow(SDL_Window* window);

protected:
    // Reads the description once the context is current.
    void Describe();

private:
    std::string mDescription;
};

}  // namespace engine
