/*
 * Records a frame as vertices and batches on the CPU, then turns them into GL draw calls in the
 * order they came. Begin picks the framebuffer, clears it and opens the frame; the draw calls
 * append to mVertices and mBatches; DrawPending uploads and draws what lies past mSubmitted, on
 * behalf of Submit, End and DrawIntoLayer. Draws made while no frame is open are ignored. The
 * m...On members mirror GL's state between submissions, so a change to one needs the matching
 * change to the other.
 */
#include "engine/render/GlTarget.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

// Has to stand before the header, which declares the GL functions themselves only when this is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Screen pixels (top-left, y down) to clip space with the depth as w: the
// rasteriser divides by w again and interpolates the texture by 1/w.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uScreen;
uniform float uFlip;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec2 ndc = vec2(aPos.x / uScreen.x * 2.0 - 1.0, (aPos.y / uScreen.y * 2.0 - 1.0) * uFlip);
    gl_Position = vec4(ndc * aPos.z, aPos.w * aPos.z, aPos.z);
    vColor = aColor;
    vUv = aUv;
}
)";

// Three programs, one a mode, so no pixel pays for a branch it does not
// take: MODE 0 is the plain colour; 1 the texel times the colour; 2 the
// grey texel times the colour (the colour comes greyed already).
constexpr const char* kFragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
#if MODE == 0
    oColor = vColor;
#elif MODE == 1
    oColor = vColor * texture(uTexture, vUv);
#else
    vec4 t = texture(uTexture, vUv);
    oColor = vColor * vec4(vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114))), t.a);
#endif
}
)";

// `prelude` goes first: the version line and the defines.
Result<GLuint> Compile(GLenum kind, const char* source, const char* prelude = "#version 330 core\n") {
    // GLSL wants the version line first, so the prelude is handed over as the first of two strings
    // that GL joins. The vertex shader carries its own version line and is compiled with an empty
    // prelude. On success the caller owns the shader; on failure it is deleted here and the log,
    // cut to 1023 characters, goes into the error.
    GLuint shader = glCreateShader(kind);
    const char* parts[2] = {prelude, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        return TextError{std::string("a shader does not compile: ") + log};
    }
    return shader;
}

// An upright flat quad gets whole-pixel corners, as SDL's renderers place
// rectangles: glyphs and picture cells then land on the same pixels, and
// the cells of a sliced picture meet without a seam.
void SnapUpright(DrawVertex (&q)[4]) {
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    // A corner with another depth belongs to a quad in perspective, which rounding would bend.
    for (const auto& v : q)
        if (v.w != 1.f) return;
    // Corners 0 and 1 share one side and 2 and 3 the other, while 0 and 3, and 1 and 2, share a
    // row. A turned or slanted quad fails this and keeps its exact corners. An upright one from x
    // 10.4 to 20.6 becomes 10 to 21.
    if (!same(q[0].x, q[1].x) || !same(q[2].x, q[3].x) || !same(q[0].y, q[3].y) || !same(q[1].y, q[2].y)) return;
    for (auto& v : q) {
        v.x = std::round(v.x);
        v.y = std::round(v.y);
    }
}

// A width x height RGBA texture, bound, of `pixels` (rows top first) or
// undefined texels; nearest texels, as SDL's renderers sample by default.
GLuint NearestTexture(int width, int height, const void* pixels) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // GL's default minifying filter expects mip maps, and a texture with only its base level would
    // then be incomplete and not sample as its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return tex;
}

bool SameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

GlTarget::GlTarget(std::unique_ptr<GlContext> context) : mContext(std::move(context)) {}

Result<std::unique_ptr<GlTarget>> GlTarget::Create(std::unique_ptr<GlContext> context) {
    // Held by the pointer before Init runs, so a failed Init goes through the destructor, which
    // deletes whatever was made up to then and skips names that are still 0.
    std::unique_ptr<GlTarget> target(new GlTarget(std::move(context)));
    if (auto ok = target->Init(); !ok) return ok.error();
    return target;
}

Result<void> GlTarget::Init() {
    if (!mContext->MakeCurrent()) return TextError{"the GL context cannot be made current"};
    // One vertex shader serves all three programs; it is deleted once they are linked, or on the
    // way out of a failure.
    auto vs = Compile(GL_VERTEX_SHADER, kVertexShader, "");
    if (!vs) return vs.error();
    const char* preludes[kModes] = {"#version 330 core\n#define MODE 0\n", "#version 330 core\n#define MODE 1\n",
                                    "#version 330 core\n#define MODE 2\n"};
    for (int mode = 0; mode < kModes; ++mode) {
        auto fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, preludes[mode]);
        if (!fs) {
            glDeleteShader(*vs);
            return fs.error();
        }
        Program& p = mPrograms[mode];
        p.id = glCreateProgram();
        glAttachShader(p.id, *vs);
        glAttachShader(p.id, *fs);
        glLinkProgram(p.id);
        // Only marks the shader: GL keeps it for as long as it is attached to the program.
        glDeleteShader(*fs);
        GLint linked = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &linked);
        if (!linked) {
            glDeleteShader(*vs);
            return TextError{"the shaders do not link"};
        }
        p.screenLoc = glGetUniformLocation(p.id, "uScreen");
        p.flipLoc = glGetUniformLocation(p.id, "uFlip");
        glUseProgram(p.id);
        // The plain colour program never reads uTexture, so the location can be -1 there.
        // glUniform1i writes to the program in use, which is why glUseProgram comes first. Unit 0
        // is the one DrawPending binds textures to.
        if (GLint tex = glGetUniformLocation(p.id, "uTexture"); tex >= 0) glUniform1i(tex, 0);
    }
    glDeleteShader(*vs);

    glGenVertexArrays(1, &mVao);
    glGenBuffers(1, &mVbo);
    // The vertex array remembers the layout below together with the buffer bound at that moment,
    // so both are bound before the pointers are set.
    glBindVertexArray(mVao);
    glBindBuffer(GL_ARRAY_BUFFER, mVbo);
    constexpr auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    // Reads four floats in a row starting at x, so their order in DrawVertex matters. The shader
    // takes the third as clip w and multiplies the fourth by it, so after the divide the fourth is
    // the depth that gets tested.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(1);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, u)));

    // The state set from here on must agree with the initial values of mDepthOn, mBlendOn and
    // mPremultipliedOn, since DrawPending touches GL only when a batch differs from them.
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // As SDL's blend mode: colour over by alpha, alpha added under.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // While a sampler object is bound to a unit it overrides the texture's own filters, so one
    // texture can serve meshes through mip maps and flat quads without them.
    glGenSamplers(1, &mMeshSampler);
    glSamplerParameteri(mMeshSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glSamplerParameteri(mMeshSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(mMeshSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(mMeshSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL holds an error until it is asked for, so this one check covers the calls above.
    if (GLenum e = glGetError(); e != GL_NO_ERROR)
        return TextError{"GL error " + std::to_string(e) + " while setting up"};
    return {};
}

GlTarget::~GlTarget() {
    if (!mContext->MakeCurrent()) return;  // the context is gone with its objects
    // Has to be called from here: it reaches Free through a virtual call, and by the time the base
    // destructor runs this class's Free is gone.
    FreeAll();
    // Layers are kept only in mLayers and not among the base's textures, so FreeAll does not reach
    // them.
    for (auto& [texture, layer] : mLayers) {
        glDeleteFramebuffers(1, &layer.fbo);
        auto tex = static_cast<GLuint>(texture);
        glDeleteTextures(1, &tex);
    }
    mLayers.clear();
    if (mFbo) glDeleteFramebuffers(1, &mFbo);
    if (mColor) glDeleteRenderbuffers(1, &mColor);
    if (mDepth) glDeleteRenderbuffers(1, &mDepth);
    if (mVbo) glDeleteBuffers(1, &mVbo);
    if (mVao) glDeleteVertexArrays(1, &mVao);
    for (const Program& p : mPrograms)
        if (p.id) glDeleteProgram(p.id);
    if (mMeshSampler) glDeleteSamplers(1, &mMeshSampler);
}

RenderTarget::Handle GlTarget::Upload(const RgbaImage& image) {
    if (!mContext->MakeCurrent()) return 0;
    // Handles are GL texture names. GL never gives out 0, which leaves it free to mean failure
    // here and "no texture" in a batch.
    const GLuint tex = NearestTexture(image.width, image.height, image.pixels.data());
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        Log::Fail("upload a texture", "GL error " + std::to_string(e));
        glDeleteTextures(1, &tex);
        return 0;
    }
    return tex;
}

RenderTarget::Handle GlTarget::CreatePage(int side) {
    if (!mContext->MakeCurrent()) return 0;
    // The texels stay undefined until UploadInto fills a cell of the page.
    const GLuint tex = NearestTexture(side, side, nullptr);
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        Log::Fail("make a texture page", "GL error " + std::to_string(e));
        glDeleteTextures(1, &tex);
        return 0;
    }
    return tex;
}

bool GlTarget::UploadInto(Handle page, int x, int y, const RgbaImage& image) {
    if (!mContext->MakeCurrent()) return false;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(page));
    // Replaces only the rectangle at x, y, counted in texels from the first row; the rest of the
    // page keeps its texels.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        Log::Fail("upload a texture", "GL error " + std::to_string(e));
        return false;
    }
    return true;
}

void GlTarget::Free(Handle texture) {
    // GL may hand the same name out again. Were it still listed here, the new texture would never
    // get its mip maps when it first lies on a mesh.
    mMipped.erase(texture);
    auto tex = static_cast<GLuint>(texture);
    glDeleteTextures(1, &tex);
}

bool GlTarget::EnsureFramebuffer(int width, int height) {
    // Frames of an unchanged size only bind again. Going from 1280x720 to 1920x1080 gives the same
    // renderbuffers new storage, and what they held is lost.
    if (mFbo && mFboWidth == width && mFboHeight == height) {
        glBindFramebuffer(GL_FRAMEBUFFER, mFbo);
        return true;
    }
    if (!mFbo) glGenFramebuffers(1, &mFbo);
    if (!mColor) glGenRenderbuffers(1, &mColor);
    glBindRenderbuffer(GL_RENDERBUFFER, mColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    if (!mDepth) glGenRenderbuffers(1, &mDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, mFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Fail("render the screen", "the GL framebuffer of " + std::to_string(width) + "x" +
                                           std::to_string(height) + " is not complete");
        // A size of 0 keeps the next call from taking the shortcut above with a broken
        // framebuffer.
        mFboWidth = mFboHeight = 0;
        return false;
    }
    mFboWidth = width;
    mFboHeight = height;
    return true;
}

bool GlTarget::Begin(int width, int height, const uint8_t (&clear)[4]) {
    // Closed until everything below has worked, so after a failed Begin the draw calls, Submit and
    // End do nothing.
    mFrameOpen = false;
    if (!mContext->MakeCurrent()) {
        Log::Fail("render the screen", "the GL context cannot be made current");
        return false;
    }
    if (mToWindow) {
        // Framebuffer 0 is the window's own.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else if (!EnsureFramebuffer(width, height)) {
        return false;
    }
    mWidth = width;
    mHeight = height;
    mVertices.clear();
    mBatches.clear();
    mSubmitted = 0;
    mDrawCalls = 0;
    mDepthWritten = false;
    mClip = {0, 0, width, height};
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask. With the last frame's scissor still on,
    // only part of the screen would be cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear[0] / 255.f, clear[1] / 255.f, clear[2] / 255.f, clear[3] / 255.f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mFrameOpen = true;
    return true;
}

void GlTarget::SetClip(const ClipRect& clip) {
    // Applies to what is drawn from now on; batches already recorded hold their own copy.
    mClip = clip;
}

void GlTarget::AddBatch(const Bound& texture, bool depth, bool blend) {
    // The size test comes first because it also covers an empty list, where back() must not be
    // called. It also starts a new batch after a submission, since growing one already drawn would
    // lose the added vertices. The other tests are the state a single draw call cannot change
    // midway. Two quads alike in all of it share one batch of 12 vertices.
    if (mBatches.size() == mSubmitted || mBatches.back().texture != texture.texture || mBatches.back().gray != texture.grayTexels ||
        mBatches.back().depth != depth || mBatches.back().blend != blend || mBatches.back().clearDepth ||
        mBatches.back().premultiplied != texture.premultiplied || !SameClip(mBatches.back().clip, mClip)) {
        Batch b;
        // Counts from the start of the frame, not of the submission. The callers append their
        // vertices next and then set the count.
        b.first = static_cast<uint32_t>(mVertices.size());
        b.texture = texture.texture;
        b.gray = texture.grayTexels;
        b.premultiplied = texture.premultiplied;
        b.depth = depth;
        b.blend = blend;
        b.clip = mClip;
        mBatches.push_back(b);
    }
}

void GlTarget::DrawTriangles(const Bound& texture, const DrawVertex* vertices, size_t count) {
    if (!mFrameOpen || count < 3) return;
    // Leftover vertices that make no whole triangle are dropped: 7 become 6.
    count -= count % 3;
    // Opaque meshes skip blending, which the rasteriser would pay per pixel.
    bool opaque = texture.texture == 0 || texture.opaque;
    // One corner that is not fully opaque is enough to blend the whole call.
    for (size_t i = 0; i < count && opaque; ++i) opaque = vertices[i].a == 255;
    AddBatch(texture, true, !opaque);
    mDepthWritten = true;
    mVertices.insert(mVertices.end(), vertices, vertices + count);
    // Measured from the batch's start, so it holds for a fresh batch and for one that has just
    // grown.
    mBatches.back().count = static_cast<uint32_t>(mVertices.size()) - mBatches.back().first;
}

void GlTarget::ClearDepth() {
    // Still as Begin cleared it: another pass over the screen would change nothing.
    if (!mFrameOpen || !mDepthWritten) return;
    mDepthWritten = false;
    // Recorded as a batch to keep its place between the meshes before and after it.
    Batch b;
    // Needed although nothing is drawn: when this batch opens a submission, DrawPending takes the
    // start of its upload from here.
    b.first = static_cast<uint32_t>(mVertices.size());
    b.clearDepth = true;
    b.clip = mClip;
    mBatches.push_back(b);
}

void GlTarget::DrawQuads(const Bound& texture, const DrawVertex* vertices, size_t count) {
    if (!mFrameOpen || count < 4) return;
    // Opaque pictures in opaque colours are written as they are: blending
    // would read back every pixel under them for nothing. Atlas cells are
    // small and blend as their page's neighbours do, so runs of them stay
    // one draw (blending an opaque texel gives the texel).
    bool opaque = !texture.packed && (texture.texture == 0 || texture.opaque);
    for (size_t i = 0; i < count && opaque; ++i) opaque = vertices[i].a == 255;
    AddBatch(texture, false, !opaque);
    // Four corners become two triangles of three vertices, as 0 1 2 and 0 2 3. An incomplete quad
    // at the end is skipped, so 6 vertices give one quad.
    for (size_t i = 0; i + 3 < count; i += 4) {
        DrawVertex quad[4];
        std::copy(vertices + i, vertices + i + 4, quad);
        SnapUpright(quad);
        for (int k : {0, 1, 2, 0, 2, 3}) mVertices.push_back(quad[k]);
    }
    mBatches.back().count = static_cast<uint32_t>(mVertices.size()) - mBatches.back().first;
}

void GlTarget::DrawPending() {
    if (mSubmitted >= mBatches.size()) return;
    glBindVertexArray(mVao);
    glBindBuffer(GL_ARRAY_BUFFER, mVbo);
    // A fresh store for each submission: the draws already made keep the
    // vertices they were given, and no write waits for them.
    const uint32_t base = mBatches[mSubmitted].first;
    const size_t bytes = (mVertices.size() - base) * sizeof(DrawVertex);
    if (bytes > 0)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), mVertices.data() + base, GL_STREAM_DRAW);
    // Off screen the rows go top first, so the read-back needs no flip; a
    // window shows its framebuffer's bottom row at the bottom.
    // A layer is drawn like the off-screen frame, top row first.
    const bool flipped = mToWindow && !mIntoLayer;
    const int width = mIntoLayer ? mIntoLayer->width : mWidth, height = mIntoLayer ? mIntoLayer->height : mHeight;
    // Uniforms belong to a program, so each gets them. They are set on every submission because
    // the size and the flip differ between the frame and a layer.
    for (const Program& p : mPrograms) {
        glUseProgram(p.id);
        glUniform2f(p.screenLoc, static_cast<float>(width), static_cast<float>(height));
        glUniform1f(p.flipLoc, flipped ? -1.f : 1.f);
    }
    // Matches no mode, so the first batch picks its program whatever the loop above left in use.
    int mode = -1;
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = mSubmitted; i < mBatches.size(); ++i) {
        const Batch& b = mBatches[i];
        if (b.clearDepth) {
            // The clip does not count for this: the whole depth buffer is emptied, so the scissor
            // is off for the clear.
            glDisable(GL_SCISSOR_TEST);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
            continue;
        }
        // An empty clip shows nothing, and glScissor rejects negative sizes.
        if (b.count == 0 || b.clip.w <= 0 || b.clip.h <= 0) continue;
        if (b.depth != mDepthOn) {
            mDepthOn = b.depth;
            if (mDepthOn)
                glEnable(GL_DEPTH_TEST);
            else
                glDisable(GL_DEPTH_TEST);
        }
        if (b.blend != mBlendOn) {
            mBlendOn = b.blend;
            if (mBlendOn)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        if (b.premultiplied != mPremultipliedOn) {
            mPremultipliedOn = b.premultiplied;
            // The colours already carry their alpha; multiplying by it a second time would darken
            // everything translucent.
            if (mPremultipliedOn)
                glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        // GL counts the scissor box from the bottom row. In a window 720 high, a clip at y 100
        // with height 50 starts at 720 - 100 - 50 = 570.
        glScissor(b.clip.x, flipped ? height - b.clip.y - b.clip.h : b.clip.y, b.clip.w, b.clip.h);
        if (const int m = b.texture == 0 ? 0 : (b.gray ? 2 : 1); m != mode) {
            mode = m;
            glUseProgram(mPrograms[mode].id);
        }
        if (b.texture) {
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(b.texture));
            // insert reports true only the first time, so the mip maps are made once for each
            // texture, and not at all for those that only flat quads use.
            if (b.depth && mMipped.insert(b.texture).second) glGenerateMipmap(GL_TEXTURE_2D);
        }
        if (b.depth != mMeshSamplerOn) {
            mMeshSamplerOn = b.depth;
            // Sampler 0 gives the unit back to the filters set on the texture itself.
            glBindSampler(0, mMeshSamplerOn ? mMeshSampler : 0);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first - base), static_cast<GLsizei>(b.count));
        ++mDrawCalls;
    }
    // The batches stay in the list until Begin clears it; this mark alone keeps them from being
    // drawn twice.
    mSubmitted = mBatches.size();
}

void GlTarget::Submit() {
    if (!mFrameOpen || mSubmitted >= mBatches.size()) return;
    // The frame stays open, and what is drawn later goes into new batches and a new upload.
    DrawPending();
    // Starts the rasteriser on it now. On llvmpipe this also keeps the
    // textures of this part from stalling the next frame's first draw
    // with them until the whole of this one is rasterised.
    glFlush();
}

void GlTarget::End() {
    if (!mFrameOpen) return;
    // DrawPending does not look at this flag, so the rest of the frame still goes out.
    mFrameOpen = false;
    DrawPending();
    // Puts GL and the members that mirror it back to what Init set up, so the next frame starts
    // from a known state. Showing the window is left to the context's Swap.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    if (mPremultipliedOn) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindSampler(0, 0);
    mDepthOn = false;
    mBlendOn = true;
    mMeshSamplerOn = false;
    mPremultipliedOn = false;
    if (GLenum e = glGetError(); e != GL_NO_ERROR) Log::Fail("render the screen", "GL error " + std::to_string(e));
}

RenderTarget::Handle GlTarget::CreateLayer(int width, int height) {
    if (width <= 0 || height <= 0 || !mContext->MakeCurrent()) return 0;
    // The layer's handle is the name of its texture. Its framebuffer gets no depth buffer, which
    // flat quads do not need.
    GLuint tex = NearestTexture(width, height, nullptr), fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glDisable(GL_SCISSOR_TEST);
        // The new texture's texels are undefined, so it starts out fully transparent.
        glClearColor(0.f, 0.f, 0.f, 0.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Back to where the frame draws.
    glBindFramebuffer(GL_FRAMEBUFFER, mToWindow ? 0 : mFbo);
    if (!complete || glGetError() != GL_NO_ERROR) {
        Log::Fail("make a layer", "the GL framebuffer of " + std::to_string(width) + "x" + std::to_string(height) +
                                      " is not complete");
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &tex);
        return 0;
    }
    mLayers[tex] = {fbo, width, height};
    return tex;
}

void GlTarget::FreeLayer(Handle layer) {
    auto it = mLayers.find(layer);
    // An unknown handle, or one freed before, is ignored.
    if (it == mLayers.end() || !mContext->MakeCurrent()) return;
    glDeleteFramebuffers(1, &it->second.fbo);
    auto tex = static_cast<GLuint>(layer);
    glDeleteTextures(1, &tex);
    mLayers.erase(it);
}

bool GlTarget::DrawIntoLayer(Handle layer, bool clear, const LayerQuads* runs, size_t count) {
    auto it = mLayers.find(layer);
    if (!mFrameOpen || it == mLayers.end()) return false;
    // The frame so far goes first, into the frame.
    DrawPending();
    const ClipRect frameClip = mClip;
    mIntoLayer = &it->second;
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
    // The viewport and the size DrawPending reads through mIntoLayer must both be the layer's, or
    // the quads would land scaled.
    glViewport(0, 0, it->second.width, it->second.height);
    if (clear) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.f, 0.f, 0.f, 0.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t i = 0; i < count; ++i) {
        // These clips are in the layer's pixels. DrawQuads reads mClip, so the frame's own is set
        // aside and put back below.
        mClip = runs[i].clip;
        DrawQuads(runs[i].texture, runs[i].vertices, runs[i].count);
    }
    // Has to run while mIntoLayer is set and the layer's framebuffer is bound.
    DrawPending();
    mIntoLayer = nullptr;
    mClip = frameClip;
    glBindFramebuffer(GL_FRAMEBUFFER, mToWindow ? 0 : mFbo);
    glViewport(0, 0, mWidth, mHeight);
    return true;
}

bool GlTarget::DrawLayer(Handle layer, const ClipRect& box) {
    auto it = mLayers.find(layer);
    if (!mFrameOpen || it == mLayers.end()) return false;
    // Nothing to show counts as success; false is for a closed frame or an unknown layer.
    if (box.w <= 0 || box.h <= 0) return true;
    const float w = static_cast<float>(it->second.width), h = static_cast<float>(it->second.height);
    const float x0 = static_cast<float>(box.x), y0 = static_cast<float>(box.y);
    const float x1 = static_cast<float>(box.x + box.w), y1 = static_cast<float>(box.y + box.h);
    DrawVertex quad[4];
    // Bottom left, top left, top right, bottom right: the order SnapUpright recognises as upright.
    const float corners[4][2] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
    for (int k = 0; k < 4; ++k) {
        quad[k].x = corners[k][0];
        quad[k].y = corners[k][1];
        // The box names the same pixels in the layer as on the screen, so nothing is scaled or
        // moved. In a layer 800 wide, x 200 reads u 0.25. Rows are stored top first, so v needs no
        // flip.
        quad[k].u = corners[k][0] / w;
        quad[k].v = corners[k][1] / h;
    }
    Bound bound;
    bound.texture = layer;
    // Blending over a transparent layer has already multiplied the colours: full white at alpha
    // 0.5 is stored as colour 0.5 with alpha 0.5.
    bound.premultiplied = true;
    const ClipRect frameClip = mClip;
    // The box alone bounds the picture; the clip in force is lifted for this quad and restored
    // after it.
    mClip = {0, 0, mWidth, mHeight};
    DrawQuads(bound, quad, 4);
    mClip = frameClip;
    return true;
}

bool GlTarget::ReadBackInto(RgbaImage& image) {
    // Window frames are not read back, and the framebuffer must still have the size of the last
    // frame begun.
    if (mToWindow || !mFbo || mFboWidth != mWidth || mFboHeight != mHeight) return false;
    if (!mContext->MakeCurrent()) return false;
    image.width = mWidth;
    image.height = mHeight;
    // Four bytes a pixel, so 2x2 takes 16. The multiplication is done in size_t, and a caller that
    // passes the same image again reuses its memory.
    image.pixels.resize(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFbo);
    // GL's first row is the picture's top one here, because off-screen frames are drawn unflipped.
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        Log::Fail("read the screen back", "GL error " + std::to_string(e));
        return false;
    }
    return true;
}

}  // namespace engine
