/*
 * Checks that a result holds either a value or an error record, for text, void, move-only values
 * and a custom error type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Result.h"

namespace engine {
namespace {

Result<std::string> Name(bool known) {
    // The type of the returned object decides the outcome: a `TextError` makes a failure and a
    // string makes a value, though both carry text.
    if (!known) return TextError{"no such name"};
    return std::string("seat");
}

// A layer's own record with more than the text.
struct RichError {
    std::string message;
    int code = 0;
};

TEST(Result, HoldsAValueOrItsErrorEvenWhenBothAreText) {
    Result<std::string> found = Name(true);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, "seat");
    EXPECT_EQ(found->size(), 4u);
    // Asking a success for its error is allowed and gives an empty message.
    EXPECT_TRUE(found.error().message.empty());

    Result<std::string> missing = Name(false);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message, "no such name");
    EXPECT_EQ(missing.value_or("none"), "none");
}

TEST(Result, VoidAndMoveOnlyValuesAndTheErrorFormFromText) {
    Result<void> done;
    EXPECT_TRUE(done);
    Result<void> failed = Result<void>::Error("disk full");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "disk full");

    Result<std::unique_ptr<int>> owned(std::make_unique<int>(7));
    // `value()` on a moved result hands the pointer out, as a `unique_ptr` cannot be copied.
    std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 7);

    Result<int, RichError> rich = Result<int, RichError>::Error("refused");
    EXPECT_FALSE(rich);
    EXPECT_EQ(rich.error().message, "refused");
    EXPECT_EQ(rich.error().code, 0);
}

}  // namespace
}  // namespace engine
