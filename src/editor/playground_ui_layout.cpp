/*
 * Builds the editor's widgets under one root that starts hidden, and wires their controls to
 * handlers of the editor component. The panels are made once and kept as pointers; after that they
 * are only shown, hidden or updated. Two tables supply the content: one for the tool buttons and
 * their hints, one for the help cards. A tool is known by its position throughout: its place in
 * the table, its button's index and its enum value are the same number.
 */
#include "core/load_screen.h"
#include "core/name_field.h"
#include "core/records/names.h"
#include "editor/playground_ui.h"
#include "editor/settings_panel.h"

namespace qorva {
namespace {

using namespace theme;

constexpr Vec2 TILE{164, 148};
// EDGE is both the space inside a panel's two ends and the panel's distance from the side of the
// screen.
constexpr float TILE_GAP = 14, EDGE = 20;

struct ToolLook {
    const char *label, *icon, *hint;
};
// The order must match the Tool enum, because buildToolBar casts a position to a Tool and showTool
// looks the hint up by the Tool's number. The entry labelled Exit is the enum's Goal.
constexpr ToolLook TOOLS[] = {
    {"Ground", "tool_ground", "Drag over the sky to raise ground"},
    {"Erase", "tool_erase", "Drag over the island to take ground away"},
    {"Spawn", "tool_spawn", "Tap where the enemies should come from"},
    {"Exit", "tool_exit", "Tap where the enemies should head for"},
};

struct HelpTopic {
    const char *icon, *title, *text;
};
// Shown in this order. Numbers in these texts, such as the 100 strokes of Undo, are plain words
// that nothing here ties to the code they describe.
constexpr HelpTopic HELP[] = {
    {"edit", "Painting",
     "Pick a tool, then touch the map. A tool lasts for one stroke. Without one, drag to look around and pinch or use "
     "the wheel to zoom."},
    {"tool_ground", "Ground and Erase",
     "Shape your island anywhere on the faint grid. A tower needs 2 by 2 cells of ground, so leave room for a maze."},
    {"tool_spawn", "Spawn and Exit",
     "Enemies walk from the blue spawn points to the red exits. You need at least one of each, and all of them need an "
     "open path."},
    {"undo", "Undo", "Takes back your last stroke, up to 100 times."},
    {"settings", "Settings", "Choose the waves, lives, gold, towers and abilities that your map is played with."},
    {"play", "Save and Test",
     "Save your map, then test it to play it for real. Happy with it? Submit it from your list of maps."},
};

// The label also names the widget, so "Save" makes "SaveButton". The caption is moved to the
// bottom to leave the upper part of the face to the icon.
kit::FatButton& addTile(Widget& parent, const std::string& label, const char* icon, kit::Tone tone,
                        kit::Action onClick) {
    kit::FatButton& tile = kit::button(parent, label + "Button", Place::sized(TILE), label, tone, std::move(onClick));
    tile.label().widget().setPlace(Place::bottom(44, 6));
    tile.label().setStyle(tile.label().style().sized(34));
    kit::image(tile.face(), "Icon", Place::top(78, 8), kit::icon(icon));
    return tile;
}

// Gaps lie only between tiles, so the one counted after the last tile is taken off again, and an
// edge is added at both ends. Five tiles 164 wide need 5 * 178 - 14 + 40 = 916.
constexpr float lengthOfTiles(int count, float side) { return float(count) * (side + TILE_GAP) - TILE_GAP + 2 * EDGE; }

} // namespace

PlaygroundUI& PlaygroundUI::build(BattleScene& scene) {
    Widget& root = scene.overlays->addWidget("PlaygroundUI", Place::fill());
    auto& editor = root.add<PlaygroundUI>(scene);
    editor.buildLeftPanel();
    editor.buildToolBar();
    editor.buildSavedTooltip();
    editor.settingsPanel =
        &SettingsPanel::build(root, *scene.audioManager, editor.handler(&PlaygroundUI::onSettingsCloseButtonPressed));
    // The settings panel calls this on every edit without testing it, so it has to be set before
    // the panel can be used.
    editor.settingsPanel->onChangesMade = editor.handler(&PlaygroundUI::onChangesMade);
    editor.buildSavePanel();
    editor.buildHelpPanel();
    root.setActive(false);

    // Sits beside the editor's root under the overlays, not inside it, so hiding the root does not
    // hide the load screen.
    editor.testLoadScreen = &LoadScreen::build(*scene.overlays, "PlaygroundTestLoadScreen");
    editor.testLoadScreen->setActive(false);
    return editor;
}

void PlaygroundUI::buildLeftPanel() {
    const Vec2 size{lengthOfTiles(1, TILE.x), lengthOfTiles(5, TILE.y)};
    // The safe area's inset is added to the edge, so that a notch or rounded corner does not cover
    // the tiles.
    Widget& panel = *(leftPanel = &kit::panel(widget(), "LeftPanel",
                                              Place::at(anchor::LEFT, {EDGE + screen().safeArea.min.x, 0}, size)));
    Widget& tiles = kit::column(panel, "Tiles", Place::fill(), TILE_GAP, anchor::CENTER);
    addTile(tiles, "Save", "save", kit::Tone::Green, handler(&PlaygroundUI::onSaveButtonPressed));
    testButton =
        &addTile(tiles, "Test", "play", kit::Tone::Purple, handler(&PlaygroundUI::testMapButtonPressed)).widget();
    addTile(tiles, "Settings", "settings", kit::Tone::Blue, handler(&PlaygroundUI::onSettingsButtonPressed));
    addTile(tiles, "Help", "help", kit::Tone::Blue, handler(&PlaygroundUI::onHelpButtonPressed));
    addTile(tiles, "Quit", "quit", kit::Tone::Red, handler(&PlaygroundUI::onQuitButtonPressed));
}

void PlaygroundUI::buildToolBar() {
    // Five tiles: the four tools and Undo. Another entry in TOOLS needs a larger count here.
    const Vec2 size{lengthOfTiles(5, TILE.x), lengthOfTiles(1, TILE.y)};
    toolBar = &kit::panel(widget(), "ToolBar", Place::at(anchor::BOTTOM, {0, EDGE + screen().safeArea.min.y}, size));
    Widget& tiles = kit::row(*toolBar, "Tiles", Place::fill(), TILE_GAP);
    for (const ToolLook& look : TOOLS) {
        kit::FatButton& tile = addTile(tiles, look.label, look.icon, kit::Tone::Slate, {});
        // The size is read before this tile is pushed, so the first button gets 0, which is Build,
        // and the fourth gets 3, which is Goal. Pushing first would shift every button to the next
        // tool.
        tile.onPress = [this, tool = Tool(toolButtons.size())] { onBuildButtonPressed(tool); };
        toolButtons.push_back(&tile);
    }
    // Left out of toolButtons, so showTool never recolours it.
    addTile(tiles, "Undo", "undo", kit::Tone::Blue, handler(&PlaygroundUI::onUndoButtonPressed));
    toolHint = &kit::label(widget(), "ToolHint", Place::at(anchor::TOP, {0, -MARGIN}, {1200, 70}), "",
                           HEADING.sized(50).colored(TEXT_GOLD));
}

// Brings the buttons and the hint in line with buildMode, so it has to run after buildMode
// changes. With Spawn armed, the third button turns gold and its hint appears. With nothing armed,
// the empty optional equals no tool, so all the buttons go back to slate and the hint is cleared.
void PlaygroundUI::showTool() {
    for (size_t i = 0; i < toolButtons.size(); ++i)
        toolButtons[i]->setTone(buildMode == Tool(i) ? kit::Tone::Gold : kit::Tone::Slate);
    toolHint->setText(buildMode ? TOOLS[size_t(*buildMode)].hint : "");
}

void PlaygroundUI::buildSavedTooltip() {
    savedTooltip =
        &kit::card(widget(), "SavedTooltip", Place::at(anchor::TOP_RIGHT, {-MARGIN, -MARGIN}, {330, 92}), PANEL_TOP);
    kit::amount(*savedTooltip, "Notice", Place::fill(GAP), kit::icon("check"), VALUE.sized(40)).setText("Map saved");
    savedTooltip->setActive(false);
}

void PlaygroundUI::buildSavePanel() {
    savePanel = &kit::dimmer(widget(), "SavePanel");
    // High on the screen, clear of a keyboard.
    const kit::Dialog frame =
        kit::dialog(*savePanel, "Frame", Place::at(anchor::TOP, {0, -130}, {980, 450}), "Save Map");
    mapNameInput = &kit::textField(frame.body, "MapNameInput", Place::top(108, {PADDING, 22}), "Name your map");
    limitToName(*mapNameInput, LONGEST_MAP_NAME);
    mapNameInput->onChanged = handler(&PlaygroundUI::onMapNameChanged);
    // Submitting from the text field skips the Save button, which is why doActualSave checks the
    // button's state itself.
    mapNameInput->onSubmit = handler(&PlaygroundUI::doActualSave);

    Widget& buttons = kit::row(frame.body, "Buttons", Place::bottom(108, GAP), 40);
    saveButton = &kit::button(buttons, "ConfirmSave", Place::sized({340, 108}), "Save", kit::Tone::Green,
                              handler(&PlaygroundUI::doActualSave));
    kit::button(buttons, "CancelSave", Place::sized({340, 108}), "Cancel", kit::Tone::Blue,
                handler(&PlaygroundUI::onSaveCancelButtonPressed));
    savePanel->setActive(false);
}

void PlaygroundUI::buildHelpPanel() {
    helpPanel = &kit::dimmer(widget(), "HelpPanel");
    const kit::Dialog frame = kit::dialog(*helpPanel, "Frame", Place::sized({1440, 980}), "Making A Map",
                                          handler(&PlaygroundUI::onHelpCloseButtonPressed));
    helpList = &kit::list(frame.body, "Topics", Place::fill(-8));
    for (const HelpTopic& topic : HELP) {
        // Every topic gets the same fixed height, whatever the length of its text.
        Widget& card = kit::card(helpList->content(), "Topic", Place::top(168));
        kit::image(card, "Icon", Place::left(112, {24, 0}), kit::icon(topic.icon));
        kit::label(card, "Title", Place::top(52, {164, 14, PADDING, 0}), topic.title,
                   VALUE.sized(40).colored(TEXT_GOLD).aligned(anchor::LEFT));
        kit::label(card, "Text", Place::fill({164, 68, PADDING, 10}), topic.text,
                   BODY.wrapped().aligned(anchor::TOP_LEFT));
    }
    helpPanel->setActive(false);
}

} // namespace qorva
