/*
 * Checks the copied tree and the reported positions against small documents written out in the
 * tests, so a change to their spacing changes the expected numbers.
 */
#include "engine/base/xml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Xml, ReadsElementsAttributesAndTextInDocumentOrder) {
    const XmlElement level = ParseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<level>
  <blocks><unit x="0" y="1"/><!-- a note --><wall/><unit y="1" x="2"/></blocks>
  <boxs/>
  <name>Über <![CDATA[<five>]]> &amp; six</name>
  <blocks><unit x="9" y="9"/></blocks>
</level>
)");
    EXPECT_EQ(level.name, "level");
    const XmlElement* blocks = level.child("blocks");
    // Stops the test before the null pointer would be followed.
    ASSERT_TRUE(blocks);
    const auto units = blocks->childrenNamed("unit");
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1]->attribute("x"), "2");
    EXPECT_EQ(units[0]->attribute("y"), "1");
    EXPECT_FALSE(units[0]->attribute("z"));
    // Two units and a wall; the comment between them is not copied as a child.
    EXPECT_EQ(blocks->children.size(), 3u);
    EXPECT_TRUE(level.child("boxs")->children.empty());
    EXPECT_FALSE(level.child("targets"));
    EXPECT_EQ(level.child("name")->text, "Über <five> & six");
    EXPECT_EQ(level.childrenNamed("blocks").size(), 2u);
    EXPECT_EQ(units[1]->line, 3);
    // Before it stand 2 blanks, 8 characters of `<blocks>`, 19 of the first unit, 15 of the
    // comment and 7 of the wall, 51 in all. The "<" is at 52 and the name at 53.
    EXPECT_EQ(units[1]->column, 53);
}

TEST(Xml, ABrokenDocumentIsAnErrorThatSaysWhere) {
    // The first case points at the name in the mismatched closing tag, the second at the unquoted
    // value.
    const std::tuple<std::string, int, int> cases[] = {
        {"<level>\n  <unit x=\"1\">\n</level>", 3, 3}, {"<level>\n <unit x=1/>\n</level>", 2, 10}, {"", 1, 1}};
    for (const auto& [text, line, column] : cases) {
        try {
            ParseXml(text);
            ADD_FAILURE() << text;
        } catch (const XmlError& error) {
            EXPECT_EQ(std::pair(error.line, error.column), std::pair(line, column)) << text << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace orvanta
