/*
 * Builds the arcade's widgets once and holds the parts of the screen that depend on its look: the
 * sliding of panels, the tint and the choice of zone pictures. The zone and stage views lie in the
 * page, while the backdrop, both detail panels and the spinner go to the lobby's overlay layer.
 * Arcade's other methods then fill, show and hide what is made here.
 */
#include "arcade/arcade.h"
#include "arcade/arcade_difficulty_panel.h"
#include "arcade/arcade_stage.h"
#include "arcade/side_stage_details.h"
#include "arcade/stage_details.h"
#include "art/models.h"
#include "engine/engine.h"
#include "lobby/page.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float FOOTER_HEIGHT = 136;
constexpr float BACKDROP_OPACITY = 0.85f, PARKING_GAP = 50;
// Both lists follow the same order, so that a zone's card and its backdrop can show the same
// landscape.
constexpr std::array BIOMES{Biome::Meadow, Biome::Desert, Biome::Snow};
constexpr std::array BACKDROPS{"backdrops/meadow", "backdrops/desert", "backdrops/snow"};

Widget& buildComingSoon(Widget& parent) {
    Widget& card = kit::panel(parent, "ComingSoon", Place::sized({300, ArcadeZone::SIZE.y}));
    kit::image(card, "Cloud", Place::around(anchor::CENTER, {0, 60}, {250, 125}), kit::icon("cloud"));
    kit::image(card, "Mark", Place::around(anchor::CENTER, {0, 130}, {120, 120}), kit::icon("help"));
    kit::label(card, "Text", Place::around(anchor::CENTER, {0, -130}, {240, 150}), "Coming Soon", HEADING.wrapped());
    return card;
}

} // namespace

Arcade& Arcade::build(MainLobby& lobby) {
    const Page page = Page::build(*lobby.layers.screens, "Arcade", "Arcade");
    auto& arcade = page.root.add<Arcade>();
    arcade.mainLobby = &lobby;
    arcade.backgroundImage = page.root.get<Shape>();
    page.back.onClick = arcade.handler(&Arcade::onBackButtonPressed);

    Widget& zoneView = *(arcade.zoneView = &page.body.addWidget("ZoneView", Place::fill()));
    // The negative margins let the cards scroll to the edge of the page; the padding below gives
    // the first and last card their distance back.
    arcade.zoneScroller =
        &kit::list(zoneView, "Zones", Place::fill({-MARGIN, 0, -MARGIN, FOOTER_HEIGHT + 6}), Layout::Kind::Row, 28);
    arcade.zoneScroller->centresShortContent = true;
    Widget& cards = arcade.zoneScroller->content();
    cards.get<Layout>()->rules.padding = {MARGIN, 0};
    arcade.zones.create("Zone", 0, [&]() -> ArcadeZone& { return ArcadeZone::build(cards, arcade); });
    arcade.comingSoon = &buildComingSoon(cards);

    Widget& footer = kit::panel(zoneView, "Footer", Place::bottom(FOOTER_HEIGHT));
    arcade.difficultyPanel = &ArcadeDifficultyPanel::build(footer, arcade);
    Widget& total = kit::well(footer, "TotalStars", Place::right(330, 20));
    arcade.totalStarsText = &kit::amount(total, "Stars", Place::fill(10), kit::icon("star"), HEADING);

    // Behind the title and the back button, in front of the clouds.
    Widget& stageView = *(arcade.stageView = &page.root.addWidget("StageView", Place::fill()));
    for (Object* front : std::initializer_list<Object*>{&page.title.object(), &page.back.object(), &page.body})
        front->bringToFront();
    stageView.opaque = true;
    arcade.zoneBGImage = &kit::image(stageView, "Backdrop", Place::fill(), {});
    arcade.zoneBGImage->fit = Image::Fit::Cover;
    arcade.stageScroller =
        &kit::list(stageView, "Stages", Place::fill({0, topBar::HEIGHT, 0, 100}), Layout::Kind::Row, 0);
    arcade.stageScroller->content().get<Layout>()->rules.padding = {MARGIN + screen().safeArea.min.x, 0};
    // Made once and reused for whichever zone is open, so MAX_STAGES_POSSIBLE also limits the
    // length of a path.
    for (size_t number = 1; number <= MAX_STAGES_POSSIBLE; ++number)
        arcade.stages.push_back(&ArcadeStage::build(arcade.stageScroller->content(), arcade, int(number)));
    arcade.zoneTitle = &kit::label(stageView, "ZoneTitle", Place::bottom(84, {MARGIN, 14}), "", TITLE);
    stageView.setActive(false);

    // Over the player bar too, as every panel that opens over a page is.
    Widget& overlays = *lobby.layers.overlays;
    // Comes before the panels, so that they lie above it and a tap beside them reaches it and
    // closes the open one.
    arcade.darkBG = &kit::shape(overlays, "DarkBG", Place::fill(), {INK}).widget();
    kit::tappable(*arcade.darkBG, arcade.handler(&Arcade::onStageDetailsClosed));
    arcade.darkBG->setActive(false);
    arcade.stageDetails = &StageDetails::build(overlays, arcade);
    arcade.sideStageDetails = &SideStageDetails::build(overlays, arcade);
    arcade.loadingIcon = &kit::blockingSpinner(*lobby.layers.overlays, "ArcadeSpinner");
    return arcade;
}

void Arcade::slidePanel(Widget& panel, float openness) {
    panel.position.x = blend(panel.size().x + PARKING_GAP, -MARGIN, openness);
    darkBG->alpha = BACKDROP_OPACITY * openness;
}

void Arcade::tintBackground(Color color) {
    // Remembered as the starting point of the next transition.
    backgroundColor = color;
    backgroundImage->style.top = color.darker(0.12f);
    backgroundImage->style.bottom = blend(color, PAPER, 0.7f);
}

Sprite Arcade::zoneImage(size_t position) { return islandPortrait(BIOMES[position % BIOMES.size()]); }

// Zone numbers count from 1, unlike the positions in zoneImage: zone 4 gives (4 - 1) % 3 = 0, the
// meadow again.
Sprite Arcade::zoneBackdrop(int zoneNumber) {
    return svgSprite(BACKDROPS[(size_t(zoneNumber) - 1) % BACKDROPS.size()]);
}

} // namespace qorva
