/*
 * Drives the settings, contact and release notes screens and the username prompt through taps,
 * typing and simulated time, then checks what is shown, stored and sent. Preferences, account data
 * and some server replies are prepared before the lobby opens, since the screens read them while
 * loading. A request that has no reply yet stays pending, which lets a test look at the time in
 * between. The username tests start either without a token, where an account is created, or with
 * an account that has to be renamed.
 */
#include "core/game_settings.h"
#include "lobby/lobby_fixture.h"

namespace qorva {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

struct SettingsTest : LobbyFixture {};

TEST_F(SettingsTest, VolumesComeFromThePreferencesAndFollowTheSliders) {
    // Stored before the lobby opens, because the mixer takes its gains from the preferences at
    // that point. The effects volume is not set here and comes out as 0.75.
    preferences().setFloat(MUSIC_VOLUME, 0.5f);
    openLobby();
    EXPECT_NEAR(engine().mixer.gain(MUSIC_VOLUME), 0.5f, 0.001f);
    EXPECT_NEAR(engine().mixer.gain(SOUND_EFFECT_VOLUME), 0.75f, 0.001f);

    tap("Settings");
    EXPECT_FALSE(sees("Robin"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    drag("#MusicVolumeSlider", "@0,500");
    EXPECT_EQ(engine().mixer.gain(MUSIC_VOLUME), 0);
    // The fallback of 1 differs from the expected 0, so a volume that was not stored would fail
    // here.
    EXPECT_EQ(preferences().getFloat(MUSIC_VOLUME, 1), 0);
    EXPECT_TRUE(object(MUSIC_VOLUME).find("OffIcon")->isActive());

    const int clicks = timesPlayed(LobbyAudio::BUTTON_PRESS);
    // Holding the slider for a second repeats the click, five times in all; the wait after the
    // release would catch clicks that carry on.
    press("#SoundEffectVolumeSlider");
    wait(1);
    release();
    wait(1);
    EXPECT_EQ(timesPlayed(LobbyAudio::BUTTON_PRESS) - clicks, 5);
    tap("#Close");
    EXPECT_TRUE(sees("Robin"));
}

TEST_F(SettingsTest, LongPressesOnTheContactHeadingRevealTheDeviceOrTheLogger) {
    openLobby();
    dataStore().showLogger = false;
    tap("Settings");
    // Holding for 4 s reveals nothing, 6 s the device id, and 16 s the logger instead of the id.
    // The order matters: the last row still expects the logger because the row before it turned it
    // on.
    for (const auto& [held, logger, deviceId] :
         {std::tuple{4.f, false, false}, {16.f, true, false}, {6.f, true, true}}) {
        press("#ContactUs");
        wait(held);
        release();
        EXPECT_EQ(dataStore().showLogger, logger);
        EXPECT_EQ(sees("test-device"), deviceId);
    }
}

TEST_F(SettingsTest, TheContactScreenNamesTheDeviceAndOpensTheChat) {
    gameSettings().chatInvitation = "https://chat.example/qorva";
    openLobby();
    tap("Contact Us");
    EXPECT_TRUE(sees("Device Id: test-device") && sees("Version: " + applicationVersion()));
    tap("Players' Chat");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://chat.example/qorva"));
}

TEST_F(SettingsTest, ReleaseNotesRetryAfterAFailureAndAreKeptForTenMinutes) {
    server.disconnect("getPatchNotes");
    openLobby();
    tap("What's New");
    see("could not be loaded");

    server.answer("getPatchNotes", PatchNotesData{{}, {{1, "1.2", "2024-03-05", " A ######B### ###"}}});
    // The failed load was request 1. Reopening after 400 s sends request 2, which succeeds; 400 s
    // later those notes are still fresh, and at 800 s they are past the limit of 600 s, so request
    // 3 goes out.
    for (const int requests : {2, 2, 3}) {
        tap("#Close");
        device.time += 400s;
        tap("What's New");
        step(2);
        EXPECT_EQ(server.count("getPatchNotes"), requests);
    }
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Version 1.2 Mar 05th, 2024", "A", "B"}));
    // Two successful loads leave one note in the list, so a reload replaces the old one instead of
    // adding to it.
    EXPECT_EQ(object("PatchNote").parent()->children().size(), 1u);
    EXPECT_EQ(object("PatchNote").children().size(), 4u);
    EXPECT_FALSE(sees("could not be loaded"));
}

struct UsernameTest : LobbyFixture {
    // The token has to be cleared before the scene loads, as its absence is what brings up the
    // prompt for a new account. The tap gives the field the focus for typing.
    void startWithoutAccount() {
        dataStore().authToken.clear();
        loadLobby();
        tap("#UsernameInput");
    }
};

TEST_F(UsernameTest, CreatesTheAccountOnceAndThenLoadsIt) {
    startWithoutAccount();
    type("  ");
    tap("Submit");
    EXPECT_THAT(server.requests, IsEmpty());

    // The first request is still unanswered when x is submitted, so the second tap sends nothing.
    // The spaces typed earlier go out with the name, while the zero width space inside it is
    // removed.
    for (const char* typed : {"Ro\u200Bbin", "x"}) {
        tap("#UsernameInput");
        type(typed);
        tap("Submit");
    }
    EXPECT_EQ(server.count("createAccount"), 1);
    EXPECT_EQ(server.last("createAccount")["username"], "  Robin");

    server.answer("createAccount", ChangeUsernameResponse{{}, "Robin"});
    answerAccount();
    see("Welcome To The Game Robin!");
    tap("Woot!");
    see("1,000");
}

TEST_F(UsernameTest, ARefusalStaysLongEnoughToReadAndNeedsANewName) {
    startWithoutAccount();
    // One letter more, 31 instead of 30, keeps the message up five seconds longer. The two waits
    // look 0.2 s before and 0.2 s after the expected end.
    for (const auto& [length, shownFor] : {std::pair{30u, 3.6f}, {31u, 8.6f}}) {
        server.refuse("createAccount", std::string(length, 'n'));
        tap("#UsernameInput");
        type("a");
        tap("Submit");
        wait(shownFor - 0.2f);
        EXPECT_TRUE(shows("ErrorMessageContainer"));
        wait(0.4f);
        EXPECT_FALSE(shows("ErrorMessageContainer"));
        // The refused name is still in the field, so this tap sends nothing. The next pass types
        // another letter, which makes it a new name.
        tap("Submit");
    }
    EXPECT_EQ(server.count("createAccount"), 2);
}

TEST_F(UsernameTest, TheFieldTakesNoMoreLettersThanANameMayHaveAndShowsWhatIsBeingComposed) {
    startWithoutAccount();
    // A refusal ends the request, so the later submits in this test are not held back by a pending
    // one.
    server.refuse("createAccount", "Taken.");
    TextInput& field = *object("UsernameInput").get<TextInput>();
    const auto times = [](int count, const std::string& letter) {
        std::string repeated;
        for (int i = 0; i < count; ++i)
            repeated += letter;
        return repeated;
    };
    // An accent typed after its letter, a family joined by invisible joiners, and a flag are one letter each.
    for (const std::string letter : {"e\u0301", "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F1E9\U0001F1EA"}) {
        field.setText("");
        type(times(17, letter));
        EXPECT_EQ(field.text(), times(16, letter));
    }
    tap("Submit");
    EXPECT_EQ(server.last("createAccount")["username"], times(16, "\U0001F1E9\U0001F1EA"));
    // Backspace takes back one letter as the field counts them.
    field.setText("Zo\u00EBe\u0301\U0001F1E9\U0001F1EA\U0001F468\u200D\U0001F469\u200D\U0001F467");
    tap("#UsernameInput");
    // Six letters are reduced to two: the strokes remove the family, the flag, the accented e and
    // the ë. The accented e is two code points and the ë is one, yet each goes in a single stroke.
    for (const std::string left : {"Zo\u00EBe\u0301\U0001F1E9\U0001F1EA", "Zo\u00EBe\u0301", "Zo\u00EB", "Zo"}) {
        engine().input.type({KeyStroke::Kind::Backspace});
        step();
        EXPECT_EQ(field.text(), left);
    }

    field.setText("");
    tap("#UsernameInput");
    type(times(16, "\U0001F468\u200D\U0001F469\u200D\U0001F467"));
    tap("Submit");
    EXPECT_EQ(server.last("createAccount")["username"], times(16, "\U0001F468\u200D\U0001F469\u200D\U0001F467"))
        << "the joiners inside an emoji stay";

    field.setText("Zoë");
    tap("#UsernameInput");
    // Text being composed is drawn after the name but is not part of text() until a Text stroke
    // delivers the finished word.
    engine().input.type({KeyStroke::Kind::Compose, "ゆう"});
    step();
    see("Zoëゆう");
    // The input method takes Backspace for its own word.
    engine().input.type({KeyStroke::Kind::Backspace});
    step();
    EXPECT_EQ(field.text(), "Zoë");
    engine().input.type({KeyStroke::Kind::Compose, ""});
    engine().input.type({KeyStroke::Kind::Text, "勇"});
    step();
    EXPECT_EQ(field.text(), "Zoë勇");
    see("Zoë勇");
    EXPECT_FALSE(sees("ゆう"));
}

TEST_F(UsernameTest, AnAccountWithoutANameIsRenamedBeforeAnyTutorial) {
    account.username = "";
    account.tutorialStatus = {};
    server.disconnect("changeUsername");
    openLobby();
    type("Kim");
    tap("Submit");
    see("Hmm... The request to change your username failed :(");
    // A lost connection does not rule the name out, so the same one can be sent again, unlike
    // after a refusal.
    tap("Submit");
    EXPECT_EQ(server.count("changeUsername"), 2);
    EXPECT_EQ(server.count("getTournamentLobbyDetails"), 0);
}

} // namespace
} // namespace qorva
