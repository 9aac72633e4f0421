#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetType.h"

namespace engine {

// A loaded object. Loads hand out shared pointers; a bundle unloaded together
// with its objects empties them (IsUnloaded) so holders see they are gone.
class Asset {
public:
    Asset(AssetType type, std::string name) : mType(type), mName(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetType Type() const { return mType; }
    // The file name without folder and extension, as a clip or texture is named.
    const std::string& Name() const { return mName; }
    bool IsUnloaded() const { return mUnloaded; }
    // Frees the content; the object stays as an empty shell.
    void Unload() {
        mUnloaded = true;
        FreeContent();
    }

protected:
    virtual void FreeContent() = 0;

private:
    AssetType mType;
    std::string mName;
    bool mUnloaded = false;
};

// Text and byte-array assets: the file's bytes, unchanged.
class TextAsset : public Asset {
public:
    TextAsset(AssetType type, std::string name, std::string bytes)
        : Asset(type, std::move(name)), mBytes(std::move(bytes)) {}
    const std::string& Text() const { return mBytes; }
    std::vector<uint8_t> Bytes() const { return {mBytes.begin(), mBytes.end()}; }

protected:
    void FreeContent() override { std::string().swap(mBytes); }

private:
    std::string mBytes;
};

// RGBA pixels, 4 bytes a pixel, rows top to bottom.
class Texture : public Asset {
public:
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
        : Asset(AssetType::Texture, std::move(name)), mWidth(width), mHeight(height),
          mPixels(std::move(rgba)) {}
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    const std::vector<uint8_t>& Pixels() const { return mPixels; }

protected:
    void FreeContent() override {
        std::vector<uint8_t>().swap(mPixels);
        mWidth = mHeight = 0;
    }

private:
    int mWidth;
    int mHeight;
    std::vector<uint8_t> mPixels;
};

// Where a sprite sits in its texture and how it stretches, in pixels; the
// pivot is a fraction of the rect (0.5, 0.5 is the centre).
struct SpriteInfo {
    float x = 0, y = 0, width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;
};

class SpriteAsset : public Asset {
public:
    SpriteAsset(std::string name, std::shared_ptr<Texture> texture, SpriteInfo info)
        : Asset(AssetType::Sprite, std::move(name)), mTexture(std::move(texture)), mInfo(info) {}
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    const SpriteInfo& Info() const { return mInfo; }

protected:
    void FreeContent() override {
        if (mTexture) mTexture->Unload();
        mTexture.reset();
    }

private:
    std::shared_ptr<Texture> mTexture;
    SpriteInfo mInfo;
};

// Encoded audio (the file's bytes) and the clip's name.
class SoundClip : public Asset {
public:
    SoundClip(std::string name, std::string extension, std::vector<uint8_t> bytes)
        : Asset(AssetType::SoundClip, std::move(name)), mExtension(std::move(extension)),
          mBytes(std::move(bytes)) {}
    // ".ogg", ".wav" ...: tells the audio layer how to decode.
    const std::string& Extension() const { return mExtension; }
    const std::vector<uint8_t>& Bytes() const { return mBytes; }

protected:
    void FreeContent() override { std::vector<uint8_t>().swap(mBytes); }

private:
    std::string mExtension;
    std::vector<uint8_t> mBytes;
};

// A template (JSON tree) or material (JSON object of properties).
class JsonAsset : public Asset {
public:
    JsonAsset(AssetType type, std::string name, std::string text, nlohmann::json root)
        : Asset(type, std::move(name)), mText(std::move(text)), mRoot(std::move(root)) {}
    const std::string& Text() const { return mText; }
    const nlohmann::json& Root() const { return mRoot; }

protected:
    void FreeContent() override {
        std::string().swap(mText);
        mRoot = nullptr;
    }

private:
    std::string mText;
    nlohmann::json mRoot;
};

}  // namespace engine
