/*
 * Turns server JSON into typed records and back, and checks the parsers beside them: wire times,
 * relic rows and the level table. A body that cannot be read yields a reply that reports failure,
 * so succeeded() comes before any use of its data.
 */
#include "core/records/arcade.h"
#include "core/records/progression.h"
#include "core/records/wire.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;
using namespace std::chrono;

TEST(Records, ReadByNameIgnoringWhatIsUnknownNullOrTheClients) {
    const auto reply =
        readReply<StageData>(R"({"status":"Success","extra":[1],"stages":[{"stageNumber":3.0,"description":null,
        "newlyAchievedStars":2,"tournDetails":{"grid_width":5,"start_positions":[{"col":1,"row":2}]}}]})");
    ASSERT_TRUE(reply.succeeded());
    const Stage& stage = reply.stages.at(0);
    EXPECT_EQ(stage.stageNumber, 3);
    // The body says 2, yet 0 stays: this field belongs to the client and is not taken from the
    // wire.
    EXPECT_EQ(stage.newlyAchievedStars, 0);
    EXPECT_EQ(stage.tournDetails.grid_width, 5);
    EXPECT_THAT(stage.tournDetails.start_positions, ElementsAre(GridPosition{1, 2}));
}

TEST(Records, WhatCannotBeReadIsAFailureWithASentenceForThePlayer) {
    // A reader that recursed once per bracket without a limit could exhaust its stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* body :
         {"", "<html>", "[]", "null", "7", R"({"status":"Success")", R"({"status":"Success","stages":{}})",
          R"({"status":"Success","stages":[1]})", R"({"status":"Success","errorCode":"1"})",
          R"({"status":"Success","errorCode":1e12})", R"({"status":"Success","errorCode":1.5})", deep.c_str()}) {
        const auto reply = readReply<StageData>(body);
        EXPECT_FALSE(reply.succeeded()) << body;
        EXPECT_EQ(reply.errorMessage, "Unable to connect to the server");
    }
}

TEST(Records, WhatIsWrittenReadsBack) {
    TournDetailsResponse sent;
    sent.errorMessage = "\"quoted\"\n\\ż";
    // Compared exactly below, so the writer must emit enough digits to restore each float.
    sent.gameUpgrades = {0.1f, 1e-7f};
    sent.config.waves = {{}, {.isBoss = true}};
    const auto received = fromJson<TournDetailsResponse>(toJson(sent)).value();
    EXPECT_EQ(received.errorMessage, sent.errorMessage);
    EXPECT_EQ(received.gameUpgrades, sent.gameUpgrades);
    EXPECT_TRUE(received.config.waves.at(1).isBoss);
}

TEST(Wire, TimesAndRelicRows) {
    const auto moment = sys_days{year{2026} / 3 / 9} + 18h + 30min;
    EXPECT_EQ(formatWireTime(moment), "2026-03-09T18:30:00Z");
    // A missing zone counts as UTC, 20:30 at +02:00 is 18:30, and the quarter second is dropped.
    for (const char* text : {"2026-03-09T18:30:00Z", "2026-03-09 18:30", "2026-03-09T20:30:00.250+02:00"})
        EXPECT_EQ(parseWireTime(text), moment) << text;
    for (const char* text : {"", "soon", "2026-02-30", "2026-03-09T25:00:00Z", "2026-03-09T18:30:00Zx"})
        EXPECT_FALSE(parseWireTime(text)) << text;
    // A signed 64-bit count of nanoseconds ends in 2262 and could not hold this year.
    EXPECT_GT(parseWireTime("9999-12-31T00:00:00Z"), moment);

    // Text that is no number, nan included, becomes 0, so later columns keep their place.
    EXPECT_THAT(parseRelicRows({"[[1.5, 0,2 ]]", "[x,nan,3]"}),
                ElementsAre(ElementsAre(1.5f, 0, 2), ElementsAre(0, 0, 3)));
}

TEST(Progression, LevelsBeginAtTheirEntries) {
    const auto& table = levelExpLoopkup();
    EXPECT_THAT(std::vector(table.begin(), table.begin() + 10),
                ElementsAre(0, 103, 279, 518, 813, 1158, 1549, 1985, 2463, 2981));
    // Level 3 is the plain formula cut to a whole number: 3^1.6 * 100 - 300 is 279.95, giving 279.
    // Level 149 lies one above the cut value.
    EXPECT_EQ(table[148], int(std::pow(149.0, double{1.6f}) * 100 - 14900) + 1);
    // Entry i opens level i + 1; experience outside the table clamps to levels 1 and 200.
    for (const auto& [exp, level] : {std::pair{-5, 1}, {102, 1}, {103, 2}, {INT_MAX, 200}})
        EXPECT_EQ(levelForExp(exp), level);
}

} // namespace
} // namespace qorva
