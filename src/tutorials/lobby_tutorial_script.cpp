/*
 * Plays the lobby's walk-throughs of the tournament list, a tournament's page, the relics, the
 * towers and the profile. script() maps a step number to a method and to the step that follows;
 * the method sets up the mood, line, walk and arrow of that moment and leaves the effects to run
 * on. Steps lean on what their predecessor left, such as the station where the guide stands or an
 * arrow still up, so reordering the table alone is not enough. The relic, tower and profile
 * walk-throughs record their progress in their last step.
 */
#include "engine/ui/text.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/tournaments/tournament_details.h"
#include "lobby/tournaments/tournament_lobby.h"
#include "lobby/towers/towers_menu.h"
#include "tutorials/lobby_tutorial.h"

// The lobby's walk-throughs, a step to each entry: the guide's mood, the chat click, what the guide says and does, and
// where the arrow points. A tap moves the guide on as the table at the end says.
namespace qorva {
namespace {

/// After the guide's entrance, or where the step gives the screen a moment first.
constexpr float BUBBLE_AFTER_1 = 1;
// The click lands a quarter of a second ahead of a bubble that waits for BUBBLE_AFTER_1.
constexpr float CLICK_AFTER = 0.75f;
constexpr float VIEW_BUTTON_DELAY = 0.75f;

} // namespace

using namespace TutorialStep;

// The tournament list and the tournament's page, for a player who has not been through the first battle.

void LobbyTutorial::explainTournamentLobby1() {
    // The backdrop takes the taps that lead from line to line; step 9 lowers it, when the player
    // has to reach a real button.
    showBackdrop(true);
    talk("The <color=#229753>Tournament Lobby</color> is where you can see all the currently running tournaments.", 729,
         471, BUBBLE_AFTER_1);
    // The guide ends this step at station 2 and talks from there for the rest of the list;
    // explainTournamentDetails1 finds it there too.
    move(1, 2);
    presenter->removeArrow();
}

void LobbyTutorial::explainTournamentLobby2() {
    picture(Mood::GREETING);
    click();
    talk("For each tournament, you can see what the <color=#229753>map</color> looks like.", 548, 471);
    // Offsets are measured from the target, with positive y upwards: the swing begins on the
    // picture itself and rises by a fifteenth of Screen::MIN_HEIGHT. At angle 0 the arrow points
    // down.
    arrow(*firstRow().guideTargets.mapImage, {0, 0}, {0, heightOver(15)}, 0);
}

void LobbyTutorial::explainTournamentLobby3() {
    click();
    talk("You can see the <color=#229753>name</color> of the tournament.", 437, 471);
    // stopArrow only freezes the old arrow, which stays in sight until the next one fades in;
    // removeArrow would leave a gap without one.
    presenter->stopArrow();
    // Both ends lie above the letters, so the arrow does not cover them. Were MIN_HEIGHT 1080, it
    // would swing between 72 and 135 above.
    arrow(lettersOf(*firstRow().guideTargets.mapTitle->get<Text>()), {0, heightOver(15)}, {0, heightOver(8)}, 0);
}

void LobbyTutorial::explainTournamentLobby4() {
    click();
    talk("The total number of <color=#229753>entries</color>.", 374, 471);
    presenter->stopArrow();
    arrow(*firstRow().guideTargets.numEntriesTitle, {0, heightOver(15)}, {0, heightOver(8)}, 0);
}

void LobbyTutorial::explainTournamentLobby5() {
    click();
    talk("Your <color=#229753>current rank</color> in each tournament.", 420, 471);
    presenter->stopArrow();
    arrow(*firstRow().guideTargets.yourRankTitle, {0, heightOver(15)}, {0, heightOver(8)}, 0);
}

// Follows step 5 directly; the table has no 6 or 7.
void LobbyTutorial::explainTournamentLobby8() {
    click();
    talk("And finally, here we can see the <color=#229753>time left</color> in each tournament before it "
         "ends.<br><br><color=#229753>Prizes</color> are awarded to all winners at this time.",
         776, 400);
    presenter->stopArrow();
    arrow(*firstRow().guideTargets.timeLeftTitle, {0, heightOver(15)}, {0, heightOver(8)}, 0);
}

// Has no next step in the table: the View button, not a tap on the guide's line, carries the
// player on.
void LobbyTutorial::explainTournamentLobby9() {
    picture(Mood::CHEERFUL);
    click();
    showBackdrop(false);
    // The arrow's ends are worked out once, so a list that scrolled would slide the button away
    // from under it.
    mainLobby->tournamentLobby->tournListing().setScrolling(false);
    // Each row's button is locked at first, so that a quick tap meant for the previous line cannot
    // open a tournament as the backdrop goes.
    for (const TournamentListing* row : mainLobby->tournamentLobby->tournamentListings)
        row->guideTargets.viewButton->setInteractable(false);
    after(VIEW_BUTTON_DELAY, handler(&LobbyTutorial::enableViewButton));
    // Set together with the scroll lock, here and in explainTournamentDetails1, to the page that
    // was locked.
    explainedPage = mainLobby->tournamentLobby;
    talk("Enough talk, let's play!<br><br>Press the <color=#229753>View</color> button for the Tutorial tournament.",
         495, 400);
    presenter->stopArrow();
    arrow(firstRow().guideTargets.viewButton->widget(), {0, heightOver(15)}, {0, heightOver(8)}, 0);
}

// Plays on the page that View opens. Its next step is 0, since the Join button takes over from
// here.
void LobbyTutorial::explainTournamentDetails1() {
    picture(Mood::EXPLAINING);
    showBackdrop(false);
    mainLobby->tournamentDetails->tournDetailsScrollRect().setScrolling(false);
    explainedPage = mainLobby->tournamentDetails;
    talk("The <color=#229753>tournament details</color> page is where you can join the tournament as well as see the "
         "leaderboard.<br><br>Press the <color=#229753>Join</color> button and let's get playing!",
         843, 400, BUBBLE_AFTER_1);
    // An arrow left from the list would still point at a button of the page just left, so it is
    // hidden outright and not merely stopped.
    presenter->removeArrow();
    arrow(mainLobby->tournamentDetails->joinGameButton().widget(), {0, heightOver(15)}, {0, heightOver(8)}, 0, 2);
}

// After every battle of the tutorial tournament.

void LobbyTutorial::explainTournamentDetails2() {
    picture(Mood::GREETING);
    enter();
    talk("When you finish a game, you can <color=#229753>scroll down</color> on the tournament details page to see "
         "how you did.",
         816, 471, BUBBLE_AFTER_1);
}

void LobbyTutorial::explainTournamentDetails3() {
    picture(Mood::EXPLAINING);
    talk("And you can navigate to the other pages by pressing the <color=#229753>back button</color> at any time.", 750,
         471);
    // No arrow need be running here: removeArrow then returns at once.
    presenter->removeArrow();
    // Straight up from below: from the left or below and to the left, it would cover the standings' prizes mark.
    arrow(mainLobby->tournamentDetails->tournDetailsBackButton().widget(), {0, -heightOver(9)}, {0, -heightOver(6)},
          180, 0.5f);
}

void LobbyTutorial::explainTournamentDetails4() {
    picture(Mood::CHEERFUL);
    talk("Anyways, thanks for listening.  I'll leave you on your own for now!<br><br><color=#229753>Have "
         "Fun!</color>",
         601, 400);
    presenter->removeArrow();
}

// Writes no progress, unlike the last steps of the relic, tower and profile walk-throughs.
void LobbyTutorial::explainTournamentDetails5() { leave(); }

// The relics screen.

void LobbyTutorial::relicExplain1() {
    picture(Mood::GREETING);
    click(CLICK_AFTER);
    enter();
    talk("<color=#229753>Relics</color> are special items you collect that can be applied to your towers to "
         "<color=#229753>permanently make them stronger</color>.",
         646, 435, BUBBLE_AFTER_1);
}

void LobbyTutorial::relicExplain2() {
    click();
    picture(Mood::EXPLAINING);
    talk("They can be purchased from the <color=#229753>shop</color> with the gold and gems that you earn from winning "
         "tournaments.<br><br>Sometimes they are <color=#229753>free</color> as well, so check the shop often!",
         942, 400);
}

void LobbyTutorial::relicExplain3() {
    click();
    talk("The <color=#229753>relics menu</color> is where you can manage your relics.  If you have 2 identical "
         "relics, you can <color=#229753>combine them into a stronger relic!</color>",
         744, 435);
}

void LobbyTutorial::relicExplain4() {
    click();
    talk("Visit the <color=#229753>towers menu</color> to apply all your relics to your towers.", 566, 471);
}

// Only here is the relic progress written, so a walk-through broken off before step 5 leaves it as
// it was.
void LobbyTutorial::relicExplain5() {
    leave();
    writeProgress(RELIC_TUTORIAL, 1);
}

// The towers menu.

void LobbyTutorial::towerExplain1() {
    picture(Mood::GREETING);
    click(CLICK_AFTER);
    enter();
    talk("The <color=#229753>towers menu</color> is where you can assign relics to your towers and see each towers "
         "current <color=#229753>bonus stats</color>.",
         646, 435, BUBBLE_AFTER_1);
}

void LobbyTutorial::towerExplain2() {
    click();
    picture(Mood::EXPLAINING);
    talk("<color=#229753>Leveling up</color> a tower allows you to place <color=#229753>more relics</color> on that "
         "tower.",
         600, 471);
}

void LobbyTutorial::towerExplain3() {
    click(CLICK_AFTER);
    talk("Every time you build a tower, you will get <color=#229753>1 experience point</color> towards that tower "
         "type.  Build a tower enough times, and it will <color=#229753>level up</color>.",
         623, 400, BUBBLE_AFTER_1);
    // The first number must be the station where the guide stands now: the slide sets its starting
    // position outright, and a wrong number would make the guide jump.
    move(1, 4);
    presenter->removeArrow();
    // Angle 180 points the arrow up, so it swings below the bar. The sideways shift follows the
    // real screen width but the drop follows MIN_HEIGHT: on a screen 2100 wide the shift is 300,
    // however tall the screen.
    arrow(*mainLobby->towersMenu->towerLevelContainer, {widthOver(7), -heightOver(7)}, {widthOver(7), -heightOver(5)},
          180, 0.5f, &towerUpgradeButton());
}

void LobbyTutorial::towerExplain4() {
    click(CLICK_AFTER);
    talk("Here you can see the <color=#229753>bonus status</color> applied to each tower.  These stats are calculated "
         "based on the <color=#229753>relics</color> you have applied to each tower <color=#229753>PLUS</color> all "
         "the <color=#229753>tower powerups</color> you have added in your profile.",
         841, 400, BUBBLE_AFTER_1);
    // Undoes the walk of step 3. A step put between the two that moves the guide would need these
    // numbers changed.
    move(4, 1);
    presenter->removeArrow();
    // Angle 90 points the arrow to the right, so both ends of the swing lie to the left of the
    // title.
    arrow(*mainLobby->towersMenu->bonusStatsTitle, {-widthOver(20), -heightOver(15)}, {-widthOver(14), -heightOver(15)},
          90, 0.5f);
}

void LobbyTutorial::towerExplain5() {
    click(CLICK_AFTER);
    talk("Don't forget to checkout your <color=#229753>profile page</color> where you can add these "
         "<color=#229753>additional powerups</color> to your towers.  <color=#229753>Tap your name</color> from the "
         "main lobby to see your profile.",
         910, 435);
    // The line is about a page reached from the main lobby, so nothing on this screen is pointed
    // at.
    presenter->removeArrow();
}

void LobbyTutorial::towerExplain6() {
    leave();
    writeProgress(TOWER_TUTORIAL, 1);
}

// Unspent level power-ups, and the profile where they are spent.

void LobbyTutorial::profileExplain1() {
    picture(Mood::GREETING);
    click(CLICK_AFTER);
    enter();
    talk("I noticed you have not applied any of your <color=#229753>level powerups</color> yet.  Did you know "
         "everytime you level up, you get awarded a powerup to <color=#229753>upgrade your account</color>?",
         713, 400, BUBBLE_AFTER_1);
}

void LobbyTutorial::profileExplain2() {
    click();
    picture(Mood::EXPLAINING);
    talk("Applying the level powerups can be done by tapping your <color=#229753>profile</color> in the top left.", 716,
         471, 0.25f, Gate::Keep);
    arrow(mainLobby->userInfo->expBarContainer(), {0, -heightOver(8)}, {0, -heightOver(6)}, 180, 0.5f);
}

void LobbyTutorial::profileExplain3() {
    leave(2);
    // Step 2 leaves its arrow up at the experience bar. At the other steps that call leave() no
    // arrow is running by then, so they need no such line.
    presenter->removeArrow();
}

void LobbyTutorial::profileExplain4() {
    picture(Mood::GREETING);
    click(CLICK_AFTER);
    enter();
    talk("On your <color=#229753>profile page</color> you have the ability to apply <color=#229753>additional "
         "upgrades</color> to your account.",
         754, 471, BUBBLE_AFTER_1);
}

void LobbyTutorial::profileExplain5() {
    click();
    picture(Mood::EXPLAINING);
    talk("Everytime you <color=#229753>level up</color>, you'll be awarded 1 more <color=#229753>powerup "
         "point</color> that you can use to upgrade any item of your choice.",
         716, 435);
}

void LobbyTutorial::profileExplain6() {
    click();
    picture(Mood::EXPLAINING);
    talk("You can also <color=#229753>move around</color> the points to different items at any time.", 716, 471);
}

// Writes the progress for both halves; a player who stops after step 3 gets none written.
void LobbyTutorial::profileExplain7() {
    leave(2);
    writeProgress(PROFILE_TUTORIAL, 1);
}

// The table is built at the first call and kept for the whole run. It holds member pointers and no
// object, so one table serves whichever LobbyTutorial asks. The map sorts by step number, so the
// order of the rows carries no meaning; the next step in a row does.
const std::map<int, LobbyTutorial::Cue>& LobbyTutorial::script() {
    using T = LobbyTutorial;
    // A row gives the method, the next step, and a flag set on steps that open a walk-through or a
    // new page. Fields are filled by position, so a flagged step without a follower has to spell
    // out 0, as EXPLAIN_TOURNAMENT_DETAILS_1 does.
    static const std::map<int, Cue> steps{
        {EXPLAIN_TOURNAMENT_LOBBY_1, {&T::explainTournamentLobby1, EXPLAIN_TOURNAMENT_LOBBY_2, true}},
        {EXPLAIN_TOURNAMENT_LOBBY_2, {&T::explainTournamentLobby2, EXPLAIN_TOURNAMENT_LOBBY_3}},
        {EXPLAIN_TOURNAMENT_LOBBY_3, {&T::explainTournamentLobby3, EXPLAIN_TOURNAMENT_LOBBY_4}},
        {EXPLAIN_TOURNAMENT_LOBBY_4, {&T::explainTournamentLobby4, EXPLAIN_TOURNAMENT_LOBBY_5}},
        {EXPLAIN_TOURNAMENT_LOBBY_5, {&T::explainTournamentLobby5, EXPLAIN_TOURNAMENT_LOBBY_8}},
        {EXPLAIN_TOURNAMENT_LOBBY_8, {&T::explainTournamentLobby8, EXPLAIN_TOURNAMENT_LOBBY_9}},
        {EXPLAIN_TOURNAMENT_LOBBY_9, {&T::explainTournamentLobby9}},
        {EXPLAIN_TOURNAMENT_DETAILS_1, {&T::explainTournamentDetails1, 0, true}},

        {EXPLAIN_TOURNAMENT_DETAILS_2, {&T::explainTournamentDetails2, EXPLAIN_TOURNAMENT_DETAILS_3, true}},
        {EXPLAIN_TOURNAMENT_DETAILS_3, {&T::explainTournamentDetails3, EXPLAIN_TOURNAMENT_DETAILS_4}},
        {EXPLAIN_TOURNAMENT_DETAILS_4, {&T::explainTournamentDetails4, EXPLAIN_TOURNAMENT_DETAILS_5}},
        {EXPLAIN_TOURNAMENT_DETAILS_5, {&T::explainTournamentDetails5}},

        {RELIC_EXPLAIN_1, {&T::relicExplain1, RELIC_EXPLAIN_2, true}},
        {RELIC_EXPLAIN_2, {&T::relicExplain2, RELIC_EXPLAIN_3}},
        {RELIC_EXPLAIN_3, {&T::relicExplain3, RELIC_EXPLAIN_4}},
        {RELIC_EXPLAIN_4, {&T::relicExplain4, RELIC_EXPLAIN_5}},
        {RELIC_EXPLAIN_5, {&T::relicExplain5}},

        {TOWER_EXPLAIN_1, {&T::towerExplain1, TOWER_EXPLAIN_2, true}},
        {TOWER_EXPLAIN_2, {&T::towerExplain2, TOWER_EXPLAIN_3}},
        {TOWER_EXPLAIN_3, {&T::towerExplain3, TOWER_EXPLAIN_4}},
        {TOWER_EXPLAIN_4, {&T::towerExplain4, TOWER_EXPLAIN_5}},
        {TOWER_EXPLAIN_5, {&T::towerExplain5, TOWER_EXPLAIN_6}},
        {TOWER_EXPLAIN_6, {&T::towerExplain6}},

        {PROFILE_EXPLAIN_1, {&T::profileExplain1, PROFILE_EXPLAIN_2, true}},
        {PROFILE_EXPLAIN_2, {&T::profileExplain2, PROFILE_EXPLAIN_3}},
        {PROFILE_EXPLAIN_3, {&T::profileExplain3}},
        {PROFILE_EXPLAIN_4, {&T::profileExplain4, PROFILE_EXPLAIN_5, true}},
        {PROFILE_EXPLAIN_5, {&T::profileExplain5, PROFILE_EXPLAIN_6}},
        {PROFILE_EXPLAIN_6, {&T::profileExplain6, PROFILE_EXPLAIN_7}},
        {PROFILE_EXPLAIN_7, {&T::profileExplain7}},

        {LEAVE_REVIEW_1, {&T::leaveReview1, 0, true}},
    };
    return steps;
}

} // namespace qorva
