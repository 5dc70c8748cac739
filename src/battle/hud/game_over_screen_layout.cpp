/*
 * Builds the end-of-battle screen as a hidden widget tree and later dresses it for the result.
 * build stores pointers to the pieces that change, while the buttons and the continue offer call
 * back into the screen through handlers. The title, description and emblem start empty.
 * showOutcome reads the outcome field, so that field must be set before it runs.
 */
#include "battle/hud/game_over_screen.h"

namespace qorva {
namespace {

constexpr Color VICTORY_TITLE = Color::bytes(255, 255, 0), VICTORY_BACKGROUND = Color::bytes(37, 0, 51);
constexpr Color DEFEAT_TITLE = Color::bytes(234, 38, 66), DEFEAT_BACKGROUND = Color::bytes(44, 3, 3);

} // namespace

GameOverScreen& GameOverScreen::build(Widget& parent, BattleScene& battle) {
    Widget& root = parent.addWidget("GameOverScreen", Place::fill());
    root.opaque = true;
    root.add<Control>();
    auto& screen = root.add<GameOverScreen>(battle);
    screen.background = &root.add<Shape>(ShapeStyle{DEFEAT_BACKGROUND});

    Widget& content = kit::column(root, "GameOverContent", Place::fill(), 26, anchor::CENTER);
    screen.gameOverContent = &content;
    Widget& crest = content.addWidget("Crest", Place::sized({1200, 370}));
    screen.rays = &kit::image(crest, "Rays", Place::around(anchor::TOP, {0, -130}, {1000, 1000}), kit::icon("rays"));
    screen.emblem = &kit::image(crest, "Emblem", Place::at(anchor::TOP, {0, 0}, {230, 230}), nullptr);
    screen.gameOverTitle = &kit::label(crest, "GameOverTitle", Place::bottom(140), "", theme::TITLE.sized(128));

    Widget& card = kit::panel(content, "Result", Place::sized({1400, 220}));
    screen.gameOverDesc = &kit::label(card, "GameOverDesc", Place::fill({36, 16}), "", theme::BODY.sized(44).wrapped());

    screen.continueOffer = &ContinueOffer::build(content, Place::sized(ContinueOffer::SIZE), battle);
    // The offer turns this screen's spinner and buttons on or off through setBusy, so it needs no
    // pointer to them.
    screen.continueOffer->onBusy = screen.handler(&GameOverScreen::setBusy);

    const Place back = Place::sized({560, 116});
    screen.backToLobbyButton = &kit::button(content, "BackToLobbyButton", back, "Back To Lobby", kit::Tone::Blue,
                                            screen.handler(&GameOverScreen::onBackToLobby));
    screen.backToLobbyPlaygroundButton =
        &kit::button(content, "BackToPlaygroundButton", back, "Back To Playground", kit::Tone::Blue,
                     screen.handler(&GameOverScreen::onBackToPlayground));

    screen.loadingIcon = &kit::spinner(root, "GameOverLoadingIcon");
    // Hidden last, so the finished tree stays inactive until the battle ends.
    screen.hide();
    return screen;
}

void GameOverScreen::showOutcome() {
    const bool won = outcome == Outcome::Cleared;
    const Color color = won ? VICTORY_TITLE : DEFEAT_TITLE;
    gameOverTitle->setText(won ? "CONGRATS!" : "GAME OVER!");
    gameOverTitle->setColor(color);
    background->setColor(won ? VICTORY_BACKGROUND : DEFEAT_BACKGROUND);
    rays->color = color.withAlpha(0.3f);
    // Only Cleared counts as won, so the two defeats share title and colours and differ in the
    // emblem: GaveUp gets the flag, OutOfLives the kills icon.
    emblem->sprite = kit::icon(won ? "trophy" : outcome == Outcome::GaveUp ? "flag" : "kills");
}

} // namespace qorva
