/*
 * Builds the widgets for the map list, for one row of it and for the options panel, and stores
 * pointers to them in the components. The button callbacks hold references to the lobby, the
 * screen, the row or the panel, so these must stay at the same address for as long as the buttons
 * can be pressed. Texts that depend on a map start empty and are filled when a row is populated or
 * the panel is shown.
 */
#include "editor/additional_options_panel.h"
#include "editor/playground.h"
#include "lobby/page.h"

namespace qorva {
namespace {

using namespace theme;

constexpr size_t FIRST_ROWS = 20;
// Sets both the space kept free under the list and the height of the hint's strip, so the two
// change together.
constexpr float FOOTER_HEIGHT = 148;

} // namespace

Playground& Playground::build(MainLobby& lobby) {
    const Page page = Page::build(*lobby.layers.screens, "Playground", "Playground");
    auto& screen = page.root.add<Playground>();
    screen.mainLobby = &lobby;
    page.back.onClick = [&lobby] { lobby.onPlaygroundCloseButtonPressed(); };

    Widget& panel = kit::panel(page.body, "Panel", Place::fill());
    Widget& well = kit::well(panel, "Well", Place::fill({GAP, GAP, GAP, FOOTER_HEIGHT}));
    screen.listing = &kit::list(well, "Listing", Place::fill(4));
    // The factory reads screen.listing when it runs, so listing must be assigned before this call.
    screen.playerMaps.create("PlayerMap", FIRST_ROWS, [&screen]() -> PlayerMapListing& {
        return PlayerMapListing::build(screen.listing->content(), screen);
    });
    screen.noPlayerMapsFound = &buildEmptyNote(well, "NoPlayerMapsFound", kit::icon("playground"),
                                               "You have no maps yet.<br>Shape an island of your own!");

    kit::label(panel, "Hint", Place::bottom(FOOTER_HEIGHT, {48, 0, 620, 0}),
               "Paint an island, set its rules and try it out.",
               BODY.sized(38).colored(TEXT_MUTED).aligned(anchor::LEFT));
    kit::button(panel, "CreateNewMap", Place::at(anchor::BOTTOM_RIGHT, {-24, 22}, {540, 108}), "Create New Map",
                kit::Tone::Green, screen.handler(&Playground::onCreateNewMap))
        .addIcon(kit::icon("plus"));

    // The options panel, the delete dialog and the spinner share one parent. showFrontDialogOnly
    // counts the delete dialog as being in front of the options panel, and the order of building
    // here agrees with that.
    Widget& overlays = *lobby.layers.overlays;
    screen.additionalOptionsPanel = &AdditionalOptionsPanel::build(overlays, screen);
    screen.deleteModal = &ModalMessage::build(overlays, "DeleteModal");
    screen.loadingIcon = &kit::blockingSpinner(overlays, "PlaygroundSpinner");
    return screen;
}

PlayerMapListing& PlayerMapListing::build(Widget& parent, Playground& playground) {
    Widget& card = kit::card(parent, "PlayerMap", Place::top(200));
    auto& row = card.add<PlayerMapListing>();
    row.mapImage = MapPreview::build(card, Place::at(anchor::LEFT, {16, 0}, {168, 168}));
    // The title shows the map's own description and not a fixed text, hence the verbatim style;
    // the title of the options panel gets the same.
    row.mapTitleText = &kit::label(card, "MapTitle", Place::top(70, {208, 26, 860, 0}), "",
                                   HEADING.sized(52).aligned(anchor::LEFT).verbatim());
    row.difficulty = DifficultyTag::build(card, Place::at(anchor::BOTTOM_LEFT, {206, 36}, {220, 48}));
    row.lastUpdatedText = &kit::label(card, "LastUpdated", Place::bottom(48, {446, 0, 860, 36}), "",
                                      BODY.sized(31).colored(TEXT_MUTED).aligned(anchor::LEFT));

    // Three buttons of 256 take 768 of the width of 820, which leaves 52 for the two gaps between
    // them. A fourth button would not fit.
    Widget& buttons = kit::row(card, "Buttons", Place::right(820, {24, 0}), GAP, anchor::RIGHT);
    // Plays the click for all three buttons, so their actions must not play it again;
    // onCreateNewMap is wired directly and plays its own. The callback copies the action, a
    // parameter that ends with this call, but refers to the row, so it sees the map that the row
    // holds when pressed.
    const auto addButton = [&](const char* text, const char* icon, kit::Tone tone,
                               void (Playground::*action)(const PlayerMap&)) {
        kit::button(buttons, std::string{text} + "Button", Place::sized({256, 108}), text, tone,
                    [&playground, &row, action] {
                        playground.mainLobby->click();
                        (playground.*action)(row.playerMap);
                    })
            .addIcon(kit::icon(icon));
    };
    addButton("Edit", "edit", kit::Tone::Blue, &Playground::onEditMap);
    addButton("Test", "play", kit::Tone::Green, &Playground::onPlayMap);
    addButton("More", "more", kit::Tone::Slate, &Playground::onOpenAdditionalOptions);
    return row;
}

AdditionalOptionsPanel& AdditionalOptionsPanel::build(Widget& parent, Playground& owner) {
    Widget& root = kit::dimmer(parent, "AdditionalOptionsPanel");
    auto& panel = root.add<AdditionalOptionsPanel>();
    panel.playground = &owner;
    const kit::Dialog frame =
        kit::dialog(root, "Frame", Place::sized({860, 470}), "", [&panel] { panel.onClose(true); });
    panel.title = &frame.title;
    // Starts from the style the dialog gave its title and changes only how the text is read, since
    // show puts a map's description there.
    panel.title->setStyle(panel.title->style().verbatim());

    Widget& buttons = kit::column(frame.body, "Buttons", Place::fill(), 28, anchor::CENTER);
    kit::button(buttons, "SubmitMapButton", Place::sized({620, 120}), "Submit For Review", kit::Tone::Green,
                panel.handler(&AdditionalOptionsPanel::onSubmitMapButtonPressed))
        .addIcon(kit::icon("upload"));
    kit::button(buttons, "DeleteMapButton", Place::sized({620, 120}), "Delete", kit::Tone::Red,
                panel.handler(&AdditionalOptionsPanel::onDeleteMapButtonPressed))
        .addIcon(kit::icon("trash"));
    // Stays hidden until show has stored a map, so the buttons cannot be pressed while playerMap
    // is still blank.
    root.setActive(false);
    return panel;
}

} // namespace qorva
