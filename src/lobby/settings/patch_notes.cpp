/*
 * Loads the release notes when the cached ones are stale and turns them into headed lists of
 * paragraphs. show() either reveals the notes already built or hides them behind a spinner until
 * one of the two handlers runs. A failure leaves the cache unmarked, so the next show() asks
 * again.
 */
#include "lobby/settings/patch_notes.h"

#include "core/records/wire.h"
#include "lobby/main_lobby.h"

namespace qorva {
namespace {

std::string dateText(const std::string& releaseDate) {
    const auto moment = parseWireTime(releaseDate);
    // A date that can't be read gives an empty text, and the heading then shows just the version.
    if (!moment)
        return "";
    // Months count from 1 and the name table from 0, hence the - 1 below.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(*moment)};
    return fmt::format("{} {:02}th, {:04}", culture().shortMonthNames.at(unsigned(date.month()) - 1),
                       unsigned(date.day()), int(date.year()));
}

std::string headingOf(const PatchNoteData& note) {
    return fmt::format("<color=#FFC63B>Version {}</color> <size=24><color=#3FA5CF>{}</color></size>", note.version,
                       dateText(note.releaseDate));
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // For an all-blank text the search gives npos, which min turns into the full length. The last
    // search then gives npos too, and npos + 1 is 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return std::string{text.substr(0, text.find_last_not_of(BLANKS) + 1)};
}

std::vector<std::string> paragraphsOf(std::string_view description) {
    constexpr std::string_view SEPARATOR = "###";
    std::vector<std::string> paragraphs;
    // "Maps### ###Fixes" gives "Maps", "" and "Fixes": a blank piece stays as an empty paragraph,
    // while two separators in a row add nothing. At the last piece, from passes the end and stops
    // the loop.
    for (size_t from = 0; from < description.size();) {
        const size_t to = std::min(description.find(SEPARATOR, from), description.size());
        if (to > from)
            paragraphs.push_back(trimmed(description.substr(from, to - from)));
        from = to + SEPARATOR.size();
    }
    return paragraphs;
}

} // namespace

void PatchNotes::show() {
    setActive(true);
    failedToLoad->setActive(false);
    const bool stale = cache.isStale();
    content->setActive(!stale);
    loadingIcon->setActive(stale);
    if (stale)
        mainLobby->serverComm->getPatchNotes(handler(&PatchNotes::onPatchNotesLoaded),
                                             handler(&PatchNotes::onPatchNotes400));
}

void PatchNotes::onPatchNotesLoaded(const std::string& results) {
    const auto reply = readReply<PatchNotesData>(results);
    if (!reply.succeeded())
        return onPatchNotes400();
    // Clears the notes of an earlier load, which would otherwise stay above the new ones.
    for (const auto& note : content->content().children())
        note->destroy();
    for (const PatchNoteData& note : reply.patchNotes)
        addNote(headingOf(note), paragraphsOf(note.description));
    cache.markLoaded();
    content->setActive(true);
    loadingIcon->setActive(false);
}

void PatchNotes::onPatchNotes400() {
    failedToLoad->setActive(true);
    loadingIcon->setActive(false);
}

} // namespace qorva
