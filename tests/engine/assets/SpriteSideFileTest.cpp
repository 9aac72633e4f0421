/*
 * Checks how a sprite's JSON side file is read against the size of its image, which is passed in
 * with the text. Members left out fall back to the whole image, a centred pivot and no borders,
 * while members that are present must have the right type and fit the image.
 */
#include <gtest/gtest.h>

#include "engine/assets/SpriteSideFile.h"

namespace engine {

using engine::SpriteInfo;
using engine::SpriteSideFile;

TEST(SpriteSideFile, ReadsRectPivotAndBorders) {
    auto info = SpriteSideFile::Parse(R"({"rect":{"x":2,"y":4,"width":10,"height":6},
        "pivot":{"x":0,"y":1},"border":{"left":1,"bottom":2,"right":3,"top":1},"pixelsPerUnit":50})",
                                      16, 16);
    ASSERT_TRUE(info) << info.error().message;
    EXPECT_FLOAT_EQ(info->x, 2);
    EXPECT_FLOAT_EQ(info->width, 10);
    EXPECT_FLOAT_EQ(info->pivotY, 1);
    EXPECT_FLOAT_EQ(info->borderRight, 3);
    EXPECT_FLOAT_EQ(info->pixelsPerUnit, 50);
}

// An empty object is valid: the rect takes the 32 by 8 image size given to Parse.
TEST(SpriteSideFile, MissingMembersCoverTheWholeImage) {
    auto info = SpriteSideFile::Parse("{}", 32, 8);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->width, 32);
    EXPECT_FLOAT_EQ(info->height, 8);
    EXPECT_FLOAT_EQ(info->pivotX, 0.5f);
    EXPECT_FLOAT_EQ(info->borderLeft, 0);
}

TEST(SpriteSideFile, WrittenFileReadsBack) {
    SpriteInfo info;
    info.width = 12;
    info.height = 10;
    info.pivotX = 0.25f;
    info.borderTop = 3;
    // The image size passed here matches the rect exactly, so the written 12 by 10 rect just fits.
    auto back = SpriteSideFile::Parse(SpriteSideFile::Write(info), 12, 10);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->pivotX, 0.25f);
    EXPECT_FLOAT_EQ(back->borderTop, 3);
}

TEST(SpriteSideFile, RefusesFilesThatDoNotFitTheImage) {
    // Left-out members take their defaults, so each object here is wrong in one point only. For
    // example, x 8 plus width 10 ends at 18, past 16, and borders of 10 and 10 need 20 of the
    // default rect's 16.
    const char* bad[] = {
        "not json",
        "[1,2]",
        R"({"rect":"whole"})",
        R"({"pivot":{"x":"left"}})",
        R"({"rect":{"x":8,"width":10}})",            // runs past the 16-pixel image
        R"({"rect":{"width":0}})",
        R"({"border":{"left":10,"right":10}})",      // wider than the rect
        R"({"border":{"top":-1}})",
        R"({"pixelsPerUnit":0})",
    };
    for (const char* text : bad) EXPECT_FALSE(SpriteSideFile::Parse(text, 16, 16)) << text;
}

}  // namespace engine
