/*
 * Creates OpenGL contexts behind one interface, either without a surface through EGL or for an SDL
 * window. Both factories follow the same order: create the raw context, wrap it so that it has an
 * owner, make it current, then read the driver's description. Failures come back as text errors.
 * The headless contexts share a single EGL display, which outlives them.
 */
#include "engine/render/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <cstdio>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace engine {

namespace {

// Reading the EGL error also resets it, so call this straight after the failing call, before any
// other EGL call.
std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

// The one EGL display of the process: initialised on first use and kept,
// since terminating it would pull it from under every other context.
Result<EGLDisplay> SurfacelessDisplay() {
    static EGLDisplay display = EGL_NO_DISPLAY;
    // The first failure is remembered: later calls return the same text without trying EGL again.
    static std::string failure;
    if (display != EGL_NO_DISPLAY) return display;
    if (!failure.empty()) return TextError{failure};
    const char* clientExts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // The client extension query returns null where EGL does not support it; the empty string then
    // ends in the "no surfaceless platform" error.
    std::string exts = clientExts ? clientExts : "";
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (exts.find("EGL_MESA_platform_surfaceless") == std::string::npos || !getPlatformDisplay) {
        failure = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return TextError{failure};
    }
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d == EGL_NO_DISPLAY) {
        failure = EglError("eglGetPlatformDisplayEXT");
        return TextError{failure};
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(d, &major, &minor)) {
        failure = EglError("eglInitialize");
        return TextError{failure};
    }
    // Stored only after eglInitialize succeeds, so a display found in `display` is ready for use.
    display = d;
    return display;
}

class EglContext final : public GlContext {
public:
    EglContext(EGLDisplay display, EGLContext context) : mDisplay(display), mContext(context) {}
    ~EglContext() override {
        // EGL puts off destroying a context while it is current, so it is released first. Another
        // context that is current on this thread is left alone.
        if (eglGetCurrentContext() == mContext) eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(mDisplay, mContext);
    }
    bool MakeCurrent() override {
        if (eglGetCurrentContext() == mContext) return true;
        return eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext) == EGL_TRUE;
    }
    // Call only once the context is current, because the description comes from glGetString.
    void Init() { Describe(); }

private:
    EGLDisplay mDisplay;
    EGLContext mContext;
};

class WindowContext final : public GlContext {
public:
    // Takes over the context but not the window: the destructor deletes only the context, and the
    // window must stay valid for MakeCurrent and Swap.
    WindowContext(SDL_Window* window, SDL_GLContext context) : mWindow(window), mContext(context) {}
    ~WindowContext() override { SDL_GL_DeleteContext(mContext); }
    bool MakeCurrent() override { return SDL_GL_MakeCurrent(mWindow, mContext) == 0; }
    void Swap() override { SDL_GL_SwapWindow(mWindow); }
    void Init() { Describe(); }

private:
    SDL_Window* mWindow;
    SDL_GLContext mContext;
};

}  // namespace

void GlContext::Describe() {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        // glGetString gives null on failure, which std::string cannot be built from.
        return std::string(s ? s : "?");
    };
    mDescription = text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION);
}

Result<std::unique_ptr<GlContext>> GlContext::Headless() {
    auto display = SurfacelessDisplay();
    if (!display) return display.error();
    EGLDisplay d = *display;
    const char* exts = eglQueryString(d, EGL_EXTENSIONS);
    if (!exts || std::string(exts).find("EGL_KHR_surfaceless_context") == std::string::npos)
        return TextError{"EGL cannot make a context current without a surface"};
    // eglCreateContext creates a context for the API bound on this thread, and EGL's default is
    // OpenGL ES, so desktop OpenGL must be bound first.
    if (!eglBindAPI(EGL_OPENGL_API)) return TextError{EglError("eglBindAPI(OpenGL)")};
    // The surface type is spelled out because EGL otherwise asks for configurations that can draw
    // to windows.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(d, configAttribs, &config, 1, &count) || count < 1)
        return TextError{"EGL offers no OpenGL configuration"};
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    EGLContext context = eglCreateContext(d, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) return TextError{EglError("eglCreateContext(OpenGL 3.3 core)")};
    auto out = std::make_unique<EglContext>(d, context);
    // On failure the error text is built before `out` goes out of scope and destroys the context,
    // so it still reports eglMakeCurrent's error.
    if (!out->MakeCurrent()) return TextError{EglError("eglMakeCurrent")};
    out->Init();
    // Converted to the base pointer by hand, since returning `out` itself would need two
    // user-defined conversions to reach Result.
    return std::unique_ptr<GlContext>(std::move(out));
}

Result<std::unique_ptr<GlContext>> GlContext::ForWindow(SDL_Window* window) {
    // SDL uses the GL attributes set before this call, and the window must have been created with
    // OpenGL support.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return TextError{std::string("SDL_GL_CreateContext failed: ") + SDL_GetError()};
    auto out = std::make_unique<WindowContext>(window, context);
    if (!out->MakeCurrent()) return TextError{std::string("SDL_GL_MakeCurrent failed: ") + SDL_GetError()};
    // The engine paces its frames; presenting waits for no vertical blank.
    SDL_GL_SetSwapInterval(0);
    out->Init();
    return std::unique_ptr<GlContext>(std::move(out));
}

}  // namespace engine
