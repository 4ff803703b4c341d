/*
 * Checks the registry that finds a row type by its table name and turns a row of text cells into
 * file bytes. REGISTER_TABLE enters the shop type before the tests run; the other two types are
 * only described, to try a text key and a layout that is refused.
 */
#include "foundation/tables/table_registry.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct test_shop_item {
  int OrderId = 0;
  std::string Prices;
  IntList PriceList;
  FIELDS(OrderId, Prices, PriceList)
};
REGISTER_TABLE(test_shop_item);

// Numbers stands before any text, so loading would have nothing to split it from.
struct test_lists_first {
  int OrderId = 0;
  IntList Numbers;
  std::string Text;
  FIELDS(OrderId, Numbers, Text)
};

struct test_keyed_by_name {
  std::string Name;
  FIELDS(Name)
};

TEST(TableRegistry, FindsRowTypesByTableName) {
  const TableType* shop = FindTable("test_shop_item");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->columns, (std::vector<std::string>{"OrderId", "Prices", "PriceList"}));
  EXPECT_TRUE(shop->numberedKeys);
  EXPECT_NE(FindTable("static_config_value"), nullptr);
  EXPECT_EQ(FindTable("test_nothing"), nullptr);
  EXPECT_FALSE(DescribeTable<test_keyed_by_name>("game::test_keyed_by_name").numberedKeys);
  EXPECT_EQ(DescribeTable<test_keyed_by_name>("game::test_keyed_by_name").name, "test_keyed_by_name");
}

TEST(TableRegistry, EncodesCellsAndChecksTheListsThatLoadingSplits) {
  const TableType& shop = *FindTable("test_shop_item");
  EXPECT_EQ(DecodeRows<test_shop_item>(shop.encodeCells({"1", "5|10", ""}))[0].PriceList, (IntList{5, 10}));
  EXPECT_THROW(shop.encodeCells({"1", "5|ten", ""}), engine::Error);
  // The cell of a derived list must stay empty, even where its text would match; the next call
  // fails for having two cells for three columns.
  EXPECT_THROW(shop.encodeCells({"1", "5", "5"}), engine::Error);
  EXPECT_THROW(shop.encodeCells({"1", "5"}), engine::Error);
}

TEST(TableRegistry, RefusesASecondTypeOfOneNameAndALayoutThatCannotLoad) {
  EXPECT_THROW(RegisterTable(DescribeTable<test_shop_item>("test_shop_item")), engine::Error);
  EXPECT_THROW(RegisterTable(DescribeTable<test_lists_first>("test_lists_first")), engine::Error);
  EXPECT_EQ(FindTable("test_lists_first"), nullptr);
}

}  // namespace
}  // namespace game
