#pragma once

namespace engine {

// The kinds of object an asset load can ask for.
enum class AssetType {
    Text,       // text asset (also readable as bytes)
    Bytes,      // raw byte array
    Texture,    // PNG decoded to RGBA
    Sprite,     // a texture with rect, pivot and borders
    SoundClip,  // encoded audio bytes and a name; decoding is the audio layer's
    Template,   // JSON tree of a view or object template
    Material,   // JSON property bag
};

const char* AssetTypeName(AssetType type);

}  // namespace engine
