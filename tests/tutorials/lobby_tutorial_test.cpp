/*
 * Drives the lobby's guide through its walk-throughs of relics, towers, tournaments, profiles and
 * the review prompt, and checks what it says, where it stands and what it records. The fixture
 * puts the real guide into the lobby as it is built, so account progress and server replies must
 * be set before the lobby opens. Opening a screen begins a walk-through whose position in
 * tutorialStatus is not done; taps lead through it, and its end may send updateTutorialStatus. The
 * server's reply, not the tap, decides whether the position then counts as done.
 */
#include "core/game_settings.h"
#include "engine/scene/handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lobby/collection_fixture.h"
#include "lobby/sample_replies.h"
#include "lobby/tournaments/tournament_details.h"
#include "lobby/tournaments/tournament_lobby.h"
#include "lobby/towers/towers_menu.h"
#include "tutorials/lobby_tutorial.h"

#include <gmock/gmock.h>
#include <set>

namespace qorva {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

/// The lobby with its real guide, over the screens that start it.
struct LobbyTutorialTest : CollectionFixture {
    // Null until the lobby is built, and owned by the scene: it must not be used after the scene
    // has gone, as happens when a tournament is joined.
    LobbyTutorial* tutorial = nullptr;

    explicit LobbyTutorialTest(const Screen& screen = {}) : CollectionFixture(screen) {
        plugIn = [this](MainLobby& built) { built.lobbyTutorial = tutorial = &LobbyTutorial::build(built); };
        // Without this, a request the test has not scripted would stay unanswered and whatever
        // waits for it would hang. An answer set for an endpoint still goes first.
        server.otherwise = [](const ScriptedServer::Request&) { return HttpResponse{200, R"({"status":"Success"})"}; };
    }

    std::string said() const { return tutorial->presenter->chatText->plainText(); }
    bool guideIsOut() const { return tutorial->isActive() && tutorial->presenter->character->isActive(); }
    bool backdropIsUp() const { return tutorial->presenter->backdrop->isActive(); }
    /// Where the arrow's tip stands, once it has had a moment to come in.
    Vec2 arrowTip() const { return tutorial->presenter->arrow->screenPosition(); }

    /// A tap anywhere over the guide's backdrop, once the new line has popped in.
    void tapOn() {
        // A tap while the bubble is still popping in is ignored, so the wait is part of the tap.
        // The step after it lets the guide take the new step before a test reads currentStep.
        wait(1.8f);
        tap("@960,900");
        step();
    }
    /// Taps until the guide leaves, and gives what it said on the way, checking that each line fits its bubble.
    std::vector<std::string> hearOut(int taps) {
        // Starts with the line already on show, so the result has one line more than there were
        // taps: hearOut(2) gives lines[0] to lines[2].
        std::vector<std::string> lines{said()};
        for (int tapped = 0; tapped < taps; ++tapped) {
            tapOn();
            // Half a second for the new line to be in its bubble before its glyphs are measured.
            wait(0.5f);
            EXPECT_THAT(illegibleTexts(), IsEmpty()) << said();
            lines.push_back(said());
        }
        return lines;
    }

    /// Where a label's letters stand, which may be much less than the label.
    static Rect lettersOf(Widget& label) {
        Text& text = *label.get<Text>();
        const Rect box = label.screenRect();
        // A 200 by 40 text in a 500 by 100 label with an align of (0, 0.5) gives a corner (500 -
        // 200) * 0 = 0 across and (100 - 40) * 0.5 = 30 up. A text larger than its label counts
        // only as far as the label goes.
        const Vec2 size = glm::min(text.layout().size, box.size());
        const Vec2 corner = box.min + (box.size() - size) * text.style().align;
        return {corner, corner + size};
    }
    /// Neither the guide nor its bubble stands over any of these.
    void expectInSight(const std::vector<Rect>& kept) {
        // An empty list would pass without checking anything, so a caller that collects its
        // rectangles by searching has to check how many it found.
        for (const Rect& rect : kept)
            for (const Widget* guide : {tutorial->presenter->chatBubble, tutorial->presenter->character})
                EXPECT_FALSE(guide->screenRect().overlaps(rect))
                    << guide->name << " over " << rect.center().x << "," << rect.center().y << " at step "
                    << tutorial->currentStep;
    }

    void answerProgress(std::vector<int> status) {
        // The reply carries the progress of every position after the write, not just the one that
        // was sent.
        server.answer("updateTutorialStatus", TutorialStatusResponse{{}, status});
    }
};

/// The guide on a screen of each shape the game is looked at in: where it stands keeps to what it talks beside.
struct LobbyTutorialShapeTest : LobbyTutorialTest, testing::WithParamInterface<Vec2> {
    LobbyTutorialShapeTest() : LobbyTutorialTest(Screen{.size = GetParam()}) {}
};

TEST_F(LobbyTutorialTest, APositionIsDoneAtOneOrTwoAndWhateverIsMissingIsNot) {
    openLobby();
    // The position is an index into the status. With {1, 1, 1}, position 2 is done, but 3 and 4
    // lie past the end and so are still to be shown. A 2 counts as done just as a 1 does.
    const struct {
        std::vector<int> status;
        int position;
        bool shown;
    } cases[] = {{{}, 0, true},        {{1, 1, 1}, 2, false},       {{1, 1, 1}, 3, true},
                 {{1, 1, 1}, 4, true}, {{1, 1, 1, 1, 2}, 4, false}, {{1, 0}, 1, true},
                 {{2}, 0, false}};
    for (const auto& [status, position, shown] : cases) {
        dataStore().tutorialStatus = status;
        EXPECT_EQ(tutorial->shouldShowStep(position), shown) << position << " of " << testing::PrintToString(status);
    }
}

TEST_P(LobbyTutorialShapeTest, TheRelicsWalkThroughIsRecordedAndNotShownAgainOnceTheServerSaysSo) {
    // Only position 1, the relics, is open, so the visit to that screen begins its walk-through
    // and no other one gets in the way.
    account.tutorialStatus = {1, 0, 1, 1, 1};
    answerProgress({1, 1, 1, 1, 1});
    openScreen("Relics");
    wait(0.5f);
    EXPECT_TRUE(guideIsOut());
    EXPECT_TRUE(backdropIsUp());
    // Too soon: the bubble has not popped in.
    tap("@960,900");
    step();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::RELIC_EXPLAIN_1);
    // The guide talks beside the collection, not over the relics it talks about, nor over the side panel's help.
    wait(1.5f);
    expectInSight({scene().root.find("Collection")->asWidget()->screenRect(),
                   lettersOf(*object("MainDescription").find("Text")->asWidget())});

    // Four taps lead from the first line to the fifth. The last line points to the next screen,
    // and the backdrop goes without another tap.
    const std::vector<std::string> lines = hearOut(4);
    EXPECT_THAT(lines.back(), testing::HasSubstr("Visit the towers menu"));
    EXPECT_EQ(tutorial->currentStep, TutorialStep::RELIC_EXPLAIN_5);
    wait(1);
    EXPECT_FALSE(backdropIsUp());
    EXPECT_EQ(server.last("updateTutorialStatus")["position"], "1");
    EXPECT_EQ(server.last("updateTutorialStatus")["value"], "1");
    EXPECT_EQ(dataStore().tutorialProgress(TutorialStep::RELIC_TUTORIAL), 1);

    // Coming back must not start over: the step stays at the last one and the backdrop stays down,
    // because the position now counts as done.
    tap("#Back");
    tap("Relics");
    wait(1);
    EXPECT_FALSE(backdropIsUp());
    EXPECT_EQ(tutorial->currentStep, TutorialStep::RELIC_EXPLAIN_5);
}

// Goes through the towers twice in the same lobby, with the server first refusing the write and
// then not answering properly. The second round doubles as the proof for the first: the
// walk-through begins again because the failed write left its position open.
TEST_F(LobbyTutorialTest, AWriteThatFailsLeavesTheWalkThroughToBeShownAgain) {
    account.tutorialStatus = {1, 1, 0, 1, 1};
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "disconnected");
        if (refused)
            server.refuse("updateTutorialStatus", "No.");
        else
            server.disconnect("updateTutorialStatus");
        // The first round builds the lobby on this screen; the second is already in it and goes
        // there by the button.
        if (!lobby)
            openScreen("Towers");
        else
            tap("Towers");
        wait(0.5f);
        EXPECT_EQ(tutorial->currentStep, TutorialStep::TOWER_EXPLAIN_1);
        hearOut(5);
        wait(1);
        EXPECT_EQ(tutorial->currentStep, TutorialStep::TOWER_EXPLAIN_6);
        EXPECT_EQ(dataStore().tutorialProgress(TutorialStep::TOWER_TUTORIAL), 0);
        tap("#Back");
    }
    // One write a round: a failure is not tried again by itself.
    EXPECT_EQ(server.count("updateTutorialStatus"), 2);
}

TEST_P(LobbyTutorialShapeTest, TheTowersArrowsPointBelowTheLevelAndBesideTheBonusStats) {
    account.tutorialStatus = {1, 1, 0, 1, 1};
    openScreen("Towers");
    const Rect level = lobby->towersMenu->towerLevelContainer->screenRect();
    const Rect upgrade = object("UpgradeButton").asWidget()->screenRect();
    // The guide talks over the tower's picture: its description, level, slots and bonuses stay in sight.
    const auto panelsInSight = [&] {
        // Measured anew at each call, except the level and the Upgrade button, which were read
        // once above and serve for the arrow's checks too.
        return std::vector<Rect>{lettersOf(*object("TowerDescription").asWidget()), level, upgrade,
                                 object("RelicSlots").asWidget()->screenRect(),
                                 object("BonusStats").asWidget()->screenRect()};
    };
    wait(2);
    expectInSight(panelsInSight());
    // Two taps from the first line to the third, where the arrow points at the level.
    hearOut(2);
    ASSERT_EQ(tutorial->currentStep, TutorialStep::TOWER_EXPLAIN_3);
    wait(0.6f);
    expectInSight(panelsInSight());
    // The arrow comes up to the level bar from below and to the right, and all the way down its bob stays off the
    // Upgrade button right under the bar.
    for (int frame = 0; frame < 100; ++frame, step()) {
        const Rect drawn = tutorial->presenter->arrow->screenRect();
        EXPECT_FALSE(drawn.overlaps(upgrade)) << frame;
        EXPECT_GT(arrowTip().x, level.center().x);
        // Screen y grows upwards, so below the bar means a y smaller than its lower edge.
        EXPECT_LT(arrowTip().y, level.min.y);
        // A negative inset widens the rectangle: the tip has to stay within 80 units of the bar.
        EXPECT_TRUE(level.inset(-80).contains(arrowTip())) << frame;
    }
    hearOut(1);
    wait(1);
    const Rect stats = lobby->towersMenu->bonusStatsTitle->screenRect();
    EXPECT_LT(arrowTip().x, stats.center().x);
    EXPECT_GT(arrowTip().y, stats.min.y - 100);
    // Neither the guide nor its bubble stands over what the arrow shows.
    EXPECT_FALSE(tutorial->presenter->chatBubble->screenRect().overlaps(stats));
    EXPECT_FALSE(tutorial->presenter->character->screenRect().overlaps(stats));
}

/// Back from a battle of the tutorial that ended before its guide was done, and on to the list of tournaments.
struct TournamentWalkThroughTest : LobbyTutorialTest {
    void openList() {
        account.tutorialStatus = {};
        const Tournament tutorialCup = sampleTournament(TUTORIAL_TOURNAMENT_ID, device.time, 53h);
        server.answer("getTournamentList", RunningTounaments{{},
                                                             {sampleTournament(5, device.time, 3h),
                                                              sampleTournament(6, device.time, 3h), tutorialCup}});
        server.answer("getTournamentLobbyDetails", TournDetails{{}, tutorialCup, {}});
        // With the tutorial's tournament still in the data store, the lobby opens on that
        // tournament's page, where the guide talks about the battle first. Three taps bring that
        // talk to its end, and only then does the way back lead to the list with its own
        // walk-through.
        dataStore().tournamentData = tutorialCup;
        openLobby();
        hearOut(3);
        tap("#Back");
        step(3);
    }
};

TEST_F(TournamentWalkThroughTest, LeadsToTheTutorialAndOnlyItsViewButtonWorks) {
    openList();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_1);
    EXPECT_TRUE(backdropIsUp());
    // The backdrop is up but clear: it takes the taps that move the guide on while the list behind
    // it is not dimmed.
    EXPECT_EQ(tutorial->presenter->backdrop->alpha, 0);

    const TournamentListing& first = lobby->tournamentLobby->tournamentListings[0];
    hearOut(1);
    wait(1);
    // The arrow moves, so its tip is given a circle of 80 units around the picture's middle
    // instead of one exact point.
    EXPECT_LT(glm::distance(arrowTip(), first.guideTargets.mapImage->screenRect().center()), 80.f);
    // The name is short beside the room its label has: the arrow comes down over its letters.
    hearOut(1);
    wait(1);
    const Rect name = first.guideTargets.mapTitle->screenRect();
    // The width of the laid-out text, not of the label: a tip past the last letter would point at
    // empty room although it is still over the label.
    const float letters = first.guideTargets.mapTitle->get<Text>()->layout().size.x;
    EXPECT_GT(arrowTip().x, name.min.x);
    EXPECT_LT(arrowTip().x, name.min.x + letters);
    EXPECT_GT(arrowTip().y, name.max.y - 20);
    // Five taps in all have led from step 1 to step 8, so this path does not pass through every
    // number.
    hearOut(3);
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_8);
    wait(1);
    const Rect timeLeft = first.guideTargets.timeLeftTitle->screenRect();
    EXPECT_NEAR(arrowTip().x, timeLeft.center().x, 1);
    EXPECT_GT(arrowTip().y, timeLeft.center().y);

    // A bare tap without hearOut(), whose extra half second would eat into the moment checked
    // below: the View button is still dead right after the tap and works 0.8 seconds later.
    tapOn();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_9);
    EXPECT_FALSE(backdropIsUp());
    EXPECT_FALSE(lobby->tournamentLobby->tournListing().isScrolling());
    EXPECT_FALSE(first.guideTargets.viewButton->interactable());
    wait(0.8f);
    EXPECT_TRUE(first.guideTargets.viewButton->interactable());
    // The next listing's button stays dead, so the only way on is through the first.
    EXPECT_FALSE(lobby->tournamentLobby->tournamentListings[1].guideTargets.viewButton->interactable());

    tap("View");
    // A few frames for the details to be answered and their page to open.
    step(3);
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_1);
    EXPECT_FALSE(lobby->tournamentDetails->tournDetailsScrollRect().isScrolling());
    wait(2.5f);
    // The guide, come over from the list, talks over the tournament's map: the standings and the Join button stay in
    // sight.
    expectInSight({lobby->tournamentDetails->tournDetailsScrollRect().widget().screenRect(),
                   lobby->tournamentDetails->joinGameButton().widget().screenRect()});
    EXPECT_TRUE(guideIsOut());
    server.answer("joinTournament", JoinTournamentResponse{});
    tap("Join");
    // Joining loads the battle, which takes the lobby and its guide away: look before it does.
    const Handle<LobbyTutorial> guide{tutorial};
    bool ended = false;
    // Looks before each frame, because the end, step -1 with the guide inactive, may show for a
    // moment only. Once the scene is gone `guide` turns false and the loop stops instead of
    // reading a destroyed object.
    for (int frame = 0; frame < 10 && guide && !ended; ++frame) {
        ended = guide->currentStep == -1 && !guide->isActive();
        if (!ended)
            step(1);
    }
    EXPECT_TRUE(ended);
}

TEST_F(TournamentWalkThroughTest, LeavingThePageTakesTheGuideAwayAndTheListBeginsItAgain) {
    openList();
    // Six taps lead from the first step on the list to the ninth, where the guide waits for the
    // View button.
    hearOut(6);
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_9);
    tap("#Back");
    wait(1);
    EXPECT_FALSE(tutorial->presenter->arrow->isActive());
    EXPECT_NEAR(tutorial->presenter->chatBubble->scale.x, 0, 0.01f);
    // Judged by where the character stands: it has to be wholly off the screen, whether or not it
    // is still active.
    EXPECT_FALSE(tutorial->presenter->character->screenRect().overlaps(Rect{{0, 0}, screen().size}));
    EXPECT_TRUE(canTouch("Tournaments"));

    tap("Tournaments");
    step(3);
    // The walk-through begins from its first step again and not where it was left, since leaving
    // the page did not finish it.
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_1);
    EXPECT_FALSE(lobby->tournamentLobby->tournListing().isScrolling());
    wait(2);
    EXPECT_TRUE(guideIsOut());
}

TEST_F(TournamentWalkThroughTest, ComingStraightBackToTheListBeginsItAgainWhileTheGuideIsStillLeaving) {
    openList();
    hearOut(6);
    tap("#Back");
    // Three frames only, unlike the full second in the test before, so the guide is still on its
    // way out when the list opens again. The end of that exit must not take down the walk-through
    // that has just begun.
    step(3);
    tap("Tournaments");
    wait(2);
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_1);
    EXPECT_TRUE(backdropIsUp());
    // Shows that the guide is not only visible but also listens: a tap moves it on.
    hearOut(1);
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_2);
}

TEST_P(LobbyTutorialShapeTest, EveryReturnFromTheTutorialBattleTalksItThroughWithoutWritingAnything) {
    // Every position is done, yet the guide talks, because this talk depends on the tournament in
    // the data store and not on recorded progress. That is also why nothing is written at its end.
    account.tutorialStatus = {1, 1, 1, 1, 1};
    dataStore().tournamentData = sampleTournament(TUTORIAL_TOURNAMENT_ID, device.time, 1h);
    server.answer("getTournamentLobbyDetails", TournDetails{{}, *dataStore().tournamentData, {}});
    openLobby();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_2);
    // The guide talks beside the standings, the page's figures and its Join button, not over them.
    wait(2);
    // The page's figures have no names to look up here, so their labels are found by the text they
    // show. Two rectangles to begin with and four labels make the six expected below; a label that
    // was renamed or missing would otherwise go unchecked without notice.
    std::vector<Rect> inSight{lobby->tournamentDetails->tournDetailsScrollRect().widget().screenRect(),
                              lobby->tournamentDetails->joinGameButton().widget().screenRect()};
    for (const VisibleText& shown : visibleTexts())
        if (shown.widget &&
            std::set<std::string>{"Entries", "Your Rank", "Level Restriction", "Time Left"}.contains(shown.text))
            inSight.push_back(shown.widget->screenRect());
    EXPECT_EQ(inSight.size(), 6u);
    for (const Rect& kept : inSight)
        for (const Widget* guide : {tutorial->presenter->chatBubble, tutorial->presenter->character})
            EXPECT_FALSE(guide->screenRect().overlaps(kept)) << guide->name << " over " << kept.center().x;
    std::vector<std::string> lines = hearOut(1);
    // The arrow comes up to the back button from below, wherever the screen puts the button, and keeps off the
    // standings' prizes mark all the way.
    wait(0.6f);
    const Rect back = lobby->tournamentDetails->tournDetailsBackButton().widget().screenRect();
    const Rect prizes = object("PrizeToolTip").find("Icon")->asWidget()->screenRect();
    // Reaching the button is asked of one frame at least, as the arrow bobs towards it and away;
    // the other checks in the loop hold for every frame.
    bool reaches = false;
    for (int frame = 0; frame < 100; ++frame, step()) {
        reaches = reaches || back.inset(-40).contains(arrowTip());
        // Within a quarter of the button's width to either side: 30 units for a button 120 wide.
        EXPECT_NEAR(arrowTip().x, back.center().x, back.size().x / 4);
        EXPECT_LT(arrowTip().y, back.min.y);
        EXPECT_FALSE(tutorial->presenter->arrow->screenRect().overlaps(prizes))
            << prizes.min.x << "," << prizes.min.y << " " << prizes.max.x << "," << prizes.max.y;
    }
    EXPECT_TRUE(reaches);
    lines = hearOut(2);
    EXPECT_THAT(lines[2], testing::HasSubstr("Have Fun!"));
    wait(1);
    EXPECT_EQ(tutorial->currentStep, TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_5);
    EXPECT_FALSE(backdropIsUp());
    EXPECT_FALSE(tutorial->presenter->arrow->isActive());
    EXPECT_EQ(server.count("updateTutorialStatus"), 0);
    EXPECT_TRUE(canTouch("#Back"));
}

// The first walk-through's backdrop is still fading when the second begins. If the end of that
// fade were still carried out, it would switch off the backdrop the second one needs, and taps
// would no longer reach the guide.
TEST_F(LobbyTutorialTest, AWalkThroughBegunWhileTheLastOneLeavesKeepsItsBackdrop) {
    openLobby();
    tutorial->showStep(TutorialStep::PROFILE_EXPLAIN_1);
    hearOut(2);
    ASSERT_EQ(tutorial->currentStep, TutorialStep::PROFILE_EXPLAIN_3);
    ASSERT_TRUE(backdropIsUp()) << "still fading";
    tutorial->showStep(TutorialStep::RELIC_EXPLAIN_1);
    wait(2);
    EXPECT_TRUE(backdropIsUp());
    // Fully opaque again, not stuck at the value the fade had reached.
    EXPECT_EQ(tutorial->presenter->backdrop->alpha, 1);
    tapOn();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::RELIC_EXPLAIN_2);
}

TEST_F(LobbyTutorialTest, TheSecondLineOfThePowerUpReminderCanBeSkippedAtOnce) {
    // A level with no power-ups bought is what brings up the reminder when the lobby opens.
    account.level = 3;
    account.gameUpgrades = {};
    openLobby();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::PROFILE_EXPLAIN_1);
    tapOn();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::PROFILE_EXPLAIN_2);
    // Tapped straight after the line has changed, without the wait in tapOn(): the first line has
    // to pop in before a tap counts, this one does not.
    tap("@960,900");
    EXPECT_EQ(tutorial->currentStep, TutorialStep::PROFILE_EXPLAIN_3);
    wait(1);
    EXPECT_FALSE(backdropIsUp());
    EXPECT_FALSE(tutorial->presenter->arrow->isActive());
    EXPECT_EQ(server.count("updateTutorialStatus"), 0);
}

TEST_F(LobbyTutorialTest, AnotherPlayersProfileRecordsTheProfileWalkThrough) {
    // Only position 3, the profile, is open. Its walk-through starts at PROFILE_EXPLAIN_4, as
    // steps 1 to 3 are the power-up reminder.
    account.tutorialStatus = {1, 1, 1, 0, 1};
    answerProgress({1, 1, 1, 1, 1});
    std::vector<GameUpgradeItem> powerUps;
    for (int id = 1; id <= 8; ++id)
        powerUps.push_back(samplePowerUp(id, 25, 2));
    server.answer("getGameUpgrades", samplePowerUps(12, "Kim", powerUps));
    openLobby();
    lobby->onViewProfile(12, CameFrom::Lobby);
    step(3);
    EXPECT_EQ(tutorial->currentStep, TutorialStep::PROFILE_EXPLAIN_4);
    // The power-ups' names, the points and the View buttons stay in sight.
    wait(2);
    // Collected by text, and by letters only, since a label's empty room may well lie under the
    // guide.
    std::vector<Rect> inSight;
    for (const VisibleText& shown : visibleTexts())
        if (shown.widget &&
            (shown.text.starts_with("Power ") || shown.text == "View" || shown.text == "Unspent Points"))
            inSight.push_back(lettersOf(*shown.widget));
    // Stops the test when the search found too little, as a short list would make the next check
    // pass for nothing.
    ASSERT_GE(inSight.size(), 3u);
    expectInSight(inSight);
    hearOut(3);
    EXPECT_EQ(server.last("updateTutorialStatus")["position"], "3");
    EXPECT_EQ(dataStore().tutorialProgress(TutorialStep::PROFILE_TUTORIAL), 1);
}

TEST_F(LobbyTutorialTest, AStepThatNoScreenBeginsIsRefused) {
    openLobby();
    // A step from the middle of the towers' walk-through: only the steps that a screen starts with
    // can be shown from outside, so this one is logged and the guide stays in.
    tutorial->showStep(TutorialStep::TOWER_EXPLAIN_3);
    EXPECT_TRUE(logged("Unhandled Step"));
    EXPECT_FALSE(backdropIsUp());
}

struct ReviewPromptTest : LobbyTutorialTest {
    ReviewPromptTest() {
        // Position 4, the review, is open and the time to ask passed a second ago, so the prompt
        // comes up as soon as the lobby opens. The two replies differ in that position: 2 after a
        // plain refusal, 1 after a review.
        account.tutorialStatus = {1, 1, 1, 1, 0};
        account.askForReviewAt = wireTime(-1s);
        answerProgress({1, 1, 1, 1, 2});
        server.answer("theyLeftAReview", TutorialStatusResponse{{}, {1, 1, 1, 1, 1}});
        server.answer("getMailCount", MailCount{{}, 1});
    }
};

TEST_F(ReviewPromptTest, TheAnswersCannotBeTappedForThreeAndAHalfSeconds) {
    openLobby();
    EXPECT_EQ(tutorial->currentStep, TutorialStep::LEAVE_REVIEW_1);
    // Made at once on purpose: a tap carried over from the screen before must not answer the
    // question, so no write may follow.
    tap("No Thanks");
    EXPECT_EQ(server.count("updateTutorialStatus"), 0);
    wait(3.5f);
    tap("No Thanks");
    step(3);
    EXPECT_EQ(server.last("updateTutorialStatus")["position"], "4");
    EXPECT_EQ(server.last("updateTutorialStatus")["value"], "2");
    EXPECT_EQ(dataStore().tutorialProgress(TutorialStep::LEAVE_REVIEW), 2);
    // The prompt and the character need time to leave before their absence can be checked.
    wait(2.5f);
    EXPECT_FALSE(shows("LeaveReview"));
    EXPECT_FALSE(tutorial->presenter->character->screenRect().overlaps(Rect{{0, 0}, screen().size}));
}

TEST_F(ReviewPromptTest, AskingLaterChangesNothingHere) {
    openLobby();
    wait(3.6f);
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    tap("Ask Me Later");
    step(3);
    // Asking later has an endpoint of its own and leaves position 4 at 0, so the prompt is not
    // marked as answered.
    EXPECT_EQ(server.count("askForReviewLater"), 1);
    EXPECT_EQ(server.count("updateTutorialStatus"), 0);
    EXPECT_EQ(dataStore().tutorialProgress(TutorialStep::LEAVE_REVIEW), 0);
    wait(2.5f);
    EXPECT_FALSE(shows("LeaveReview"));
}

TEST_F(ReviewPromptTest, AReviewOpensTheStoreThanksThePlayerAndPointsToTheInbox) {
    // The settings are global and outlive this test, so the page is cleared again at the end.
    gameSettings().storePage = "store://qorva";
    openLobby();
    wait(3.6f);
    tap("Rate Qorva");
    wait(1.2f);
    EXPECT_EQ(server.count("theyLeftAReview"), 1);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("store://qorva"));
    EXPECT_EQ(dataStore().tutorialProgress(TutorialStep::LEAVE_REVIEW), 1);
    EXPECT_TRUE(sees("Thanks very much for the review!"));
    EXPECT_FALSE(sees("Enjoying Qorva?"));
    EXPECT_FALSE(sees("No Thanks"));
    EXPECT_FALSE(sees("Ask Me Later"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());

    // The lobby may have asked for the count before, so the test compares with the number so far:
    // closing the thanks must bring exactly one more request.
    const int countsBefore = server.count("getMailCount");
    tap("Okay");
    step(3);
    EXPECT_EQ(server.count("getMailCount"), countsBefore + 1);
    wait(1.5f);
    EXPECT_FALSE(shows("LeaveReview"));
    gameSettings().storePage.clear();
}

// Three tests on four shapes make twelve runs: 16:9, 21:9, 16:10 and 4:3. A new place for the
// guide has to keep clear on all of them.
INSTANTIATE_TEST_SUITE_P(Shapes, LobbyTutorialShapeTest,
                         testing::Values(Vec2{1920, 1080}, Vec2{2520, 1080}, Vec2{1920, 1200}, Vec2{1920, 1440}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

} // namespace
} // namespace qorva
