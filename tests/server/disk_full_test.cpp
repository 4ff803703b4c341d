// A disk that fills up in the middle of a write: the answer says so plainly, and what was committed before stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "server/database.h"
#include "temp_folder.h"

namespace server {
namespace {

TEST(DiskFullTest, AFullDiskIsToldApartAndLosesNothingCommitted) {
  const std::filesystem::path folder = testing_support::MakeTempFolder("hordefall-disk-full");
  std::unique_ptr<Database> database = Database::Open((folder / "server.sqlite").string());
  database->Settle();
  database->Execute("CREATE TABLE kept (text TEXT)");
  database->Execute("INSERT INTO kept VALUES ('before')");
  // The file may grow no further than it is now: the same refusal a full disk gives.
  database->Execute("PRAGMA max_page_count = 3");
  bool full = false;
  std::string message;
  try {
    database->Execute("BEGIN");
    const std::string row(1000, 'x');
    for (int i = 0; i < 1000; ++i) {
      Statement insert = database->Prepare("INSERT INTO kept VALUES (?)");
      insert.Bind(1, row);
      insert.Run();
    }
  } catch (const DatabaseError& error) {
    full = error.DiskFull();
    message = error.what();
  }
  ASSERT_TRUE(full) << message;
  EXPECT_NE(message.find("is full"), std::string::npos) << message;
  // The store undoes the whole transaction by itself when the disk fills.
  if (database->InTransaction()) database->Execute("ROLLBACK");
  {
    Statement count = database->Prepare("SELECT count(*) FROM kept");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 1);
  }
  database.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
