// Every enum that content can name, read back through the content reader by name and by number.
#include <gtest/gtest.h>

#include <set>

#include "engine/content/FieldCodec.h"
#include "engine/core/Log.h"

namespace {

TEST(EnumContentTest, EveryRegisteredEnumRoundTripsEveryValue) {
    const std::vector<const engine::EnumTable*>& tables = engine::EnumRegistry::All();
    // Both layers register: an engine enum and a game enum are among them.
    ASSERT_NE(engine::EnumRegistry::Find("engine::ImageType"), nullptr);
    ASSERT_NE(engine::EnumRegistry::Find("tromble::MissionSubType"), nullptr);
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    for (const engine::EnumTable* table : tables) {
        SCOPED_TRACE(std::string(table->typeName));
        EXPECT_FALSE(table->entries.empty());
        std::set<std::string_view> names;
        for (const engine::EnumEntry& entry : table->entries) {
            SCOPED_TRACE(std::string(entry.name));
            EXPECT_TRUE(names.insert(entry.name).second) << "name listed twice";
            engine::ReadContext context;
            int byName = -1;
            int byNumber = -1;
            EXPECT_TRUE(engine::codec::ReadEnum(engine::Json(entry.name), *table, byName, context));
            EXPECT_EQ(byName, entry.value);
            EXPECT_TRUE(engine::codec::ReadEnum(engine::Json(entry.value), *table, byNumber, context));
            EXPECT_EQ(byNumber, entry.value);
            // A value's printed name reads back as the same value (shared values print the first name).
            EXPECT_EQ(table->ValueOf(table->NameOf(entry.value)), entry.value);
            EXPECT_EQ(context.errors, 0);
        }
    }
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST(EnumContentTest, NamesAndNumbersWithoutAMemberAreRefused) {
    const engine::EnumTable* table = engine::EnumRegistry::Find("engine::ImageType");
    ASSERT_NE(table, nullptr);
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    engine::ReadContext context;
    context.file = "enums.json";
    int value = 7;
    EXPECT_FALSE(engine::codec::ReadEnum(engine::Json("Sliced"), *table, value, context));
    EXPECT_FALSE(engine::codec::ReadEnum(engine::Json(3), *table, value, context));
    EXPECT_FALSE(engine::codec::ReadEnum(engine::Json(1.5), *table, value, context));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(context.errors, 3);
    EXPECT_TRUE(log.Contains("unknown enum member \"Sliced\""));
    EXPECT_TRUE(log.Contains("enum value 3 has no member"));
    EXPECT_EQ(table->NameOf(3), "3");
}

}  // namespace
