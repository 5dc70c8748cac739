/*
 * Lays out the release notes dialog and, for each loaded note, a well with a heading and bulleted
 * paragraphs. The component sits on the dimmer, so closing it hides the dialog and the shade
 * together.
 */
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/settings/patch_notes.h"

namespace qorva {

using namespace theme;

PatchNotes& PatchNotes::build(Widget& parent, MainLobby& lobby) {
    Widget& root = kit::dimmer(parent, "PatchNotes");
    auto& notes = root.add<PatchNotes>();
    notes.mainLobby = &lobby;
    const kit::Dialog frame = kit::dialog(root, "Dialog", Place::sized({1400, 920}), "Release Notes",
                                          [&lobby] { lobby.onPatchNotesCloseButtonPressed(); });
    // The list fills the panel from 8 below the header, while the failure note and the spinner go
    // into the body.
    notes.content = &kit::list(frame.panel, "PatchNotesContainer", Place::fill({8, kit::DIALOG_HEADER + 8, 8, 14}));
    notes.failedToLoad = &buildEmptyNote(frame.body, "FailedToLoad", kit::icon("warning"),
                                         "The release notes could not be loaded.<br>Please try again later.");
    notes.loadingIcon = &buildHiddenSpinner(frame.body);
    notes.close();
    return notes;
}

void PatchNotes::addNote(std::string versionAndDate, const std::vector<std::string>& paragraphs) {
    // The height of 0 is a start value; fitsContent below lets the well grow with its paragraphs.
    Widget& note = kit::well(content->content(), "PatchNote", Place::top(0));
    note.add<Layout>(Layout::Rules{.spacing = 12, .padding = {0, 22}, .fitsContent = true});
    kit::label(note, "VersionAndDate", Place::top(56, {PADDING, 0}), std::move(versionAndDate),
               HEADING.aligned(anchor::LEFT));
    for (const std::string& paragraph : paragraphs) {
        Text& text =
            kit::label(note, "Paragraph", Place::top(0, {72, 0}), paragraph, BODY.wrapped().aligned(anchor::TOP_LEFT));
        // Wrapped text has no height known beforehand, so it takes its height from its content.
        text.fits = Text::Fits::Height;
        // An empty paragraph serves as a spacer and gets no bullet. The bullet is the text's
        // child, 32 left of it: 72 - 32 puts it 40 from the edge.
        if (!paragraph.empty())
            kit::shape(text.widget(), "Bullet", Place::at(anchor::TOP_LEFT, {-32, -12}, {14, 14}),
                       {.top = GOLD, .radius = 7});
    }
}

} // namespace qorva
