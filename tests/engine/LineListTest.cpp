/*
 * Checks LineList's lenient reads: an index before the start or past the end reads as an empty
 * line, present() needs a non-blank character within the first eleven, and truncate() only shrinks
 * the list.
 */
#include "engine/LineList.h"

#include <gtest/gtest.h>

namespace zelvor {

TEST(LineList, ReadsPastEitherEndAsEmptyLines)
{
    const LineList list({"uno", "dos"});
    EXPECT_EQ(list.line(1), "dos");
    EXPECT_EQ(list.line(2), "");
    EXPECT_EQ(list.line(-1), "");
}

TEST(LineList, PresentNeedsSomethingInTheFirstElevenCharacters)
{
    // The second line's x sits at index 11, just past the checked span, and the tab in the fourth
    // line counts as blank.
    const LineList list({"Dir.  Mtz..1     Ini..5", "           x", "", "\t          "});
    EXPECT_TRUE(list.present(0));
    EXPECT_FALSE(list.present(1));
    EXPECT_FALSE(list.present(2));
    EXPECT_FALSE(list.present(3));
    EXPECT_FALSE(list.present(9));
}

TEST(LineList, TruncateKeepsTheFirstLines)
{
    LineList list({"a", "b", "c"});
    list.truncate(5);
    EXPECT_EQ(list.count(), 3);
    list.truncate(1);
    EXPECT_EQ(list.lines(), std::vector<std::string>{"a"});
}

} // namespace zelvor
